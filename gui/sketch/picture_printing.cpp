#include "sketch/picture_printing.h"

#include "common/app_context.h"
#include "common/pdf_file_placing.h"
#include "common/project_document.h"
#include "model/files/project_file_paths.h"
#include "model/project/project_model.h"
#include "platform/messages.h"
#include "platform/qt/qt_text_printer.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

namespace haldrix {

PrintOutcome printPicture(const QImage& picture, const PrintDocument& document, FileChooser& files,
                          const PrinterCheck& printerInstalled, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromLatin1(document.name.c_str()));
    printer.setPageOrientation(QPageLayout::Landscape);
    std::optional<PrintTarget> target =
        PrintTarget::choose(printer, files, printerInstalled(), document, "drawing", parent);
    if (!target)
        return {PrintOutcome::Status::Cancelled, {}};
    QPainter painter;
    if (!target->ready() || !painter.begin(&printer))
        return {PrintOutcome::Status::Failed, target->openFailure()};
    const QRect page = painter.viewport();
    QSize size = picture.size();
    size.scale(page.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(QPoint(page.left() + (page.width() - size.width()) / 2, page.top()), size), picture);
    if (!painter.end())
        return {PrintOutcome::Status::Failed, "the print job could not be finished"};
    return target->finish(pdfFilePlacing());
}

namespace {

void tellPrintOutcome(Messages& messages, const PrintOutcome& outcome)
{
    switch (outcome.status) {
    case PrintOutcome::Status::Printed:
        if (!outcome.detail.empty())
            messages.box("No printer is installed: the drawing was written to the file " + outcome.detail + ".",
                         "Print", MessageButtons::Ok, MessageIcon::Information);
        break;
    case PrintOutcome::Status::Cancelled:
        messages.box("Printing was cancelled: nothing was printed.", "Print", MessageButtons::Ok,
                     MessageIcon::Information);
        break;
    case PrintOutcome::Status::Failed:
        messages.box("The drawing could not be printed: " + printFailureText(outcome.detail), "Print Error",
                     MessageButtons::Ok, MessageIcon::Exclamation);
        break;
    }
}

}  // namespace

void printPictureAndTell(AppContext& context, const QImage& picture, const std::string& what,
                         const PrinterCheck& printerInstalled, QWidget* parent)
{
    const PdfFileOffer pdf = pdfFileOffer(context.document().model(), what);
    const PrintDocument document{what, pdf.folder, pdf.name};
    const PrintOutcome outcome = printPicture(picture, document, context.files(), printerInstalled, parent);
    if (outcome.status == PrintOutcome::Status::Printed && !outcome.detail.empty())
        context.document().edit(ProjectGroup::Session, [](ProjectModel& m) { m.session.printerMissing = 1; });
    tellPrintOutcome(context.messages(), outcome);
}

}  // namespace haldrix
