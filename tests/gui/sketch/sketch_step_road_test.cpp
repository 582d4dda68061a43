// The main menu's sketch step through the shell: the editor opens, and every way out of it leads
// back to the main menu; a sketch that cannot start says so and stays on the main menu. The
// samples' sketches left unchanged leave the project as it was; a real change is turned into zones
// and keeps what it did not reach.
#include "definition/window_sizer_form.h"
#include "gui/support/shell_fixture.h"
#include "gui/sketch/sheet_mouse.h"
#include "gui/zones/zone_form_fixture.h"
#include "model/sketch/sketch_level.h"
#include "model/text/text_layer.h"
#include "shell/help_viewer_form.h"
#include "sketch/draw_form.h"
#include "sketch/sketch_editor.h"
#include "zones/zone_step.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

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

// A project whose zone numbers and level values are written as the engine reads them, though not as
// the program writes them (" 1-1", "1-2\t", a grid size "2E0", floors "1.", a tab before a room
// height), opens; its sketch finished without a change and its zone list left, it is saved as its
// file holds it, byte for byte.
TEST_F(SampleSketchRoad, ValuesWrittenAsTheEngineReadsThemStayAsWrittenThroughTheSketchAndTheZones)
{
    std::string file = app.read("sample/Office-Miami.inp");
    const std::pair<const char*, const char*> changes[] = {
        {"Zone No.  1-1\r\n", "Zone No.   1-1\r\n"}, {"Zone No.  1-2\r\n", "Zone No.  1-2\t\r\n"},
        {"Grid Size   : 2\r\n", "Grid Size   : 2E0\r\n"}, {"No. of Flrs : 1\r\n", "No. of Flrs : 1.\r\n"},
        {"Room Height : 12\r\n", "Room Height :\t12\r\n"}};
    for (const auto& [from, to] : changes) {
        const std::size_t at = file.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        file.replace(at, std::string(from).size(), to);
    }
    app.write("sample/Written-Office.inp", file);
    openSample("Written-Office.inp", false);
    ASSERT_EQ(shell->model().zoning.zones[1].number, "1-1") << lastText();

    shell->buildingSketch();
    DrawForm& sketch = shell->forms().form<DrawForm>();
    ASSERT_TRUE(sketch.isVisible()) << lastText();
    sketch.findChild<QAction*>("DoneSketch")->trigger();
    ASSERT_FALSE(sketch.isVisible()) << lastText();
    EXPECT_FALSE(shell->model().session.resketched);
    zoneStep();
    control<QPushButton>(zoneList(), "back").click();
    ASSERT_TRUE(shell->mainMenu().isVisible()) << lastText();
    saveAs("written.inp");
    EXPECT_TRUE(app.read("written.inp") == file) << differenceFromSample("written.inp", "Written-Office.inp");
}

// The keys (the first ten characters) of the lines where `saved` differs from `shipped`, which
// hold as many lines.
std::set<std::string> changedKeys(const std::string& saved, const std::string& shipped)
{
    const std::vector<std::string> a = splitLines(saved);
    const std::vector<std::string> b = splitLines(shipped);
    EXPECT_EQ(a.size(), b.size());
    std::set<std::string> keys;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i])
            keys.insert(a[i].substr(0, 10));
    return keys;
}

// The lines of the zone `number` in a project file, from its "Zone No." line to its "9999".
std::string zoneBlock(const std::string& file, const std::string& number)
{
    const std::size_t start = file.find("Zone No.  " + number + "\r\n");
    if (start == std::string::npos)
        return "";
    return file.substr(start, file.find("9999", start) - start);
}

// A real change in the sketch is still turned into zones: the save waits for the zone step, the
// zone list asks about the zones the change reached, and what the change did not reach is saved as
// the sample holds it (the office's doors, window areas, sills, window heights, ground
// reflectance, fins, profiles and people among it).
TEST_F(SampleSketchRoad, ARealChangeIsTurnedIntoZonesAndKeepsWhatItDidNotReach)
{
    struct Case {
        const char* what;
        const char* sample;
        bool si;
        std::function<void(DrawForm&)> change;
        std::vector<std::string> asked;  // the zones the zone list asks about
    };
    const auto typeInto = [](DrawForm& form, const char* box, const char* text) {
        QLineEdit& edit = control<QLineEdit>(form, box);
        edit.selectAll();
        QTest::keyClicks(&edit, text);
        QTest::keyClick(&edit, Qt::Key_Tab);
    };
    const std::vector<Case> cases = {
        {"a zone renamed", "Office-Miami.inp", false,
         [&](DrawForm& form) { typeInto(form, "znname_1", "East Wing 1"); }, {"1-2"}},
        {"a zone renamed", "School-Minneapolis.inp", true,
         [&](DrawForm& form) { typeInto(form, "znname_2", "Media Centre"); }, {"1-3"}},
        {"the building turned", "Office-Miami.inp", false, [&](DrawForm& form) { typeInto(form, "Rotation", "30"); },
         {"1-1", "1-2", "1-3", "1-4", "2-1", "2-2", "2-3", "2-4"}},  // the cores have no walls
        {"a zone drawn inside the core", "Office-Miami.inp", false,
         [](DrawForm& form) {
             form.editor().pickZone(6);
             test::drawCells(form.canvas(), 40, 30, 41, 31);
         },
         {"1-5", "1-6"}},
    };
    int saves = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " in " + c.sample);
        openSample(c.sample, c.si);
        const std::string shipped = app.read(std::string("sample/") + c.sample);
        shell->buildingSketch();
        DrawForm& sketch = shell->forms().form<DrawForm>();
        ASSERT_TRUE(sketch.isVisible()) << lastText();
        c.change(sketch);
        sketch.findChild<QAction*>("DoneSketch")->trigger();
        ASSERT_FALSE(sketch.isVisible()) << lastText();
        EXPECT_TRUE(shell->model().session.resketched);
        EXPECT_FALSE(control<QLabel>(shell->mainMenu(), "executerun").isEnabled());
        messages.shown.clear();
        shell->saveProject();
        EXPECT_EQ(lastText(), "The building has been re-sketched.  Please click and examine the zone descriptions "
                              "before saving.");

        zoneStep();
        messages.shown.clear();
        messages.answers = {MessageAnswer::Yes};
        control<QPushButton>(zoneList(), "back").click();
        ASSERT_FALSE(messages.shown.empty());
        EXPECT_EQ(messages.shown[0].text, zones::unconfirmedZonesQuestion(c.asked));
        ASSERT_TRUE(shell->mainMenu().isVisible()) << lastText();
        const std::string name = "changed" + std::to_string(++saves) + ".inp";
        saveAs(name.c_str());
        const std::string saved = app.read(name);

        if (std::string(c.what) == "a zone renamed") {
            // The zone's name, in the zone and in the building matrix.
            EXPECT_EQ(changedKeys(saved, shipped), (std::set<std::string>{"Zone Name ", "ZoneName[" + std::string(c.si ? "3" : "2")}));
        } else if (std::string(c.what) == "the building turned") {
            // Every wall's orientation (the door's too) and the rotation, in the project and in each
            // level of the building matrix; nothing else.
            EXPECT_EQ(changedKeys(saved, shipped), (std::set<std::string>{"Orient.   ", "WallOrien ", "Rotation  "}));
            EXPECT_NE(zoneBlock(saved, "1-1").find("Wall ID.   11 \r\nWall Area  60 \r\nWallOrien  210 "), std::string::npos);
        } else {
            // The zones the new zone does not touch are saved as the sample holds them, and so is
            // everything before the zones (the profiles among it).
            for (const char* number : {"1-1", "1-2", "1-3", "1-4", "2-1", "2-2", "2-3", "2-4", "2-5"}) {
                EXPECT_FALSE(zoneBlock(shipped, number).empty()) << number;
                EXPECT_TRUE(zoneBlock(saved, number) == zoneBlock(shipped, number)) << number;
            }
            EXPECT_TRUE(saved.substr(0, saved.find("ZONES")) == shipped.substr(0, shipped.find("ZONES")));
            EXPECT_NE(zoneBlock(saved, "1-6").find("Zone Name Zone 1-6"), std::string::npos) << zoneBlock(saved, "1-6");
        }
    }
}

// The office's ground floor a foot higher: every wall of it is taller, and the doors the sample
// set into the south wall of 1-1 (60 ft2) and the north wall of 1-3 (21 ft2) stay in them, once:
// each facade's walls and doors make up the facade drawn (120 or 80 ft by 13 ft), and the project
// saved runs.
TEST_F(SampleSketchRoad, ALevelRaisedKeepsTheOfficesDoorsInTheirWalls)
{
    openSample("Office-Miami.inp", false);
    shell->buildingSketch();
    DrawForm& sketch = shell->forms().form<DrawForm>();
    ASSERT_TRUE(sketch.isVisible()) << lastText();
    QLineEdit& ceiling = control<QLineEdit>(sketch, "ceiling_ht");
    ceiling.selectAll();
    QTest::keyClicks(&ceiling, "13");
    QTest::keyClick(&ceiling, Qt::Key_Tab);
    sketch.findChild<QAction*>("DoneSketch")->trigger();
    ASSERT_FALSE(sketch.isVisible()) << lastText();
    zoneStep();
    messages.answers = {MessageAnswer::Yes};
    control<QPushButton>(zoneList(), "back").click();
    ASSERT_TRUE(shell->mainMenu().isVisible()) << lastText();
    saveAs("raised.inp");

    const std::string saved = app.read("raised.inp");
    EXPECT_NE(zoneBlock(saved, "1-1").find("Wall ID.   6 \r\nWall Area  1500 \r\nWallOrien  180 "), std::string::npos);
    EXPECT_NE(zoneBlock(saved, "1-1").find("Wall ID.   11 \r\nWall Area  60 \r\nWallOrien  180 "), std::string::npos);
    EXPECT_NE(zoneBlock(saved, "1-3").find("Wall ID.   6 \r\nWall Area  1539 \r\nWallOrien  0 "), std::string::npos);
    EXPECT_NE(zoneBlock(saved, "1-3").find("Wall ID.   11 \r\nWall Area  21 \r\nWallOrien  0 "), std::string::npos);
    const std::unique_ptr<ProjectModel> project = readBack("raised.inp");
    std::map<float, float> facades;  // ground-floor walls and doors by orientation
    std::map<float, int> doors;
    for (int z = 1; z <= project->zoning.zoneCount; ++z) {
        if (project->zoning.zones[static_cast<std::size_t>(z)].number.rfind("1-", 0) != 0)
            continue;
        for (int s = 1; s <= project->zoning.zones[static_cast<std::size_t>(z)].surfaceCount; ++s) {
            const SurfaceRecord& r = project->zoning.surfaces[static_cast<std::size_t>(z)][static_cast<std::size_t>(s)];
            if (r.exposure != 2)
                continue;
            facades[r.orientation] += r.area;
            doors[r.orientation] += r.wallId == 11;
        }
    }
    EXPECT_EQ(facades, (std::map<float, float>{{0, 1560}, {90, 1040}, {180, 1560}, {270, 1040}}));
    EXPECT_EQ(doors, (std::map<float, int>{{0, 1}, {90, 0}, {180, 1}, {270, 0}}));
    EXPECT_TRUE(runFromMainMenu()) << lastText();
}

}  // namespace
}  // namespace haldrix
