#pragma once
// The save dialog "saveinputform": the project written to a file in the units chosen, then the
// run or the output save that was waiting for it.
#include <QWidget>

class QLineEdit;
class QRadioButton;

namespace haldrix {

class AppContext;
class FolderFileChooser;
class Shell;

class SaveProjectForm : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* formName = "saveinputform";
    explicit SaveProjectForm(AppContext& context);
    // Shown by Save Project File, the run path and the exit dialog.
    void showDialog();
    void save();
    void cancel();
    FolderFileChooser& chooser() { return *chooser_; }
    QLineEdit& nameBox() { return *name_; }
    bool savesAsSi() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void activate();

    Shell& shell_;
    QLineEdit* name_ = nullptr;
    FolderFileChooser* chooser_ = nullptr;
    QRadioButton* units_[3] = {};
    QLineEdit* pathShown_ = nullptr;
};

}  // namespace haldrix
