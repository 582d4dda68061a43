// Shapes drawn through the sketch editor as a user draws them (a zone cut in two by cells erased
// across it, a notch erased in a facade, a zone cut by another zone's strip, a level above
// notched), "<< Back", the zone step with every zone confirmed, the project saved; the cells drawn
// back as they were, "<< Back", the zone step, saved again. The zones saved between are those the
// same change gives the project without the windows (the merge alone, on the project saved
// before), and the zones saved at the end are those saved before.
#include "gui/model/sketch/resketch_road.h"
#include "gui/sketch/sheet_mouse.h"
#include "gui/zones/zone_form_fixture.h"
#include "model/files/project_open.h"
#include "model/files/project_save.h"
#include "model/sketch/building_sketch.h"
#include "model/sketch/sketch_conversion.h"
#include "shell/startup_rules.h"
#include "sketch/draw_form.h"
#include "sketch/sketch_editor.h"

#include <QAction>
#include <QPushButton>

#include <map>
#include <string>

namespace haldrix {
namespace {

// The zones of a project file, from the first "Zone No." line up to the "9999" after the last.
std::string zonesOf(const std::string& file)
{
    const std::size_t from = file.find("Zone No.  ");
    const std::size_t last = file.rfind("Zone No.  ");
    if (from == std::string::npos)
        return "";
    return file.substr(from, file.find("9999", last) - from);
}

struct Shape {
    const char* what;
    const char* sample;
    bool si;
    int level;
    int zone;        // 0: the cells erased
    int zoneBack;    // the zone whose cells they were
    int column1, row1, column2, row2;
};

class ResketchShapesThroughTheEditor : public test::ZoneForms {
protected:
    DrawForm& sketch() { return shell->forms().form<DrawForm>(); }

    // The cells of `zone` (0: erased with Edit > Erase Window) drawn on level `level` in the editor,
    // "<< Back", the zone step with every zone confirmed, saved as `name`.
    void resketch(int level, int zone, const Shape& s, const char* name)
    {
        shell->buildingSketch();
        ASSERT_TRUE(sketch().isVisible()) << lastText();
        for (int l = 1; l < level; ++l)
            control<QPushButton>(sketch(), "LevUp").click();
        if (zone == 0)
            sketch().findChild<QAction*>("Erase_area")->trigger();
        else
            sketch().editor().pickZone(zone);
        test::drawCells(sketch().canvas(), s.column1, s.row1, s.column2, s.row2);
        control<QPushButton>(sketch(), "Exit").click();
        ASSERT_FALSE(sketch().isVisible()) << lastText();
        confirmZones();
        saveAs(name);
    }

    // The same change made on the project saved as `from` by the merge alone (the sketch's cells
    // set, Finished Sketch, every zone confirmed), saved as `to`.
    void resketchedByTheModel(const char* from, const Shape& s, const char* to)
    {
        ProjectModel m;
        m.appPath = app.path();
        StartupProblems problems;
        RunStartupSequence(m, 2026, 1, 1, problems);
        OpenProject(m, ProjectSource::File, app.file(from));
        OpenedSketch opened = BuildingSketch::open(m);
        ASSERT_FALSE(opened.failed);
        BuildingSketch& drawing = opened.sketch;
        const SketchAsOpened asOpened = sketchAsOpened(m, drawing);
        for (int l = 1; l < s.level; ++l)
            drawing.levelUp();
        for (int row = s.row1; row <= s.row2; ++row)
            for (int column = s.column1; column <= s.column2; ++column)
                drawing.setCell(row, column, s.zone);
        ASSERT_EQ(FinishSketch(m, drawing, &asOpened).result, FinishOutcome::Result::Converted);
        test::confirmEveryZone(m);
        SaveProjectAs(m, app.file(to), m.identity.unitSystem);
    }
};

TEST_F(ResketchShapesThroughTheEditor, AShapeDrawnAndDrawnBackWithASaveBetweenGivesBackTheZonesTheMergeGives)
{
    const Shape shapes[] = {
        {"the office's South Perim 1 cut in two by cells erased across it", "Office-Miami.inp", false, 1, 0, 1, 35, 11, 36, 18},
        {"a notch erased in the office's south facade", "Office-Miami.inp", false, 1, 0, 1, 31, 11, 38, 12},
        {"the school's Admin cut in two by a strip of zone 5", "School-Minneapolis.inp", true, 1, 5, 4, 60, 26, 61, 35},
        {"the school's gymnasium notched", "School-Minneapolis.inp", true, 2, 0, 1, 10, 17, 12, 18},
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.what);
        openSample(s.sample, s.si);
        saveAs("before.inp");
        resketch(s.level, s.zone, s, "between.inp");
        resketchedByTheModel("before.inp", s, "model.inp");
        EXPECT_EQ(zonesOf(app.read("between.inp")), zonesOf(app.read("model.inp")));
        resketch(s.level, s.zoneBack, s, "after.inp");
        for (const std::string& fault : test::beyondRounding(zonesOf(app.read("after.inp")), zonesOf(app.read("before.inp"))))
            ADD_FAILURE() << fault;
        EXPECT_EQ(zonesOf(app.read("after.inp")), zonesOf(app.read("before.inp")));
    }
}

}  // namespace
}  // namespace haldrix
