// Printing report text: without a printer, into a PDF file.
#include "gui/support/qt_application.h"
#include "platform/qt/qt_text_printer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace haldrix {
namespace {

namespace fs = std::filesystem;

TEST(QtTextPrinter, WithoutAPrinterThePageGoesToAPdfFile)
{
    test::qtApplication();
    const std::string pdf = (fs::temp_directory_path() / ("haldrix-page-" + std::to_string(::getpid()) + ".pdf")).string();
    QtTextPrinter printer([] { return false; }, [&pdf](const std::string&) { return pdf; });
    std::string text = "III.  M O N T H L Y\r\n" + std::string(132, '=') + "\r\n\f\r\nsecond page\r\n";
    const PrintOutcome outcome = printer.printText(text, "Monthly Summaries", 7);
    EXPECT_EQ(outcome.status, PrintOutcome::Status::Printed) << outcome.detail;
    EXPECT_EQ(outcome.detail, pdf);
    std::ifstream in(pdf, std::ios::binary);
    std::string head(4, '\0');
    in.read(head.data(), 4);
    EXPECT_EQ(head, "%PDF");
    fs::remove(pdf);

    QtTextPrinter cancelled([] { return false; }, [](const std::string&) { return std::nullopt; });
    EXPECT_EQ(cancelled.printText(text, "x", 7).status, PrintOutcome::Status::Cancelled);
    QtTextPrinter unwritable([] { return false; }, [](const std::string&) { return std::string("/nonexistent/x.pdf"); });
    EXPECT_EQ(unwritable.printText(text, "x", 7).status, PrintOutcome::Status::Failed);
}

}  // namespace
}  // namespace haldrix
