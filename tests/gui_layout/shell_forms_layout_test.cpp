// Every form of the shell on the screen of this test run (1024x768 and 1920x1080, see
// tests/CMakeLists.txt): it fits, no control lies outside its parent or over a sibling, and no
// caption is cut. With HALDRIX_SCREENSHOTS set to a folder, each form is also saved there as a
// picture to look at.
#include "form_layout_check.h"

#include "definition/project_info_form.h"
#include "gui/support/shell_fixture.h"
#include "gui/support/stand_in_engine.h"
#include "shell/exit_form.h"
#include "shell/help_contents_form.h"
#include "shell/help_texts.h"
#include "shell/help_viewer_form.h"
#include "shell/main_menu_form.h"
#include "shell/open_project_form.h"
#include "shell/quick_panel_form.h"
#include "shell/run_form.h"
#include "shell/run_options_form.h"
#include "shell/sample_project_form.h"
#include "shell/save_project_form.h"
#include "shell/startup_form.h"
#include "shell/view_output_form.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>

#include <cstdlib>
#include <string>

namespace haldrix {
namespace {

class ShellFormsLayout : public test::ShellFixture {
protected:
    // The form as shown now: its faults, and its picture when pictures are asked for.
    void check(QWidget& form, const std::string& name) { test::checkLayout(form, name); }
};

TEST_F(ShellFormsLayout, EveryFormIsLegibleAndUncluttered)
{
    FormRegistry& forms = shell->forms();
    shell->start(2026, 3, 7);
    check(forms.form<StartupForm>(), "mainform");

    app.write("temp/kcalc$.unt", "1\r\n");
    forms.form<StartupForm>().begin();
    check(shell->mainMenu(), "mainmenu-new");
    shell->sampleProject();
    check(forms.form<SampleProjectForm>(), "SampleFileForm");
    forms.form<SampleProjectForm>().nameBox().setText("Office-Miami.inp");
    forms.form<SampleProjectForm>().load();
    check(shell->mainMenu(), "mainmenu");

    shell->showQuickPanel();
    check(forms.form<QuickPanelForm>(), "QuikTab1");
    forms.form<QuickPanelForm>().hide();
    shell->showViewOutput();
    check(forms.form<ViewOutputForm>(), "ViewOutput");
    forms.form<ViewOutputForm>().hide();
    shell->showHelpContents();
    check(forms.form<HelpContentsForm>(), "Content");
    shell->showHelp(help::learningFromContents);
    check(forms.form<HelpViewerForm>(), "Learning");
    shell->exitProgram();
    check(forms.form<ExitForm>(), "warning");
    forms.form<ExitForm>().cancel();

    shell->openExistingProject();
    check(forms.form<OpenProjectForm>(), "oldfileform");
    forms.form<OpenProjectForm>().cancel();
    forms.form<SaveProjectForm>().showDialog();
    check(forms.form<SaveProjectForm>(), "saveinputform");
    forms.form<SaveProjectForm>().cancel();
    forms.form<ProjectInfoForm>().show();
    check(forms.form<ProjectInfoForm>(), "projectinfo");
    forms.form<ProjectInfoForm>().hide();

    shell->runWithoutChecks();
    check(forms.form<RunOptionsForm>(), "RunOptions");
    test::installStandInEngine(app.path(), test::completingEngine());
    forms.form<RunOptionsForm>().choose(RunType::HeatingAndCooling);
    RunForm& run = forms.form<RunForm>();
    check(run, "runsim");
    run.executeRun();
    check(run, "runsim-completed");
}

}  // namespace
}  // namespace haldrix
