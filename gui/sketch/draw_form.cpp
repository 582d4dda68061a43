#include "sketch/draw_form.h"

#include "common/app_context.h"
#include "platform/messages.h"

#include <QCloseEvent>

namespace haldrix {

DrawForm::DrawForm(AppContext& context) : context_(context)
{
    setWindowTitle("Building Sketch");
}

void DrawForm::Comply189_Click(int index)
{
    context_.messages().box("Green Buildings Standard Stringency Alert!", "HALDRIX 10", MessageButtons::OkCancel,
                  MessageIcon::Exclamation);
    complianceMode_ = index;
}

void DrawForm::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    emit closed();
}

}  // namespace haldrix
