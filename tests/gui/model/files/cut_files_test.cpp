// Project files and sketch files cut short, in a scratch copy of the application folder: both
// shipped samples cut after every line of their building matrix are refused with the file and the
// line, the school's sketch file cut after every line is told when the sketch opens, and no
// project is saved from part of a sketch file.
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
#include <memory>
#include <string>
#include <vector>

namespace haldrix {
namespace {

namespace fs = std::filesystem;

class CutFiles : public ::testing::Test {
protected:
    CutFiles()
    {
        fs::copy(APP_DIR, app.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        model->appPath = app.path();
    }

    std::vector<std::string> sample(const std::string& name) const { return readTextLines(app.file("sample/" + name)); }

    // Writes the first `keep` lines of `lines` to the application folder's `relative` file.
    void writeCut(const std::string& relative, const std::vector<std::string>& lines, std::size_t keep) const
    {
        std::string text;
        for (std::size_t i = 0; i < keep; ++i)
            text += lines[i] + "\r\n";
        app.write(relative, text);
    }

    void open(const std::string& name)
    {
        ASSERT_TRUE(ReadProjectFile(*model, app.file("sample/" + name))) << services.lastShown();
    }

    test::TempAppFolder app;
    test::ScopedServices services;
    std::unique_ptr<ProjectModel> model = std::make_unique<ProjectModel>();
};

TEST_F(CutFiles, EveryCutOfEitherSamplesBuildingMatrixIsReportedWithItsLine)
{
    for (const char* name : {"Office-Miami.inp", "School-Minneapolis.inp"}) {
        SCOPED_TRACE(name);
        open(name);
        const std::string sketchFile = app.read("sketch/bld_mtx.all");
        const std::string projectName = model->identity.projectName;
        const std::vector<std::string> lines = sample(name);
        const auto title = std::find(lines.begin(), lines.end(), "BUILDING MATRIX");
        ASSERT_NE(title, lines.end());
        const auto matrixLine = static_cast<std::size_t>(title - lines.begin()) + 1;  // 1-based
        // From the title alone up to all but the last line: each cut ends on the line reported.
        for (std::size_t keep = matrixLine; keep < lines.size(); ++keep) {
            writeCut("cut.inp", lines, keep);
            services.messages.shown.clear();
            EXPECT_FALSE(ReadProjectFile(*model, app.file("cut.inp"))) << "cut after line " << keep;
            ASSERT_EQ(services.messages.shown.size(), 1u) << "cut after line " << keep;
            EXPECT_NE(services.lastShown().find("cut.inp, line " + std::to_string(keep) + ": "), std::string::npos)
                << services.lastShown();
            EXPECT_NE(services.lastShown().find("building matrix"), std::string::npos) << services.lastShown();
        }
        // Nothing of a refused file was taken: the project and its sketch are the sample's.
        EXPECT_EQ(model->identity.projectName, projectName);
        EXPECT_EQ(app.read("sketch/bld_mtx.all"), sketchFile);
    }
}

TEST_F(CutFiles, EveryCutOfTheSchoolsSketchFileIsToldWhenTheSketchOpens)
{
    open("School-Minneapolis.inp");
    const std::vector<std::string> sketch = readTextLines(app.file("sketch/bld_mtx.all"));
    ASSERT_EQ(sketch.size(), 2u * 91);
    {
        const OpenedSketch whole = BuildingSketch::open(*model);
        EXPECT_TRUE(whole.notices.empty()) << whole.notices.front().text;
        EXPECT_EQ(whole.sketch.levelCount(), 2);
        EXPECT_FLOAT_EQ(whole.sketch.buildingFloorArea(), 2340);
    }
    const std::string sketchPath = app.file("sketch/bld_mtx.all");
    for (std::size_t keep = 0; keep < sketch.size(); ++keep) {
        writeCut("sketch/bld_mtx.all", sketch, keep);
        const OpenedSketch opened = BuildingSketch::open(*model);
        EXPECT_FALSE(opened.failed) << "cut after line " << keep;
        ASSERT_EQ(opened.notices.size(), 1u) << "cut after line " << keep;
        const std::string& text = opened.notices[0].text;
        // The notice names the file and the line where it ends.
        EXPECT_EQ(text.rfind(sketchPath + " was read as far as it goes:\n", 0), 0u) << text;
        if (keep > 0) {
            EXPECT_NE(text.find("\nline " + std::to_string(keep) + ": "), std::string::npos) << text;
        }
        // (A cut after ten zone lines reads as a level of the older layout, of 31 rows.)
        const bool rowsMissing = text.find(" matrix rows; the missing rows are read as empty") != std::string::npos;
        const bool levelMissing = text.find("zones stand on level 2, but the sketch holds") != std::string::npos;
        EXPECT_TRUE(rowsMissing || levelMissing) << "cut after line " << keep << ": " << text;
        // Cut inside level 1 or at its end, level 2 is missing.
        EXPECT_EQ(levelMissing, keep <= 91) << "cut after line " << keep << ": " << text;
    }
    writeCut("sketch/bld_mtx.all", sketch, 60);
    const OpenedSketch cut = BuildingSketch::open(*model);
    EXPECT_NE(cut.notices[0].text.find("Level 1 of the sketch has only 29 of its 60 matrix rows"), std::string::npos)
        << cut.notices[0].text;
}

// A file cut inside its last row: a project is refused with the file and the line, as when it is
// cut at a line's end; a sketch file is read as far as it goes and told. A cut that takes only
// the line end and the blank after the row's 90 cells loses nothing.
TEST_F(CutFiles, AFileCutInsideItsLastRowIsToldWithItsLine)
{
    struct Case {
        std::size_t bytesCut;
        int cellsLeft;  // of the last row's 90; 90 when nothing is lost
    };
    const Case cases[] = {{1, 90}, {3, 90}, {4, 89}, {40, 53}, {92, 1}};
    for (const char* name : {"Office-Miami.inp", "School-Minneapolis.inp"}) {
        open(name);
        const std::string projectName = model->identity.projectName;
        const std::string sketchFile = app.read("sketch/bld_mtx.all");
        const std::string whole = app.read(std::string("sample/") + name);
        const std::size_t lastLine = readTextLines(app.file(std::string("sample/") + name)).size();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(name) + " less its last " + std::to_string(c.bytesCut) + " bytes");
            app.write("cut.inp", whole.substr(0, whole.size() - c.bytesCut));
            services.messages.shown.clear();
            if (c.cellsLeft == 90) {
                EXPECT_TRUE(ReadProjectFile(*model, app.file("cut.inp"))) << services.lastShown();
                open(name);
                continue;
            }
            EXPECT_FALSE(ReadProjectFile(*model, app.file("cut.inp")));
            ASSERT_EQ(services.messages.shown.size(), 1u);
            EXPECT_NE(services.lastShown().find("cut.inp, line " + std::to_string(lastLine) + ": "), std::string::npos)
                << services.lastShown();
            EXPECT_NE(services.lastShown().find("its last matrix row holds " + std::to_string(c.cellsLeft) +
                                                " of the 90 cells of the rows above it: the file is cut short"),
                      std::string::npos)
                << services.lastShown();
            // Nothing of it was taken.
            EXPECT_EQ(model->identity.projectName, projectName);
            EXPECT_EQ(app.read("sketch/bld_mtx.all"), sketchFile);
        }
    }

    // The school's sketch file less its last 40 bytes, opened in the sketch editor: the lost
    // cells are told, with the file and the line; the cells the row holds are read.
    const std::string sketchFile = app.read("sketch/bld_mtx.all");
    app.write("sketch/bld_mtx.all", sketchFile.substr(0, sketchFile.size() - 40));
    const OpenedSketch opened = BuildingSketch::open(*model);
    ASSERT_EQ(opened.notices.size(), 1u);
    EXPECT_EQ(opened.notices[0].text, app.file("sketch/bld_mtx.all") + " was read as far as it goes:\nline 182: Level 2 "
                                      "of the sketch ends inside its last matrix row, which holds 53 of the 90 cells of "
                                      "the rows above it: the file is cut short; the missing cells are read as empty.");
}

TEST_F(CutFiles, NoProjectIsSavedFromPartOfASketchFile)
{
    open("Office-Miami.inp");
    const std::vector<std::string> sketch = readTextLines(app.file("sketch/bld_mtx.all"));
    struct Case {
        std::size_t keep;
        const char* fault;
    };
    const Case cases[] = {
        {45, "line 45: level 1 of the building matrix ends after 14 of its 60 matrix rows"},
        {91, "line 91: the building matrix ends after level 1, but zones stand on level 2"},
        {100, "line 100: level 2 of the building matrix ends after 0 of its 60 matrix rows"},
    };
    for (const Case& c : cases) {
        writeCut("sketch/bld_mtx.all", sketch, c.keep);
        // As held, and converted to the other units.
        for (int units : {UnitSystem::IP, UnitSystem::SI}) {
            SCOPED_TRACE(std::to_string(c.keep) + " lines, units " + std::to_string(units));
            const std::string saved = app.file("saved.inp");
            app.write("saved.inp", "old contents\r\n");
            try {
                WriteProjectFileAt(*model, saved, projectFileTag, model->identity.weatherSeedText, units, units);
                ADD_FAILURE() << "saved";
            } catch (const FileError& e) {
                EXPECT_EQ(e.number, error_number::fileNotFound);  // "your input is not complete"
                EXPECT_NE(std::string(e.what()).find("bld_mtx.all, " + std::string(c.fault)), std::string::npos)
                    << e.what();
            }
            EXPECT_EQ(app.read("saved.inp"), "old contents\r\n");
        }
    }
}

}  // namespace
}  // namespace haldrix
