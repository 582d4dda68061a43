/*
 * Tests the startup sequence. Each test fills a temporary application folder, points a fresh
 * ProjectModel's appPath at it and runs RunStartupSequence with a fixed date. It then checks the
 * vocabulary read from the weather region files and map lists, the new-project defaults and the
 * stored units. Missing or damaged files are collected in a StartupProblems rather than stopping
 * startup.
 */
#include "shell/startup_rules.h"

#include "gui/support/temp_app_folder.h"
#include "model/data/city_database.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace haldrix {
namespace {

// Builds a region file of `count` identical well-formed city records, joined with CR LF, so the
// test can tell how many cities were read back.
std::string cityRecords(int count)
{
    std::vector<CityRecord> records(static_cast<std::size_t>(count));
    for (int city = 0; city < count; ++city) {
        records[static_cast<std::size_t>(city)].placeItem = "Place";
        records[static_cast<std::size_t>(city)].degreeDayText = degreeDayText(5000, 700, "5B");
        records[static_cast<std::size_t>(city)].location = cityLocation("City " + std::to_string(city), "Place");
    }
    return crLfJoined(regionFileLines(records));
}

TEST(Startup, TodayText)
{
    EXPECT_EQ(todayText(2026, 3, 7), "7 Mar 2026");
    EXPECT_EQ(todayText(2019, 12, 31), "31 Dec 2019");
}

TEST(Startup, RegionCountsMapListsAndMissingFiles)
{
    test::TempAppFolder app;
    std::filesystem::create_directories(app.file("Weather/Region1"));
    std::filesystem::create_directories(app.file("Weather/Region2"));
    app.write("Weather/Weth1-USA.asc", cityRecords(3));
    app.write("Weather/Weth5-Europe.asc", cityRecords(2));
    app.write("Weather/Weth3-Africa.asc", cityRecords(4) + "a broken record\r\n");
    // Commas and line ends both separate names, and quotes are stripped, so this list yields three
    // maps.
    app.write("Weather/Region1/dir.txt", "Alabama.jpg,Alaska.jpg\r\n\"Arizona.jpg\"\r\n");
    std::string many;
    // Writes 405 names, but only the first 400 are kept, as the checks below show.
    for (int i = 1; i <= 405; ++i)
        many += "map" + std::to_string(i) + ".jpg\r\n";
    app.write("Weather/Region2/dir.txt", many);

    auto model = std::make_unique<ProjectModel>();
    model->appPath = app.path();
    StartupProblems problems;
    RunStartupSequence(*model, 2026, 3, 7, problems);
    const auto& regions = model->vocabulary.weatherRegions;
    EXPECT_EQ(regions[1].name, "USA");
    // Region names are set even for regions whose file is missing, such as region 8.
    EXPECT_EQ(regions[8].name, "Australia-SW-Pacific");
    EXPECT_EQ(regions[1].cityCount, 3);
    EXPECT_EQ(regions[5].cityCount, 2);
    EXPECT_EQ(regions[3].cityCount, 4);  // the cities before the damage
    // 3 + 2 + 4 cities from the three region files present.
    EXPECT_EQ(model->vocabulary.cityCountTotal, 9);
    EXPECT_EQ(cityCountCaption(*model), "SI and IP Units for 9 Cities Worldwide.");
    EXPECT_EQ(regions[1].mapCount, 3);
    // Map names and stems are indexed from 1, and a stem is the name without ".jpg".
    EXPECT_EQ(regions[1].mapNames[3], "Arizona.jpg");
    EXPECT_EQ(regions[1].mapStems[2], "Alaska");
    EXPECT_EQ(regions[2].mapCount, 400);
    EXPECT_EQ(regions[2].mapNames[400], "map400.jpg");
    // Five region files, six map lists and the building-type defaults are missing and one region
    // file is damaged: each noted once, none fatal.
    EXPECT_EQ(problems.lines.size(), 13u) << problems.message();
    EXPECT_NE(problems.message().find("Weth2-Canada.asc"), std::string::npos);
    EXPECT_NE(problems.message().find("Weth3-Africa.asc): city 5 (line 41) has only 1 of its 10 lines; the 4 cities "
                                      "before it can be chosen"),
              std::string::npos)
        << problems.message();
    EXPECT_EQ(model->vocabulary.todayText, "7 Mar 2026");
    EXPECT_EQ(model->vocabulary.equalsRule, std::string(129, '='));
}

TEST(Startup, NewProjectDefaults)
{
    test::TempAppFolder app;
    auto model = std::make_unique<ProjectModel>();
    model->appPath = app.path();
    StartupProblems problems;
    RunStartupSequence(*model, 2026, 3, 7, problems);
    const ProjectModel& m = *model;
    // With no kcalc$.unt in temp, the unit system stays 0.
    EXPECT_EQ(m.identity.unitSystem, 0);  // no stored units: none chosen yet
    EXPECT_EQ(m.identity.projectFilePath, "New_Project.inp");
    EXPECT_EQ(m.weather.climateZone, "1");
    EXPECT_EQ(m.identity.locationCity, "Birmingham");
    EXPECT_EQ(m.identity.locationPlace, "Alabama");
    EXPECT_EQ(m.weather.weatherRegion, 1);
    EXPECT_EQ(m.sketch.sketchColumns, 90);
    EXPECT_EQ(m.vocabulary.energyCodeColours[2], 0xFF00FFu);
    EXPECT_EQ(m.vocabulary.energyCodeColours[3], 0x008000u);
}

TEST(Startup, DefaultUnitsFile)
{
    test::TempAppFolder app;
    auto model = std::make_unique<ProjectModel>();
    model->appPath = app.path();
    EXPECT_FALSE(readUnitsDefault(*model).has_value());
    writeUnitsDefault(*model, UnitSystem::SI);
    // SI is stored as "2" followed by CR LF.
    EXPECT_EQ(app.read("temp/kcalc$.unt"), "2\r\n");
    EXPECT_EQ(readUnitsDefault(*model), UnitSystem::SI);
    // A number other than 1 or 2 reads as no stored units.
    app.write("temp/kcalc$.unt", "7\r\n");
    EXPECT_FALSE(readUnitsDefault(*model).has_value());
    // A file without a line end still reads, and "1" gives IP.
    app.write("temp/kcalc$.unt", "1");
    EXPECT_EQ(readUnitsDefault(*model), UnitSystem::IP);
    StartupProblems problems;
    // The startup sequence takes the stored units into the model.
    RunStartupSequence(*model, 2026, 3, 7, problems);
    EXPECT_EQ(model->identity.unitSystem, UnitSystem::IP);
}

}  // namespace
}  // namespace haldrix
