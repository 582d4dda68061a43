/*
 * Tests the weather form's two steps. checkWeatherChoice turns the form's text boxes and a unit
 * system into either a WeatherChoice or a WeatherRefusal. commitWeatherChoice then writes an
 * accepted choice into a ProjectModel. Every test starts from the Houston boxes and changes only
 * what it needs, then reads one of three things: the refusal's text and title, the summary lines
 * the choice carries, or what the commit leaves in the model. The commit takes only a
 * WeatherChoice, so the refusal cases stop at the check and never reach it.
 */
#include "model/project/weather_choice.h"

#include "model/project/project_model.h"
#include "model/project/weather_statistics.h"
#include "model/text/text_layer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>

namespace haldrix {
namespace {

// What the weather form shows for Houston (inch-pound), every month alike.
WeatherChoiceBoxes houston()
{
    // The boxes hold text exactly as typed, leading blanks included. The check trims and parses
    // them, and the committed lines must still fit their fixed columns.
    WeatherChoiceBoxes b;
    b.place = "Texas";
    b.city = "Houston";
    b.marker = "*";
    b.station = "22430";
    b.latitude = " 30.0";
    b.longitude = " 95.4";
    b.timeZone = "   90";
    b.elevation = "96";
    b.heatingDegreeDays = "1438";
    b.coolingDegreeDays = "2974";
    b.climateZone = " 2A";
    const char* rows[weatherStatisticCount] = {" 70.5", "  5.1", " 79.2", "  6.2", " 60.3", "  7.4", " 1450", "  7.6"};
    for (int row = 0; row < weatherStatisticCount; ++row)
        b.monthly[static_cast<std::size_t>(row)].fill(rows[row]);
    b.region = 1;
    return b;
}

// Gives null when the check accepted the boxes, so one call serves both as the test and as the way
// to reach the refusal's text.
const WeatherRefusal* refusalOf(const std::variant<WeatherChoice, WeatherRefusal>& result)
{
    return std::get_if<WeatherRefusal>(&result);
}

// Each case changes a single box of the Houston form. The refusal must contain the given fragment
// and carry the title "Weather Data". For example, "7224300" has seven characters against the
// station's six. "1e39" lies past the largest single-precision value, so it is refused as not a
// number. "-100.5" fills all six columns of its month and is refused as not fitting.
TEST(WeatherChoice, EveryBoxIsCheckedBeforeAnythingIsCommitted)
{
    const struct {
        const char* fault;
        std::function<void(WeatherChoiceBoxes&)> make;
        const char* said;
    } cases[] = {
        {"empty place", [](WeatherChoiceBoxes& b) { b.place = " "; }, "state, province or country"},
        {"empty city", [](WeatherChoiceBoxes& b) { b.city.clear(); }, "name of the city"},
        {"quote in the city", [](WeatherChoiceBoxes& b) { b.city = "Big \"H\""; }, "double quote or a comma"},
        {"comma in the place", [](WeatherChoiceBoxes& b) { b.place = "Texas, USA"; }, "double quote or a comma"},
        {"comma in the station", [](WeatherChoiceBoxes& b) { b.station = "1,2"; }, "double quote or a comma"},
        {"station too long", [](WeatherChoiceBoxes& b) { b.station = "7224300"; }, "more than 6 characters"},
        {"latitude only a sign", [](WeatherChoiceBoxes& b) { b.latitude = "-"; }, "latitude \"-\" is not a number"},
        {"empty longitude", [](WeatherChoiceBoxes& b) { b.longitude = ""; }, "longitude \"\" is not a number"},
        {"two points", [](WeatherChoiceBoxes& b) { b.timeZone = "9.0.1"; }, "time zone"},
        {"elevation too long", [](WeatherChoiceBoxes& b) { b.elevation = "1234567"; }, "does not fit"},
        {"degree-days", [](WeatherChoiceBoxes& b) { b.heatingDegreeDays = "many"; }, "heating degree-days"},
        // The degree-days are written as typed: "46 2" was taken as 462 and saved as a weather line
        // the project reader refuses.
        {"degree-days with a blank inside", [](WeatherChoiceBoxes& b) { b.heatingDegreeDays = "14 38"; },
         "The heating degree-days \"14 38\" are not a number."},
        {"degree-days with a tab inside", [](WeatherChoiceBoxes& b) { b.coolingDegreeDays = "29\t74"; },
         "The cooling degree-days \"29\t74\" are not a number."},
        {"degree-days beyond single precision", [](WeatherChoiceBoxes& b) { b.coolingDegreeDays = "1e39"; },
         "The cooling degree-days \"1e39\" are not a number."},
        {"unknown zone", [](WeatherChoiceBoxes& b) { b.climateZone = "4D"; }, "not a climate zone"},
        {"empty zone", [](WeatherChoiceBoxes& b) { b.climateZone = ""; }, "not a climate zone"},
        {"empty month", [](WeatherChoiceBoxes& b) { b.monthly[3][5] = ""; }, "deviation of the maximum of June"},
        {"text in a month", [](WeatherChoiceBoxes& b) { b.monthly[6][0] = "sunny"; }, "solar radiation of January"},
        {"month too long", [](WeatherChoiceBoxes& b) { b.monthly[0][11] = "-100.5"; }, "does not fit"},
        // Values the simulation refuses are quoted as typed, all their digits.
        {"a latitude of 95.55", [](WeatherChoiceBoxes& b) { b.latitude = "95.55"; },
         "The latitude 95.55 degrees is outside -90 to 90 degrees."},
        {"a mean of 130.05", [](WeatherChoiceBoxes& b) { b.monthly[0][3] = "130.05"; },
         "April: the mean dry bulb 130.05 Deg. F is outside -100 to 130 Deg. F."},
    };
    // A fresh copy per case keeps each fault alone, so a refusal can only come from the box that
    // case changed.
    for (const auto& c : cases) {
        WeatherChoiceBoxes boxes = houston();
        c.make(boxes);
        // Checks in inch-pound, the units the Houston values are typed in.
        const auto result = checkWeatherChoice(boxes, UnitSystem::IP);
        const WeatherRefusal* refused = refusalOf(result);
        // ASSERT ends the whole test on an accepted case, before the next lines would read through
        // a null refusal.
        ASSERT_NE(refused, nullptr) << c.fault;
        EXPECT_NE(refused->text.find(c.said), std::string::npos) << c.fault << ": " << refused->text;
        EXPECT_EQ(refused->title, "Weather Data");
    }
}

// A zone is a digit from 0 to 8 with an optional upper-case A, B or C, and blanks around it are
// allowed. 9, 10, lower case, a letter alone and two letters are refused.
TEST(WeatherChoice, ClimateZonesAreANumberWithTheLetterOfItsMoisture)
{
    for (const char* zone : {"0A", "1A", " 2B", "3C", "5B ", "7", "8"})
        EXPECT_TRUE(isClimateZone(zone)) << zone;
    for (const char* zone : {"", "9", "4D", "4a", "A", "10", "4AB"})
        EXPECT_FALSE(isClimateZone(zone)) << zone;
}

// Commits the accepted Houston choice into a fresh model and reads each place the commit writes.
TEST(WeatherChoice, TheCommitWritesTheLocationTheLinesAndTheDerivedValues)
{
    const auto result = checkWeatherChoice(houston(), UnitSystem::IP);
    // The streamed message dereferences the refusal only when the assertion fails, which is
    // exactly when a refusal exists.
    ASSERT_EQ(refusalOf(result), nullptr) << refusalOf(result)->text;
    ProjectModel m;
    // Set beforehand, so the check near the end shows that the commit clears it.
    m.session.weatherToProjectInfo = 1;
    commitWeatherChoice(m, std::get<WeatherChoice>(result));

    // The location is the city, a comma and the place, then the marker after a blank.
    EXPECT_EQ(m.identity.projectInfo[ProjectInfoField::Location], "Houston, Texas *");
    EXPECT_EQ(m.identity.locationCity, "Houston");
    EXPECT_EQ(m.identity.locationPlace, "Texas");
    // The zone is stored trimmed: " 2A" as typed becomes "2A" in both places.
    EXPECT_EQ(m.weather.climateZone, "2A");
    EXPECT_EQ(m.identity.projectInfo[ProjectInfoField::ClimateZone], "2A");
    // Heating degree-days stay as the typed text, while cooling degree-days are stored as a
    // number.
    EXPECT_EQ(m.weather.heatingDegreeDaysText, "1438");
    EXPECT_EQ(m.weather.coolingDegreeDays, 2974.0f);
    EXPECT_FLOAT_EQ(m.weather.siteLatitude, 30.0f);
    const auto& block = m.weather.weatherBlock;
    EXPECT_EQ(block[1], "          HDD = 1438        CDD = 2974            WMO#   Lat.  Long.  STM.  Elev");
    // The name is padded to 50 columns and the station takes the next six. Latitude, longitude,
    // time zone and elevation are then each right-aligned in six columns, so latitude starts at
    // column 56 and longitude at 62.
    EXPECT_EQ(block[2], padRight("Houston, Texas *", 50) + "22430   30.0  95.4    90    96");
    EXPECT_EQ(block[3], "             Jan   Feb   Mar   Apr   May   Jun   Jul   Aug   Sep   Oct   Nov   Dec");
    std::string dryBulb;
    for (int month = 0; month < 12; ++month)
        dryBulb += "  70.5";
    // Each month's mean dry bulb " 70.5" is right-aligned in six columns, twelve times.
    EXPECT_EQ(block[4], dryBulb);
    // The solar line uses the same six-column fields, shown for its first two months.
    EXPECT_EQ(block[10].substr(0, 12), "  1450  1450");
    // Each flag the commit raises, including the workflow's weather step, must be exactly 1.
    for (int flag : {m.session.weatherDataSet, m.session.weatherLoaded, m.session.weatherJustChosen,
                     m.session.designTempsValid, m.session.workflowSteps[WorkflowStep::Weather]})
        EXPECT_EQ(flag, 1);
    EXPECT_EQ(m.session.weatherToProjectInfo, 0);
    // The inch-pound statistics and the design temperatures of the project's rule.
    EXPECT_EQ(trimmed(m.weather.monthlyWeather[7].dbmax), "79.2");
    EXPECT_EQ(m.weather.designTemps[1], " 92.3");  // 79.2 + 2.11 x 6.2
    EXPECT_EQ(m.weather.designTemps[3], " 53.4");  // 2 (70.5 - 2.11 x 5.1) - (79.2 - 2.11 x 6.2)
}

// A box under the southern or eastern caption has its typed sign flipped. As a result the
// committed values are north-positive and west-positive whatever caption they were typed under.
TEST(WeatherChoice, ACoordinateTypedUnderItsHemisphereIsCommittedNorthAndWestPositive)
{
    const struct {
        bool latitude;
        const char* typed;
        bool negativeHemisphere;  // under "S. Latitude" or "E. Long."
        const char* field;        // of the weather summary's station line
    } cases[] = {
        {false, " 95.4", false, "  95.4"},
        {false, " 13.4", true, " -13.4"},
        {false, "13.4", true, " -13.4"},
        {false, "-13.4", true, "  13.4"},   // a minus under "E. Long." is a western longitude
        {false, "0", true, "     0"},
        {false, "139.85", true, "  -140"},  // shortened to fit with a blank in front, as ever
        {true, " 30.0", false, "  30.0"},
        {true, " 33.9", true, " -33.9"},
        {true, "-33.9", false, " -33.9"},   // under "N. Latitude" or the plain caption, as typed
        {true, "-0.5", true, "   0.5"},     // a minus under "S. Latitude" is a northern latitude
        {true, "0", true, "     0"},
    };
    for (const auto& c : cases) {
        WeatherChoiceBoxes b = houston();
        (c.latitude ? b.latitude : b.longitude) = c.typed;
        (c.latitude ? b.southLatitude : b.eastLongitude) = c.negativeHemisphere;
        const auto result = checkWeatherChoice(b, UnitSystem::IP);
        // As above, the refusal's text is only read when the assertion fails.
        ASSERT_EQ(refusalOf(result), nullptr) << c.typed << ": " << refusalOf(result)->text;
        const WeatherChoice& choice = std::get<WeatherChoice>(result);
        // Reads the latitude's six columns at 56 or the longitude's at 62 of the station line. For
        // example, "139.85" east becomes -139.85. That has no room in six columns with a leading
        // blank, so it is written as "  -140".
        EXPECT_EQ(choice.weatherBlock[2].substr(c.latitude ? 56 : 62, 6), c.field) << c.typed;
        // The site latitude the window rules and the engine input take is the committed one.
        EXPECT_FLOAT_EQ(choice.latitude, static_cast<float>(numberOf(choice.weatherBlock[2].substr(56, 6)))) << c.typed;
    }
}

// The form is typed in SI units. The summary lines keep them as typed, while the model's monthly
// statistics come out in inch-pound.
TEST(WeatherChoice, AnSiProjectCommitsItsOwnUnitsAndDerivesInchPoundStatistics)
{
    WeatherChoiceBoxes b = houston();
    // With no marker, the location ends in the blank that would have preceded it.
    b.marker.clear();
    b.elevation = "1649.9";  // metres: no room for the decimal beside the time zone
    // Mean dry bulb 22.5 Deg. C, which the commit turns into 72.5 Deg. F.
    b.monthly[0].fill(" 22.5");
    b.monthly[2].fill(" 26.2");
    b.monthly[4].fill(" 15.7");
    // Solar radiation in SI units. 17035 comes out as 1500 in inch-pound.
    b.monthly[6].fill("17035");
    // Wind at 4.5 m/s: 4.5 x 2.236936 = 10.07 mph, kept as 10.1.
    b.monthly[7].fill("  4.5");
    const auto result = checkWeatherChoice(b, UnitSystem::SI);
    ASSERT_EQ(refusalOf(result), nullptr);
    ProjectModel m;
    // The model is put in SI to match the unit system the check ran with.
    m.identity.unitSystem = UnitSystem::SI;
    commitWeatherChoice(m, std::get<WeatherChoice>(result));
    EXPECT_EQ(m.identity.projectInfo[ProjectInfoField::Location], "Houston, Texas ");
    // 1649.9 m is written as 1650, after the time zone "    90".
    EXPECT_EQ(rightText(m.weather.weatherBlock[2], 12), "    90  1650");
    // The summary line keeps the SI mean exactly as typed.
    EXPECT_EQ(m.weather.weatherBlock[4].substr(0, 6), "  22.5");
    EXPECT_EQ(m.weather.stationElevation, 5413.0f);  // floor(1650 x 3.28084)
    // Months are indexed from 1, so [1] is January: 22.5 x 9/5 + 32 = 72.5.
    EXPECT_EQ(trimmed(m.weather.monthlyWeather[1].dbave), "72.5");
    EXPECT_EQ(trimmed(m.weather.monthlyWeather[1].solar), "1500");
    EXPECT_EQ(trimmed(m.weather.monthlyWeather[1].wind), "10.1");
}

}  // namespace
}  // namespace haldrix
