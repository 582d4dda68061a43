#include "common/owned_window.h"

#include <QWidget>
#include <QWindow>

namespace haldrix {

void ownBy(QWidget& window, QWidget& opener)
{
    QWidget& owner = *opener.window();
    // A window manager keeps only dialogs over their owners. The change of kind hides a shown
    // window, which is shown again, owned.
    const bool shown = window.isVisible();
    if (window.windowType() != Qt::Dialog)
        window.setWindowFlags((window.windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    window.winId();  // the window system's windows of both, made when first needed
    owner.winId();
    window.windowHandle()->setTransientParent(owner.windowHandle());
    if (shown && !window.isVisible())
        window.show();
}

void holdOpener(QWidget& window, QWidget& opener)
{
    ownBy(window, opener);
    opener.setEnabled(false);
}

void releaseOwner(QWidget& window)
{
    if (QWindow* handle = window.windowHandle())
        handle->setTransientParent(nullptr);
}

}  // namespace haldrix
