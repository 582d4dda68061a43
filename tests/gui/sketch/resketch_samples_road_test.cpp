// The samples sketched again as a user does it: a sample opened (or a project saved before), a
// change made in the sketch editor, "<< Back", the zone step with every zone confirmed with OK, the
// project saved and compared zone by zone. The user's windows, fins, removed walls and zone
// records stay where the change does not force them out; a change and its reverse give back the
// sample; what must be replaced is told.
#include "definition/project_info_form.h"
#include "gui/sketch/sheet_mouse.h"
#include "gui/zones/zone_form_fixture.h"
#include "model/project/results_in_temp.h"
#include "model/text/text_layer.h"
#include "sketch/draw_form.h"
#include "sketch/sketch_editor.h"
#include "sketch/sketch_rules.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace haldrix {
namespace {

using Change = std::function<void(DrawForm&)>;

// The zones of a project file, each from its "Zone No." line up to its "9999", by number.
std::map<std::string, std::string> zoneBlocks(const std::string& file)
{
    std::map<std::string, std::string> blocks;
    for (std::size_t at = file.find("Zone No.  "); at != std::string::npos; at = file.find("Zone No.  ", at + 1)) {
        const std::string number = file.substr(at + 10, file.find("\r\n", at) - at - 10);
        blocks[number] = file.substr(at, file.find("9999", at) - at);
    }
    return blocks;
}

// The project information of a project file: its lines before the weather.
std::string projectBlock(const std::string& file)
{
    return file.substr(0, file.find("WEATHER"));
}

// The zone records of a project file (each zone's lines before its surfaces), by number.
std::map<std::string, std::string> zoneRecords(const std::string& file)
{
    std::map<std::string, std::string> records = zoneBlocks(file);
    for (auto& [number, block] : records)
        block = block.substr(0, block.find("Wall ID."));
    return records;
}

// The zones of `saved` that are not as `shipped` holds them (a zone missing from either counts).
std::vector<std::string> zonesNotAsShipped(const std::string& saved, const std::string& shipped)
{
    const std::map<std::string, std::string> mine = zoneBlocks(saved), theirs = zoneBlocks(shipped);
    std::vector<std::string> differ;
    for (const auto& [number, block] : mine)
        if (!theirs.count(number) || theirs.at(number) != block)
            differ.push_back(number);
    for (const auto& [number, block] : theirs)
        if (!mine.count(number))
            differ.push_back(number);
    return differ;
}

class ResketchSamples : public test::ZoneForms {
protected:
    DrawForm& sketch() { return shell->forms().form<DrawForm>(); }

    void typeInto(const char* box, const char* text)
    {
        QLineEdit& edit = control<QLineEdit>(sketch(), box);
        edit.selectAll();
        QTest::keyClicks(&edit, text);
        QTest::keyClick(&edit, Qt::Key_Tab);
    }
    Change ceiling(const char* height)
    {
        return [this, height](DrawForm&) { typeInto("ceiling_ht", height); };
    }
    Change rotation(const char* degrees)
    {
        return [this, degrees](DrawForm&) { typeInto("Rotation", degrees); };
    }
    // Cells of `zone` drawn on the level on screen, from one corner to the other (columns and rows
    // from 1 at the left and the bottom).
    static Change drawn(int zone, int column1, int row1, int column2, int row2)
    {
        return [=](DrawForm& form) {
            form.editor().pickZone(zone);
            test::drawCells(form.canvas(), column1, row1, column2, row2);
        };
    }
    // A zone drawn on the first level, or on the one above it (`upper`), and the same cells erased
    // again with Edit > Erase Window.
    struct DrawnAndErased {
        Change draw, erase;
    };
    static DrawnAndErased drawnAndErased(bool upper, int zone, int column1, int row1, int column2, int row2)
    {
        const auto onLevel = [upper](DrawForm& form) {
            if (upper)
                control<QPushButton>(form, "LevUp").click();
        };
        return {[=](DrawForm& form) {
                    onLevel(form);
                    drawn(zone, column1, row1, column2, row2)(form);
                },
                [=](DrawForm& form) {
                    onLevel(form);
                    form.findChild<QAction*>("Erase_area")->trigger();
                    test::drawCells(form.canvas(), column1, row1, column2, row2);
                }};
    }

    // The sketch changed and left by "<< Back"; the messages shown on the way out are kept.
    void changeSketch(const Change& change)
    {
        shell->buildingSketch();
        ASSERT_TRUE(sketch().isVisible()) << lastText();
        change(sketch());
        messages.shown.clear();
        control<QPushButton>(sketch(), "Exit").click();
        ASSERT_FALSE(sketch().isVisible()) << lastText();
        shownOnFinish = messages.shown;
    }
    // ... and the project saved as `name`.
    void confirmZonesAndSave(const char* name)
    {
        confirmZones();
        saveAs(name);
    }
    void resketch(const Change& change, const char* name)
    {
        changeSketch(change);
        confirmZonesAndSave(name);
    }
    // A project saved before, opened through the open dialog.
    void reopen(const char* name)
    {
        if (resultsAwaitSaving(shell->model()))
            messages.answers.push_back(MessageAnswer::No);  // the run's results are not kept
        shell->openExistingProject();
        OpenProjectForm& open = shell->forms().form<OpenProjectForm>();
        ASSERT_TRUE(open.isVisible()) << lastText();
        open.chooser().setFolder(QString::fromStdString(app.path()));
        open.nameBox().setText(name);
        open.open();
        ASSERT_EQ(lastTitle(), "Project Retrieved") << lastText();
    }
    std::string shipped(const char* sample) const { return app.read(std::string("sample/") + sample); }
    // A sample opened in a session of its own units, or saved through the save dialog in the other
    // units (`otherUnits`) and opened again from that file.
    void openSampleIn(const char* sample, bool otherUnits)
    {
        const bool si = std::string(sample) == "School-Minneapolis.inp";
        openSample(sample, si);
        if (!otherUnits)
            return;
        shell->saveProject();
        SaveProjectForm& save = shell->forms().form<SaveProjectForm>();
        ASSERT_TRUE(save.isVisible()) << lastText();
        save.chooser().setFolder(QString::fromStdString(app.path()));
        save.nameBox().setText("units.inp");
        control<QRadioButton>(save, si ? "savetype_1" : "savetype_2").click();
        save.save();
        ASSERT_TRUE(app.exists("units.inp")) << lastText();
        reopen("units.inp");
        ASSERT_EQ(shell->model().identity.unitSystem, si ? UnitSystem::IP : UnitSystem::SI);
    }

    // Every wall of the saved project's zones on the level `level` with its window.
    struct Wall {
        std::string zone;
        SurfaceRecord surface;
        float doors = 0;  // the zone's own surfaces (doors) facing the same way
    };
    std::vector<Wall> wallsOnLevel(const char* saved, const std::string& level)
    {
        const std::unique_ptr<ProjectModel> project = readBack(saved);
        std::vector<Wall> walls;
        for (int z = 1; z <= project->zoning.zoneCount; ++z) {
            const ZoneRecord& zone = project->zoning.zones[static_cast<std::size_t>(z)];
            if (zone.number.rfind(level + "-", 0) != 0)
                continue;
            const auto& surfaces = project->zoning.surfaces[static_cast<std::size_t>(z)];
            for (int s = 1; s <= zone.surfaceCount; ++s) {
                const SurfaceRecord& r = surfaces[static_cast<std::size_t>(s)];
                if (r.exposure != 2 || r.wallId == 11)
                    continue;
                Wall wall{zone.number, r};
                for (int o = 1; o <= zone.surfaceCount; ++o)
                    if (surfaces[static_cast<std::size_t>(o)].wallId == 11 &&
                        surfaces[static_cast<std::size_t>(o)].orientation == r.orientation)
                        wall.doors += surfaces[static_cast<std::size_t>(o)].area;
                walls.push_back(wall);
            }
        }
        return walls;
    }
    // No window ends above the ceiling or beyond its wall: its glass within the band between sill
    // and top over the wall's length (the wall and the doors set into it, under the ceiling).
    void expectWindowsFit(const char* saved, const std::string& level, float ceiling, float glassRounding)
    {
        for (const Wall& wall : wallsOnLevel(saved, level)) {
            const SurfaceRecord& r = wall.surface;
            const float length = (r.area + wall.doors) / ceiling;
            EXPECT_LE(r.windowHeight, ceiling) << wall.zone << " wall facing " << r.orientation;
            EXPECT_LE(r.glassArea, (r.windowHeight - r.sillHeight) * length + glassRounding)
                << wall.zone << " wall facing " << r.orientation << ": glass " << r.glassArea << ", sill "
                << r.sillHeight << ", top " << r.windowHeight << ", " << length << " long";
        }
    }
    // The glass, sill and top of zone `zone`'s wall facing `orientation`.
    std::vector<float> windowOf(const char* saved, const std::string& zone, float orientation)
    {
        for (const Wall& wall : wallsOnLevel(saved, zone.substr(0, zone.find('-'))))
            if (wall.zone == zone && wall.surface.orientation == orientation)
                return {wall.surface.glassArea, wall.surface.sillHeight, wall.surface.windowHeight};
        return {};
    }

    std::vector<ScriptedMessages::Shown> shownOnFinish;
};

// A level raised keeps the windows the user set, which still fit the taller walls (the office's
// 462 sq.ft where the drawing gives 504, the school's 84 sq.m where it gives 31.5; the office's
// east windows that came from the drawing with the user's top), and no wall the user removed comes
// back; lowered again, every zone is the sample's, byte for byte.
TEST_F(ResketchSamples, ALevelRaisedAndLoweredAgainGivesBackTheSample)
{
    const struct {
        const char* sample;
        bool si;
        const char* raised;
        const char* back;
        float glassRounding;
        std::map<std::pair<std::string, float>, std::vector<float>> windows;  // kept on the raised level
    } cases[] = {
        {"Office-Miami.inp", false, "13", "12", 0.5f,
         {{{"1-1", 180}, {462, 2.5f, 6.7f}}, {{"1-2", 90}, {173, 2.5f, 6.1f}}, {{"1-3", 0}, {504, 2.5f, 6.7f}}}},
        {"School-Minneapolis.inp", true, "4", "3.5", 0.05f,
         {{{"1-1", 180}, {84, 0.9f, 2.4f}}, {{"1-2", 0}, {73.5f, 0.9f, 2.4f}}, {{"1-4", 90}, {10.5f, 0.9f, 2.4f}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sample);
        openSample(c.sample, c.si);
        resketch(ceiling(c.raised), "raised.inp");
        // The message names each wall's new area, and nothing of the windows kept.
        ASSERT_EQ(shownOnFinish.size(), 1u);
        for (const std::string& line : splitLines(shownOnFinish[0].text)) {
            if (line.rfind("Zone ", 0) == 0) {
                EXPECT_TRUE(line.find(" wall area ") != std::string::npos && line.find(',') == std::string::npos) << line;
            }
        }
        for (const auto& [wall, window] : c.windows)
            EXPECT_EQ(windowOf("raised.inp", wall.first, wall.second), window) << wall.first << " " << wall.second;
        expectWindowsFit("raised.inp", "1", static_cast<float>(numberOf(c.raised)), c.glassRounding);
        for (const Wall& wall : wallsOnLevel("raised.inp", "1"))
            EXPECT_FALSE(c.si && wall.surface.orientation == 270) << wall.zone << " has its west wall back";

        reopen("raised");
        resketch(ceiling(c.back), "back.inp");
        EXPECT_EQ(zonesNotAsShipped(app.read("back.inp"), shipped(c.sample)), std::vector<std::string>{});
    }
}

// The school's ground floor lowered to 2.2 m: the windows the user set (tops at 2.4 m) no longer
// fit under the ceiling and take the drawing's windows whole, which end at the ceiling; the message
// after the sketch names each; no west wall comes back; and the project runs.
TEST_F(ResketchSamples, ALevelLoweredBelowTheWindowsTellsWhatItReplaced)
{
    openSample("School-Minneapolis.inp", true);
    resketch(ceiling("2.2"), "lowered.inp");
    ASSERT_EQ(shownOnFinish.size(), 1u);
    EXPECT_EQ(shownOnFinish[0].title, "Zone Values Replaced");
    EXPECT_EQ(shownOnFinish[0].text,
              "The new sketch replaced these values of the zones:\r\n"
              "Zone 1-1: south wall glass 84 -> 52.8 sq.m, sill .9 -> .75 m, top 2.4 -> 2.2 m (did not fit the resized wall), "
              "area 210 -> 132 sq.m\r\n"
              "Zone 1-1: east wall glass 7 -> 2.2 sq.m, sill .9 -> .75 m, top 2.4 -> 2.2 m (did not fit the resized wall), "
              "area 35 -> 22 sq.m\r\n"
              "Zone 1-2: north wall glass 73.5 -> 46.2 sq.m, sill .9 -> .75 m, top 2.4 -> 2.2 m (did not fit the resized "
              "wall), area 210 -> 132 sq.m\r\n"
              "Zone 1-2: east wall glass 7 -> 2.2 sq.m, sill .9 -> .75 m, top 2.4 -> 2.2 m (did not fit the resized wall), "
              "area 35 -> 22 sq.m\r\n"
              "Zone 1-4: east wall glass 10.5 -> 2.2 sq.m, sill .9 -> .75 m, top 2.4 -> 2.2 m (did not fit the resized "
              "wall), area 30.8 -> 17.8 sq.m");
    expectWindowsFit("lowered.inp", "1", 2.2f, 0.05f);
    const std::vector<Wall> walls = wallsOnLevel("lowered.inp", "1");
    EXPECT_EQ(walls.size(), 5u);  // the sample's five, no west wall among them
    for (const Wall& wall : walls)
        EXPECT_NE(wall.surface.orientation, 270) << wall.zone;
    // The gymnasium above is the sample's.
    EXPECT_EQ(zoneBlocks(app.read("lowered.inp"))["2-1"], zoneBlocks(shipped("School-Minneapolis.inp"))["2-1"]);
    EXPECT_TRUE(runFromMainMenu()) << lastText();
}

// The message after the sketch names each surface so that it cannot be taken for another (a
// floor's edge strip is not the zone's floor area), every value the change gave it (the glass and
// doors of a wall drawn longer following its length, the gymnasium's east wall, which the user drew
// half as high against the building beside it, keeping its half; the floor strips the user drew
// narrower staying as much narrower; the people of each zone, which follow its floor area) and says
// why a window was replaced beside the window's own values, not beside the wall's new area.
TEST_F(ResketchSamples, TheMessageNamesEachSurfaceAndWhyItsWindowWasReplaced)
{
    const struct {
        const char* what;
        Change change;
        std::vector<const char*> lines;
    } cases[] = {
        {"the grid 1.2 m", [this](DrawForm&) { typeInto("gridsize", "1.2"); },
         {"Zone 1-1: floor area 600 -> 864 sq.m, people 226 -> 325.44",
          "Zone 1-1: south wall glass 84 -> 100.8 sq.m, area 210 -> 252 sq.m",
          "Zone 1-1: east wall glass 7 -> 8.4 sq.m, area 35 -> 42 sq.m", "Zone 1-1: roof area 600 -> 864 sq.m",
          "Zone 1-1: floor edge area 70 -> 86 sq.m", "Zone 1-1: floor core area 530 -> 778 sq.m",
          "Zone 1-2: floor area 600 -> 864 sq.m, people 226 -> 325.44",
          "Zone 1-2: north wall glass 73.5 -> 88.2 sq.m, area 210 -> 252 sq.m",
          "Zone 1-2: east wall glass 7 -> 8.4 sq.m, area 35 -> 42 sq.m", "Zone 1-2: roof area 600 -> 864 sq.m",
          "Zone 1-2: floor edge area 70 -> 86 sq.m", "Zone 1-2: floor core area 530 -> 778 sq.m",
          "Zone 1-3: floor area 200 -> 288 sq.m, people 20 -> 28.8", "Zone 1-3: roof area 200 -> 288 sq.m",
          "Zone 1-3: floor core area 200 -> 286 sq.m", "Zone 1-4: floor area 400 -> 576 sq.m, people 30 -> 43.2",
          "Zone 1-4: east wall glass 10.5 -> 12.6 sq.m, area 30.8 -> 36.96 sq.m", "Zone 1-4: east door area 4.2 -> 5.04 sq.m",
          "Zone 1-4: roof area 400 -> 576 sq.m", "Zone 1-4: floor edge area 10 -> 12 sq.m",
          "Zone 1-4: floor core area 390 -> 564 sq.m", "Zone 2-1: floor area 540 -> 777.6 sq.m, people 40 -> 57.6",
          "Zone 2-1: west wall glass 21 -> 25.2 sq.m, area 206.2 -> 247.44 sq.m", "Zone 2-1: west door area 3.8 -> 4.56 sq.m",
          "Zone 2-1: north wall glass 12.6 -> 15.12 sq.m, area 126 -> 151.2 sq.m",
          "Zone 2-1: south wall glass 18.9 -> 22.68 sq.m, area 126 -> 151.2 sq.m",
          "Zone 2-1: east wall glass 10.5 -> 12.6 sq.m, area 105 -> 126 sq.m", "Zone 2-1: roof area 540 -> 777.6 sq.m",
          "Building: floor area 2340 -> 3369.6 sq.m"}},
        {"the gymnasium's ceiling 3 m",
         [this](DrawForm&) {
             control<QPushButton>(sketch(), "LevUp").click();
             typeInto("ceiling_ht", "3");
         },
         {"Zone 2-1: west wall glass 21 -> 9 sq.m, sill 4.5 -> .75 m, top 6.5 -> 2.25 m (did not fit the resized wall), "
          "area 206.2 -> 86.2 sq.m",
          "Zone 2-1: north wall glass 12.6 -> 18.9 sq.m, sill 4.5 -> .75 m, top 6.5 -> 2.25 m (did not fit the resized wall), "
          "area 126 -> 54 sq.m",
          "Zone 2-1: south wall glass 18.9 -> 21.6 sq.m, sill 4.5 -> .75 m, top 6.5 -> 2.25 m (did not fit the resized wall), "
          "area 126 -> 54 sq.m",
          "Zone 2-1: east wall glass 10.5 -> 9 sq.m, sill 4.5 -> .75 m, top 6.5 -> 2.25 m (did not fit the resized wall), "
          "area 105 -> 45 sq.m"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openSample("School-Minneapolis.inp", true);
        changeSketch(c.change);
        ASSERT_EQ(shownOnFinish.size(), 1u);
        std::string expected = "The new sketch replaced these values of the zones:";
        for (const char* line : c.lines)
            expected += std::string("\r\n") + line;
        EXPECT_EQ(shownOnFinish[0].text, expected);
    }
}

// The office turned in Project Information: the sketch opens with the rotation typed there, and a
// zone drawn turns every wall to it at "<< Back" (the message says so); the project saved holds the
// rotation typed. Turned back in the sketch, the walls are the sample's again and the message
// names the rotation the project then holds.
TEST_F(ResketchSamples, ARotationTypedInProjectInformationTurnsTheWallsAtTheNextSketch)
{
    openSample("Office-Miami.inp", false);
    shell->projectInformation();
    ProjectInfoForm& info = shell->forms().form<ProjectInfoForm>();
    ASSERT_TRUE(info.isVisible()) << lastText();
    QLineEdit& rotationBox = control<QLineEdit>(info, "projectid_7");
    rotationBox.selectAll();
    QTest::keyClicks(&rotationBox, "90");
    control<QPushButton>(info, "OK").click();
    ASSERT_FALSE(info.isVisible()) << lastText();

    resketch(
        [](DrawForm& form) {
            EXPECT_EQ(trimmed(control<QLineEdit>(form, "Rotation").text().toStdString()), "90");
            drawn(7, 73, 11, 80, 18)(form);
        },
        "turned.inp");
    ASSERT_EQ(shownOnFinish.size(), 1u);
    const std::vector<std::string> told = splitLines(shownOnFinish[0].text);
    EXPECT_EQ(told.at(1), "The building turned from 0 to 90 degrees: every wall and door turned with it.");
    EXPECT_EQ(std::count_if(told.begin(), told.end(), [](const std::string& l) { return l.starts_with("Building: rotation"); }), 0);
    const std::string saved = app.read("turned.inp");
    EXPECT_NE(saved.find("\r\nOrient.   90\r\n"), std::string::npos);
    EXPECT_EQ(windowOf("turned.inp", "1-1", 270), (std::vector<float>{462, 2.5f, 6.7f}));  // the south wall, turned

    reopen("turned");
    resketch(
        [this](DrawForm& form) {
            rotation("0")(form);
            form.editor().pickZone(7);
            form.findChild<QAction*>("Erase_area")->trigger();
            test::drawCells(form.canvas(), 73, 11, 80, 18);
        },
        "back.inp");
    ASSERT_EQ(shownOnFinish.size(), 1u);
    EXPECT_NE(shownOnFinish[0].text.find("\r\nBuilding: rotation 90 -> 0"), std::string::npos) << shownOnFinish[0].text;
    EXPECT_EQ(zonesNotAsShipped(app.read("back.inp"), shipped("Office-Miami.inp")), std::vector<std::string>{});
}

// The office turned a quarter: each wall keeps its fins (R.3 L.3) and takes only the overhang its
// new facade gives, its windows stay, and the message says so, with the project's new rotation;
// turned back, every zone is the sample's, byte for byte.
TEST_F(ResketchSamples, TheOfficeTurnedKeepsItsFinsAndTurnedBackIsTheSample)
{
    openSample("Office-Miami.inp", false);
    resketch(rotation("90"), "turned.inp");
    ASSERT_EQ(shownOnFinish.size(), 1u);
    const std::vector<std::string> told = splitLines(shownOnFinish[0].text);
    ASSERT_GE(told.size(), 2u);
    EXPECT_EQ(told[1], "The building turned from 0 to 90 degrees: every wall and door turned with it.");
    // The project's rotation, which project information then shows, is named last.
    EXPECT_EQ(told.back(), "Building: rotation 0 -> 90");
    for (std::size_t k = 2; k + 1 < told.size(); ++k) {
        EXPECT_TRUE(told[k].find(" wall shading ") != std::string::npos && told[k].find(',') == std::string::npos)
            << told[k];
    }
    const std::unique_ptr<ProjectModel> turned = readBack("turned.inp");
    std::map<std::string, std::vector<std::pair<float, std::string>>> fins;  // by zone: orientation, shading
    for (int z = 1; z <= turned->zoning.zoneCount; ++z) {
        const ZoneRecord& zone = turned->zoning.zones[static_cast<std::size_t>(z)];
        for (int s = 1; s <= zone.surfaceCount; ++s) {
            const SurfaceRecord& r = turned->zoning.surfaces[static_cast<std::size_t>(z)][static_cast<std::size_t>(s)];
            if (r.shading.rfind("R.3 L.3", 0) == 0)
                fins[zone.number].emplace_back(r.orientation, r.shading);
        }
    }
    using Fins = std::vector<std::pair<float, std::string>>;
    EXPECT_EQ(fins, (std::map<std::string, Fins>{{"2-1", {{180, "R.3 L.3 T.25"}, {0, "R.3 L.3 N0."}}},
                                                  {"2-2", {{180, "R.3 L.3 T.25"}}},
                                                  {"2-3", {{180, "R.3 L.3 T.25"}, {0, "R.3 L.3 N0."}}},
                                                  {"2-4", {{0, "R.3 L.3 N0."}}}}));
    EXPECT_EQ(windowOf("turned.inp", "1-1", 180), (std::vector<float>{58, 2.5f, 6.1f}));
    expectWindowsFit("turned.inp", "1", 12, 0.5f);
    expectWindowsFit("turned.inp", "2", 12, 0.5f);

    reopen("turned");
    resketch(rotation("0"), "back.inp");
    EXPECT_EQ(zonesNotAsShipped(app.read("back.inp"), shipped("Office-Miami.inp")), std::vector<std::string>{});
}

// A zone drawn along the office's south side takes the south wall of zone 1-1, in which the user
// set a door: the door goes with its wall and the message says so, so that the zone form takes
// every zone the change reached, and the project runs.
TEST_F(ResketchSamples, ADoorWhoseWallIsNoLongerDrawnGoesWithIt)
{
    openSample("Office-Miami.inp", false);
    resketch(drawn(6, 11, 9, 70, 10), "covered.inp");  // two rows below the south zone
    ASSERT_EQ(shownOnFinish.size(), 1u);
    EXPECT_EQ(shownOnFinish[0].title, "Zone Values Replaced");
    EXPECT_EQ(shownOnFinish[0].text, "The new sketch replaced these values of the zones:\r\n"
                                     "Zone 1-1: south wall removed (now inside, against zone 1-6; if the project "
                                      "is saved before it is drawn again, it comes back as drawn, without its "
                                      "door): area 1380 sq.ft, glass 462 sq.ft, sill 2.5 ft, top 6.7 ft, ground "
                                      "reflectance .2, door 60 sq.ft with glass 42 sq.ft\r\n"
                                     "Zone 1-1: south door removed with its wall (now inside, against zone 1-6): "
                                      "area 60 sq.ft, glass 42 sq.ft\r\n"
                                     "Zone 1-1: floor edge area 456 -> 96 sq.ft\r\n"
                                     "Zone 1-1: floor core exposure 74 -> 76, area 1464 -> 1824 sq.ft\r\n"
                                     "Zone 1-6: added as drawn, with its building type's zone data\r\n"
                                     "Building: floor area 19200 -> 19680 sq.ft");
    for (const Wall& wall : wallsOnLevel("covered.inp", "1"))
        EXPECT_FALSE(wall.zone == "1-1" && wall.surface.orientation == 180) << "zone 1-1 still faces south";
    EXPECT_EQ(zoneBlocks(app.read("covered.inp"))["1-1"].find("Wall ID.   11 "), std::string::npos);
    EXPECT_TRUE(runFromMainMenu()) << lastText();
}

// A zone drawn along the whole south side of zone 1-1 takes its south wall: the message after the
// sketch names the wall with the values the user set on it (the office's door with it, beside the
// door's own line; the school's floor strip, which the user had drawn 10 sq.m narrower, stays as
// much narrower than the drawing's, and comes back with it) and the zone added; the project saved
// and opened again, its file holds no such wall, so the zone erased gives the wall back as the
// drawing gives it, which the message names too.
TEST_F(ResketchSamples, AWallTakenByANewZoneIsToldWithTheUsersValuesAndAgainWhenItComesBack)
{
    const struct {
        const char* sample;
        bool si;
        int zone;  // the new zone
        int column1, row1, column2, row2;
        std::vector<const char*> covered;
        std::vector<const char*> uncovered;
        std::vector<float> window;  // of the wall drawn again: glass, sill, top
    } cases[] = {
        {"Office-Miami.inp", false, 6, 11, 9, 70, 10,
         {"Zone 1-1: south wall removed (now inside, against zone 1-6; if the project is saved before it is drawn "
           "again, it comes back as drawn, without its door): area 1380 sq.ft, glass 462 sq.ft, sill 2.5 ft, top "
           "6.7 ft, ground reflectance .2, door 60 sq.ft with glass 42 sq.ft",
          "Zone 1-1: south door removed with its wall (now inside, against zone 1-6): area 60 sq.ft, glass 42 sq.ft",
          "Zone 1-1: floor edge area 456 -> 96 sq.ft",
          "Zone 1-1: floor core exposure 74 -> 76, area 1464 -> 1824 sq.ft",
          "Zone 1-6: added as drawn, with its building type's zone data",
          "Building: floor area 19200 -> 19680 sq.ft"},
         {"Zone 1-1: floor edge area 96 -> 456 sq.ft",
          "Zone 1-1: floor core exposure 76 -> 74, area 1824 -> 1464 sq.ft",
          "Zone 1-1: south wall added as drawn (now outside, where zone 1-6 stood against it; the project file holds "
          "no such wall, so it takes the drawing's values): area 1440 sq.ft, "
           "glass 504 sq.ft, sill 2.5 ft, top 7.5 ft, shading N0. N0. T.5, ground reflectance 0",
          "Zone 1-6: removed (no longer drawn; if the project is saved before it is drawn again, it comes back as drawn, with its building type's zone data): floor area 480 sq.ft, people 2",
          "Building: floor area 19680 -> 19200 sq.ft"},
         {504, 2.5f, 7.5f}},
        {"School-Minneapolis.inp", true, 5, 21, 14, 80, 15,
         {"Zone 1-1: south wall removed (now inside, against zone 1-5; if the project is saved before it is drawn "
           "again, it comes back as drawn): area 210 sq.m, glass 84 sq.m, sill .9 m, top 2.4 m, ground reflectance "
           ".2",
          "Zone 1-1: floor edge area 70 -> 10 sq.m",
          "Zone 1-1: floor core area 530 -> 590 sq.m",
          "Zone 1-5: added as drawn, with its building type's zone data",
          "Building: floor area 2340 -> 2460 sq.m"},
         {"Zone 1-1: floor edge area 10 -> 70 sq.m",
          "Zone 1-1: floor core area 590 -> 530 sq.m",
          "Zone 1-1: south wall added as drawn (now outside, where zone 1-5 stood against it; the project file holds "
          "no such wall, so it takes the drawing's values): area 210 sq.m, "
           "glass 84 sq.m, sill .75 m, top 2.25 m, shading N0. N0. T.5, ground reflectance 0",
          "Zone 1-5: removed (no longer drawn; if the project is saved before it is drawn again, it comes back as drawn, with its building type's zone data): floor area 120 sq.m, people 40",
          "Building: floor area 2460 -> 2340 sq.m"},
         {84.0f, 0.75f, 2.25f}},
    };
    const auto message = [](const std::vector<const char*>& lines) {
        std::string text = "The new sketch replaced these values of the zones:";
        for (const char* line : lines)
            text += std::string("\r\n") + line;
        return text;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sample);
        openSample(c.sample, c.si);
        resketch(drawn(c.zone, c.column1, c.row1, c.column2, c.row2), "covered.inp");
        const std::string expected = message(c.covered);
        ASSERT_EQ(shownOnFinish.size(), 1u);
        EXPECT_EQ(shownOnFinish[0].title, "Zone Values Replaced");
        EXPECT_EQ(shownOnFinish[0].text, expected);

        reopen("covered");
        resketch([&c](DrawForm& form) {
            form.editor().chooseWindowErase();
            test::drawCells(form.canvas(), c.column1, c.row1, c.column2, c.row2);
        }, "uncovered.inp");
        ASSERT_EQ(shownOnFinish.size(), 1u);
        EXPECT_EQ(shownOnFinish[0].title, "Zone Values Replaced");
        EXPECT_EQ(shownOnFinish[0].text, message(c.uncovered));
        EXPECT_EQ(windowOf("uncovered.inp", "1-1", 180), c.window);
    }
}

// A zone drawn beside the end of a wall and reaching past it gives the wall's end a fin: the wall
// is drawn in two, both pieces keeping the user's values with the glass of their lengths, the door
// set into it staying as it was (the wall is as long as it was), and the message names every change
// (a covered roof with the values the user set on it, none that mean nothing for a roof). Erased
// again (Edit > Erase Window over the same rectangle, in the same session), every surface comes
// back as the project file holds it, at either end of the wall: the door set into it still makes
// up the wall drawn with it, and the message names what came back and the pieces that went.
TEST_F(ResketchSamples, AWallDrawnInTwoAndWholeAgainKeepsTheUsersValues)
{
    struct Kept {
        std::string zone;
        float orientation;
        std::vector<float> values;  // area, glass, sill, top, ground reflectance
        float drawn;                // the wall with the doors set into it
    };
    const struct {
        const char* what;
        const char* sample;
        bool si;
        bool upperLevel;
        int zone;
        int column1, row1, column2, row2;
        std::vector<const char*> drawn;   // the message after the zone is drawn
        std::vector<Kept> kept;
        std::vector<const char*> erased;  // the message after the zone is erased
    } cases[] = {
        {"office, west end of zone 1-1's south wall", "Office-Miami.inp", false, false, 6, 7, 10, 10, 18,
         {"Zone 1-1: south wall glass 462 -> 454.3 sq.ft, area 1380 -> 1356 sq.ft",
          "Zone 1-1: west wall removed (now inside, against zone 1-6; if the project is saved before it is drawn "
           "again, it comes back as drawn): area 192 sq.ft, glass 58 sq.ft, sill 2.5 ft, top 6.1 ft, ground "
           "reflectance .2",
          "Zone 1-1: floor edge area 456 -> 408 sq.ft",
          "Zone 1-1: floor core area 1464 -> 1512 sq.ft",
          "Zone 1-1: south wall added, drawn apart from the south wall, with its values: area 24 sq.ft, glass 7.7 "
           "sq.ft, sill 2.5 ft, top 6.7 ft, shading N0. L1. T.5, ground reflectance .2",
          "Zone 1-4: west wall glass 173 -> 144.167 sq.ft, area 576 -> 480 sq.ft",
          "Zone 1-4: west wall added, drawn apart from the west wall, with its values: area 96 sq.ft, glass 28.833 "
           "sq.ft, sill 2.5 ft, top 6.1 ft, shading R1. N0. T.5, ground reflectance .2",
          "Zone 1-6: added as drawn, with its building type's zone data",
          "Building: floor area 19200 -> 19344 sq.ft"},
         {{"1-1", 180, {1380, 462, 2.5f, 6.7f, 0.2f}, 1440}, {"1-4", 270, {576, 173, 2.5f, 6.1f, 0.2f}, 576}},
         {"Zone 1-1: south wall glass 454.3 -> 462 sq.ft, area 1356 -> 1380 sq.ft (as the project file holds it)",
          "Zone 1-1: south wall removed (drawn as one with the south wall, which takes its area and glass): area 24 "
           "sq.ft, glass 7.7 sq.ft, shading N0. L1. T.5",
          "Zone 1-1: floor edge area 408 -> 456 sq.ft (as the project file holds it)",
          "Zone 1-1: floor core area 1512 -> 1464 sq.ft (as the project file holds it)",
          "Zone 1-1: west wall given back as the project file holds it (now outside, where zone 1-6 stood against "
           "it): area 192 sq.ft, glass 58 sq.ft, sill 2.5 ft, top 6.1 ft, shading N0. N0. T.5, ground reflectance .2",
          "Zone 1-4: west wall glass 144.167 -> 173 sq.ft, area 480 -> 576 sq.ft (as the project file holds it)",
          "Zone 1-4: west wall removed (drawn as one with the west wall, which takes its area and glass): area 96 "
           "sq.ft, glass 28.833 sq.ft, shading R1. N0. T.5",
          "Zone 1-6: removed (no longer drawn; if the project is saved before it is drawn again, it comes back as drawn, with its building type's zone data): floor area 144 sq.ft, people 1",
          "Building: floor area 19344 -> 19200 sq.ft"}},
        {"office, east end of zone 1-1's south wall", "Office-Miami.inp", false, false, 6, 71, 10, 74, 18,
         {"Zone 1-1: south wall glass 462 -> 454.3 sq.ft, area 1380 -> 1356 sq.ft",
          "Zone 1-1: east wall removed (now inside, against zone 1-6; if the project is saved before it is drawn "
           "again, it comes back as drawn): area 192 sq.ft, glass 58 sq.ft, sill 2.5 ft, top 6.1 ft, ground "
           "reflectance .2",
          "Zone 1-1: floor edge area 456 -> 408 sq.ft",
          "Zone 1-1: floor core area 1464 -> 1512 sq.ft",
          "Zone 1-1: south wall added, drawn apart from the south wall, with its values: area 24 sq.ft, glass 7.7 "
           "sq.ft, sill 2.5 ft, top 6.7 ft, shading R1. N0. T.5, ground reflectance .2",
          "Zone 1-2: east wall glass 173 -> 144.167 sq.ft, area 576 -> 480 sq.ft",
          "Zone 1-2: east wall added, drawn apart from the east wall, with its values: area 96 sq.ft, glass 28.833 "
           "sq.ft, sill 2.5 ft, top 6.1 ft, shading N0. L1. T.5, ground reflectance .2",
          "Zone 1-6: added as drawn, with its building type's zone data",
          "Building: floor area 19200 -> 19344 sq.ft"},
         {{"1-1", 180, {1380, 462, 2.5f, 6.7f, 0.2f}, 1440}, {"1-2", 90, {576, 173, 2.5f, 6.1f, 0.2f}, 576}},
         {"Zone 1-1: south wall glass 454.3 -> 462 sq.ft, area 1356 -> 1380 sq.ft (as the project file holds it)",
          "Zone 1-1: south wall removed (drawn as one with the south wall, which takes its area and glass): area 24 "
           "sq.ft, glass 7.7 sq.ft, shading R1. N0. T.5",
          "Zone 1-1: floor edge area 408 -> 456 sq.ft (as the project file holds it)",
          "Zone 1-1: floor core area 1512 -> 1464 sq.ft (as the project file holds it)",
          "Zone 1-1: east wall given back as the project file holds it (now outside, where zone 1-6 stood against "
           "it): area 192 sq.ft, glass 58 sq.ft, sill 2.5 ft, top 6.1 ft, shading N0. N0. T.5, ground reflectance .2",
          "Zone 1-2: east wall glass 144.167 -> 173 sq.ft, area 480 -> 576 sq.ft (as the project file holds it)",
          "Zone 1-2: east wall removed (drawn as one with the east wall, which takes its area and glass): area 96 "
           "sq.ft, glass 28.833 sq.ft, shading N0. L1. T.5",
          "Zone 1-6: removed (no longer drawn; if the project is saved before it is drawn again, it comes back as drawn, with its building type's zone data): floor area 144 sq.ft, people 1",
          "Building: floor area 19344 -> 19200 sq.ft"}},
        {"school, zone 2-2 over 1-1 and a row past the gymnasium's south wall", "School-Minneapolis.inp", true, true, 2,
         21, 15, 80, 25,
         {"Zone 1-1: roof removed (now covered by zone 2-2; if the project is saved before it is drawn again, it "
           "comes back as drawn): area 600 sq.m, glass 0 sq.m, ground reflectance .2",
          "Zone 2-1: south wall glass 18.9 -> 16.8 sq.m, area 126 -> 112 sq.m",
          "Zone 2-1: east wall shading N0. -> L1., glass 10.5 -> 7.35 sq.m, area 105 -> 73.5 sq.m",
          "Zone 2-1: south wall added, drawn apart from the south wall, with its values: area 14 sq.m, glass 2.1 "
           "sq.m, sill 4.5 m, top 6.5 m, shading R1. N0. T.5, ground reflectance .2",
          "Zone 2-2: added as drawn, with its building type's zone data",
          "Building: floor area 2340 -> 3000 sq.m"},
         {{"2-1", 180, {126, 18.9f, 4.5f, 6.5f, 0.2f}, 126}, {"2-1", 90, {105, 10.5f, 4.5f, 6.5f, 0.2f}, 105}},
         {"Zone 1-1: roof given back as the project file holds it (now open, where zone 2-2 stood over it): area "
           "600 sq.m, glass 0 sq.m, shading N0. N0. N0., ground reflectance .2",
          "Zone 2-1: south wall glass 16.8 -> 18.9 sq.m, area 112 -> 126 sq.m (as the project file holds it)",
          "Zone 2-1: south wall removed (drawn as one with the south wall, which takes its area and glass): area 14 "
           "sq.m, glass 2.1 sq.m, shading R1. N0. T.5",
          "Zone 2-1: east wall shading L1. -> N0., glass 7.35 -> 10.5 sq.m, area 73.5 -> 105 sq.m (as the project "
           "file holds it)",
          "Zone 2-2: removed (no longer drawn; if the project is saved before it is drawn again, it comes back as drawn, with its building type's zone data): floor area 660 sq.m, people 220",
          "Building: floor area 3000 -> 2340 sq.m"}},
    };
    const auto message = [](const std::vector<const char*>& lines) {
        std::string text = "The new sketch replaced these values of the zones:";
        for (const char* line : lines)
            text += std::string("\r\n") + line;
        return text;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openSample(c.sample, c.si);
        const DrawnAndErased zone = drawnAndErased(c.upperLevel, c.zone, c.column1, c.row1, c.column2, c.row2);
        changeSketch(zone.draw);
        ASSERT_EQ(shownOnFinish.size(), 1u);
        EXPECT_EQ(shownOnFinish[0].text, message(c.drawn));
        // Step 6 and back to the main menu, then the sketch again.
        zoneStep();
        control<QPushButton>(zoneList(), "back").click();
        ASSERT_TRUE(shell->mainMenu().isVisible()) << lastText();
        changeSketch(zone.erase);
        ASSERT_EQ(shownOnFinish.size(), 1u);
        EXPECT_EQ(shownOnFinish[0].text, message(c.erased));
        confirmZonesAndSave("erased.inp");
        for (const Kept& k : c.kept) {
            std::vector<Wall> walls;
            for (const Wall& wall : wallsOnLevel("erased.inp", k.zone.substr(0, 1)))
                if (wall.zone == k.zone && wall.surface.orientation == k.orientation)
                    walls.push_back(wall);
            ASSERT_EQ(walls.size(), 1u) << k.zone << " facing " << k.orientation;
            const SurfaceRecord& r = walls[0].surface;
            EXPECT_EQ((std::vector<float>{r.area, r.glassArea, r.sillHeight, r.windowHeight, r.groundReflectance}),
                      k.values)
                << k.zone << " facing " << k.orientation;
            EXPECT_FLOAT_EQ(r.area + walls[0].doors, k.drawn) << k.zone << " facing " << k.orientation;
        }
        EXPECT_EQ(projectBlock(app.read("erased.inp")), projectBlock(shipped(c.sample)));
        EXPECT_EQ(zonesNotAsShipped(app.read("erased.inp"), shipped(c.sample)), std::vector<std::string>{});
    }
}

// The road the faults were found on, through the forms: the sample saved, a zone drawn against the
// building, "<< Back", the zone step with every zone confirmed, the sketch again with Edit > Erase
// Window over the same rectangle, "<< Back", the zone step, the project saved: the file is the one
// saved before, byte for byte, and the erase step names what it gave back.
TEST_F(ResketchSamples, AZoneDrawnAndErasedGivesBackTheFileSavedBefore)
{
    const struct {
        const char* what;
        const char* sample;
        bool si;
        bool upperLevel;
        int zone;
        int column1, row1, column2, row2;
        const char* givenBack;  // a line of the erase step's message
    } cases[] = {
        {"office, against the middle of 1-1's south wall", "Office-Miami.inp", false, false, 6, 31, 7, 38, 10,
         "Zone 1-1: south door glass 36.4 -> 42 sq.ft, area 52 -> 60 sq.ft (as the project file holds it)"},
        {"school, against 1-1's south wall", "School-Minneapolis.inp", true, false, 5, 41, 12, 48, 15,
         "Zone 1-1: floor edge area 62 -> 70 sq.m (as the project file holds it)"},
        {"school, against the gymnasium's east wall", "School-Minneapolis.inp", true, true, 2, 21, 26, 24, 33,
         "Zone 2-1: east wall glass 4.9 -> 10.5 sq.m, area 49 -> 105 sq.m (as the project file holds it)"},
        {"school, against 1-4's east wall", "School-Minneapolis.inp", true, false, 5, 81, 26, 84, 33,
         "Zone 1-4: east door area .84 -> 4.2 sq.m (as the project file holds it)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openSample(c.sample, c.si);
        saveAs("before.inp");
        const DrawnAndErased zone = drawnAndErased(c.upperLevel, c.zone, c.column1, c.row1, c.column2, c.row2);
        changeSketch(zone.draw);
        confirmZones();
        changeSketch(zone.erase);
        ASSERT_EQ(shownOnFinish.size(), 1u);
        const std::vector<std::string> told = splitLines(shownOnFinish[0].text);
        EXPECT_NE(std::find(told.begin(), told.end(), c.givenBack), told.end()) << shownOnFinish[0].text;
        confirmZonesAndSave("after.inp");
        EXPECT_EQ(app.read("after.inp"), app.read("before.inp"));
    }
}

// A zone erased and drawn back on its own cells takes back its label's place, in one sketch (where
// nothing changes and nothing is told) and over two, nothing saved between: the project saved is
// the one saved before, byte for byte, its building matrix among it. A zone drawn back elsewhere
// takes back its name, and its label stands centred on that name, not on the default name the box
// showed while the zone was not drawn.
TEST_F(ResketchSamples, AZoneDrawnBackOnItsOwnCellsTakesBackItsLabelsPlace)
{
    const struct {
        const char* sample;
        bool otherUnits;  // saved in the other units first
        int zone;
        int column1, row1, column2, row2;  // its cells
        int apart;                         // rows up to its place apart from the building
    } cases[] = {
        {"Office-Miami.inp", false, 1, 11, 11, 70, 18, 42},
        {"Office-Miami.inp", true, 1, 11, 11, 70, 18, 42},
        {"School-Minneapolis.inp", false, 2, 21, 36, 80, 45, 14},
        {"School-Minneapolis.inp", true, 2, 21, 36, 80, 45, 14},
    };
    const auto erased = [](int column1, int row1, int column2, int row2) {
        return [=](DrawForm& form) {
            form.findChild<QAction*>("Erase_area")->trigger();
            test::drawCells(form.canvas(), column1, row1, column2, row2);
        };
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sample) + (c.otherUnits ? " saved in the other units" : ""));
        openSampleIn(c.sample, c.otherUnits);
        saveAs("before.inp");
        const std::string before = app.read("before.inp");

        changeSketch([&](DrawForm& form) {
            erased(c.column1, c.row1, c.column2, c.row2)(form);
            drawn(c.zone, c.column1, c.row1, c.column2, c.row2)(form);
        });
        EXPECT_TRUE(shownOnFinish.empty()) << shownOnFinish.front().text;
        saveAs("redrawn.inp");
        EXPECT_EQ(app.read("redrawn.inp"), before);

        changeSketch(erased(c.column1, c.row1, c.column2, c.row2));
        confirmZones();
        changeSketch(drawn(c.zone, c.column1, c.row1, c.column2, c.row2));
        confirmZones();
        saveAs("drawn back.inp");
        EXPECT_EQ(app.read("drawn back.inp"), before);

        changeSketch([&](DrawForm& form) {
            erased(c.column1, c.row1, c.column2, c.row2)(form);
            drawn(c.zone, c.column1, c.row1 + c.apart, c.column2, c.row2 + c.apart)(form);
        });
        const OpenedSketch moved = BuildingSketch::open(shell->model());
        const SketchLevel& level = moved.sketch.level(1);
        const std::string& name = level.zoneNames[static_cast<std::size_t>(c.zone)];
        const SketchZoneRecord& label = level.zoneRecords[static_cast<std::size_t>(c.zone)];
        EXPECT_EQ(name, readBack("before.inp")->zoning.zones[static_cast<std::size_t>(c.zone)].name);
        EXPECT_EQ(label.nameBoxX, drawnRectangle(static_cast<int>(label.rectX1), static_cast<int>(label.rectY1),
                                                 static_cast<int>(label.rectX2), static_cast<int>(label.rectY2),
                                                 nameWidthUnits(name))
                                      .nameBoxX)
            << name;
    }
}

// A sample saved in the other units (the office in SI, its 2 ft grid as .6 m; the school in I-P,
// its 1 m grid as 3.3 ft) holds its zones' and levels' floor areas converted apart from what the
// rounded grid gives. A drawing and its reverse over two sketches, nothing saved between, give it
// back byte for byte: the building's floor area, each level's and the sketch's header lines among it.
TEST_F(ResketchSamples, ASampleSavedInTheOtherUnitsComesBackAfterADrawingAndItsReverse)
{
    const auto erased = [](int column1, int row1, int column2, int row2) -> Change {
        return [=](DrawForm& form) {
            form.findChild<QAction*>("Erase_area")->trigger();
            test::drawCells(form.canvas(), column1, row1, column2, row2);
        };
    };
    const auto both = [](Change first, Change second) -> Change {
        return [=](DrawForm& form) {
            first(form);
            second(form);
        };
    };
    const struct {
        const char* what;
        const char* sample;
        Change drawing, reverse;
    } roads[] = {
        {"a small zone drawn apart from the office and erased", "Office-Miami.inp", drawn(6, 76, 11, 78, 13),
         erased(76, 11, 78, 13)},
        {"South Perim 1 drawn a row longer and cut back", "Office-Miami.inp", drawn(1, 11, 10, 70, 10),
         erased(11, 10, 70, 10)},
        {"the school's north classrooms and library swapped and swapped back", "School-Minneapolis.inp",
         both(drawn(3, 21, 36, 80, 45), drawn(2, 21, 26, 40, 35)), both(drawn(2, 21, 36, 80, 45), drawn(3, 21, 26, 40, 35))},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.what);
        openSampleIn(road.sample, true);
        saveAs("before.inp");
        const std::string before = app.read("before.inp");
        changeSketch(road.drawing);
        const std::string told = shownOnFinish.empty() ? "" : shownOnFinish[0].text;
        changeSketch(road.reverse);
        const std::string toldBack = shownOnFinish.empty() ? "" : shownOnFinish[0].text;
        confirmZones();
        saveAs("after.inp");
        EXPECT_EQ(app.read("after.inp"), before) << told << "\n" << toldBack;
    }
}

// Every zone of the first level erased with one window and each drawn back on its own cells, in one
// sketch and over two with nothing saved between: every label stands where it stood, and the project
// saved is the one saved before, byte for byte.
TEST_F(ResketchSamples, EveryZoneErasedAndDrawnBackTakesBackItsLabelsPlace)
{
    struct Cells {
        int zone, column1, row1, column2, row2;
    };
    for (const char* sample : {"Office-Miami.inp", "School-Minneapolis.inp"})
        for (const bool otherUnits : {false, true}) {
            SCOPED_TRACE(std::string(sample) + (otherUnits ? " saved in the other units" : ""));
            openSampleIn(sample, otherUnits);
            saveAs("before.inp");
            const std::string before = app.read("before.inp");
            // Each zone of the level as the rectangle of its cells, and the rectangle of them all.
            const SketchLevel level = BuildingSketch::open(shell->model()).sketch.level(1);
            std::vector<Cells> zones;
            Cells all{0, sketchGridColumns, sketchGridRows, 1, 1};
            const auto counts = level.cellCounts();
            for (int z = 1; z <= levelZoneCount; ++z) {
                Cells c{z, sketchGridColumns, sketchGridRows, 1, 1};
                for (int row = 1; row <= sketchGridRows; ++row)
                    for (int column = 1; column <= sketchGridColumns; ++column)
                        if (level.cell(row, column) == z)
                            c = {z, std::min(c.column1, column), std::min(c.row1, row), std::max(c.column2, column),
                                 std::max(c.row2, row)};
                if (counts[static_cast<std::size_t>(z)] == 0)
                    continue;
                ASSERT_EQ((c.column2 - c.column1 + 1) * (c.row2 - c.row1 + 1), counts[static_cast<std::size_t>(z)])
                    << "zone " << z << " is no rectangle";
                zones.push_back(c);
                all = {0, std::min(all.column1, c.column1), std::min(all.row1, c.row1), std::max(all.column2, c.column2),
                       std::max(all.row2, c.row2)};
            }
            const Change erased = [all](DrawForm& form) {
                form.findChild<QAction*>("Erase_area")->trigger();
                test::drawCells(form.canvas(), all.column1, all.row1, all.column2, all.row2);
            };
            const Change drawnBack = [zones](DrawForm& form) {
                for (const Cells& c : zones)
                    drawn(c.zone, c.column1, c.row1, c.column2, c.row2)(form);
            };

            changeSketch([&](DrawForm& form) {
                erased(form);
                drawnBack(form);
            });
            EXPECT_TRUE(shownOnFinish.empty()) << shownOnFinish.front().text;
            saveAs("redrawn.inp");
            EXPECT_EQ(app.read("redrawn.inp"), before);

            changeSketch(erased);
            changeSketch(drawnBack);
            confirmZones();
            saveAs("drawn back.inp");
            EXPECT_EQ(app.read("drawn back.inp"), before);
        }
}

// A change of the building's rotation or floor area and its reverse, the project saved and opened
// again between them: the project information is saved as it was, byte for byte ("Orient.   0",
// "FloorArea 19200"), in either units.
TEST_F(ResketchSamples, AChangeAndItsReverseSaveTheProjectInformationAsItWas)
{
    const struct {
        const char* what;
        const char* sample;
        bool si;
        Change change, reverse;
        const char* changed;  // a line of the project information saved between them
    } cases[] = {
        {"the office turned", "Office-Miami.inp", false, rotation("90"), rotation("0"), "Orient.   90\r\n"},
        {"the school turned", "School-Minneapolis.inp", true, rotation("90"), rotation("0"), "Orient.   90\r\n"},
        {"a zone drawn on the office and erased", "Office-Miami.inp", false, drawn(6, 86, 55, 89, 58),
         [](DrawForm& form) {
             form.findChild<QAction*>("Erase_area")->trigger();
             test::drawCells(form.canvas(), 86, 55, 89, 58);
         },
         "FloorArea 19264\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openSample(c.sample, c.si);
        resketch(c.change, "changed.inp");
        EXPECT_NE(projectBlock(app.read("changed.inp")).find(c.changed), std::string::npos)
            << projectBlock(app.read("changed.inp"));
        reopen("changed");
        resketch(c.reverse, "back.inp");
        EXPECT_EQ(projectBlock(app.read("back.inp")), projectBlock(shipped(c.sample)));
    }
}

// A zone drawn grows, its people with it; drawn back, it is the sample's zone with its 9.6 people.
TEST_F(ResketchSamples, AZoneGrownAndShrunkGivesBackItsPeople)
{
    openSample("Office-Miami.inp", false);
    resketch(drawn(1, 11, 10, 70, 10), "grown.inp");  // a row below the south zone
    EXPECT_NE(zoneBlocks(app.read("grown.inp"))["1-1"].find("Flr. Area 2160\r\nInt. Mass 12\r\nNo.People 10.8\r\n"),
              std::string::npos)
        << zoneBlocks(app.read("grown.inp"))["1-1"];

    reopen("grown");
    resketch([](DrawForm& form) {
        form.editor().chooseWindowErase();
        test::drawCells(form.canvas(), 11, 10, 70, 10);
    }, "shrunk.inp");
    EXPECT_EQ(zonesNotAsShipped(app.read("shrunk.inp"), shipped("Office-Miami.inp")), std::vector<std::string>{});
}

// The school's south classrooms cut by a zone drawn over part of them, then drawn whole again:
// their people follow the floor area there (the project runs with them) and come back with it,
// 226 of them.
TEST_F(ResketchSamples, AZoneCutAndDrawnWholeAgainGivesBackItsPeople)
{
    const struct {
        const char* what;
        int firstCutColumn;  // the zone drawn from there to the classrooms' east end
        const char* people;  // on the classrooms left
    } cases[] = {
        {"cut to two thirds", 61, "No.People 150.6667"},
        {"cut to a third", 41, "No.People 75.3333"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openSample("School-Minneapolis.inp", true);
        resketch(drawn(5, c.firstCutColumn, 16, 80, 25), "cut.inp");
        EXPECT_NE(zoneRecords(app.read("cut.inp"))["1-1"].find(std::string("\r\n") + c.people + "\r\n"),
                  std::string::npos)
            << zoneRecords(app.read("cut.inp"))["1-1"];
        EXPECT_TRUE(runFromMainMenu()) << lastText();

        reopen("cut");
        resketch(drawn(1, c.firstCutColumn, 16, 80, 25), "whole.inp");
        EXPECT_EQ(zoneRecords(app.read("whole.inp"))["1-1"],
                  zoneRecords(shipped("School-Minneapolis.inp"))["1-1"]);
    }
}

// A zone drawn where no zone stood takes its building type's defaults, as a zone of a new project
// does, wherever it falls in the zone list (the school's next to the gymnasium, whose record it
// took; the office's at the end of the list, where it found an empty record): the other zones keep
// their records, and the project runs.
TEST_F(ResketchSamples, ANewZoneTakesItsBuildingTypesDefaults)
{
    const struct {
        const char* sample;
        bool si;
        int level;
        const char* number;
        std::vector<const char*> lines;  // of the new zone, after its name and floor area
    } cases[] = {
        {"School-Minneapolis.inp", true, 1, "1-5",
         {"Int. Mass  73.2", "Occ. Prof 3", "HW/person   5.7", "OA CFM    CS 2.387", "Lite Type 5", "Cost/sqft  26.9",
          "HVAC Type 4", "CFM/sqft.  20.3", "Inf. Rate 0.5", "Target FC  431", "Stat.Pres  746.4", "Cool SEER    3.5",
          "Heat COP  .9", "1st Cost  2050", "Maint Cost82"}},
        {"Office-Miami.inp", false, 2, "2-6",
         {"Int. Mass 12", "Occ. Prof 1", "HW/person 1", "OA CFM    CS .085", "Lite Type 5", "Cost/sqft 2.5",
          "Receptacle.75", "HVAC Type 4", "Htg. Type 1", "CFM/sqft. 4", "Inf. Rate 0.5", "Target FC 40", "Stat.Pres 3",
          "Cool SEER 9.9", "Heat COP  .8", "1st Cost  1900", "Maint Cost76"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sample);
        openSample(c.sample, c.si);
        const int level = c.level;
        resketch([level](DrawForm& form) {
            if (level == 2)
                control<QPushButton>(form, "LevUp").click();
            form.editor().pickZone(level == 1 ? 5 : 6);
            test::drawCells(form.canvas(), 86, 55, 89, 58);  // away from the building
        }, "drawn.inp");
        const std::string saved = app.read("drawn.inp");
        const std::string added = zoneBlocks(saved)[c.number];
        for (const char* line : c.lines)
            EXPECT_NE(added.find(std::string("\r\n") + line + "\r\n"), std::string::npos) << line << " in\n" << added;
        // Every other zone keeps its own record (its walls may take the new zone's shade).
        std::map<std::string, std::string> records = zoneRecords(saved);
        EXPECT_EQ(records.erase(c.number), 1u);
        EXPECT_EQ(records, zoneRecords(shipped(c.sample)));
        EXPECT_TRUE(runFromMainMenu()) << lastText();
    }
}

}  // namespace
}  // namespace haldrix
