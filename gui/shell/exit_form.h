#pragma once
// The exit dialog "warning": save the project before leaving, leave without saving, or stay.
#include <QWidget>

class QLabel;

namespace haldrix {

class AppContext;
class ElidedLabel;
class ProjectBinding;
class Shell;
struct ExitPrompt;

class ExitForm : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* formName = "warning";
    explicit ExitForm(AppContext& context);
    // The question and the project file named in it.
    void prepare(const ExitPrompt& prompt);
    // OK: the project's own file is rewritten and the program leaves as on No; a project without
    // a file of its own (new, or a sample) is saved through the save dialog first, whose Cancel
    // stays in the program, once Save Project File's checks let it (a project it refuses is
    // refused alike, and the program goes on). The dialog goes when another project takes the
    // place of the one it asked about; its OK and No then do nothing.
    void ok();
    // No: leave, offering to save unsaved results first (Shell::leaveProgram).
    void no();
    // Cancel, and the title bar's close: back to the main menu.
    void cancel();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Shell& shell_;
    ProjectBinding* binding_ = nullptr;
    QLabel* question_ = nullptr;
    ElidedLabel* file_ = nullptr;
};

}  // namespace haldrix
