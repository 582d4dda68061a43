// The main menu's sketch step through the shell: the editor opens, and every way out of it leads
// back to the main menu; a sketch that cannot start says so and stays on the main menu. The
// samples' sketches left unchanged leave the project as it was.
#include "definition/window_sizer_form.h"
#include "gui/support/shell_fixture.h"
#include "gui/zones/zone_form_fixture.h"
#include "model/sketch/sketch_level.h"
#include "model/text/text_layer.h"
#include "shell/help_viewer_form.h"
#include "sketch/draw_form.h"
#include "zones/zone_step.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <filesystem>

namespace haldrix {
namespace {

class SketchStepRoad : public test::ShellFixture {
protected:
    // Units I-P, Begin: a new project on the main menu.
    void startNewProject()
    {
        shell->start(2026, 3, 7);
        app.write("temp/kcalc$.unt", "1\r\n");
        shell->forms().form<StartupForm>().begin();
        ASSERT_TRUE(shell->mainMenu().isVisible());
    }
    DrawForm& sketch() { return shell->forms().form<DrawForm>(); }
};

TEST_F(SketchStepRoad, TheEditorOpensOnTheBlankTemplateAndEveryWayOutLeadsToTheMainMenu)
{
    startNewProject();
    app.write("sketch/bld_mtx.all", "left from another project\r\n");
    shell->buildingSketch();
    ASSERT_TRUE(sketch().isVisible()) << lastText();
    EXPECT_FALSE(shell->mainMenu().isVisible());
    EXPECT_EQ(app.read("sketch/bld_mtx.all"), app.read("sketch/bld_mtx9.000"));
    EXPECT_EQ(shell->model().session.sketchVisits, 1);
    EXPECT_EQ(shell->model().session.workflowSteps[WorkflowStep::Sketch], 1);
    EXPECT_EQ(messages.shown.back().title, "Window Sizer");  // a new drawing

    // The tutorial opens in the help viewer, "Window Sizer" the window sizer.
    sketch().findChild<QAction*>("tutorial")->trigger();
    EXPECT_TRUE(shell->forms().form<HelpViewerForm>().isVisible());
    EXPECT_NE(shell->forms().form<HelpViewerForm>().windowTitle().indexOf("BUILDING SKETCH"), -1);
    sketch().findChild<QAction*>("WinSizer")->trigger();
    EXPECT_TRUE(shell->forms().form<WindowSizerForm>().isVisible());
    shell->forms().form<WindowSizerForm>().hide();

    // Cancel Changes: the main menu.
    messages.answers = {MessageAnswer::Ok};
    sketch().cancelChanges();
    EXPECT_FALSE(sketch().isVisible());
    EXPECT_TRUE(shell->mainMenu().isVisible());

    // The second visit keeps the sketch; Finished Sketch with nothing drawn, OK: the main menu,
    // its run step disabled.
    app.write("sketch/bld_mtx.all", app.read("sketch/bld_mtx9.000"));
    shell->buildingSketch();
    ASSERT_TRUE(sketch().isVisible());
    EXPECT_EQ(shell->model().session.sketchVisits, 2);
    messages.answers = {MessageAnswer::Ok};
    control<QPushButton>(sketch(), "Exit").click();
    EXPECT_EQ(lastTitle(), "Building plan not drawn.");
    EXPECT_FALSE(sketch().isVisible());
    EXPECT_TRUE(shell->mainMenu().isVisible());
    EXPECT_FALSE(control<QLabel>(shell->mainMenu(), "executerun").isEnabled());
}

TEST_F(SketchStepRoad, ASketchThatCannotStartStaysOnTheMainMenu)
{
    startNewProject();
    // No blank template.
    std::filesystem::remove(app.file("sketch/bld_mtx9.000"));
    shell->buildingSketch();
    EXPECT_FALSE(sketch().isVisible());
    EXPECT_TRUE(shell->mainMenu().isVisible());
    EXPECT_EQ(lastTitle(), "Haldrix Error #  53") << lastText();
    EXPECT_EQ(shell->model().session.sketchVisits, 0);
    EXPECT_FALSE(shell->model().session.workflowSteps[WorkflowStep::Sketch]);

    // A level file that cannot be written.
    app.write("sketch/bld_mtx9.000", crLfJoined(sketchFileLines({blankLevel(1, 10)}, 2, 0)));
    std::filesystem::create_directory(app.file("sketch/bld_mtx.i1"));
    shell->buildingSketch();
    EXPECT_FALSE(sketch().isVisible());
    EXPECT_TRUE(shell->mainMenu().isVisible());
    EXPECT_EQ(lastTitle(), "Building Sketch");
    EXPECT_EQ(shell->model().session.sketchVisits, 0);
    EXPECT_FALSE(shell->model().session.workflowSteps[WorkflowStep::Sketch]);
}

// The lines of `text` that start with `key`.
std::vector<std::string> linesStarting(const std::string& text, const std::string& key)
{
    std::vector<std::string> found;
    for (const std::string& line : splitLines(text))
        if (line.rfind(key, 0) == 0)
            found.push_back(line);
    return found;
}

// The samples' sketches finished without a change: every zone keeps its whole name, in the zone list,
// in the project and in the file saved, beside the building matrix that holds it.
class SampleSketchRoad : public test::ZoneForms {};

TEST_F(SampleSketchRoad, ASamplesSketchFinishedUnchangedKeepsTheZonesWholeNames)
{
    struct Case {
        const char* sample;
        bool si;
    };
    for (const Case& c : {Case{"School-Minneapolis.inp", true}, Case{"Office-Miami.inp", false}}) {
        SCOPED_TRACE(c.sample);
        openSample(c.sample, c.si);
        std::vector<std::string> names;
        for (int z = 1; z <= shell->model().zoning.zoneCount; ++z)
            names.push_back(shell->model().zoning.zones[static_cast<std::size_t>(z)].name);
        ASSERT_GE(names.size(), 5u);

        shell->buildingSketch();
        DrawForm& sketch = shell->forms().form<DrawForm>();
        ASSERT_TRUE(sketch.isVisible()) << lastText();
        sketch.finishSketch();
        ASSERT_FALSE(sketch.isVisible()) << lastText();
        zoneStep();
        const QAbstractItemModel& list = *control<QTableView>(zoneList(), "MSFlexGrid1").model();
        for (std::size_t z = 0; z < names.size(); ++z) {
            EXPECT_EQ(shell->model().zoning.zones[z + 1].name, names[z]) << "zone " << z + 1;
            EXPECT_EQ(shell->model().zoning.zones[z + 1].fields[ZoneField::Name], names[z]) << "zone " << z + 1;
            EXPECT_EQ(list.index(static_cast<int>(z), 1).data().toString().toStdString(), names[z]) << "zone " << z + 1;
        }
        control<QPushButton>(zoneList(), "back").click();
        ASSERT_TRUE(shell->mainMenu().isVisible()) << lastText();
        saveAs("again.inp");
        // The names and the building matrix are saved as the sample holds them.
        const std::string saved = app.read("again.inp");
        const std::string shipped = app.read(std::string("sample/") + c.sample);
        EXPECT_EQ(linesStarting(saved, "Zone Name "), linesStarting(shipped, "Zone Name "));
        EXPECT_EQ(saved.substr(saved.find("BUILDING MATRIX")), shipped.substr(shipped.find("BUILDING MATRIX")));
    }
}

// A sample's sketch left without a change, by "<< Back" or by Finished Sketch, in a session of
// either units: the zones stay as they were, nothing says the building was re-sketched, the project
// does not count as changed, the run step stays open, no zone waits to be confirmed, and the project
// saved is the sample, byte for byte.
TEST_F(SampleSketchRoad, LeavingASamplesSketchUnchangedKeepsTheProjectByteIdentical)
{
    struct Case {
        const char* sample;
        bool si;
        bool back;  // "<< Back", else File > Finished Sketch
    };
    int saves = 0;
    for (const char* sample : {"Office-Miami.inp", "School-Minneapolis.inp"})
        for (bool si : {false, true})
            for (bool back : {true, false}) {
                const Case c{sample, si, back};
                SCOPED_TRACE(std::string(c.sample) + (c.si ? " in an SI session" : " in an I-P session") +
                             (c.back ? ", << Back" : ", Finished Sketch"));
                openSample(c.sample, c.si);
                messages.shown.clear();
                shell->buildingSketch();
                DrawForm& sketch = shell->forms().form<DrawForm>();
                ASSERT_TRUE(sketch.isVisible()) << lastText();
                if (c.back)
                    control<QPushButton>(sketch, "Exit").click();
                else
                    sketch.findChild<QAction*>("DoneSketch")->trigger();
                ASSERT_FALSE(sketch.isVisible()) << lastText();
                EXPECT_TRUE(shell->mainMenu().isVisible());
                EXPECT_TRUE(messages.shown.empty()) << lastTitle() << ": " << lastText();
                EXPECT_FALSE(shell->model().session.resketched);
                EXPECT_FALSE(shell->inputUnsaved());
                EXPECT_TRUE(control<QLabel>(shell->mainMenu(), "executerun").isEnabled());
                EXPECT_TRUE(zones::unconfirmedZones(shell->model()).empty());

                const std::string name = "unchanged" + std::to_string(++saves) + ".inp";
                saveAs(name.c_str());
                EXPECT_TRUE(app.read(name) == app.read(std::string("sample/") + c.sample));
            }
}

}  // namespace
}  // namespace haldrix
