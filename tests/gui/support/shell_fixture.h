#pragma once
// A shell on a throw-away copy of the application folder, with scripted messages and desktop
// services, for the tests that click through the shell's forms.
#include "common/project_document.h"
#include "gui/support/app_copy.h"
#include "gui/support/qt_application.h"
#include "gui/support/recording_results.h"
#include "model/project/project_model.h"
#include "platform/file_chooser.h"
#include "platform/qt/folder_file_chooser.h"
#include "platform/scripted_messages.h"
#include "platform/scripted_shell_services.h"
#include "results/breakdown_form.h"
#include "shell/main_menu_form.h"
#include "shell/open_project_form.h"
#include "shell/run_form.h"
#include "shell/run_options_form.h"
#include "shell/sample_project_form.h"
#include "shell/save_project_form.h"
#include "shell/shell.h"
#include "shell/startup_form.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <vector>
#include <stdexcept>
#include <string>

namespace haldrix::test {

class ShellFixture : public ::testing::Test {
protected:
    ShellFixture()
    {
        qtApplication();
        auto model = std::make_unique<ProjectModel>();
        model->appPath = app.path();
        document = std::make_unique<ProjectDocument>(std::move(model));
        shell = std::make_unique<Shell>(*document, messages, desktop, files);
    }
    ~ShellFixture() override { shell.reset(); }

    // Puts a recording results link in place of the results area.
    RecordingResults& recordResults()
    {
        auto link = std::make_unique<RecordingResults>(*shell);
        RecordingResults& recording = *link;
        shell->setResultsLink(std::move(link));
        return recording;
    }

    template <typename Widget>
    static Widget& control(QWidget& form, const char* name)
    {
        Widget* widget = form.findChild<Widget*>(name);
        if (!widget)
            throw std::runtime_error(std::string("no control ") + name + " in " + form.objectName().toStdString());
        return *widget;
    }

    void clickLabel(QWidget& form, const char* name)
    {
        QLabel& label = control<QLabel>(form, name);
        ASSERT_TRUE(label.isEnabled()) << name;
        QTest::mouseClick(&label, Qt::LeftButton);
    }

    // The program started: units (I-P, or SI) chosen, not kept as the default, and Begin.
    void startIn(bool siUnits)
    {
        shell->start(2026, 3, 7);
        StartupForm& startup = shell->forms().form<StartupForm>();
        messages.answers.push_back(MessageAnswer::No);  // not kept as the default units
        control<QRadioButton>(startup, siUnits ? "unitnum_2" : "unitnum_1").click();
        control<QPushButton>(startup, "continue").click();
    }

    // A sample project named in the sample dialog of the main menu and loaded (a project open
    // before is given up when asked).
    void openSample(const char* sample)
    {
        clickLabel(shell->mainMenu(), "Picture1");
        SampleProjectForm& samples = shell->forms().form<SampleProjectForm>();
        samples.nameBox().setText(sample);
        samples.load();
        ASSERT_NE(shell->model().identity.projectFilePath.find(sample), std::string::npos) << lastText();
    }

    // The project saved through the save dialog as `name` in the application folder.
    void saveAs(const char* name)
    {
        shell->saveProject();
        SaveProjectForm& save = shell->forms().form<SaveProjectForm>();
        ASSERT_TRUE(save.isVisible()) << lastText();
        save.chooser().setFolder(QString::fromStdString(app.path()));
        save.nameBox().setText(name);
        save.save();
        ASSERT_TRUE(app.exists(name)) << lastText();
    }

    // How the project saved as `saved` differs from the shipped sample `sample`: empty when the
    // two are the same byte for byte, else the first lines that differ, as saved and as shipped.
    std::string differenceFromSample(const char* saved, const std::string& sample) const
    {
        const std::string mine = app.read(saved), shipped = app.read("sample/" + sample);
        if (mine == shipped)
            return "";
        auto lines = [](const std::string& text) {
            std::vector<std::string> all;
            std::istringstream in(text);
            for (std::string line; std::getline(in, line);)
                all.push_back(line);
            return all;
        };
        const std::vector<std::string> a = lines(mine), b = lines(shipped);
        std::string report;
        int shown = 0;
        for (std::size_t i = 0; i < std::max(a.size(), b.size()) && shown < 5; ++i) {
            const std::string lineA = i < a.size() ? a[i] : "(none)", lineB = i < b.size() ? b[i] : "(none)";
            if (lineA != lineB) {
                report += "line " + std::to_string(i + 1) + ": \"" + lineA + "\" saved, \"" + lineB + "\" shipped\n";
                ++shown;
            }
        }
        return report.empty() ? "the same lines with other line ends" : report;
    }

    // Units (I-P, or SI), Begin, a sample project chosen in the sample dialog, then step 7 with
    // a run of heating and air conditioning as far as the run form.
    RunForm& openRunFormOnSample(const char* sample, bool siUnits = false)
    {
        startIn(siUnits);
        FormRegistry& forms = shell->forms();
        MainMenuForm& menu = shell->mainMenu();
        clickLabel(menu, "Picture1");
        SampleProjectForm& samples = forms.form<SampleProjectForm>();
        QListWidget& list = control<QListWidget>(samples, "File1");
        const auto found = list.findItems(sample, Qt::MatchExactly);
        if (found.size() == 1)
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(found[0]).center());
        control<QPushButton>(samples, "okbutton").click();
        clickLabel(menu, "executerun");  // a sample as shipped: nothing to save first
        control<QPushButton>(forms.form<RunOptionsForm>(), "Command1").click();
        return forms.form<RunForm>();
    }

    // Step 7 of the project open, a run with heating and air conditioning by the engine in the
    // application folder, and Review Results: the breakdown of annual energy is shown.
    void runAndReviewResults()
    {
        clickLabel(shell->mainMenu(), "executerun");
        control<QPushButton>(shell->forms().form<RunOptionsForm>(), "Command1").click();
        RunForm& run = shell->forms().form<RunForm>();
        ASSERT_TRUE(run.isVisible()) << lastText();
        run.executeRun();
        QPushButton& review = control<QPushButton>(run, "Command3");
        ASSERT_TRUE(review.isEnabled()) << lastText();
        review.click();
        ASSERT_TRUE(shell->forms().form<results::BreakdownForm>().isVisible()) << lastText();
    }

    // A project of the user's own (the office sample copied to mine.inp), opened through the open
    // dialog; the messages so far are cleared.
    void openOwnProject()
    {
        std::filesystem::copy_file(app.file("sample/Office-Miami.inp"), app.file("mine.inp"));
        shell->openExistingProject();
        OpenProjectForm& open = shell->forms().form<OpenProjectForm>();
        open.chooser().setFolder(QString::fromStdString(app.path()));
        open.nameBox().setText("mine");
        open.open();
        ASSERT_EQ(lastTitle(), "Project Retrieved") << lastText();
        messages.shown.clear();
    }
    void changeProjectName()
    {
        shell->change(ProjectGroup::Identity, [](ProjectModel& m) {
            m.identity.projectInfo[ProjectInfoField::ProjectName] = "Changed Office";
        });
    }

    // The windows on the screen, by name.
    static std::vector<std::string> shownWindows()
    {
        std::vector<std::string> names;
        for (const QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isWindow() && widget->isVisible())
                names.push_back(widget->objectName().toStdString());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string lastTitle() const { return messages.shown.empty() ? "" : messages.shown.back().title; }
    std::string lastText() const { return messages.shown.empty() ? "" : messages.shown.back().text; }

    AppCopy app;
    ScriptedMessages messages;
    ScriptedShellServices desktop;
    ScriptedFileChooser files;
    std::unique_ptr<ProjectDocument> document;
    std::unique_ptr<Shell> shell;
};

}  // namespace haldrix::test
