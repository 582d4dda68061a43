// The recorded weather file of a run: the preview, the layout test of the four layouts on the
// repository's Miami TMY2 file and the shipped samples, the custom year test and the copy.
#include "weather/recorded_weather.h"

#include "gui/support/fixture_files.h"
#include "model/project/project_codes.h"
#include "model/text/text_layer.h"
#include "support/files.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace haldrix {
namespace {

std::vector<std::string> miamiLines()
{
    std::string bytes;
    EXPECT_TRUE(test::readRealData("12839.tm2", bytes));
    return splitLines(bytes);
}

std::vector<std::string> sampleLines(const char* name)
{
    return splitLines(testsupport::readFile(std::filesystem::path(APP_DIR) / "Helpinfo" / name));
}

TEST(RecordedWeather, ThePreviewIsFiveLinesOfNoticeAndTheFilesFirstTwentyLines)
{
    const std::vector<std::string> file = miamiLines();
    const std::vector<std::string> preview = weatherPreviewLines(file);
    ASSERT_EQ(preview.size(), 25u);
    EXPECT_EQ(preview[0], "");
    EXPECT_EQ(preview[1], std::string(27, ' ') + "THIS IS ONLY PART OF YOUR WEATHER FILE.");
    EXPECT_EQ(preview[2], std::string(11, ' ') +
                              "PLEASE MAKE SURE THAT THIS IS THE RIGHT WEATHER FILE YOU ARE GOING TO USE.");
    EXPECT_EQ(preview[3], "");
    EXPECT_EQ(preview[4], std::string(86, '-'));
    for (std::size_t i = 0; i < 20; ++i)
        EXPECT_EQ(preview[5 + i], file[i]) << i;
    // A file of fewer lines shows what it has.
    EXPECT_EQ(weatherPreviewLines({"2019 1 1 1", "2019 1 1 2"}).size(), 7u);
    EXPECT_EQ(weatherPreviewLines({}).size(), 5u);
}

TEST(RecordedWeather, AFileIsAcceptedOnlyInItsOwnLayout)
{
    const struct {
        const char* file;
        std::vector<std::string> lines;
        int layout;
    } files[] = {
        {"12839.tm2", miamiLines(), WeatherSource::Tmy2},
        {"tmy2.txt", sampleLines("tmy2.txt"), WeatherSource::Tmy2},
        {"wyec2.txt", sampleLines("wyec2.txt"), WeatherSource::Wyec2},
        {"custom.txt", sampleLines("custom.txt"), WeatherSource::Custom},
        {"iwec.txt", sampleLines("iwec.txt"), WeatherSource::Iwec},
    };
    for (const auto& f : files)
        for (int layout = 1; layout <= 4; ++layout) {
            const auto refusal = recordedLayoutRefusal(layout, f.lines, f.file);
            EXPECT_EQ(refusal.has_value(), layout != f.layout) << f.file << " as " << recordedLayoutNames[layout];
            if (refusal) {
                EXPECT_EQ(refusal->title, "Weather File Format");
                EXPECT_NE(refusal->text.find(std::string("is not a ") + recordedLayoutNames[layout] + " weather file"),
                          std::string::npos) << refusal->text;
            }
        }
}

TEST(RecordedWeather, DamagedOrShortFilesAreRefusedWithTheReason)
{
    std::vector<std::string> miami = miamiLines();
    const struct {
        const char* fault;
        int layout;
        std::vector<std::string> lines;
        const char* said;
    } cases[] = {
        {"empty", WeatherSource::Tmy2, {}, "it is empty"},
        {"header only", WeatherSource::Tmy2, {miami[0]}, "no hourly record"},
        {"record cut short", WeatherSource::Tmy2, {miami[0], miami[1].substr(0, 90)}, "fewer than the 98"},
        {"month 13", WeatherSource::Tmy2, {miami[0], " 621301" + miami[1].substr(7)}, "no month, day and hour in columns 4 to 9"},
        {"no header letters", WeatherSource::Iwec, {miami[0], "  " + miami[1]}, "column 54"},
        {"custom of five lines", WeatherSource::Custom, {"title", "2019 1 1 1 30 20 0 5", "2019 1 1 2 30 20 0 5"},
         "fewer than the 10 lines"},
        {"custom hour 25", WeatherSource::Custom, {"2019 1 1 25 30 20 0 5"}, "no month, day and hour"},
        {"custom of words", WeatherSource::Custom, {"year month day hour", "a b c d e f g h"}, "eight numbers"},
    };
    for (const auto& c : cases) {
        const auto refusal = recordedLayoutRefusal(c.layout, c.lines, "weather.dat");
        ASSERT_TRUE(refusal) << c.fault;
        EXPECT_NE(refusal->text.find(c.said), std::string::npos) << c.fault << ": " << refusal->text;
    }
    // Hours written as hours and minutes pass.
    std::vector<std::string> custom(12, "2019 1 1 1300 30 20 0 5");
    EXPECT_FALSE(recordedLayoutRefusal(WeatherSource::Custom, custom, "weather.dat"));
}

TEST(RecordedWeather, ACustomFileStatesItsYearByItsFirstDigits)
{
    const struct {
        const char* line;
        const char* year;
    } stated[] = {{"2019 1 1 1 28 17 0 9", "2019"}, {"  year 19, hourly", "19"}, {"no digits", ""},
                  {"x2019y5", "2019"}, {"", ""}};
    for (const auto& s : stated)
        EXPECT_EQ(statedYear(s.line), s.year) << s.line;
    EXPECT_TRUE(sameYear("2019", "2019"));
    EXPECT_TRUE(sameYear("19", "2019"));  // only the last two digits count
    EXPECT_TRUE(sameYear("119", "2019"));
    EXPECT_FALSE(sameYear("2020", "2019"));
    EXPECT_FALSE(sameYear("", "2019"));

    const std::vector<std::string> lines = sampleLines("custom.txt");
    EXPECT_TRUE(customFileYearMatches(lines, 10, "2019"));  // the dialog's line
    EXPECT_TRUE(customFileYearMatches(lines, 5, "2019"));   // the viewer's
    EXPECT_FALSE(customFileYearMatches(lines, 10, "2020"));
    EXPECT_FALSE(customFileYearMatches({"2019 1 1 1"}, 5, "2019"));  // no such line
}

TEST(RecordedWeather, TheCopyReplacesTheEnginesInputWholeOrNotAtAll)
{
    testsupport::ScratchFolder app("recorded-weather");
    std::filesystem::create_directories(app / "temp");
    const std::string source = (std::filesystem::path(REALDATA_DIR) / "12839.tm2").string();
    copyRecordedWeatherFile(source, app.path().string());
    EXPECT_EQ(testsupport::readFile(app / "temp" / "kcalc$.tmy"), testsupport::readFile(source));

    app.write("temp/kcalc$.tmy", "earlier file");
    EXPECT_THROW(copyRecordedWeatherFile((app / "missing.tm2").string(), app.path().string()), FileError);
    EXPECT_EQ(testsupport::readFile(app / "temp" / "kcalc$.tmy"), "earlier file");
}

}  // namespace
}  // namespace haldrix
