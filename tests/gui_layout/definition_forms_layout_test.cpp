// The project definition's forms on the screen of this test run (1024x768 and 1920x1080): each
// fits, no control lies outside its parent or over a sibling, and no caption is cut. With
// HALDRIX_SCREENSHOTS set to a folder, each form is also saved there as a picture to look at.
#include "form_layout_check.h"

#include "definition/ashrae901_form.h"
#include "definition/code_option_form.h"
#include "definition/economics_form.h"
#include "definition/project_info_form.h"
#include "definition/window_sizer_form.h"
#include "gui/support/shell_fixture.h"

#include <QAction>

#include <string>

namespace haldrix {
namespace {

class DefinitionFormsLayout : public test::ShellFixture {
protected:
    void check(QWidget& form, const std::string& name) { test::checkLayout(form, name); }
};

TEST_F(DefinitionFormsLayout, EveryFormIsLegibleAndUncluttered)
{
    shell->start(2026, 3, 7);
    FormRegistry& forms = shell->forms();
    shell->showCodeOptions();
    check(forms.form<CodeOptionForm>(), "CodeOption");
    forms.form<CodeOptionForm>().hide();
    shell->ashraeCode();
    check(forms.form<Ashrae901Form>(), "ASHRAE901");
    forms.form<Ashrae901Form>().hide();

    // A new project with its code and weather: project information with its blinking hint, then
    // with the building type's defaults.
    document->edit(wholeProject, [](ProjectModel& m) {
        m.identity.energyCode = EnergyCode::Ashrae901_2016;
        m.identity.energyCodeCaption = m.vocabulary.energyCodeNames[EnergyCode::Ashrae901_2016];
        m.session.workflowSteps[WorkflowStep::Weather] = 1;
        m.weather.climateZone = "4A";
        m.identity.projectInfo[ProjectInfoField::Location] = "Philadelphia, Pennsylvania";
    });
    shell->refreshMainMenu();
    shell->projectInformation();
    ProjectInfoForm& info = forms.form<ProjectInfoForm>();
    info.tick();
    ASSERT_TRUE(info.hintShown());
    check(info, "projectinfo-new");
    info.findChild<QAction*>("building_26")->trigger();
    check(info, "projectinfo-office");
    info.ok();

    shell->economicsData();
    EconomicsForm& economics = forms.form<EconomicsForm>();
    check(economics, "Economicsform");
    economics.clickDemand();
    check(forms.form<DemandChargeForm>(), "Demandcharge");
    forms.form<DemandChargeForm>().cancel();
    economics.cancel();

    WindowSizerForm& sizer = forms.form<WindowSizerForm>();
    sizer.showForm();
    check(sizer, "WinAreaSel");
    sizer.cancelAllChanges();
}

}  // namespace
}  // namespace haldrix
