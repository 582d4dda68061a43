// The zone list, the zone editor and its satellites on the screen of this test run (1024x768 and 1920x1080): they
// fit, no control lies outside its parent or over a sibling, no caption is cut, and every control
// has an accessible name. With HALDRIX_SCREENSHOTS set to a folder, each form is also saved there
// as a picture to look at.
#include "form_layout_check.h"

#include "gui/support/shell_fixture.h"
#include "shell/sample_project_form.h"
#include "zones/copy_to_zone_form.h"
#include "zones/profile_editor_form.h"
#include "zones/type_picker_form.h"
#include "zones/ventilation_rate_form.h"
#include "zones/zone_editor_form.h"
#include "zones/zone_list_form.h"

#include <QLineEdit>

#include <string>

namespace haldrix {
namespace {

// Whether a box shows its whole text: drawn with the cursor at its end, the text has not
// scrolled to the left.
bool showsWholeText(QLineEdit& box)
{
    const auto cursorLeft = [&box] { return box.inputMethodQuery(Qt::ImCursorRectangle).toRect().left(); };
    box.setCursorPosition(0);
    box.grab();
    const int unscrolled = cursorLeft();
    box.setCursorPosition(static_cast<int>(box.text().size()));
    box.grab();
    box.setCursorPosition(0);  // not drawn again: the scroll the end needed stays
    return cursorLeft() == unscrolled;
}

class ZoneFormsLayout : public test::ShellFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void check(QWidget& form, const std::string& name)
    {
        test::checkLayout(form, name);
        for (const std::string& fault : test::accessibleNameFaults(form))
            ADD_FAILURE() << name << ": " << fault;
    }
};

TEST_P(ZoneFormsLayout, ZoneListAndEditorAreLegibleAndUncluttered)
{
    const std::string sample = GetParam();
    const bool si = sample.find("School") != std::string::npos;
    FormRegistry& forms = shell->forms();
    shell->start(2026, 3, 7);
    app.write("temp/kcalc$.unt", si ? "2\r\n" : "1\r\n");
    forms.form<StartupForm>().begin();
    shell->sampleProject();
    forms.form<SampleProjectForm>().nameBox().setText(QString::fromStdString(sample));
    forms.form<SampleProjectForm>().load();

    const std::string suffix = si ? "-si" : "";
    shell->zoneDescription();
    zones::ZoneListForm& list = forms.form<zones::ZoneListForm>();
    check(list, "zonename" + suffix);
    list.selectZone(1);
    list.openZone();
    zones::ZoneEditorForm& editor = forms.form<zones::ZoneEditorForm>();
    check(editor, "zoneform" + suffix);

    // The editor's satellites, each over the editor.
    zones::ProfileEditorForm& profiles = forms.form<zones::ProfileEditorForm>();
    profiles.open(ProfileKind::CoolingThermostat);
    check(profiles, "occupprof" + suffix);
    // Every value shows whole: the occupancies of the library's slot 4 reach 100.
    profiles.open(ProfileKind::Occupancy);
    check(profiles, "occupprof-occupancy" + suffix);
    const std::string fourth = profiles.state().row(zones::rowOf(4, DayType::Weekday));
    EXPECT_NE(fourth.find("100"), std::string::npos) << fourth;
    for (int row = 1; row <= zones::profileValueRows; ++row) {
        QLineEdit& values = *profiles.findChild<QLineEdit*>(QString("ProfVal_%1").arg(row));
        EXPECT_TRUE(showsWholeText(values)) << "row " << row << ": \"" << values.text().toStdString() << "\"";
    }
    profiles.close();
    zones::TypePickerForm& picker = forms.form<zones::TypePickerForm>();
    editor.openTypePicker(1);
    check(picker, "wallwin" + suffix);
    editor.openTypePicker(2);
    check(picker, "wallwin-windows" + suffix);
    picker.close();
    zones::VentilationRateForm& ventilation = forms.form<zones::VentilationRateForm>();
    ventilation.open(editor.state().boxText(ZoneField::OutdoorAir));
    check(ventilation, "VentilationRate" + suffix);
    ventilation.cancel();
    zones::CopyToZoneForm& copy = forms.form<zones::CopyToZoneForm>();
    copy.open(zones::ZoneCopyMode::Parameters);
    check(copy, "copytozone" + suffix);
    copy.reject();
    editor.cancel();
    EXPECT_TRUE(list.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Samples, ZoneFormsLayout, ::testing::Values("Office-Miami.inp", "School-Minneapolis.inp"),
                         [](const ::testing::TestParamInfo<const char*>& sample) {
                             return std::string(sample.param).find("School") != std::string::npos ? "SI" : "IP";
                         });

}  // namespace
}  // namespace haldrix
