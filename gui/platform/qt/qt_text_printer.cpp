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

namespace haldrix {

namespace {

QFont reportFont(double pointSize)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(pointSize);
    return font;
}

}  // namespace

QtTextPrinter::QtTextPrinter(FileChooser& files, PrinterCheck printerInstalled)
    : files_(files), printerInstalled_(std::move(printerInstalled))
{
    if (!printerInstalled_)
        printerInstalled_ = [] { return !QPrinterInfo::availablePrinters().isEmpty(); };
}

PrintOutcome QtTextPrinter::printText(const std::string& text, const PrintDocument& document, double pointSize)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromLatin1(document.name.c_str()));
    const std::optional<PrintOutcome> outcome =
        choosePrintTarget(printer, files_, printerInstalled_(), document, "page", QApplication::activeWindow());
    if (!outcome)
        return {PrintOutcome::Status::Cancelled, {}};
    const std::string failure = renderText(printer, text, pointSize);
    if (!failure.empty())
        return {PrintOutcome::Status::Failed, failure};
    return *outcome;
}

std::optional<PrintOutcome> choosePrintTarget(QPrinter& printer, FileChooser& files, bool printerInstalled,
                                              const PrintDocument& document, const std::string& what,
                                              QWidget* parent)
{
    PrintOutcome outcome;
    if (printerInstalled) {
        QPrintDialog dialog(&printer, parent);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
    } else {
        FileRequest request;
        request.title = "No printer installed: save the " + what + " as a PDF file";
        request.folder = document.pdfFolder;
        request.suggestedName = document.pdfName;
        request.pattern = "*.pdf";
        const std::optional<std::string> path = files.chooseFile(request);
        if (!path)
            return std::nullopt;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(*path));
        outcome.detail = *path;
    }
    return outcome;
}

std::string renderText(QPrinter& printer, const std::string& text, double pointSize)
{
    const QFont font = reportFont(pointSize);
    {
        // 132 columns must fit across the page.
        const QFontMetricsF metrics(font, &printer);
        if (metrics.horizontalAdvance(QString(132, 'M')) > printer.pageRect(QPrinter::DevicePixel).width())
            printer.setPageOrientation(QPageLayout::Landscape);
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        const std::string file = paths::pathText(toFilePath(printer.outputFileName()));
        return file.empty() ? "the printer could not be opened" : "the file " + file + " could not be written";
    }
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
