#pragma once
// A window's tie to what it was opened for: the project (ProjectBinding) or the results in temp
// (ResultsBinding). Every window that writes into the project, or writes a file or a database
// record for it, holds a ProjectBinding:
//
//     binding_ = new ProjectBinding(context.document(), *this, [this] { drop(); });
//
// The window is bound to the project open when it is shown. When another project takes that
// one's place (New Project, a project read) while the window is on the screen, its drop runs: the
// window goes, forgetting what it held and writing nothing (never its Cancel, which may write),
// and the windows it opened go with it.
//
// While the engine simulates the project (ProjectDocument::simulating) every bound window follows
// one rule, for its typing and for each of its buttons:
// - typing (and whatever a window changes as it is typed into or refreshed) asks reachesProject():
//   during the run what the user types stays in its box, and reaches the project only when the
//   window's command acts after the run;
// - a command asks mayAct() before it writes: it waits (a beep, and nothing changes), as it does
//   nothing for a project that is no longer open;
// - Cancel and the title-bar close ask mayCancel(): the window goes as its drop takes it, writing
//   nothing and bringing nothing (the main menu among it) over the run.
// The run form alone acts during its run (it asks forOpenProject()): its Cancel stops the engine.
//
// A window that replaces the results in temp (the retrieve dialog) holds a ResultsBinding alike:
// it goes when other results take the place in temp of those it was shown beside (a run starting,
// a retrieval, a failed run put back, another project started).
#include <QObject>

#include <functional>

class QWidget;

namespace haldrix {

class ProjectDocument;

// What the two bindings share: the number of what was open when the window was last shown, and
// the drop when it changes while the window is on the screen.
class WindowBinding : public QObject {
public:
    // Whether what is open now is what the window was last shown for (a window never shown holds
    // nothing and acts for what is open).
    bool forWhatItWasShownFor() const;
    // Whether a command of the window may act now: the window is for what is open now (else it
    // does nothing, silently), and the engine is not simulating the project (else the command
    // waits: a beep, and nothing changes).
    bool mayAct();
    // Whether the window's Cancel (or its title-bar close) may do what it does: the window is for
    // what is open now and the engine is not simulating the project. Else the window goes as its
    // drop takes it, writing nothing and showing no other window, and the Cancel does nothing more.
    bool mayCancel();

protected:
    // Owned by `window`. `serialNow` tells what is open now; `drop` hides the window and forgets
    // what it held; it must not write.
    WindowBinding(ProjectDocument& document, QWidget& window, std::function<unsigned long long()> serialNow,
                  std::function<void()> drop);
    // Something else may have taken the place of what the window was shown for.
    void mayHaveBeenReplaced();
    // The engine simulates the project.
    bool simulating() const;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ProjectDocument& document_;
    QWidget& window_;
    std::function<unsigned long long()> serialNow_;
    std::function<void()> drop_;
    unsigned long long serial_ = 0;
    bool shown_ = false;
};

class ProjectBinding : public WindowBinding {
public:
    ProjectBinding(ProjectDocument& document, QWidget& window, std::function<void()> drop);

    // Whether the project open now is the one the window was last shown for, whether a run is
    // under way or not.
    bool forOpenProject() const { return forWhatItWasShownFor(); }
    // Whether what the window changes as it is typed into or refreshed may reach the project now:
    // it is the one the window was shown for, and the engine is not simulating it. While it is, the
    // window keeps what was typed for its command after the run.
    bool reachesProject() const { return forOpenProject() && !simulating(); }
};

class ResultsBinding : public WindowBinding {
public:
    ResultsBinding(ProjectDocument& document, QWidget& window, std::function<void()> drop);

    // Whether the results in temp are the ones the window was last shown with.
    bool forShownResults() const { return forWhatItWasShownFor(); }
};

}  // namespace haldrix
