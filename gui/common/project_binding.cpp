#include "common/project_binding.h"

#include "common/project_document.h"

#include <QEvent>
#include <QWidget>

#include <utility>

namespace haldrix {

ProjectBinding::ProjectBinding(ProjectDocument& document, QWidget& window, std::function<void()> drop)
    : QObject(&window), document_(document), window_(window), drop_(std::move(drop))
{
    window.installEventFilter(this);
    connect(&document, &ProjectDocument::projectReplaced, this, &ProjectBinding::projectReplaced);
}

bool ProjectBinding::forOpenProject() const
{
    return serial_ == 0 || serial_ == document_.projectSerial();
}

bool ProjectBinding::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::Show)
        serial_ = document_.projectSerial();
    return QObject::eventFilter(watched, event);
}

void ProjectBinding::projectReplaced()
{
    if (window_.isVisible() && !forOpenProject())
        drop_();
}

}  // namespace haldrix
