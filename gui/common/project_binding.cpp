#include "common/project_binding.h"

#include "common/project_document.h"
#include "model/project/project_model.h"
#include "platform/shell_services.h"

#include <QEvent>
#include <QWidget>

#include <utility>

namespace haldrix {

WindowBinding::WindowBinding(ProjectDocument& document, QWidget& window,
                             std::function<unsigned long long()> serialNow, std::function<void()> drop)
    : QObject(&window), document_(document), window_(window), serialNow_(std::move(serialNow)),
      drop_(std::move(drop))
{
    window.installEventFilter(this);
}

bool WindowBinding::forWhatItWasShownFor() const
{
    return !shown_ || serial_ == serialNow_();
}

bool WindowBinding::mayAct()
{
    if (!forWhatItWasShownFor())
        return false;
    if (simulating()) {
        shellServices().beep();
        return false;
    }
    return true;
}

bool WindowBinding::mayCancel()
{
    if (forWhatItWasShownFor() && !simulating())
        return true;
    drop_();
    return false;
}

bool WindowBinding::simulating() const
{
    return document_.simulating();
}

bool WindowBinding::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::Show) {
        serial_ = serialNow_();
        shown_ = true;
    }
    return QObject::eventFilter(watched, event);
}

void WindowBinding::mayHaveBeenReplaced()
{
    if (window_.isVisible() && !forWhatItWasShownFor())
        drop_();
}

ProjectBinding::ProjectBinding(ProjectDocument& document, QWidget& window, std::function<void()> drop)
    : WindowBinding(document, window, [&document] { return document.projectSerial(); }, std::move(drop))
{
    connect(&document, &ProjectDocument::projectReplaced, this, &ProjectBinding::mayHaveBeenReplaced);
}

ResultsBinding::ResultsBinding(ProjectDocument& document, QWidget& window, std::function<void()> drop)
    : WindowBinding(document, window, [&document] { return document.model().tempResults.serial; },
                    std::move(drop))
{
    connect(&document, &ProjectDocument::changed, this, &ResultsBinding::mayHaveBeenReplaced);
}

}  // namespace haldrix
