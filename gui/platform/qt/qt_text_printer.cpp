#include "platform/qt/qt_text_printer.h"

#include "platform/file_chooser.h"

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

PrintOutcome QtTextPrinter::printText(const std::string& text, const std::string& documentName, double pointSize)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromLatin1(documentName.c_str()));
    PrintOutcome outcome;
    if (printerInstalled_()) {
        QPrintDialog dialog(&printer, QApplication::activeWindow());
        if (dialog.exec() != QDialog::Accepted)
            return {PrintOutcome::Status::Cancelled, {}};
    } else {
        FileRequest request;
        request.title = "No printer installed: save the page as a PDF file";
        request.suggestedName = documentName + ".pdf";
        request.pattern = "*.pdf";
        const std::optional<std::string> path = files_.chooseFile(request);
        if (!path)
            return {PrintOutcome::Status::Cancelled, {}};
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(*path));
        outcome.detail = *path;
    }
    const std::string failure = renderText(printer, text, pointSize);
    if (!failure.empty())
        return {PrintOutcome::Status::Failed, failure};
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
    if (!painter.begin(&printer))
        return printer.outputFileName().isEmpty() ? "the printer could not be opened"
                                                  : "the file " + printer.outputFileName().toStdString() +
                                                        " could not be written";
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
