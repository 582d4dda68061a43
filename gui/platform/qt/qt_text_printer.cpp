#include "platform/qt/qt_text_printer.h"

#include "paths/file_path.h"
#include "platform/file_chooser.h"
#include "platform/qt/file_names.h"

#include <QApplication>
#include <algorithm>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

namespace haldrix {

namespace {

QFont reportFont(double pointSize)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(pointSize);
    return font;
}

// Whether the file at `path` ends with a PDF file's end-of-file mark ("%%EOF" and the line end
// after it).
bool endsWithPdfEnd(const std::string& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return false;
    const std::streamoff size = in.tellg();
    const std::streamoff tail = std::min<std::streamoff>(size, 16);
    std::string end(static_cast<std::size_t>(tail), '\0');
    in.seekg(size - tail);
    if (!in.read(end.data(), tail))
        return false;
    while (!end.empty() && (end.back() == '\n' || end.back() == '\r' || end.back() == ' '))
        end.pop_back();
    return end.size() >= 5 && end.compare(end.size() - 5, 5, "%%EOF") == 0;
}

// Whether the file at `path`, cut short, was cut by a disk with no room left: no block free for
// the user, or the file as long as the process may make one.
bool hadNoRoom(const std::string& path)
{
    struct statvfs disk {};
    const std::string folder = path.substr(0, path.find_last_of('/') + 1);
    if (::statvfs(folder.empty() ? "." : folder.c_str(), &disk) == 0 && disk.f_bavail == 0)
        return true;
    struct stat file {};
    rlimit limit {};
    return ::stat(path.c_str(), &file) == 0 && ::getrlimit(RLIMIT_FSIZE, &limit) == 0 &&
           limit.rlim_cur != RLIM_INFINITY && static_cast<rlim_t>(file.st_size) >= limit.rlim_cur;
}

}  // namespace

QtTextPrinter::QtTextPrinter(FileChooser& files, PdfFilePlacing placing, PrinterCheck printerInstalled)
    : files_(files), placing_(std::move(placing)), printerInstalled_(std::move(printerInstalled))
{
    if (!printerInstalled_)
        printerInstalled_ = [] { return !QPrinterInfo::availablePrinters().isEmpty(); };
}

PrintOutcome QtTextPrinter::printText(const std::string& text, const PrintDocument& document, double pointSize)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromLatin1(document.name.c_str()));
    std::optional<PrintTarget> target =
        PrintTarget::choose(printer, files_, printerInstalled_(), document, "page", QApplication::activeWindow());
    if (!target)
        return {PrintOutcome::Status::Cancelled, {}};
    const std::string failure = renderText(printer, *target, text, pointSize);
    if (!failure.empty())
        return {PrintOutcome::Status::Failed, failure};
    return target->finish(placing_);
}

std::optional<PrintTarget> PrintTarget::choose(QPrinter& printer, FileChooser& files, bool printerInstalled,
                                               const PrintDocument& document, const std::string& what,
                                               QWidget* parent)
{
    PrintTarget target;
    if (printerInstalled) {
        QPrintDialog dialog(&printer, parent);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return afterPrintDialog(printer);
    }
    FileRequest request;
    request.title = "No printer installed: save the " + what + " as a PDF file";
    request.folder = document.pdfFolder;
    request.suggestedName = document.pdfName;
    request.pattern = "*.pdf";
    const std::optional<std::string> path = files.chooseFile(request);
    if (!path)
        return std::nullopt;
    target.stageFile(printer, *path);
    target.pdfNamed_ = true;
    return target;
}

void PrintTarget::stageFile(QPrinter& printer, const std::string& path)
{
    pdfPath_ = path;
    // Qt names files in UTF-8 alone, and writes a file in place, losing the one there before the
    // print is whole: the PDF file is written where Qt can name it, and moved to the user's path
    // by its bytes when it is whole.
    staging_ = std::make_unique<QTemporaryDir>();
    if (staging_->isValid())
        stagedFile_ = staging_->filePath("print.pdf").toStdString();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(stagedFile_));
}

PrintTarget PrintTarget::afterPrintDialog(QPrinter& printer)
{
    PrintTarget target;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        target.stageFile(printer, toFilePath(printer.outputFileName()));
    return target;
}

bool PrintTarget::ready() const
{
    return pdfPath_.empty() || !stagedFile_.empty();
}

std::string PrintTarget::openFailure() const
{
    return pdfPath_.empty() ? "the printer could not be opened"
                            : "the file " + paths::pathText(pdfPath_) + " could not be written";
}

PrintOutcome PrintTarget::finish(const PdfFilePlacing& placing)
{
    if (pdfPath_.empty())
        return {PrintOutcome::Status::Printed, {}};
    // Qt tells no failure to write the file (a full disk): a PDF file ends with its end-of-file
    // mark, which a file cut short lacks.
    if (!endsWithPdfEnd(stagedFile_))
        return {PrintOutcome::Status::Failed, placing.failure(pdfPath_, hadNoRoom(stagedFile_) ? ENOSPC : EIO)};
    std::ifstream in(stagedFile_, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof())
        return {PrintOutcome::Status::Failed, placing.failure(pdfPath_, EIO)};
    // Saved as every file is, so that a file there keeps its bytes unless the whole print takes its
    // place.
    if (const std::string failure = placing.place(pdfPath_, bytes); !failure.empty())
        return {PrintOutcome::Status::Failed, failure};
    return {PrintOutcome::Status::Printed, pdfNamed_ ? paths::pathText(pdfPath_) : std::string()};
}

std::string renderText(QPrinter& printer, const PrintTarget& target, const std::string& text, double pointSize)
{
    const QFont font = reportFont(pointSize);
    {
        // 132 columns must fit across the page.
        const QFontMetricsF metrics(font, &printer);
        if (metrics.horizontalAdvance(QString(132, 'M')) > printer.pageRect(QPrinter::DevicePixel).width())
            printer.setPageOrientation(QPageLayout::Landscape);
    }
    QPainter painter;
    if (!target.ready() || !painter.begin(&printer))
        return target.openFailure();
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    const double lineHeight = metrics.lineSpacing();
    const int linesPerPage = std::max(1, static_cast<int>(page.height() / lineHeight));
    const auto pages = textPages(text, linesPerPage);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0 && !printer.newPage()) {
            painter.end();
            return "the printer did not take page " + std::to_string(p + 1);
        }
        double y = metrics.ascent();
        for (const std::string& line : pages[p]) {
            painter.drawText(QPointF(0, y), QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())));
            y += lineHeight;
        }
    }
    if (!painter.end())
        return "the print job could not be finished";
    return {};
}

}  // namespace haldrix
