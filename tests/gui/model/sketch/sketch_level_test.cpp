#include "model/sketch/sketch_level.h"

#include "model/text/text_layer.h"
#include "gui/model/sketch/drawn_levels.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace haldrix {
namespace {

std::string repeated(char c, std::size_t n) { return std::string(n, c); }

TEST(SketchLevelFile, LinesKeepTheirColumns)
{
    SketchLevel level = blankLevel(1, 10);
    level.zoneNames[5] = "Office";
    level.zoneRecords[5] = {120, 300, 100, 350, 200, 250};
    level.zoneNames[6] = "A name longer than nineteen characters";
    level.cells[60][1] = 5;   // the top-left cell
    level.cells[1][90] = 16;  // the bottom-right cell
    level.cells[1][89] = 25;
    level.cells[1][88] = 10;
    const std::vector<std::string> lines = levelFileLines(level, 2, 30);
    ASSERT_EQ(lines.size(), 91u);
    EXPECT_EQ(lines[0], "Grid Size   : 2");
    EXPECT_EQ(lines[1], "Rotation    : 30");
    EXPECT_EQ(lines[2], "No. of Flrs : 1");
    EXPECT_EQ(lines[3], "Room Height : 10");
    EXPECT_EQ(lines[4], "Floor Area  : 16");   // four cells of 4 sq ft
    EXPECT_EQ(lines[5], "Section Area: 16");
    // Zone 5: the numbers start (with their sign place) in columns 35, 42, 49, 56, 63, 70, 77.
    const std::string& office = lines[10];
    EXPECT_EQ(office.substr(0, 34), "ZoneName[5 ]:Office" + repeated(' ', 15));
    const std::vector<std::pair<std::size_t, const char*>> numbers = {
        {35, " 120 "}, {42, " 300 "}, {49, " 10 "}, {56, " 100 "}, {63, " 350 "}, {70, " 200 "}, {77, " 250 "}};
    for (const auto& [column, text] : numbers)
        EXPECT_EQ(columns(office, column, column + std::string(text).size() - 1), text) << column;
    EXPECT_EQ(office.size(), 81u);
    EXPECT_EQ(lines[11].substr(0, 34), "ZoneName[6 ]:A name longer than   ");
    // Zone 1 is not drawn: its name stays, its numbers are 0 but the level's ceiling height.
    EXPECT_EQ(lines[6], "ZoneName[1 ]: Zone 1-1" + repeated(' ', 13) + "0      0      10     0      0      0      0 ");
    EXPECT_EQ(lines[30].substr(0, 13), "ZoneName[25]:");
    EXPECT_EQ(lines[31], "5" + repeated('0', 89) + " ");
    EXPECT_EQ(lines[90], repeated('0', 87) + "APG ");
    for (std::size_t row = 32; row < 90; ++row)
        EXPECT_EQ(lines[row], repeated('0', 90) + " ");
}

TEST(SketchLevelFile, CellCharacters)
{
    for (int zone = 0; zone <= 25; ++zone)
        EXPECT_EQ(cellZone(cellCharacter(zone)), zone);
    EXPECT_EQ(cellCharacter(10), 'A');
    EXPECT_EQ(cellCharacter(16), 'G');
    EXPECT_EQ(cellCharacter(25), 'P');
    for (char bad : {' ', 'a', 'Q', 'Z', '*', '@', '\xE9'})
        EXPECT_FALSE(cellZone(bad).has_value()) << bad;
}

// The blank template every new project's sketch starts from is this writer's blank level.
TEST(SketchLevelFile, ShippedTemplateIsTheWritersBlankLevel)
{
    const std::string shipped =
        testsupport::readFile(std::filesystem::path(SOURCE_DIR) / "data" / "sketch" / "bld_mtx9.000");
    ASSERT_FALSE(shipped.empty());
    EXPECT_EQ(shipped, crLfJoined(sketchFileLines({blankLevel(1, 10)}, 2, 0)))
        << "regenerate it: cmake --build build --target make_sketch_template && build/tools/make_sketch_template";
}

TEST(SketchReading, LevelsReadBackAsWritten)
{
    std::vector<SketchLevel> levels = {
        test::drawnLevel(1, {"11112", "1..22", "AGP.."}, 12.5f, 1),
        test::drawnLevel(2, {"3333"}, 10, 3),
        test::drawnLevel(3, {".4."}, 9, 2)};
    levels[0].zoneNames[1] = "Lobby";
    levels[0].zoneRecords[1] = {120, 300, 100, 350, 200, 250};
    levels[1].zoneNames[3] = " Zone 1-3";  // a default name of another level
    const SketchReading reading = readSketchLevels(sketchFileLines(levels, 2.5f, 22.5f), false);
    EXPECT_TRUE(reading.problems.empty());
    EXPECT_FLOAT_EQ(reading.gridSize, 2.5f);
    EXPECT_FLOAT_EQ(reading.rotation, 22.5f);
    ASSERT_EQ(reading.levels.size(), 3u);
    for (std::size_t l = 0; l < 3; ++l) {
        EXPECT_EQ(reading.levels[l].cells, levels[l].cells) << "level " << l + 1;
        EXPECT_FLOAT_EQ(reading.levels[l].floorCount, levels[l].floorCount);
        EXPECT_FLOAT_EQ(reading.levels[l].ceilingHeight, levels[l].ceilingHeight);
    }
    EXPECT_EQ(reading.levels[0].zoneNames[1], "Lobby");
    EXPECT_EQ(reading.levels[0].zoneRecords[1], (SketchZoneRecord{120, 300, 100, 350, 200, 250}));
    EXPECT_EQ(reading.levels[1].zoneNames[3], " Zone 2-3");  // took its own level's default name
    EXPECT_EQ(reading.levels[2].zoneNames[25], " Zone 3-25");
}

// An older level: ten zone lines, 31 rows of 48 characters. Zones 11 to 25 get default names,
// its rows keep their first 44 cells.
TEST(SketchReading, OlderLevelsGetTheirFurtherZonesAndWidenedRows)
{
    std::vector<std::string> lines = {"Grid Size   : 3", "Rotation    : 0", "No. of Flrs : 2", "Room Height : 9",
                                      "Floor Area  : 0", "Section Area: 0"};
    for (int z = 1; z <= 10; ++z)
        lines.push_back("ZoneName[" + padRight(std::to_string(z), 2) + "]:Old zone " + std::to_string(z));
    for (int r = 1; r <= 31; ++r)
        lines.push_back(r == 1 ? "1" + repeated('0', 42) + "2" + "3333" : repeated('0', 48));
    lines.push_back("Grid Size   : 3");  // a current level follows, cut short after its first line
    const SketchReading reading = readSketchLevels(lines, false);
    EXPECT_EQ(reading.problems, std::vector<std::string>{"line 48: Level 2 of the sketch has only 0 of its 60 matrix "
                                                         "rows; the missing rows are read as empty cells."});
    ASSERT_EQ(reading.levels.size(), 2u);
    const SketchLevel& old = reading.levels[0];
    EXPECT_FLOAT_EQ(reading.gridSize, 3);
    EXPECT_FLOAT_EQ(old.floorCount, 2);
    EXPECT_EQ(old.zoneNames[10], "Old zone 10");
    EXPECT_EQ(old.zoneNames[11], " Zone 1-11");
    EXPECT_EQ(old.zoneNames[25], " Zone 1-25");
    EXPECT_EQ(old.cell(60, 1), 1);
    EXPECT_EQ(old.cell(60, 44), 2);
    EXPECT_EQ(old.cell(60, 45), 0);  // the row's last four characters were never cells
    EXPECT_EQ(old.cellCounts()[0], 60 * 90 - 2);
    EXPECT_EQ(reading.levels[1].zoneNames[1], " Zone 2-1");
}

// Drawings come from users: no character, row or level breaks the reading.
TEST(SketchReading, ReadsTolerantlyAndReportsWhatItCannotTake)
{
    std::vector<std::string> lines = {"A heading line", "Grid Size   : 2", "Rotation    : 0", "No. of Flrs : 1",
                                      "Room Height : 10", "Floor Area  : 0", "Section Area: 0"};
    for (int z = 1; z <= 25; ++z)
        lines.push_back("ZoneName[" + padRight(std::to_string(z), 2) + "]: Zone 1-" + std::to_string(z));
    lines.push_back("1a*" + repeated('0', 87) + " ");  // unexpected characters
    lines.push_back(repeated('1', 60));                // a short row: its first 47 cells stay
    lines.push_back("");
    // A row widened long ago: its first 47 characters, 42 empty cells and a blank in column 90, an
    // empty cell.
    lines.push_back(repeated('2', 47) + repeated('0', 42) + "  ");
    const SketchReading reading = readSketchLevels(lines, false);
    ASSERT_EQ(reading.levels.size(), 1u);
    const SketchLevel& level = reading.levels[0];
    EXPECT_EQ(level.cell(60, 1), 1);
    EXPECT_EQ(level.cell(60, 2), 0);
    EXPECT_EQ(level.cell(60, 3), 0);
    EXPECT_EQ(level.cell(59, 47), 1);
    EXPECT_EQ(level.cell(59, 48), 0);
    EXPECT_EQ(level.cell(59, 90), 0);
    EXPECT_EQ(level.cell(57, 47), 2);
    EXPECT_EQ(level.cell(57, 48), 0);
    EXPECT_EQ(level.cell(57, 90), 0);
    ASSERT_EQ(reading.problems.size(), 3u);
    // Each problem names the line it was found on.
    EXPECT_EQ(reading.problems[0].rfind("line 1: ", 0), 0u) << reading.problems[0];
    EXPECT_EQ(reading.problems[1].rfind("line 33: ", 0), 0u) << reading.problems[1];
    EXPECT_NE(reading.problems[0].find("1 line(s) before its first level"), std::string::npos);
    EXPECT_NE(reading.problems[1].find("2 cell(s) with an unexpected character (the first in row 60, column 2: \"a\")"),
              std::string::npos)
        << reading.problems[1];
    EXPECT_EQ(reading.problems[2], "line 36: Level 1 of the sketch has only 4 of its 60 matrix rows; the missing rows "
                                   "are read as empty cells.");

    // More lines than a level holds, more zone lines than 25, more levels than 50.
    std::vector<std::string> many;
    for (int l = 1; l <= 52; ++l) {
        many.push_back("Grid Size   : 2");
        if (l == 1) {
            for (int k = 0; k < 5; ++k)
                many.push_back("Header");
            for (int z = 1; z <= 27; ++z)
                many.push_back("ZoneName[1 ]:");
            for (int r = 1; r <= 62; ++r)
                many.push_back(repeated('0', 90));
        }
    }
    const SketchReading big = readSketchLevels(many, false);
    EXPECT_EQ(big.levels.size(), 50u);
    ASSERT_EQ(big.problems.size(), 4u);
    EXPECT_EQ(big.problems[0].rfind("line 32: ", 0), 0u) << big.problems[0];  // the 26th zone line
    EXPECT_EQ(big.problems[1].rfind("line 94: ", 0), 0u) << big.problems[1];  // the 61st row
    EXPECT_EQ(big.problems[3].rfind("line 145: ", 0), 0u) << big.problems[3]; // the 51st level
    EXPECT_NE(big.problems[0].find("27 zone lines"), std::string::npos);
    EXPECT_NE(big.problems[1].find("2 more line(s) than a level holds"), std::string::npos);
    EXPECT_EQ(big.problems[2], "line 96: Level 2 of the sketch has only 0 of its 60 matrix rows; the missing rows are "
                               "read as empty cells. So are the rows missing from 48 more level(s).");
    EXPECT_NE(big.problems[3].find("52 levels; only the first 50"), std::string::npos);
}

TEST(SketchReading, NewSiSketchFromTheTemplate)
{
    const std::vector<std::string> lines = sketchFileLines({blankLevel(1, 10), blankLevel(2, 10)}, 2, 0);
    const SketchReading si = readSketchLevels(lines, true);
    EXPECT_FLOAT_EQ(si.gridSize, 1);
    EXPECT_FLOAT_EQ(si.levels[0].ceilingHeight, 3.5f);
    EXPECT_FLOAT_EQ(si.levels[1].ceilingHeight, 10);
    const SketchReading kept = readSketchLevels(lines, false);
    EXPECT_FLOAT_EQ(kept.gridSize, 2);
    EXPECT_FLOAT_EQ(kept.levels[0].ceilingHeight, 10);
}

TEST(SketchLevel, AreasAndNames)
{
    const SketchLevel level = test::drawnLevel(1, {"111", "122"});
    EXPECT_EQ(level.cellCounts()[1], 4);
    EXPECT_EQ(level.cellCounts()[2], 2);
    EXPECT_FLOAT_EQ(zoneAreaOf(4, 1.5f), 9);
    EXPECT_FLOAT_EQ(zoneAreaOf(3, 0.35f), 0.4f);  // 0.3675 rounds to one decimal
    EXPECT_FLOAT_EQ(level.floorArea(2), 24);
    EXPECT_EQ(defaultZoneName(2, 5), " Zone 2-5");
    EXPECT_EQ(zoneNameOnLevel(" Zone 1-3", 2, 3), " Zone 2-3");
    EXPECT_EQ(zoneNameOnLevel("   ", 2, 3), " Zone 2-3");
    EXPECT_EQ(zoneNameOnLevel("Zone A lobby", 2, 3), "Zone A lobby");
}

}  // namespace
}  // namespace haldrix
