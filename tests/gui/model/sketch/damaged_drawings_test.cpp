// Drawings damaged as a user's files are: a line deleted, a matrix row blanked, two lines
// swapped, a foreign byte in a count, values no field holds. Each is refused naming the file and
// the line when it is loaded as a drawing, when it stands in a project file's building matrix and
// when a project is saved from it as the sketch file; opened as the project's sketch file it is
// read up to that line and told, and nothing of it is read shifted. Good drawings (both samples',
// the blank template, drawings of every kind of value the writer writes) load exactly as written.
#include "model/files/project_file_reader.h"
#include "model/files/project_file_writer.h"
#include "model/project/project_model.h"
#include "model/sketch/building_sketch.h"
#include "model/text/text_layer.h"
#include "sketch/drawing_files.h"
#include "gui/model/sketch/drawn_levels.h"
#include "gui/support/temp_app_folder.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace haldrix {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using Edit = std::function<void(Lines&)>;

// Lines are counted from 1, as the messages count them.
Edit deleteLine(std::size_t line)
{
    return [line](Lines& lines) { lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(line - 1)); };
}
Edit blankLine(std::size_t line)
{
    return [line](Lines& lines) { lines[line - 1].clear(); };
}
Edit swapLines(std::size_t a, std::size_t b)
{
    return [a, b](Lines& lines) { std::swap(lines[a - 1], lines[b - 1]); };
}
// Puts `text` in place of the line's characters from `column` (from 1) on, `count` of them.
Edit overwrite(std::size_t line, std::size_t column, std::size_t count, std::string text)
{
    return [=](Lines& lines) { lines[line - 1].replace(column - 1, count, text); };
}
Edit keepFirst(std::size_t count)
{
    return [count](Lines& lines) { lines.resize(count); };
}

struct Damage {
    const char* name;
    const char* drawing;  // a fixture: the office sample's drawing or the blank one, as Save Dwg writes them
    Edit edit;
    std::size_t line;     // the line the refusal names
    const char* fault;
    bool cutShort = false;
};

// The office drawing: level 1 on lines 1 to 91, level 2 on lines 92 to 182; a level's zone line z
// is its line 6 + z, its matrix rows its lines 32 to 91 (the top row first). The building covers
// rows 11 to 50 of each level (lines 42 to 81), columns 11 to 70.
const Damage damages[] = {
    {"a zone line deleted", "office.wri", deleteLine(100), 100,
     "level 2 of the building matrix: the line of zone 3 is missing or out of place: this line holds zone \"4\" "
     "in columns 10 and 11"},
    {"a matrix row blanked", "office.wri", blankLine(60), 60, "level 1 of the building matrix: a matrix row is empty"},
    {"two zone lines swapped", "office.wri", swapLines(10, 24), 10,
     "level 1 of the building matrix: the line of zone 4 is missing or out of place: this line holds zone \"18\" "
     "in columns 10 and 11"},
    {"the floors and room height swapped", "office.wri", swapLines(94, 95), 94,
     "level 2 of the building matrix: header line 3 must hold \"No. of Flrs\" and \":\" in columns 1 to 13"},
    {"the last zone line swapped with the first row", "office.wri", swapLines(31, 32), 31,
     "level 1 of the building matrix: the line of zone 25 is missing"},
    {"a matrix row deleted", "office.wri", deleteLine(60), 91,
     "level 1 of the building matrix has only 59 of its 60 matrix rows"},
    {"a matrix row cut in the middle of the file", "office.wri", overwrite(60, 61, 31, ""), 60,
     "level 1 of the building matrix: a matrix row holds 60 of its 90 cells"},
    {"a cell in lower case", "office.wri", overwrite(60, 30, 1, "c"), 60,
     "level 1 of the building matrix: a matrix row holds \"c\" in column 30, which stands for no zone (\"0\" to "
     "\"9\" and \"A\" to \"P\" do)"},
    {"a drawing cut short", "office.wri", keepFirst(150), 150,
     "level 2 of the building matrix ends after 28 of its 60 matrix rows: the file is cut short", true},
    {"a foreign byte in the number of floors", "blank.wri", overwrite(3, 14, 0, "\xE9"), 3,
     "level 1 of the building matrix: the number of floors \"\xE9 1\" is not a number"},
    {"a negative number of floors", "blank.wri", overwrite(3, 14, 2, "-99999"), 3,
     "level 1 of the building matrix: the number of floors \"-99999\" is not a count of floors (0 to 32767)"},
    {"a room height beyond every number", "blank.wri", overwrite(4, 14, 3, " 1e308"), 4,
     "level 1 of the building matrix: the room height \"1e308\" is beyond the range of numbers the simulation "
     "reads"},
    {"a grid size that is no number", "blank.wri", overwrite(1, 14, 2, " NaN"), 1,
     "level 1 of the building matrix: the grid size \"NaN\" is not a number"},
    {"a rotation longer than its field", "blank.wri", overwrite(2, 14, 2, " 99999999999999999999"), 2,
     "level 1 of the building matrix: the rotation \"99999999999999999999\" does not fit the 10 characters read "
     "from column 14"},
    {"a name position far off the sheet", "blank.wri", overwrite(7, 35, 2, "-99999"), 7,
     "level 1 of the building matrix: the line of zone 1: its name position x \"-99999\" lies beyond the 9999 "
     "drawing units either way that its field holds"},
    {"a zone's ceiling height beyond every number", "blank.wri", overwrite(8, 49, 4, " 1e308"), 8,
     "level 1 of the building matrix: the line of zone 2: its ceiling height \"1e308\" is not a plain number (a "
     "sign, digits and one point at most)"},
    {"a rectangle that is no number", "blank.wri", overwrite(9, 56, 2, " NaN"), 9,
     "level 1 of the building matrix: the line of zone 3: its rectangle x1 \"NaN\" is not a plain number (a sign, "
     "digits and one point at most)"},
    {"a rectangle of infinity", "blank.wri", overwrite(10, 77, 2, " 1.#INF"), 10,
     "level 1 of the building matrix: the line of zone 4: its rectangle y2 \"1.#INF\" is not a plain number (a "
     "sign, digits and one point at most)"},
    // Values held as whole numbers: written back, 2.5 floors stayed 2.5 and a name at 2.5 moved to 2.
    {"a number of floors of 2.5", "blank.wri", overwrite(3, 14, 2, " 2.5"), 3,
     "level 1 of the building matrix: the number of floors \"2.5\" is not a count of floors (0 to 32767)"},
    {"a name position of 2.5", "blank.wri", overwrite(7, 35, 2, " 2.5"), 7,
     "level 1 of the building matrix: the line of zone 1: its name position x \"2.5\" is not a whole number of "
     "drawing units"},
    {"a name position of .5", "blank.wri", overwrite(8, 42, 2, " .5"), 8,
     "level 1 of the building matrix: the line of zone 2: its name position y \".5\" is not a whole number of "
     "drawing units"},
    {"text after a row's 90 cells", "office.wri", overwrite(60, 92, 0, "55"), 60,
     "level 1 of the building matrix: a matrix row holds \"55\" after its 90 cells (from column 92)"},
};

class DamagedDrawings : public ::testing::Test {
protected:
    DamagedDrawings()
    {
        fs::copy(APP_DIR, app.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        model->appPath = app.path();
    }

    Lines drawing(const std::string& name) const
    {
        return readTextLines(std::string(FIXTURE_DIR) + "/gui-readers/drawings/" + name);
    }

    void openOffice()
    {
        ASSERT_TRUE(ReadProjectFile(*model, app.file("sample/Office-Miami.inp"))) << services.lastShown();
    }

    test::TempAppFolder app;
    test::ScopedServices services;
    std::unique_ptr<ProjectModel> model = std::make_unique<ProjectModel>();
};

// What was read of a damaged sketch is what the whole one holds, or blank: nothing is shifted.
void expectNothingShifted(const BuildingSketch& read, const std::vector<SketchLevel>& whole)
{
    ASSERT_LE(static_cast<std::size_t>(read.levelCount()), whole.size());
    for (int l = 1; l <= read.levelCount(); ++l) {
        SCOPED_TRACE("level " + std::to_string(l));
        const SketchLevel& got = read.level(l);
        const SketchLevel& was = whole[static_cast<std::size_t>(l - 1)];
        EXPECT_TRUE(got.floorCount == was.floorCount || got.floorCount == 1) << got.floorCount;
        EXPECT_TRUE(got.ceilingHeight == was.ceilingHeight || got.ceilingHeight == 10) << got.ceilingHeight;
        for (std::size_t z = 1; z <= levelZoneCount; ++z) {
            EXPECT_TRUE(got.zoneNames[z] == was.zoneNames[z] || got.zoneNames[z] == defaultZoneName(l, int(z)))
                << "zone " << z << ": " << got.zoneNames[z];
            EXPECT_TRUE(got.zoneRecords[z] == was.zoneRecords[z] || got.zoneRecords[z] == SketchZoneRecord{})
                << "zone " << z;
        }
        for (int row = 1; row <= sketchGridRows; ++row)
            for (int column = 1; column <= sketchGridColumns; ++column)
                if (got.cell(row, column) != 0) {
                    ASSERT_EQ(got.cell(row, column), was.cell(row, column)) << "row " << row << ", column " << column;
                }
    }
}

TEST_F(DamagedDrawings, AreRefusedWithTheirFileAndLineByEveryReader)
{
    openOffice();
    const Lines project = readTextLines(app.file("sample/Office-Miami.inp"));
    const auto title = std::find(project.begin(), project.end(), "BUILDING MATRIX");
    ASSERT_NE(title, project.end());
    const std::size_t matrixLine = static_cast<std::size_t>(title - project.begin()) + 1;
    const std::string projectSketch = app.read("sketch/bld_mtx.all");
    const std::string projectName = model->identity.projectName;

    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        const Lines whole = drawing(damage.drawing);
        Lines damaged = whole;
        damage.edit(damaged);
        const std::string fault = ", line " + std::to_string(damage.line) + ": " + damage.fault;

        // Loaded as a drawing: refused, nothing written.
        app.write("damaged.wri", crLfJoined(damaged));
        const std::string levelFile = app.read("sketch/bld_mtx.i1");
        const OpenedSketch opened = BuildingSketch::openDrawing(*model, app.file("damaged.wri"));
        EXPECT_TRUE(opened.failed);
        ASSERT_EQ(opened.notices.size(), 1u);
        EXPECT_EQ(opened.notices[0].text, app.file("damaged.wri") + fault + ".");
        EXPECT_EQ(app.read("sketch/bld_mtx.i1"), levelFile);

        // In a project file's building matrix: the project is refused and nothing of it is taken.
        Lines carried(project.begin(), title + 1);
        carried.insert(carried.end(), damaged.begin(), damaged.end());
        app.write("damaged.inp", crLfJoined(carried));
        services.messages.shown.clear();
        EXPECT_FALSE(ReadProjectFile(*model, app.file("damaged.inp")));
        EXPECT_NE(services.lastShown().find("damaged.inp, line " + std::to_string(matrixLine + damage.line) + ": " +
                                            damage.fault),
                  std::string::npos)
            << services.lastShown();
        EXPECT_EQ(model->identity.projectName, projectName);
        EXPECT_EQ(app.read("sketch/bld_mtx.all"), projectSketch);

        // As the project's sketch file: no project is saved from it.
        app.write("sketch/bld_mtx.all", crLfJoined(damaged));
        app.write("saved.inp", "old contents\r\n");
        try {
            WriteProjectFileAt(*model, app.file("saved.inp"), projectFileTag, model->identity.weatherSeedText,
                               UnitSystem::IP, UnitSystem::IP);
            ADD_FAILURE() << "saved";
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find(app.file("sketch/bld_mtx.all") + fault), std::string::npos)
                << e.what();
        }
        EXPECT_EQ(app.read("saved.inp"), "old contents\r\n");

        // Opened in the editor: read up to the line and told, one cut short as far as it goes.
        const OpenedSketch sketch = BuildingSketch::open(*model);
        EXPECT_FALSE(sketch.failed);
        ASSERT_FALSE(sketch.notices.empty());
        const std::string& told = sketch.notices[0].text;
        EXPECT_EQ(told.rfind(app.file("sketch/bld_mtx.all") + " was read as far as it goes:\nline " +
                                 std::to_string(damage.line) + ": ",
                             0),
                  0u)
            << told;
        if (!damage.cutShort) {
            EXPECT_NE(told.find(" on is read."), std::string::npos) << told;
        }
        expectNothingShifted(sketch.sketch, readSketchLevels(whole, false).levels);
        app.write("sketch/bld_mtx.all", projectSketch);
    }
}

// A drawing that Save Dwg writes of either sample, or of the blank template, loads exactly as the
// sketch it was written from.
void expectSameSketch(const BuildingSketch& got, const BuildingSketch& was)
{
    EXPECT_FLOAT_EQ(got.gridSize(), was.gridSize());
    EXPECT_FLOAT_EQ(got.rotation(), was.rotation());
    ASSERT_EQ(got.levelCount(), was.levelCount());
    for (int l = 1; l <= got.levelCount(); ++l) {
        SCOPED_TRACE("level " + std::to_string(l));
        EXPECT_EQ(got.level(l).cells, was.level(l).cells);
        EXPECT_EQ(got.level(l).zoneNames, was.level(l).zoneNames);
        EXPECT_EQ(got.level(l).zoneRecords, was.level(l).zoneRecords);
        EXPECT_FLOAT_EQ(got.level(l).floorCount, was.level(l).floorCount);
        EXPECT_FLOAT_EQ(got.level(l).ceilingHeight, was.level(l).ceilingHeight);
    }
}

TEST_F(DamagedDrawings, GoodDrawingsLoadAsTheyWereWritten)
{
    struct Sample {
        const char* project;
        const char* drawing;  // its fixture, "" for none
    };
    for (const Sample& sample : {Sample{"Office-Miami.inp", "office.wri"}, Sample{"School-Minneapolis.inp", ""}}) {
        SCOPED_TRACE(sample.project);
        ASSERT_TRUE(ReadProjectFile(*model, app.file(std::string("sample/") + sample.project))) << services.lastShown();
        const OpenedSketch fromProject = BuildingSketch::open(*model);
        ASSERT_TRUE(fromProject.notices.empty()) << fromProject.notices[0].text;
        writeDrawingFile(app.file("saved.wri"), fromProject.sketch);
        if (*sample.drawing != '\0') {  // the fixture the damaged drawings are made from is today's drawing
            EXPECT_EQ(readTextLines(app.file("saved.wri")), drawing(sample.drawing));
        }
        const OpenedSketch loaded = BuildingSketch::openDrawing(*model, app.file("saved.wri"));
        EXPECT_FALSE(loaded.failed);
        EXPECT_TRUE(loaded.notices.empty()) << loaded.notices[0].text;
        expectSameSketch(loaded.sketch, fromProject.sketch);
    }

    // The blank template, and the blank drawing Save Dwg writes of it.
    const std::string blank = std::string(SOURCE_DIR) + "/data/sketch/bld_mtx9.000";
    EXPECT_EQ(readTextLines(blank), drawing("blank.wri"));
    const OpenedSketch template_ = BuildingSketch::openDrawing(*model, blank);
    EXPECT_FALSE(template_.failed);
    EXPECT_TRUE(template_.notices.empty());
    EXPECT_EQ(template_.sketch.levelCount(), 1);

    // Every kind of value the writer writes: fractions, zones 10 to 25, a name left blank, a
    // ceiling height long enough to push the rectangle on, many floors, three levels.
    std::vector<SketchLevel> levels = {test::drawnLevel(1, {"1AGP", "2..P"}, 10.66667f, 1),
                                       test::drawnLevel(2, test::block(30, 20, 'B'), 12.5f, 120),
                                       blankLevel(3, 9)};
    levels[0].zoneNames[1] = "";
    levels[0].zoneNames[2] = "Lobby and stair 19";
    levels[0].zoneRecords[1] = {-40, 400, 190, 400, 230, 380};
    levels[1].zoneRecords[11] = {230, 310, 200, 400, 500, 200};
    const BuildingSketch written(app.path(), levels, 2.5f, 22.5f);
    writeDrawingFile(app.file("kinds.wri"), written);
    const OpenedSketch kinds = BuildingSketch::openDrawing(*model, app.file("kinds.wri"));
    EXPECT_FALSE(kinds.failed);
    EXPECT_TRUE(kinds.notices.empty()) << kinds.notices[0].text;
    levels[0].zoneNames[1] = defaultZoneName(1, 1);  // a blank name reads as the zone's default, as always
    expectSameSketch(kinds.sketch, BuildingSketch(app.path(), levels, 2.5f, 22.5f));
}

// A level of the older layout (ten zone lines and 31 short rows, the words in lower case) and a
// level widened long ago (each row with a blank in its 90th column) still load as a drawing.
TEST_F(DamagedDrawings, OlderDrawingsStillLoad)
{
    Lines lines = {"grid Size   : 3", "Rotation    : 0", "No. of Flrs : 2", "Room Height : 9", "Floor Area  : 0",
                   "Section Area: 0"};
    for (int z = 1; z <= 10; ++z)
        lines.push_back("zoneName[" + padRight(std::to_string(z), 2) + "]:Old zone " + std::to_string(z) +
                        std::string(z < 10 ? 9 : 8, ' ') + "  0      0      9      0      0      0      0");
    for (int r = 1; r <= 31; ++r)
        lines.push_back(r == 1 ? "1" + std::string(42, '0') + "2" + "3333" : std::string(48, '0'));
    Lines current = readTextLines(std::string(SOURCE_DIR) + "/data/sketch/bld_mtx9.000");
    // A level the editor of old widened and never wrote again: every row its first 47
    // characters, 42 empty cells and a blank.
    for (std::size_t line = 31; line < current.size(); ++line)
        current[line] = current[line].substr(0, 47) + std::string(42, '0') + " ";
    current[31] = std::string(47, '5') + std::string(42, '0') + " ";
    lines.insert(lines.end(), current.begin(), current.end());
    app.write("old.wri", crLfJoined(lines));
    const OpenedSketch old = BuildingSketch::openDrawing(*model, app.file("old.wri"));
    EXPECT_FALSE(old.failed);
    EXPECT_TRUE(old.notices.empty()) << old.notices[0].text;
    ASSERT_EQ(old.sketch.levelCount(), 2);
    EXPECT_EQ(old.sketch.level(1).cell(60, 44), 2);
    EXPECT_EQ(old.sketch.level(1).zoneNames[10], "Old zone 10");
    EXPECT_EQ(old.sketch.level(1).zoneNames[11], " Zone 1-11");
    EXPECT_EQ(old.sketch.level(2).cell(60, 47), 5);
    EXPECT_EQ(old.sketch.level(2).cell(60, 90), 0);
}

// An older level's short rows are of one length. A row that lost cells (its first four, here)
// read with every later cell four columns to the left, one that gained a character a column to
// the right; each is refused naming the file and the line, the level's first row too.
TEST_F(DamagedDrawings, AnOlderRowThatLostOrGainedCellsIsRefused)
{
    const auto olderLevel = [](std::size_t rowLength) {
        Lines lines = {"grid Size   : 3", "Rotation    : 0", "No. of Flrs : 2", "Room Height : 9", "Floor Area  : 0",
                       "Section Area: 0"};
        for (int z = 1; z <= 10; ++z)
            lines.push_back("zoneName[" + padRight(std::to_string(z), 2) + "]:Old zone " + std::to_string(z) +
                            std::string(z < 10 ? 9 : 8, ' ') + "  0      0      9      0      0      0      0");
        for (int r = 1; r <= 31; ++r)
            lines.push_back(std::string(4, '0') + std::string(40, '1') + std::string(rowLength - 44, '0'));
        return lines;
    };
    const struct {
        const char* name;
        std::size_t rowLength;
        std::size_t line;  // the damaged row: 17 is the level's first
        Edit edit;
        std::size_t held;
    } cases[] = {
        {"a row of 44 cells lost its first four", 44, 18, overwrite(18, 1, 4, ""), 40},
        {"a row of 48 characters lost its first four", 48, 18, overwrite(18, 1, 4, ""), 44},
        {"the first row lost a cell", 44, 17, overwrite(17, 1, 1, ""), 43},
        {"a row gained a cell", 44, 30, overwrite(30, 1, 0, "2"), 45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lines lines = olderLevel(c.rowLength);
        app.write("old.wri", crLfJoined(lines));
        const OpenedSketch whole = BuildingSketch::openDrawing(*model, app.file("old.wri"));
        EXPECT_FALSE(whole.failed);
        EXPECT_EQ(whole.sketch.level(1).cell(59, 5), 1);

        c.edit(lines);
        app.write("old.wri", crLfJoined(lines));
        const OpenedSketch opened = BuildingSketch::openDrawing(*model, app.file("old.wri"));
        EXPECT_TRUE(opened.failed);
        ASSERT_EQ(opened.notices.size(), 1u);
        EXPECT_EQ(opened.notices[0].text,
                  app.file("old.wri") + ", line " + std::to_string(c.line) + ": level 1 of the building matrix: a matrix "
                  "row holds " + std::to_string(c.held) + " characters where the level's other rows hold " +
                  std::to_string(c.rowLength) + ": the rows of a level are of one length.");
    }
}

}  // namespace
}  // namespace haldrix
