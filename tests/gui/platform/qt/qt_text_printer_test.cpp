// Printing report text: without a printer, into a PDF file.
#include "common/pdf_file_placing.h"
#include "gui/support/full_disk.h"
#include "gui/support/qt_application.h"
#include "platform/file_chooser.h"
#include "paths/file_path.h"
#include "platform/qt/qt_text_printer.h"
#include "support/scratch_folder.h"

#include <QPrinter>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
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
    QtTextPrinter printer(files, pdfFilePlacing(), [] { return false; });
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

// A PDF file chosen in a folder another program named in Latin-1, under a name so written (made
// here byte for byte): the file is written there under those bytes and named so in the outcome.
TEST(QtTextPrinter, APdfFileGoesIntoAFolderNamedInLatin1)
{
    test::qtApplication();
    const testsupport::ScratchFolder scratch("latin1-print");
    const std::string folder = scratch.path().string() + "/B\xFCro";  // Latin-1 "Büro"
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    const std::string pdf = folder + "/report \xE9t\xE9.pdf";
    ScriptedFileChooser files;
    files.answers = {pdf};
    QtTextPrinter printer(files, pdfFilePlacing(), [] { return false; });
    const PrintOutcome outcome = printer.printText("page one\r\n", {"Summaries", folder, "report.pdf"}, 7);
    EXPECT_EQ(outcome.status, PrintOutcome::Status::Printed) << outcome.detail;
    EXPECT_EQ(outcome.detail, paths::pathText(pdf));
    std::ifstream in(pdf, std::ios::binary);
    std::string head(4, '\0');
    in.read(head.data(), 4);
    EXPECT_EQ(head, "%PDF");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// A print that failed over the PDF file `pdf`: the failure says what every save on a full disk
// says and names the file, which keeps its bytes, and nothing of the print is left beside it in its
// folder.
void expectLeftAsItWas(const PrintOutcome& outcome, const std::string& pdf, const std::string& earlier)
{
    EXPECT_EQ(outcome.status, PrintOutcome::Status::Failed);
    EXPECT_EQ(outcome.detail.rfind("Disk is full.  Save to another disk.\n\ncannot write " + pdf + ": ", 0), 0u)
        << outcome.detail;
    std::ifstream in(pdf, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), earlier);
    const fs::path folder = fs::path(pdf).parent_path();
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// A PDF file chosen over one that is there, whose new content the disk has no room for: the file
// there keeps its bytes, nothing of the print is left beside it, and the failure names the file.
TEST(QtTextPrinter, APdfFileThatCannotBeWrittenWholeLeavesTheFileThereAsItWas)
{
    test::qtApplication();
    const testsupport::ScratchFolder scratch("pdf-over-pdf");
    const std::string earlier = "%PDF an earlier print " + std::string(4000, 'x');
    const std::string pdf = scratch.write("report.pdf", earlier).string();
    ScriptedFileChooser files;
    files.answers = {pdf};
    QPrinter printer(QPrinter::HighResolution);
    std::optional<PrintTarget> target =
        PrintTarget::choose(printer, files, false, {"Summaries", scratch.path().string(), "report.pdf"}, "page", nullptr);
    ASSERT_TRUE(target);
    ASSERT_EQ(renderText(printer, *target, "page one\r\n", 7), "");
    PrintOutcome outcome;
    {
        test::FullDisk disk(1000);
        outcome = target->finish(pdfFilePlacing());
    }
    expectLeftAsItWas(outcome, pdf, earlier);
}

// The print dialog's print to a PDF file, on a disk that fills up while the pages are written, and
// a print into a PDF file chosen without a printer alike: the file there keeps its bytes, nothing of
// the print is left beside it, and the print fails naming the file, where it was told as printed.
TEST(QtTextPrinter, APdfFileTheDiskHasNoRoomForLeavesTheFileThereAsItWas)
{
    test::qtApplication();
    for (const bool printDialog : {true, false}) {
        SCOPED_TRACE(printDialog ? "the print dialog's file" : "the file chosen without a printer");
        const testsupport::ScratchFolder scratch("pdf-full-disk");
        const std::string earlier = "%PDF an earlier print " + std::string(200, 'x');
        const std::string pdf = scratch.write("report a\\b.pdf", earlier).string();
        QPrinter printer(QPrinter::HighResolution);
        std::optional<PrintTarget> target;
        ScriptedFileChooser files;
        if (printDialog) {
            // As the dialog leaves the printer when the user prints to a file.
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(pdf));
            target = PrintTarget::afterPrintDialog(printer);
        } else {
            files.answers = {pdf};
            target = PrintTarget::choose(printer, files, false, {"Summaries", scratch.path().string(), "r.pdf"}, "page",
                                         nullptr);
        }
        ASSERT_TRUE(target);
        std::string rendered;
        PrintOutcome outcome;
        {
            test::FullDisk disk(1000);
            rendered = renderText(printer, *target, "page one\r\n", 7);
            outcome = rendered.empty() ? target->finish(pdfFilePlacing()) : PrintOutcome{PrintOutcome::Status::Failed, rendered};
        }
        expectLeftAsItWas(outcome, pdf, earlier);
    }
}

// The print dialog's print to a PDF file is put in place whole under the name the dialog gave (a
// "\\" in it part of the name), and told as a printer's print is, without a word of no printer.
TEST(QtTextPrinter, ThePrintDialogsPdfFileIsPutInPlaceWhole)
{
    test::qtApplication();
    const testsupport::ScratchFolder scratch("pdf-dialog");
    const std::string pdf = scratch.write("x\\y.pdf", "%PDF an earlier print").string();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    PrintTarget target = PrintTarget::afterPrintDialog(printer);
    ASSERT_EQ(renderText(printer, target, "page one\r\n", 7), "");
    const PrintOutcome outcome = target.finish(pdfFilePlacing());
    EXPECT_EQ(outcome.status, PrintOutcome::Status::Printed) << outcome.detail;
    EXPECT_EQ(outcome.detail, "");
    std::ifstream in(pdf, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(bytes.substr(0, 4), "%PDF");
    EXPECT_NE(bytes.find("%%EOF"), std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path()), fs::directory_iterator()), 1);
}


// A PDF file is put in place as every save puts its file: a read-only file there is left as it was
// and the print says that it is read-only; a name that is a link keeps the link and the file it
// leads to takes the print; a link that leads round to itself is refused naming it.
TEST(QtTextPrinter, APdfFileKeepsToTheRulesOfEverySave)
{
    test::qtApplication();
    const testsupport::ScratchFolder scratch("pdf-protected");
    const std::string earlier = "%PDF an earlier print";
    const std::string locked = scratch.write("locked.pdf", earlier).string();
    ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
    const std::string aimed = scratch.write("elsewhere/aimed.pdf", earlier).string();
    const std::string link = (scratch.path() / "link.pdf").string();
    fs::create_symlink("elsewhere/aimed.pdf", link);
    const std::string loop = (scratch.path() / "loop.pdf").string();
    fs::create_symlink("loop.pdf", loop);
    const auto print = [&](const std::string& pdf) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        PrintTarget target = PrintTarget::afterPrintDialog(printer);
        EXPECT_EQ(renderText(printer, target, "page one\r\n", 7), "");
        return target.finish(pdfFilePlacing());
    };
    const auto bytesOf = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    PrintOutcome outcome = print(locked);
    EXPECT_EQ(outcome.status, PrintOutcome::Status::Failed);
    EXPECT_EQ(outcome.detail.rfind("The file " + locked + " is read-only.", 0), 0u) << outcome.detail;
    EXPECT_EQ(bytesOf(locked), earlier);

    outcome = print(link);
    EXPECT_EQ(outcome.status, PrintOutcome::Status::Printed) << outcome.detail;
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_EQ(bytesOf(aimed).substr(0, 4), "%PDF");
    EXPECT_NE(bytesOf(aimed), earlier);

    outcome = print(loop);
    EXPECT_EQ(outcome.status, PrintOutcome::Status::Failed);
    EXPECT_NE(outcome.detail.find(loop + ": it is a link that leads round to itself"), std::string::npos)
        << outcome.detail;
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(loop)));
}

}  // namespace
}  // namespace haldrix
