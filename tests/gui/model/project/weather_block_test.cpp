#include "model/project/weather_block.h"

#include "model/text/text_layer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace haldrix {
namespace {

TEST(WeatherBlock, DegreeDayLineHoldsEachValueInTwelveColumns)
{
    const std::string line = weatherDegreeDayLine("5656", "924");
    EXPECT_EQ(line, "          HDD = 5656        CDD = 924             WMO#   Lat.  Long.  STM.  Elev");
    EXPECT_EQ(line.size(), 80u);
    EXPECT_EQ(columns(line, 17, 28), "5656        ");
    EXPECT_EQ(columns(line, 35, 46), "924         ");
    // A longer text is cut to its field, so the heading keeps its columns.
    EXPECT_EQ(columns(weatherDegreeDayLine("1234567890123", "1"), 17, 34), "123456789012CDD = ");
}

TEST(WeatherBlock, StationValuesKeepTheirFieldsWithABlankInFront)
{
    const struct {
        const char* box;
        std::optional<std::string> field;
    } cases[] = {
        {" 39.8", "  39.8"},   {" 104.7", " 104.7"}, {"-33.9", " -33.9"}, {"5413", "  5413"},
        {"0", "     0"},       {"  .5", "    .5"},
        // Six characters without a blank in front would run into the field before: fewer decimals.
        {"-139.8", "  -140"},  {"-142.5", "  -142"}, {"1649.9", "  1650"}, {"39.8345", " 39.83"},
        // A blank or an exponent inside would reach the engine as another number: written as the number.
        {"4 0", "    40"},     {"- 3 9.8", " -39.8"}, {"1e3", "  1000"},  {"1e30", std::nullopt},
        // Not a number, or no room even for the whole number.
        {"", std::nullopt},    {"-", std::nullopt},  {".", std::nullopt},   {"1.2.3", std::nullopt},
        {"abc", std::nullopt}, {"123456", std::nullopt}, {"-12345.6", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(weatherStationField(c.box), c.field) << "\"" << c.box << "\"";
}

TEST(WeatherBlock, StationLineIsEightyColumnsWithTheStationInItsField)
{
    const std::string line =
        weatherStationLine("Denver Intl AP, Colorado ", "25650", "  39.8", " 104.7", "   105", "  5413");
    EXPECT_EQ(line, padRight("Denver Intl AP, Colorado ", 50) + "25650 " + "  39.8 104.7   105  5413");
    EXPECT_EQ(line.size(), 80u);
    // A location of fifty characters or more is cut to its field; the station stays in 51-56.
    const std::string longer = weatherStationLine(std::string(60, 'x'), "722020", "  25.8", "  80.3", "    75", "     7");
    EXPECT_EQ(longer.size(), 80u);
    EXPECT_EQ(columns(longer, 51, 56), "722020");
}

TEST(WeatherBlock, MonthFieldsAreSixCharactersRoundedHalfUp)
{
    const struct {
        double value;
        std::optional<std::string> field;
    } cases[] = {
        {2.45, "   2.5"}, {-3.25, "  -3.2"}, {100, "   100"}, {0, "     0"}, {0.5, "    .5"},
        {-0.25, "   -.2"}, {794, "   794"}, {26177, " 26177"}, {-99.9, " -99.9"},
        // Too long for the field, or six characters with no blank before them.
        {-100.5, std::nullopt}, {12345.6, std::nullopt}, {123456, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(weatherMonthField(c.value), c.field) << c.value;
}

TEST(WeatherBlock, StationLineReadsBackWhatTheCommitWrote)
{
    const std::string line =
        weatherStationLine("Houston, Texas *", "22430", "  30.0", "  95.4", "    90", "    96");
    const WeatherStationFields f = readWeatherStationLine(line);
    EXPECT_EQ(f.city, "Houston");
    EXPECT_TRUE(f.markerFound);
    EXPECT_EQ(f.place, "Texas");
    EXPECT_EQ(f.marker, "*");
    EXPECT_EQ(f.station, "22430");
    EXPECT_EQ(f.latitude, 30.0);
    EXPECT_EQ(f.longitude, 95.4);
    EXPECT_EQ(f.timeZone, 90.0);
    EXPECT_EQ(f.elevation, 96.0);

    // "##" is one marker; without a marker the place is not taken from the line.
    EXPECT_EQ(readWeatherStationLine(padRight("Paris, France ##", 50) + "07150").marker, "##");
    const WeatherStationFields plain = readWeatherStationLine(padRight("Miami, Florida", 50) + "722020  25.8 80.27    75     7");
    EXPECT_FALSE(plain.markerFound);
    EXPECT_EQ(plain.station, "722020");
    EXPECT_EQ(plain.longitude, 80.27);
    EXPECT_EQ(plain.elevation, 7.0);
}

TEST(WeatherBlock, ShortLinesHaveNoValuesPastTheirEnd)
{
    const WeatherStationFields f = readWeatherStationLine("Somewhere, Nowhere");
    EXPECT_EQ(f.city, "Somewhere");
    EXPECT_TRUE(f.station.empty());
    EXPECT_FALSE(f.latitude);
    EXPECT_FALSE(f.elevation);
    EXPECT_FALSE(readWeatherStationLine("").latitude);
    EXPECT_EQ(weatherMonthValue("  33.4  33.2", 2), 33.2);
    // A month past a statistics line's end is a blank field, 0 as the simulation reads it.
    EXPECT_EQ(weatherMonthValue("  33.4  33.2", 3), 0.0);
    EXPECT_EQ(weatherMonthValue("", 1), 0.0);
    EXPECT_FALSE(weatherMonthValue("  33.4  3a.2", 2));
}

}  // namespace
}  // namespace haldrix
