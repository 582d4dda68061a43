#pragma once
// A window's tie to the project it was opened for. Every window that writes into the project, or
// writes a file or a database record for it, holds one:
//
//     binding_ = new ProjectBinding(context.document(), *this, [this] { drop(); });
//
// The window is bound to the project open when it is shown. When another project takes that
// one's place (New Project, a project read) while the window is on the screen, its drop runs: the
// window goes, forgetting what it held and writing nothing (never its Cancel, which may write),
// and the windows it opened go with it. Before it writes, a window asks forOpenProject(): a window
// shown for a project that is no longer open writes nothing.
#include <QObject>

#include <functional>

class QWidget;

namespace haldrix {

class ProjectDocument;

class ProjectBinding : public QObject {
public:
    // Owned by `window`. `drop` hides the window and forgets what it held; it must not write.
    ProjectBinding(ProjectDocument& document, QWidget& window, std::function<void()> drop);

    // Whether the project open now is the one the window was last shown for (a window never shown
    // holds nothing of any project and acts for the one open).
    bool forOpenProject() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void projectReplaced();

    ProjectDocument& document_;
    QWidget& window_;
    std::function<void()> drop_;
    unsigned long long serial_ = 0;  // 0: never shown
};

}  // namespace haldrix
