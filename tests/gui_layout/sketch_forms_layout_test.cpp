// The building sketch's forms on the screen of this test run (1024x768 and 1920x1080): the
// editor empty, with two zones drawn and on a second level just added, its 3-D view, and the save
// and load forms; they fit, no control lies outside its parent or over a sibling, no caption is
// cut, and every control has an accessible name.
#include "form_layout_check.h"

#include "gui/sketch/sheet_mouse.h"
#include "gui/support/shell_fixture.h"
#include "sketch/draw_form.h"
#include "sketch/isometric_form.h"
#include "sketch/load_form.h"
#include "sketch/save_form.h"
#include "sketch/sketch_editor.h"

namespace haldrix {
namespace {

class SketchFormsLayout : public test::ShellFixture {
protected:
    void check(QWidget& form, const std::string& name)
    {
        test::checkLayout(form, name);
        for (const std::string& fault : test::accessibleNameFaults(form))
            ADD_FAILURE() << name << ": " << fault;
    }
};

TEST_F(SketchFormsLayout, EveryFormIsLegibleAndUncluttered)
{
    FormRegistry& forms = shell->forms();
    shell->start(2026, 3, 7);
    app.write("temp/kcalc$.unt", "1\r\n");
    forms.form<StartupForm>().begin();
    shell->buildingSketch();
    DrawForm& draw = forms.form<DrawForm>();
    check(draw, "DrawForm-new");

    draw.editor().pickZone(1);
    test::drawCells(draw.canvas(), 11, 21, 30, 35);
    draw.editor().pickZone(2);
    test::drawCells(draw.canvas(), 31, 21, 45, 35);
    check(draw, "DrawForm");

    // A second level: the names of the zones copied to it stand on the tracing of the first.
    messages.answers.push_back(MessageAnswer::Yes);
    draw.levelUp();
    check(draw, "DrawForm-level2");
    draw.levelDown();

    draw.view3D();
    IsometricForm& view = forms.form<IsometricForm>();
    check(view, "Isometric");
    view.saveDrawing();
    check(forms.form<SaveForm>(), "SaveForm-3D");
    forms.form<SaveForm>().cancel();
    view.hide();

    draw.saveDrawing();
    check(forms.form<SaveForm>(), "SaveForm");
    forms.form<SaveForm>().cancel();
    draw.loadDrawing();
    check(forms.form<LoadForm>(), "LoadForm");
    forms.form<LoadForm>().cancel();
}

}  // namespace
}  // namespace haldrix
