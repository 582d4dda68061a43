// The pages of a result set as the user meets them, after a run of the real engine and after a
// retrieval: printed under the name of the project or set they belong to and beside its file
// (never under the project open now), dated in one form on every page, and the hourly files
// offered under their own names. A set saved by an earlier version is still read by every view.
#include "common/latin1.h"
#include "gui/support/shell_fixture.h"
#include "model/project/project_model.h"
#include "platform/qt/folder_file_chooser.h"
#include "results/breakdown_form.h"
#include "results/hourly_form.h"
#include "results/load_category_form.h"
#include "results/monthly_form.h"
#include "results/output_set_forms.h"
#include "results/tabular_form.h"
#include "shell/open_project_form.h"
#include "support/files.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace haldrix {
namespace {

namespace fs = std::filesystem;
using results::TableView;

// The eight tables and what their pages are called in the viewer's title and a printout's name.
const struct {
    TableView view;
    const char* name;
} kTables[] = {
    {TableView::ProjectData, "Project Data"},
    {TableView::ZoneData, "Zone Data"},
    {TableView::MonthlySummary, "Monthly Summaries"},
    {TableView::HvacDesign, "Design Data for HVAC Zones"},
    {TableView::PeakProfiles, "Peak Demand Profiles"},
    {TableView::CostAnalysis, "Cost Analysis"},
    {TableView::WeatherSummary, "Weather Summary"},
    {TableView::SpaceComfort, "Space Comfort Conditions"},
};

class ResultPages : public test::ShellFixture {
protected:
    ResultPages()
    {
        app.write("temp/kcalc$.unt", "1\r\n");  // an I-P session
        shell->start(2026, 3, 7);
        shell->forms().form<StartupForm>().begin();
        // Project B, the school, is the user's own; A's office set was saved by an earlier version.
        fs::create_directories(app.file("projects/A"));
        fs::create_directories(app.file("projects/B"));
        fs::copy_file(app.file("sample/School-Minneapolis.inp"), app.file("projects/B/SchoolB.inp"));
        fs::copy_file(testsupport::fixtureFile("gui-readers/saved-before-layouts/Office-Miami.ot1"),
                      app.file("projects/A/OfficeA.ot1"));
    }

    FormRegistry& forms() { return shell->forms(); }
    results::TabularForm& tabular() { return forms().form<results::TabularForm>(); }

    void openSchoolB()
    {
        shell->openExistingProject();
        OpenProjectForm& open = forms().form<OpenProjectForm>();
        open.chooser().setFolder(QString::fromStdString(app.file("projects/B")));
        open.nameBox().setText("SchoolB");
        open.open();
        ASSERT_EQ(lastTitle(), "Project Retrieved") << lastText();
    }
    // View Output > Retrieve Previous Output File, the set chosen in its folder.
    void retrieve(const std::string& folder, const char* name)
    {
        control<QAction>(shell->mainMenu(), "view_12").trigger();
        results::SelectViewForm& dialog = forms().form<results::SelectViewForm>();
        ASSERT_TRUE(dialog.isVisible()) << lastText();
        dialog.browser().setFolder(QString::fromStdString(app.file(folder)));
        control<QLineEdit>(dialog, "Text1").setText(name);
        ASSERT_TRUE(dialog.retrieve()) << lastText();
    }
    // Tabular > the table; the viewer shows it.
    void showTable(TableView view)
    {
        shell->table(view);
        ASSERT_TRUE(tabular().isVisible()) << lastText();
    }
    // "Print ..." with no printer installed: the PDF file the chooser offered, answered with
    // `answer` (no answer cancels).
    FileRequest print(std::optional<std::string> answer = std::nullopt)
    {
        files.requests.clear();
        files.answers = {answer};
        control<QPushButton>(tabular(), "Summary_7").click();
        return files.requests.empty() ? FileRequest{} : files.requests.back();
    }
    bool printerInstalled() const { return !QPrinterInfo::availablePrinters().isEmpty(); }
};

// Project B's run prints under B's name beside B's file. A's set retrieved while B is open prints,
// from every table, under the set's own name beside the set: taking what is offered leaves B's
// page as it was. The set, saved by an earlier version, opens in every view without a complaint.
TEST_F(ResultPages, ARetrievedSetPrintsUnderItsOwnNameBesideItsOwnFile)
{
    if (printerInstalled())
        GTEST_SKIP() << "a printer is installed: pages go to it, not to a PDF file";
    openSchoolB();
    runAndReviewResults();
    showTable(TableView::MonthlySummary);
    const std::string schoolPage = app.file("projects/B/SchoolB - Monthly Summaries.pdf");
    const FileRequest ofB = print(schoolPage);
    EXPECT_EQ(ofB.folder, app.file("projects/B"));
    EXPECT_EQ(ofB.suggestedName, "SchoolB - Monthly Summaries.pdf");
    ASSERT_TRUE(fs::exists(schoolPage)) << lastText();
    const std::string schoolBytes = app.read("projects/B/SchoolB - Monthly Summaries.pdf");
    messages.answers = {MessageAnswer::No};  // the run is not kept
    control<QPushButton>(tabular(), "Summary_8").click();
    ASSERT_TRUE(shell->mainMenu().isVisible());

    retrieve("projects/A", "OfficeA.ot1");
    messages.shown.clear();
    for (const auto& table : kTables) {
        showTable(table.view);
        const std::string title = tabular().windowTitle().toStdString();
        EXPECT_EQ(title.rfind(std::string(table.name) + " -- ", 0), 0u) << title;
        EXPECT_EQ(title.find("School"), std::string::npos) << title;
        const FileRequest offered = print();
        EXPECT_EQ(offered.folder, app.file("projects/A")) << table.name;
        EXPECT_EQ(offered.suggestedName, "OfficeA.ot1 - " + std::string(table.name) + ".pdf");
    }
    // The user takes the file offered (and would answer Yes to replacing it).
    showTable(TableView::MonthlySummary);
    const FileRequest offered = print();
    print(offered.folder + "/" + offered.suggestedName);
    EXPECT_TRUE(app.exists("projects/A/OfficeA.ot1 - Monthly Summaries.pdf")) << lastText();
    EXPECT_TRUE(app.read("projects/B/SchoolB - Monthly Summaries.pdf") == schoolBytes) << "B's page was printed over";
    for (int graph = 1; graph <= 7; ++graph)
        shell->graph(static_cast<results::GraphView>(graph));
    for (const auto& shown : messages.shown)
        EXPECT_EQ(shown.title, "Print") << "the earlier version's set: " << shown.text;
}

// The run dates of a page, as each gives it after its label ("Date of Run:" in the page headers,
// " DATE:" at the start of the project and weather page's line), its leading blanks left out.
std::vector<std::string> runDatesOf(const std::string& page)
{
    std::vector<std::string> dates;
    for (const std::string label : {"Date of Run:", "\n DATE:"}) {
        for (std::size_t at = page.find(label); at != std::string::npos; at = page.find(label, at + 1)) {
            const std::size_t start = page.find_first_not_of(' ', at + label.size());
            const std::size_t end = page.find_first_of("\r\n", start);
            dates.push_back(page.substr(start, end - start));
        }
    }
    return dates;
}

// One run's pages, the desktop's (project data, zone data) and the engine's (summaries, HVAC,
// profiles, cost analysis, weather, comfort) alike, give its date in the form of the engine's page
// headers: "14 DEC 2026,  8:12", the day, the month's capitals, the year, the hour and the minute
// in two columns each.
TEST_F(ResultPages, EveryPageOfARunGivesItsDateInOneForm)
{
    openSchoolB();
    runAndReviewResults();
    const std::regex engineForm("[ 0-9]?[0-9] (JAN|FEB|MAR|APR|MAY|JUN|JUL|AUG|SEP|OCT|NOV|DEC) [0-9]{4}, [ 12][0-9]:[ 1-5][0-9]");
    for (const auto& table : kTables) {
        showTable(table.view);
        const std::string page = toLatin1(control<QPlainTextEdit>(tabular(), "Text1").toPlainText());
        const std::vector<std::string> dates = runDatesOf(page);
        EXPECT_FALSE(dates.empty()) << table.name << " gives no run date";
        for (const std::string& date : dates)
            EXPECT_TRUE(std::regex_match(date, engineForm)) << table.name << ": \"" << date << "\"";
    }
}

// The launcher's three options name their files in round brackets, as the first one does, on the
// screen and to assistive tools.
TEST_F(ResultPages, TheHourlyOptionsNameTheirFilesInMatchingBrackets)
{
    for (const char* member : {"Energy", "Temp", "Weth"})
        app.write(std::string("projects/A/OfficeA-ot1-") + member + ".hry", "hour,value\r\n");
    retrieve("projects/A", "OfficeA.ot1");
    showTable(TableView::MonthlySummary);
    control<QPushButton>(tabular(), "Summary_9").click();
    results::HourlyForm& hourly = forms().form<results::HourlyForm>();
    ASSERT_TRUE(hourly.isVisible());
    const char* hourlyFiles[] = {"(kcalc$.hry)", "(ktemp$.hry)", "(kweth$.hry)"};
    for (int i = 0; i < 3; ++i) {
        const QString caption = control<QLabel>(hourly, QString("Label%1").arg(i + 2).toUtf8().constData()).text();
        EXPECT_TRUE(caption.startsWith(hourlyFiles[i])) << caption.toStdString();
        EXPECT_EQ(caption.count('('), caption.count(')')) << caption.toStdString();
        EXPECT_FALSE(caption.contains('[')) << caption.toStdString();
        EXPECT_EQ(control<QRadioButton>(hourly, QString("HryDisplay_%1").arg(i).toUtf8().constData()).accessibleName(),
                  caption);
    }
}

}  // namespace
}  // namespace haldrix
