#include "shell/project_file_dialog.h"

#include "common/form_geometry.h"
#include "common/named_widgets.h"
#include "common/owned_window.h"
#include "shell/main_menu_form.h"
#include "shell/shell.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace haldrix {

ProjectFileDialog::ProjectFileDialog(Shell& shell, const char* title, const char* nameCaption, QWidget* list,
                                     const char* action)
    : shell_(shell), action_(action)
{
    setWindowTitle(title);
    name_ = named(new QLineEdit, "retrievefile");
    auto* ok = namedButton("OK", "okbutton");
    auto* cancelButton = namedButton("Cancel", "CancelButton");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { accept(); });
    connect(cancelButton, &QPushButton::clicked, this, &ProjectFileDialog::cancel);
    connect(name_, &QLineEdit::returnPressed, this, [this] { accept(); });
    auto* layout = new QGridLayout(this);
    auto* caption = named(new QLabel(nameCaption), "Label1");
    caption->setBuddy(name_);
    layout->addWidget(caption, 0, 0);
    layout->addWidget(name_, 0, 1);
    layout->addWidget(list, 1, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons, 2, 0, 1, 2);
}

void ProjectFileDialog::showDialog()
{
    holdOpener(*this, shell_.mainMenu());
    asLeft_ = shell_.projectAsLeft();
    name_->clear();
    refreshList();
    placeBelowMiddle(*this);
    present(*this);
}

void ProjectFileDialog::cancel()
{
    shell_.mainMenu().setEnabled(true);
    hide();
}

void ProjectFileDialog::pick(const QString& name)
{
    name_->setText(name);
}

void ProjectFileDialog::pickAndAccept(const QString& name)
{
    name_->setText(name);
    accept();
}

void ProjectFileDialog::openAs(ProjectSource source, const std::string& path)
{
    // The main menu may have been enabled again beside the dialog (the help window's "<< Main
    // Menu"): what changed since it was shown is asked about first.
    if (!shell_.mayStillLeaveProject(asLeft_, action_))
        return;
    if (!shell_.openProject(source, path))
        return;  // the dialog stays open with the main menu disabled; the project is as it was
    hide();
    shell_.mainMenu().setEnabled(true);
    shell_.showOpenedProject(source);
}

void ProjectFileDialog::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    shell_.mainMenu().setEnabled(true);
}

}  // namespace haldrix
