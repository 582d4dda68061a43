// The result views name what they show, walked as a user does with the real engine: the location
// on every chart is that of its own results, and the output set at the foot of a view is the one
// its results came from, whatever has taken their place in temp since.
#include "definition/economics_form.h"
#include "gui/support/shell_fixture.h"
#include "results/load_category_form.h"
#include "results/monthly_form.h"
#include "results/output_set_forms.h"
#include "results/tabular_form.h"

#include <QAction>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace haldrix {
namespace {

class ResultViewsRoad : public test::ShellFixture {
protected:
    FormRegistry& forms() { return shell->forms(); }
    results::BreakdownForm& breakdown() { return forms().form<results::BreakdownForm>(); }
    RunForm& runForm() { return forms().form<RunForm>(); }

    // An item of the main menu's View Output menu.
    void viewOutput(const char* item) { control<QAction>(shell->mainMenu(), item).trigger(); }
    // Step 7, Run with A/C, Execute Run to its end.
    void run()
    {
        clickLabel(shell->mainMenu(), "executerun");
        control<QPushButton>(forms().form<RunOptionsForm>(), "Command1").click();
        ASSERT_TRUE(runForm().isVisible()) << lastText();
        runForm().executeRun();
        ASSERT_TRUE(control<QPushButton>(runForm(), "Command3").isEnabled()) << lastText();
    }
    // The run form closed from its title bar after a complete run: the main menu comes back.
    void runAndClose()
    {
        run();
        runForm().close();
        ASSERT_TRUE(shell->mainMenu().isVisible()) << lastText();
    }
    void runAndReview()
    {
        run();
        control<QPushButton>(runForm(), "Command3").click();
        ASSERT_TRUE(breakdown().isVisible()) << lastText();
    }
    void mainMenuFromBreakdown(MessageAnswer answer)
    {
        messages.answers = {answer};
        control<QPushButton>(breakdown(), "Command1").click();
        messages.answers.clear();
        ASSERT_TRUE(shell->mainMenu().isVisible());
    }
    std::string text(QWidget& form, const char* label) { return control<QLabel>(form, label).text().toStdString(); }
    std::string location(QWidget& form) { return control<QLabel>(form, "proloc").text().trimmed().toStdString(); }
};

// I-P session: the office run and its breakdown, then the school run: the school's charts show
// Minneapolis, not the Miami of the breakdown seen before.
TEST_F(ResultViewsRoad, EveryChartShowsTheLocationOfTheResultsItShows)
{
    startIn(false);
    openSample("Office-Miami.inp");
    runAndClose();
    viewOutput("graph_7");
    ASSERT_TRUE(breakdown().isVisible()) << lastText();
    EXPECT_EQ(location(breakdown()), "Miami, Florida");
    mainMenuFromBreakdown(MessageAnswer::No);

    openSample("School-Minneapolis.inp");
    runAndClose();
    viewOutput("graph_1");
    results::LoadCategoryForm& peak = forms().form<results::LoadCategoryForm>();
    ASSERT_TRUE(peak.isVisible()) << lastText();
    EXPECT_TRUE(peak.windowTitle().startsWith("Peak Heating Loads -- School-Minneapolis.inp"))
        << peak.windowTitle().toStdString();
    EXPECT_EQ(text(peak, "proname"), "Elementary school sample, Minneapolis, Minnesota");
    EXPECT_EQ(location(peak), "Minneapolis, Minnesota");
    viewOutput("graph_5");
    results::MonthlyForm& monthly = forms().form<results::MonthlyForm>();
    ASSERT_TRUE(monthly.isVisible()) << lastText();
    EXPECT_EQ(location(monthly), "Minneapolis, Minnesota");
}

// SI session, the school: a run saved as School-S1.ot1, then a run with another electric cost,
// its Project Data, Monthly and Peak views open, and S1 retrieved: those views still show the
// newer run and say it is not saved. The views then opened on S1 name S1, and go when the next
// run begins.
TEST_F(ResultViewsRoad, AViewNamesTheOutputSetOfWhatItShowsAndKeepsIt)
{
    startIn(true);
    openSample("School-Minneapolis.inp");
    runAndReview();
    control<QPushButton>(breakdown(), "save").click();
    results::SaveOutputForm& save = forms().form<results::SaveOutputForm>();
    ASSERT_TRUE(save.isVisible());
    save.browser().setFolder(QString::fromStdString(app.file("projects")));
    control<QLineEdit>(save, "outputname").setText("School-S1.ot1");
    control<QPushButton>(save, "okbutton").click();
    ASSERT_TRUE(app.exists("projects/School-S1.ot1")) << lastText();
    const std::string s1 = app.file("projects") + "/School-S1.ot1";
    EXPECT_EQ(text(breakdown(), "Label11"), s1);
    mainMenuFromBreakdown(MessageAnswer::No);

    clickLabel(shell->mainMenu(), "economicsdata");
    EconomicsForm& economics = forms().form<EconomicsForm>();
    ASSERT_TRUE(economics.isVisible());
    QLineEdit& electricCost = control<QLineEdit>(economics, "economics_5");
    electricCost.setFocus();
    QTest::keyClick(&electricCost, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&electricCost, ".15");
    control<QPushButton>(economics, "okey").click();
    ASSERT_FALSE(economics.isVisible()) << lastText();
    ASSERT_EQ(shell->model().economy.economics[EconomicsField::ElectricityCost], ".15");
    runAndReview();

    results::TabularForm& tabular = forms().form<results::TabularForm>();
    results::MonthlyForm& monthly = forms().form<results::MonthlyForm>();
    results::LoadCategoryForm& peak = forms().form<results::LoadCategoryForm>();
    const auto openViews = [&] {
        viewOutput("Table_1");
        viewOutput("graph_5");
        viewOutput("graph_1");
    };
    const std::pair<QWidget*, const char*> feet[] = {{&tabular, "Label2"}, {&monthly, "Label9"}, {&peak, "Label5"}};
    const auto expectFeet = [&](const std::string& name, const char* when) {
        for (const auto& [view, label] : feet) {
            ASSERT_TRUE(view->isVisible()) << view->objectName().toStdString() << ", " << when;
            view->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(view)) << view->objectName().toStdString() << ", " << when;
            EXPECT_EQ(text(*view, label), name) << view->objectName().toStdString() << ", " << when;
        }
    };
    openViews();
    const QString newerProjectData = control<QPlainTextEdit>(tabular, "Text1").toPlainText();
    expectFeet("Output results not yet saved", "the newer run");

    messages.answers = {MessageAnswer::No};  // the newer run: not saved
    viewOutput("view_12");
    messages.answers.clear();
    results::SelectViewForm& retrieve = forms().form<results::SelectViewForm>();
    ASSERT_TRUE(retrieve.isVisible()) << lastText();
    retrieve.browser().setFolder(QString::fromStdString(app.file("projects")));
    control<QLineEdit>(retrieve, "Text1").setText("School-S1.ot1");
    ASSERT_TRUE(retrieve.retrieve()) << lastText();
    ASSERT_TRUE(breakdown().isVisible());
    EXPECT_EQ(text(breakdown(), "Label11"), s1);
    EXPECT_EQ(control<QPlainTextEdit>(tabular, "Text1").toPlainText(), newerProjectData);
    expectFeet("Output results not yet saved", "S1 retrieved beside the views of the newer run");

    openViews();
    EXPECT_NE(control<QPlainTextEdit>(tabular, "Text1").toPlainText(), newerProjectData)
        << "S1's project data is that of its own electric cost";
    expectFeet(s1, "the views of S1");
    mainMenuFromBreakdown(MessageAnswer::No);
    // The next run closes the views of S1 as it begins, so none is left naming what it no longer shows.
    runAndClose();
    for (const auto& [view, label] : feet)
        EXPECT_FALSE(view->isVisible()) << view->objectName().toStdString() << " after the next run";
}

}  // namespace
}  // namespace haldrix
