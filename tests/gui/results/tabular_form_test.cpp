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
