#pragma once
// The save dialog "saveinputform": the project written to a file in the units chosen, then the
// run or the output save that was waiting for it.
#include <QWidget>

class QLineEdit;
class QRadioButton;

namespace haldrix {

class AppContext;
class FolderFileChooser;
class ProjectBinding;
class Shell;

class SaveProjectForm : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* formName = "saveinputform";
    explicit SaveProjectForm(AppContext& context);

    // What follows a save (for this opening only): nothing more, leaving the program (the exit
    // dialog's OK), or the choice of the run (the save asked for by the run step). A run being
    // prepared goes on after a save in every case.
    enum class Then { Nothing, LeaveProgram, ChooseRun };
    // Shown by Save Project File, the run path and the exit dialog, in the folder and with the
    // name of saveDialogStart. The main menu takes no command while the dialog is open; another
    // project taking the open one's place all the same drops the dialog and its purpose.
    void showDialog(Then then = Then::Nothing);
    // OK: the checks and questions of a save, then SaveProjectAs and what follows it. A dialog
    // shown for a project no longer open saves nothing.
    void save();
    // Cancel, and the title bar's close: nothing is saved and the program goes on.
    void cancel();
    FolderFileChooser& chooser() { return *chooser_; }
    QLineEdit& nameBox() { return *name_; }
    bool savesAsSi() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void activate();
    void drop();

    Shell& shell_;
    ProjectBinding* binding_ = nullptr;
    QLineEdit* name_ = nullptr;
    FolderFileChooser* chooser_ = nullptr;
    QRadioButton* units_[3] = {};
    QLineEdit* pathShown_ = nullptr;
    Then then_ = Then::Nothing;
};

}  // namespace haldrix
