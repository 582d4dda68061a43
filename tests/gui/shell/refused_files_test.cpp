// A shipped table or a project file that cannot be read, met on the roads a user takes with the
// office sample: each error box keeps its title "Haldrix Error # " and number, and begins with
// what happened (which file could not be read, what was not done because of it), never with the
// general text of its number about results files; the file and line follow.
#include "definition/project_info_form.h"
#include "gui/sketch/sheet_mouse.h"
#include "gui/zones/zone_form_fixture.h"
#include "model/text/text_layer.h"
#include "sketch/draw_form.h"
#include "sketch/sketch_editor.h"

#include <QAction>
#include <QPushButton>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace haldrix {
namespace {

enum class Road {
    FinishSketchWithANewZone,  // a zone drawn in the sketch editor, "<< Back"
    HvacCatalog,               // Mat'l/Systems Database: HVAC systems
    ConstructionCatalog,       // Mat'l/Systems Database: walls and roofs
    OpenProject,               // File > Open Existing Project
    ChooseBuildingType,        // Project Information, another building type
    SaveProject,               // File > Save Project File
    RunSimulation,             // Analysis: Run with A/C, Execute Run
    ZoneHvacSystem,            // zone 1 in the zone editor, HVAC System > AC Type > 2
    ZoneHeatingType,           // zone 1 in the zone editor, HVAC System > Heating Type > Heat Pump
};

struct Refusal {
    const char* name;
    const char* file;  // in the application folder, cut to its first `linesKept` lines
    std::size_t linesKept;
    Road road;
    const char* title;
    const char* firstLine;  // of the error box
    const char* detail;     // which file and line, further down the box
    bool daylitZone = false;  // the first zone answers Yes to daylighting
};

void PrintTo(const Refusal& refusal, std::ostream* out)
{
    *out << refusal.name;
}

class RefusedFiles : public test::ZoneForms, public ::testing::WithParamInterface<Refusal> {
protected:
    void cut(const std::string& file, std::size_t linesKept)
    {
        std::vector<std::string> lines = splitLines(app.read(file));
        ASSERT_GT(lines.size(), linesKept) << file;
        lines.resize(linesKept);
        app.write(file, crLfJoined(lines));
    }

    // A project file dialog in the application folder with `name` typed into its name box.
    template <typename Dialog>
    Dialog& named(Dialog& dialog, const char* name)
    {
        EXPECT_TRUE(dialog.isVisible()) << lastText();
        dialog.chooser().setFolder(QString::fromStdString(app.path()));
        dialog.nameBox().setText(name);
        return dialog;
    }

    void take(Road road)
    {
        switch (road) {
        case Road::FinishSketchWithANewZone: {
            shell->buildingSketch();
            DrawForm& sketch = shell->forms().form<DrawForm>();
            ASSERT_TRUE(sketch.isVisible()) << lastText();
            sketch.editor().pickZone(6);
            test::drawCells(sketch.canvas(), 11, 9, 70, 10);  // below the south zone
            control<QPushButton>(sketch, "Exit").click();
            break;
        }
        case Road::HvacCatalog: shell->databaseCatalog(CatalogKind::Hvac); break;
        case Road::ConstructionCatalog: shell->databaseCatalog(CatalogKind::Walls); break;
        case Road::OpenProject:
            shell->openExistingProject();
            named(shell->forms().form<OpenProjectForm>(), "mine").open();
            break;
        case Road::ChooseBuildingType: {
            clickLabel(shell->mainMenu(), "projectinformation");
            ProjectInfoForm& info = shell->forms().form<ProjectInfoForm>();
            ASSERT_TRUE(info.isVisible()) << lastText();
            messages.answers = {MessageAnswer::Yes};  // the alert of a type change
            control<QAction>(info, "building_35").trigger();
            break;
        }
        case Road::SaveProject:
            shell->saveProject();
            named(shell->forms().form<SaveProjectForm>(), "saved.inp").save();
            break;
        case Road::ZoneHvacSystem:
        case Road::ZoneHeatingType:
            zoneStep();
            doubleClickZone(1);
            messages.shown.clear();
            editor().findChild<QAction*>(road == Road::ZoneHvacSystem ? "ac_2" : "heat_3")->trigger();
            ASSERT_EQ(messages.shown.size(), 1u) << lastText();  // the refusal is all that is said
            break;
        case Road::RunSimulation: {
            shell->runEnergy(RunType::HeatingAndCooling);  // Yes: run without saving a change
            RunForm& run = shell->forms().form<RunForm>();
            ASSERT_TRUE(run.isVisible()) << lastText();
            run.executeRun();
            break;
        }
        }
    }
};

TEST_P(RefusedFiles, TheBoxBeginsWithTheFileThatCouldNotBeRead)
{
    const Refusal& c = GetParam();
    openSample("Office-Miami.inp", false);
    std::filesystem::copy_file(app.file("sample/Office-Miami.inp"), app.file("mine.inp"));
    cut(c.file, c.linesKept);
    if (c.daylitZone)
        shell->change(ProjectGroup::Zoning, [](ProjectModel& m) { m.zoning.zones[1].daylighting = "Yes"; });
    messages.shown.clear();

    take(c.road);

    ASSERT_FALSE(messages.shown.empty());
    const std::string text = lastText();
    EXPECT_EQ(lastTitle(), c.title) << text;
    EXPECT_EQ(text.substr(0, text.find('\n')), c.firstLine) << text;
    EXPECT_NE(text.find(c.detail), std::string::npos) << text;
}

const Refusal refusals[] = {
    {"HvacTableAtFinishedSketch", "Codes/HVAC-Eff-90.txt", 5, Road::FinishSketchWithANewZone, "Haldrix Error #  62",
     "The file HVAC-Eff-90.txt could not be read.", "HVAC-Eff-90.txt, line 6: the table ends after 2 systems"},
    {"HvacTableAtTheHvacCatalog", "Codes/HVAC-Eff-90.txt", 5, Road::HvacCatalog, "Haldrix Error #  62",
     "The file HVAC-Eff-90.txt could not be read. The HVAC systems catalog was not opened.",
     "HVAC-Eff-90.txt, line 6: the table ends after 2 systems"},
    {"CodeAssembliesAtTheConstructionCatalog", "Bldg-Prop/ENV-Clim-1.txt", 10, Road::ConstructionCatalog,
     "Haldrix Error #  62", "The file ENV-Clim-1.txt could not be read. The catalog was not opened.",
     "ENV-Clim-1.txt, line 10: input past end of file"},
    {"BuildingTypeDefaultsAtOpenProject", "Codes/BType10.8-Defaults.txt", 5, Road::OpenProject, "Haldrix Error #  62",
     "The file BType10.8-Defaults.txt could not be read. Nothing was loaded.", "BType10.8-Defaults.txt, line 6"},
    {"ScheduleLibraryAtOpenProject", "profiles/Schedules-Tarv10.8.txt", 5, Road::OpenProject, "Haldrix Error #  62",
     "The file Schedules-Tarv10.8.txt could not be read. Nothing was loaded.", "Schedules-Tarv10.8.txt, line 6"},
    {"EconomicsDefaultsAtABuildingTypeChoice", "Codes/Economics.txt", 3, Road::ChooseBuildingType,
     "Haldrix Error #  62", "The file Economics.txt could not be read. The building type's defaults were not applied.",
     "Economics.txt: 13 lines were expected, the file has 3"},
    {"SketchFileAtSaveProject", "sketch/bld_mtx.all", 10, Road::SaveProject, "Haldrix Error #  53",
     "The file bld_mtx.all could not be read. The project was not saved.", "bld_mtx.all, line"},
    {"SketchFileAtARun", "sketch/bld_mtx.all", 10, Road::RunSimulation, "Haldrix Error #  53",
     "The file bld_mtx.all could not be read. The simulation was not run.", "bld_mtx.all, line"},
    {"LightShelfTableAtARun", "temp/LTSHLF.DAT", 10, Road::RunSimulation, "Haldrix Error #  62",
     "The file LTSHLF.DAT could not be read. The simulation was not run.",
     "LTSHLF.DAT holds 10 lines; the listing needs 66", true},
    {"HvacTableAtTheZoneEditorsHvacChoice", "Codes/HVAC-Eff-90.txt", 5, Road::ZoneHvacSystem, "Haldrix Error #  62",
     "The file HVAC-Eff-90.txt could not be read. The HVAC system was not chosen.",
     "HVAC-Eff-90.txt, line 6: the table ends after 2 systems"},
    {"HeatingFuelTableAtTheZoneEditorsHeatingChoice", "Codes/HTfuel.txt", 3, Road::ZoneHeatingType,
     "Haldrix Error #  62", "The file HTfuel.txt could not be read. The heating type was not chosen.",
     "HTfuel.txt ends at line 3 and has no line for heating type 3"},
    {"HvacTableAtARun", "Codes/HVAC-Eff-90.txt", 5, Road::RunSimulation, "HVAC system table",
     "The run cannot use this HVAC system table:", "HVAC-Eff-90.txt, line 6: the table ends after 2 systems"},
};

INSTANTIATE_TEST_SUITE_P(ShippedTablesAndProjectFiles, RefusedFiles, ::testing::ValuesIn(refusals),
                         [](const ::testing::TestParamInfo<Refusal>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace haldrix
