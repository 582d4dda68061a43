// Printing report text: without a printer, into a PDF file.
#include "gui/support/qt_application.h"
#include "platform/file_chooser.h"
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
    ScriptedFileChooser files;
    files.answers = {pdf, std::nullopt, std::string("/nonexistent/x.pdf")};
    QtTextPrinter printer(files, [] { return false; });
    std::string text = "III.  M O N T H L Y\r\n" + std::string(132, '=') + "\r\n\f\r\nsecond page\r\n";
    const PrintOutcome outcome =
        printer.printText(text, {"Monthly Summaries -- school.inp", "/home/user/projects", "school - Monthly Summaries.pdf"}, 7);
    EXPECT_EQ(outcome.status, PrintOutcome::Status::Printed) << outcome.detail;
    EXPECT_EQ(outcome.detail, pdf);
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_EQ(files.requests[0].purpose, FileRequest::Purpose::Save);
    EXPECT_EQ(files.requests[0].folder, "/home/user/projects");
    EXPECT_EQ(files.requests[0].suggestedName, "school - Monthly Summaries.pdf");
    EXPECT_EQ(files.requests[0].pattern, "*.pdf");
    std::ifstream in(pdf, std::ios::binary);
    std::string head(4, '\0');
    in.read(head.data(), 4);
    EXPECT_EQ(head, "%PDF");
    fs::remove(pdf);

    EXPECT_EQ(printer.printText(text, {"x", "", "x.pdf"}, 7).status, PrintOutcome::Status::Cancelled);
    EXPECT_EQ(printer.printText(text, {"x", "", "x.pdf"}, 7).status, PrintOutcome::Status::Failed);
    EXPECT_EQ(files.requests.size(), 3u);
}

}  // namespace
}  // namespace haldrix
