#pragma once
// What the open and sample dialogs share: a name box above a list to pick from, OK and Cancel,
// and the main menu disabled for as long as the dialog is open.
#include "model/files/project_open.h"
#include "shell/shell.h"

#include <QWidget>

#include <string>

class QGridLayout;
class QLineEdit;

namespace haldrix {

class ProjectFileDialog : public QWidget {
    Q_OBJECT
public:
    // Shown by the main menu's command with an empty name box.
    void showDialog();
    void cancel();
    QLineEdit& nameBox() { return *name_; }

protected:
    // `list` is the control the names are picked from; it goes between the name box and the buttons.
    // `action` is what opening does to the project open now, as its command asks ("open another
    // project").
    ProjectFileDialog(Shell& shell, const char* title, const char* nameCaption, QWidget* list, const char* action);
    // OK, Enter in the name box, or a double click in the list.
    virtual void accept() = 0;
    // The list as the dialog opens: what is there now, where the dialog starts.
    virtual void refreshList() {}
    void pick(const QString& name);
    void pickAndAccept(const QString& name);
    // Opens the project at `path` as the dialog's kind of project; once read, the dialog goes and
    // the main menu shows the project. A failure (told) keeps the dialog open.
    void openAs(ProjectSource source, const std::string& path);
    void closeEvent(QCloseEvent* event) override;

    Shell& shell_;
    QLineEdit* name_ = nullptr;

private:
    std::string action_;
    // The project as its command let it go, when the dialog was shown.
    Shell::ProjectAsLeft asLeft_;
};

}  // namespace haldrix
