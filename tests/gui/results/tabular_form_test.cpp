// The tabular viewer form: printing the page shown.
#include "gui/results/results_forms_fixture.h"
#include "results/tabular_form.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace haldrix::test
