// Matrix rows one character short or long, in a level of the current layout (90 cells and the
// line end's blank) and of the older one (31 short rows of one length), through every reader of
// sketch rows: Load Dwg, a project file's building matrix, the project's own sketch file opened in
// the editor, and a save or a run's input written from it. A row that lost or gained a cell is refused naming its file, its
// line and the cells it truly holds; a row whose cells are whole, whatever blanks end it, is read
// as written. Nothing is ever read a column away from its own.
#include "model/files/engine_input.h"
#include "model/files/project_file_reader.h"
#include "model/files/project_file_writer.h"
#include "model/project/project_model.h"
#include "model/sketch/building_sketch.h"
#include "model/text/text_layer.h"
#include "gui/support/temp_app_folder.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace haldrix {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// The office drawing: level 2 on lines 92 to 182; its line 150 is a row through zones 4, 5 and 2
// ("0000000000" "44444444" "5...5" "22222222" then "0"s), line 182 its last row, all "0".
Lines officeDrawing()
{
    return readTextLines(std::string(FIXTURE_DIR) + "/gui-readers/drawings/office.wri");
}

// A drawing whose level 1 is of the older layout (ten zone lines and 31 rows of `cells` cells,
// `after` after them, zones 1 and 2 drawn) and whose level 2 is the office's level 2.
Lines olderDrawing(std::size_t cells, const std::string& after = "")
{
    Lines lines = {"Grid Size   : 2",  "Rotation    : 0",  "No. of Flrs : 1",
                   "Room Height : 10", "Floor Area  : 0", "Section Area: 0"};
    for (int z = 1; z <= 10; ++z)
        lines.push_back("ZoneName[" + padRight(std::to_string(z), 2) + "]: Zone 1-" + std::to_string(z) +
                        std::string(z < 10 ? 14 : 13, ' ') + "  0      0      10     0      0      0      0");
    for (int r = 1; r <= 31; ++r)
        lines.push_back((r >= 10 && r <= 20 ? "000" + std::string(20, '1') + std::string(20, '2') +
                                                  std::string(cells - 43, '0')
                                            : std::string(cells, '0')) +
                        after);
    const Lines office = officeDrawing();
    lines.insert(lines.end(), office.begin() + 91, office.end());
    return lines;
}

// The office drawing with its level 2 as the editor of old left a level it widened: every row its
// first 47 characters, 42 empty cells and a blank.
Lines widenedDrawing()
{
    Lines lines = officeDrawing();
    for (std::size_t line = 123; line <= 182; ++line)
        lines[line - 1] = lines[line - 1].substr(0, 47) + std::string(42, '0') + " ";
    return lines;
}

// The office drawing whose line 150 holds zone 4 in columns 11 to 18 and nothing from column 19 on.
Lines westOnlyRow()
{
    Lines lines = officeDrawing();
    lines[149] = std::string(10, '0') + std::string(8, '4') + std::string(72, '0') + " ";
    return lines;
}

// Line 26 of an older drawing is its level's 10th row (zones 1 and 2 drawn).
constexpr std::size_t olderRowLine = 6 + 10 + 10;

using Edit = std::function<void(Lines&)>;
Edit takeOut(std::size_t line, std::size_t column, std::size_t count = 1)
{
    return [=](Lines& lines) { lines[line - 1].erase(column - 1, count); };
}
Edit putIn(std::size_t line, std::size_t column, std::string text)
{
    return [=](Lines& lines) { lines[line - 1].insert(column - 1, text); };
}

struct RowCase {
    const char* name;
    std::function<Lines()> drawing;
    Edit edit;
    std::size_t line;   // the line the refusal names; 0: the drawing is read as written
    const char* fault;  // what the refusal tells of it
};

const RowCase rowCases[] = {
    // The current layout: 90 cells and a blank.
    {"current: as written", officeDrawing, [](Lines&) {}, 0, ""},
    {"current: one cell short (a 0 taken out)", officeDrawing, takeOut(150, 5), 150,
     "level 2 of the building matrix: a matrix row holds 89 of its 90 cells"},
    {"current: one cell short (a 5 taken out)", officeDrawing, takeOut(150, 40), 150,
     "level 2 of the building matrix: a matrix row holds 89 of its 90 cells"},
    {"current: one cell short in the file's last row", officeDrawing, takeOut(182, 1), 182,
     "level 2 of the building matrix: a matrix row holds 89 of its 90 cells"},
    {"current: two cells short", officeDrawing, takeOut(150, 5, 2), 150,
     "level 2 of the building matrix: a matrix row holds 88 of its 90 cells"},
    {"current: one cell short and a blank added", officeDrawing,
     [](Lines& lines) { takeOut(150, 5)(lines); lines[149] += " "; }, 150,
     "level 2 of the building matrix: a matrix row holds 89 of its 90 cells"},
    {"current: one cell long", officeDrawing, putIn(150, 5, "0"), 150,
     "level 2 of the building matrix: a matrix row holds \"0\" after its 90 cells (from column 91)"},
    {"current: its blank lost", officeDrawing, takeOut(150, 91), 0, ""},
    // A row empty from column 48 on that lost a cell looks like a row widened long ago.
    {"current: one cell short, the row empty from column 19", westOnlyRow, takeOut(150, 5), 150,
     "level 2 of the building matrix: a matrix row holds 89 of its 90 cells"},
    {"current: one cell short, the row empty", officeDrawing, takeOut(123, 5), 123,
     "level 2 of the building matrix: a matrix row holds 89 of its 90 cells"},
    {"current: a widened level as written", widenedDrawing, [](Lines&) {}, 0, ""},
    {"current: a widened level, one row a cell short", widenedDrawing, takeOut(150, 5), 150,
     "level 2 of the building matrix: a matrix row holds 89 characters where the level's other rows, widened long "
     "ago, hold 90, the last a blank: the rows of a level are of one length"},
    {"current: a widened level, one row a cell long", widenedDrawing, putIn(150, 5, "0"), 150,
     "level 2 of the building matrix: a matrix row holds 91 characters where the level's other rows, widened long "
     "ago, hold 90, the last a blank: the rows of a level are of one length"},
    {"current: a blank more", officeDrawing, putIn(150, 92, " "), 0, ""},
    // The older layout: short rows of one length.
    {"older: as written", [] { return olderDrawing(48); }, [](Lines&) {}, 0, ""},
    {"older: one character short", [] { return olderDrawing(48); }, takeOut(olderRowLine, 5), olderRowLine,
     "level 1 of the building matrix: a matrix row holds 47 characters where the level's other rows hold 48: the "
     "rows of a level are of one length"},
    {"older: one character long", [] { return olderDrawing(48); }, putIn(olderRowLine, 5, "1"), olderRowLine,
     "level 1 of the building matrix: a matrix row holds 49 characters where the level's other rows hold 48: the "
     "rows of a level are of one length"},
    {"older rows of 90 cells and a blank: as written", [] { return olderDrawing(90, " "); }, [](Lines&) {}, 0, ""},
    {"older rows of 90 cells and a blank: one cell short", [] { return olderDrawing(90, " "); }, takeOut(olderRowLine, 5),
     olderRowLine, "level 1 of the building matrix: a matrix row holds 89 of its 90 cells"},
    {"older rows of 90 cells: one cell short", [] { return olderDrawing(90); }, takeOut(olderRowLine, 5), olderRowLine,
     "level 1 of the building matrix: a matrix row holds 89 characters where the level's other rows hold their 90 "
     "cells: the rows of a level are of one length"},
    {"older rows of 90 cells: one cell long", [] { return olderDrawing(90); }, putIn(olderRowLine, 5, "1"),
     olderRowLine, "level 1 of the building matrix: a matrix row holds \"0\" after its 90 cells (from column 91)"},
};

class SketchRowLengths : public ::testing::Test {
protected:
    SketchRowLengths()
    {
        fs::copy(APP_DIR, app.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        model->appPath = app.path();
        EXPECT_TRUE(ReadProjectFile(*model, app.file("sample/Office-Miami.inp"))) << services.lastShown();
    }

    test::TempAppFolder app;
    test::ScopedServices services;
    std::unique_ptr<ProjectModel> model = std::make_unique<ProjectModel>();
};

// Every cell read is the cell of the whole drawing in its own place, or empty where a reader
// stopped.
void expectNothingShifted(const BuildingSketch& read, const Lines& whole)
{
    const std::vector<SketchLevel> levels = readSketchLevels(whole, false).levels;
    ASSERT_LE(static_cast<std::size_t>(read.levelCount()), levels.size());
    for (int l = 1; l <= read.levelCount(); ++l)
        for (int row = 1; row <= sketchGridRows; ++row)
            for (int column = 1; column <= sketchGridColumns; ++column)
                if (read.level(l).cell(row, column) != 0) {
                    ASSERT_EQ(read.level(l).cell(row, column), levels[static_cast<std::size_t>(l - 1)].cell(row, column))
                        << "level " << l << ", row " << row << ", column " << column;
                }
}

TEST_F(SketchRowLengths, ARowShortOrLongIsRefusedByEveryReaderWithTheCellsItHolds)
{
    const Lines project = readTextLines(app.file("sample/Office-Miami.inp"));
    const auto title = std::find(project.begin(), project.end(), "BUILDING MATRIX");
    ASSERT_NE(title, project.end());
    const std::size_t matrixLine = static_cast<std::size_t>(title - project.begin()) + 1;
    const std::string projectSketch = app.read("sketch/bld_mtx.all");
    const std::string projectName = model->identity.projectName;

    for (const RowCase& c : rowCases) {
        SCOPED_TRACE(c.name);
        const Lines whole = c.drawing();
        Lines edited = whole;
        c.edit(edited);
        const bool refused = c.line > 0;
        const std::string fault = ", line " + std::to_string(c.line) + ": " + c.fault;

        // Load Dwg.
        app.write("rows.wri", crLfJoined(edited));
        const OpenedSketch drawing = BuildingSketch::openDrawing(*model, app.file("rows.wri"));
        EXPECT_EQ(drawing.failed, refused);
        if (refused) {
            ASSERT_EQ(drawing.notices.size(), 1u);
            EXPECT_EQ(drawing.notices[0].text, app.file("rows.wri") + fault + ".");
        } else {
            EXPECT_TRUE(drawing.notices.empty()) << drawing.notices[0].text;
            expectNothingShifted(drawing.sketch, whole);
            EXPECT_EQ(drawing.sketch.level(2).cellCounts(), readSketchLevels(whole, false).levels[1].cellCounts());
        }

        // A project file's building matrix.
        Lines carried(project.begin(), title + 1);
        carried.insert(carried.end(), edited.begin(), edited.end());
        app.write("rows.inp", crLfJoined(carried));
        services.messages.shown.clear();
        EXPECT_EQ(ReadProjectFile(*model, app.file("rows.inp")), !refused) << services.lastShown();
        if (refused) {
            EXPECT_NE(services.lastShown().find("rows.inp, line " + std::to_string(matrixLine + c.line) + ": " + c.fault),
                      std::string::npos)
                << services.lastShown();
            EXPECT_EQ(model->identity.projectName, projectName);
            EXPECT_EQ(app.read("sketch/bld_mtx.all"), projectSketch);
        } else {
            EXPECT_EQ(readTextLines(app.file("sketch/bld_mtx.all")), edited);
            ASSERT_TRUE(ReadProjectFile(*model, app.file("sample/Office-Miami.inp")));
        }

        // The project's own sketch file: opened in the editor, read up to the row and told; no
        // project saved from it.
        app.write("sketch/bld_mtx.all", crLfJoined(edited));
        const OpenedSketch sketch = BuildingSketch::open(*model);
        EXPECT_FALSE(sketch.failed);
        expectNothingShifted(sketch.sketch, whole);
        if (refused) {
            ASSERT_FALSE(sketch.notices.empty());
            EXPECT_EQ(sketch.notices[0].text.rfind(app.file("sketch/bld_mtx.all") + " was read as far as it goes:\nline " +
                                                       std::to_string(c.line) + ": ",
                                                   0),
                      0u)
                << sketch.notices[0].text;
            EXPECT_NE(sketch.notices[0].text.find(" on is read."), std::string::npos) << sketch.notices[0].text;
        } else {
            EXPECT_TRUE(sketch.notices.empty()) << sketch.notices[0].text;
        }
        app.write("saved.inp", "old contents\r\n");
        try {
            WriteProjectFileAt(*model, app.file("saved.inp"), projectFileTag, model->identity.weatherSeedText,
                               UnitSystem::IP, UnitSystem::IP);
            EXPECT_FALSE(refused) << "saved";
        } catch (const FileError& e) {
            EXPECT_TRUE(refused) << e.what();
            EXPECT_NE(std::string(e.what()).find(app.file("sketch/bld_mtx.all") + fault), std::string::npos) << e.what();
        }
        if (refused) {
            EXPECT_EQ(app.read("saved.inp"), "old contents\r\n");
        }
        // Nor is a run's input written from it.
        try {
            WriteEngineInput(*model, model->identity.weatherSeedText);
            EXPECT_FALSE(refused) << "written";
        } catch (const FileError& e) {
            EXPECT_TRUE(refused) << e.what();
        }
        app.write("sketch/bld_mtx.all", projectSketch);
    }
}

// Generated roads: a random row of either sample's sketch (the office in I-P units, the school in
// SI) loses or gains a character or two at a random column, or only the blanks that end it change.
// A row whose cells stay as they were is read as written by every reader; any other is refused
// naming its line, with the cells it truly holds where it is short, and nothing is read shifted. A
// seed that fails becomes a row of the table above.
TEST_F(SketchRowLengths, GeneratedRowsShortAndLongAreNeverReadShifted)
{
    for (const char* name : {"Office-Miami.inp", "School-Minneapolis.inp"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(ReadProjectFile(*model, app.file(std::string("sample/") + name))) << services.lastShown();
        const Lines project = readTextLines(app.file(std::string("sample/") + name));
        const auto title = std::find(project.begin(), project.end(), "BUILDING MATRIX");
        ASSERT_NE(title, project.end());
        const std::size_t matrixLine = static_cast<std::size_t>(title - project.begin()) + 1;
        const std::string projectSketch = app.read("sketch/bld_mtx.all");
        const Lines whole = readTextLines(app.file("sketch/bld_mtx.all"));
        std::vector<std::size_t> rowLines;  // from 1
        for (std::size_t i = 0; i < whole.size(); ++i)
            if (i % 91 >= 31)
                rowLines.push_back(i + 1);
        ASSERT_EQ(rowLines.size() % 60, 0u);

        for (unsigned seed = 1; seed <= 60; ++seed) {
            std::mt19937 random(seed);
            const auto pick = [&](std::size_t count) {
                return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
            };
            const std::size_t line = rowLines[pick(rowLines.size())];
            Lines edited = whole;
            std::string& row = edited[line - 1];
            const std::size_t column = 1 + pick(row.size());
            static const std::string characters = "0123456789ABCDEFGHIJKLMNOP ";
            switch (pick(5)) {
            case 0: row.erase(column - 1, 1); break;
            case 1: row.erase(column - 1, std::min<std::size_t>(2, row.size() - column + 1)); break;
            case 2: row.insert(column - 1, 1, characters[pick(characters.size())]); break;
            case 3: row.insert(column - 1, std::string(1, characters[pick(26)]) + characters[pick(26)]); break;
            default: row += pick(2) == 0 ? " " : "  "; break;
            }
            const auto cellsOf = [](const std::string& text) { return text.substr(0, text.find_last_not_of(' ') + 1); };
            const bool refused = cellsOf(row) != cellsOf(whole[line - 1]);
            SCOPED_TRACE("seed " + std::to_string(seed) + ", line " + std::to_string(line) + ": \"" + row + "\"");
            const std::string where = ", line " + std::to_string(line) + ": ";
            const std::size_t held = cellsOf(row).size();
            const std::string heldText = "a matrix row holds " + std::to_string(held) + " of its 90 cells";

            app.write("rows.wri", crLfJoined(edited));
            const OpenedSketch drawing = BuildingSketch::openDrawing(*model, app.file("rows.wri"));
            EXPECT_EQ(drawing.failed, refused);
            if (refused) {
                ASSERT_EQ(drawing.notices.size(), 1u);
                EXPECT_NE(drawing.notices[0].text.find(where), std::string::npos) << drawing.notices[0].text;
                if (held < 90 && row.find(' ') >= held) {
                    EXPECT_NE(drawing.notices[0].text.find(heldText), std::string::npos) << drawing.notices[0].text;
                }
            } else {
                expectNothingShifted(drawing.sketch, whole);
            }

            Lines carried(project.begin(), title + 1);
            carried.insert(carried.end(), edited.begin(), edited.end());
            app.write("rows.inp", crLfJoined(carried));
            services.messages.shown.clear();
            const bool read = ReadProjectFile(*model, app.file("rows.inp"));
            EXPECT_EQ(read, !refused) << services.lastShown();
            if (refused) {
                EXPECT_NE(services.lastShown().find("rows.inp, line " + std::to_string(matrixLine + line) + ": "),
                          std::string::npos)
                    << services.lastShown();
            }
            if (read) {
                ASSERT_TRUE(ReadProjectFile(*model, app.file(std::string("sample/") + name)));
            }

            app.write("sketch/bld_mtx.all", crLfJoined(edited));
            const OpenedSketch sketch = BuildingSketch::open(*model);
            expectNothingShifted(sketch.sketch, whole);
            EXPECT_EQ(sketch.notices.empty(), !refused);
            if (refused && !sketch.notices.empty()) {
                EXPECT_NE(sketch.notices[0].text.find("\nline " + std::to_string(line) + ": "), std::string::npos)
                    << sketch.notices[0].text;
            }
            app.write("sketch/bld_mtx.all", projectSketch);
        }
    }
}

}  // namespace
}  // namespace haldrix
