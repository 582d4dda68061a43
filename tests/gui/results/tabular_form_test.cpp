// The tabular viewer form: printing the page shown.
#include "gui/results/results_forms_fixture.h"
#include "results/tabular_form.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace haldrix::test {
namespace {

TEST(TabularForm, PrintingTellsWhatBecameOfWhatBecameOfThePage)
{
    RunOutputs d;
    d.area.showTable(results::TableView::MonthlySummary);
    ASSERT_TRUE(d.visible("tabular"));
    auto* print = d.button("tabular", "Summary_7");
    d.printer.outcome = {PrintOutcome::Status::Printed, "/home/user/page.pdf"};
    print->click();
    ASSERT_EQ(d.printer.printed.size(), 1u);
    EXPECT_EQ(d.printer.printed[0].substr(0, 4), "III.");
    EXPECT_EQ(d.services.lastShown(), "No printer is installed: the page was written to the file /home/user/page.pdf.");
    d.printer.outcome = {PrintOutcome::Status::Cancelled, {}};
    print->click();
    EXPECT_EQ(d.services.lastShown(), "Printing was cancelled: nothing was printed.");
    d.printer.outcome = {PrintOutcome::Status::Failed, "the printer is out of paper"};
    print->click();
    EXPECT_EQ(d.titles().back(), "Print Error");
}

// Without a printer the page's PDF file is offered beside the project, under a short name: the
// project's folder, or the projects folder while the project has no file of its own.
TEST(TabularForm, APageIsOfferedAsAPdfFileBesideTheProjectUnderAShortName)
{
    RunOutputs d;
    const struct {
        const char* project;  // the project file, "" for a new project
        bool sample;
        std::string folder;
        const char* name;
    } cases[] = {
        {"work/BerlinSchool.inp", false, d.app.file("work"), "BerlinSchool - Monthly Summaries.pdf"},
        {"", false, d.app.file("projects"), "Monthly Summaries.pdf"},
        {"sample/Office-Miami.inp", true, d.app.file("projects"), "Office-Miami - Monthly Summaries.pdf"},
    };
    std::filesystem::create_directories(d.app.file("work"));
    d.app.write("work/BerlinSchool.inp", "x\r\n");
    for (const auto& c : cases) {
        d.document.edit(wholeProject, [&](ProjectModel& m) {
            m.identity.projectFilePath = *c.project ? d.app.file(c.project) : "New_Project.inp";
            m.identity.projectFileTitle = *c.project ? d.app.file(c.project) : "";
            m.session.projectFromFile = *c.project != 0;
            m.session.projectFromSample = c.sample;
        });
        d.area.showTable(results::TableView::MonthlySummary);
        d.printer.documents.clear();
        d.button("tabular", "Summary_7")->click();
        ASSERT_EQ(d.printer.documents.size(), 1u) << c.project;
        EXPECT_EQ(d.printer.documents[0].pdfFolder, c.folder) << c.project;
        EXPECT_EQ(d.printer.documents[0].pdfName, c.name) << c.project;
        EXPECT_EQ(d.printer.documents[0].name.rfind("Monthly Summaries -- ", 0), 0u) << d.printer.documents[0].name;
    }
}

// A page is offered, and titled, under the name of the results it shows, also once another
// project is open or has run: the office's results print as the office's, never as the school's.
TEST(TabularForm, APageIsOfferedUnderTheNameOfTheResultsItShows)
{
    RunOutputs d;
    std::filesystem::create_directories(d.app.file("work"));
    d.document.edit(wholeProject, [&d](ProjectModel& m) {
        m.identity.projectFilePath = d.app.file("work/Office.inp");
        m.session.projectFromFile = true;
        ownResultsByRun(m);
    });
    d.area.showTable(results::TableView::ProjectData);
    ASSERT_TRUE(d.visible("tabular")) << d.services.lastShown();
    // The school is opened while the viewer stays on the screen (its run given up).
    d.document.edit(wholeProject, [&d](ProjectModel& m) {
        m.startReadProject();
        m.identity.projectFilePath = d.app.file("work/School.inp");
        m.identity.projectInfo[ProjectInfoField::ProjectName] = "School";
        m.session.projectFromFile = true;
    });
    const struct {
        const char* section;  // the section button clicked first, "" for the page on show
        const char* pdf;
    } pages[] = {{"", "Office - Project Data.pdf"}, {"Summary_2", "Office - Monthly Summaries.pdf"}};
    for (const auto& page : pages) {
        if (*page.section)
            d.button("tabular", page.section)->click();
        d.printer.documents.clear();
        d.button("tabular", "Summary_7")->click();
        ASSERT_EQ(d.printer.documents.size(), 1u) << page.pdf;
        EXPECT_EQ(d.printer.documents[0].pdfName, page.pdf);
        EXPECT_EQ(d.printer.documents[0].pdfFolder, d.app.file("work")) << page.pdf;
        EXPECT_NE(d.printer.documents[0].name.find("Office.inp"), std::string::npos) << d.printer.documents[0].name;
        EXPECT_EQ(d.form("tabular")->windowTitle().toStdString(), d.printer.documents[0].name);
    }
    // The school runs; the page on show is still the office's, and prints as the office's.
    d.document.edit(wholeProject, [](ProjectModel& m) { ownResultsByRun(m); });
    d.printer.documents.clear();
    d.button("tabular", "Summary_7")->click();
    ASSERT_EQ(d.printer.documents.size(), 1u);
    EXPECT_EQ(d.printer.documents[0].pdfName, "Office - Monthly Summaries.pdf");
}

TEST(TabularForm, ItsButtonsFollowTheResultsOnShow)
{
    RunOutputs d;
    d.area.showTable(results::TableView::CostAnalysis);
    QPushButton* save = d.button("tabular", "save_9");
    save->click();
    EXPECT_FALSE(save->isEnabled());  // while its save dialog is open
    d.typeName("saveoutform", "outputname", d.sets + "/trial.ot1");
    ASSERT_TRUE(d.save().save()) << d.services.lastShown();
    EXPECT_TRUE(save->isEnabled());

    // The comfort pages (after a passive run), then a table of a later run with heating and
    // cooling: each shows every section button but its own.
    const struct {
        results::TableView view;
        const char* own;
    } shows[] = {
        {results::TableView::SpaceComfort, "Summary_10"},
        {results::TableView::MonthlySummary, "Summary_2"},
        {results::TableView::ProjectData, "Summary_0"},
    };
    for (const auto& show : shows) {
        d.area.showTable(show.view);
        ASSERT_TRUE(d.visible("tabular")) << show.own << ": " << d.services.lastShown();
        for (const char* button : {"Summary_0", "Summary_2", "Summary_5", "Summary_10"})
            EXPECT_EQ(d.button("tabular", button)->isEnabled(), std::string(button) != show.own)
                << button << " showing " << show.own;
        EXPECT_TRUE(save->isEnabled()) << show.own;
        EXPECT_TRUE(d.button("tabular", "Summary_8")->isEnabled()) << show.own;
    }
}

}  // namespace
}  // namespace haldrix::test
