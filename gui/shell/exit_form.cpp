#include "shell/exit_form.h"

#include "common/elided_label.h"
#include "common/form_geometry.h"
#include "common/latin1.h"
#include "common/named_widgets.h"
#include "common/project_binding.h"
#include "model/files/new_project.h"
#include "model/files/project_save.h"
#include "model/project/project_model.h"
#include "model/text/error_messages.h"
#include "model/text/text_layer.h"
#include "shell/main_menu_rules.h"
#include "shell/save_project_form.h"
#include "shell/shell.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace haldrix {

ExitForm::ExitForm(AppContext& context) : shell_(Shell::of(context))
{
    setWindowTitle("HALDRIX 10");
    question_ = new QLabel;
    question_->setObjectName("Label1");
    // A long path is shortened in its middle, so that its end (the file's name) can be read.
    file_ = new ElidedLabel;
    file_->setObjectName("Label2");
    file_->setMinimumWidth(360);
    auto* ok = namedButton("OK", "okey");
    auto* no = namedButton("No", "Command1");
    auto* cancel = namedButton("Cancel", "Cancel");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &ExitForm::ok);
    connect(no, &QPushButton::clicked, this, &ExitForm::no);
    connect(cancel, &QPushButton::clicked, this, &ExitForm::cancel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(no);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question_);
    layout->addWidget(file_);
    layout->addLayout(buttons);
    setMinimumWidth(380);
    binding_ = new ProjectBinding(context.document(), *this, [this] { hide(); });
}

void ExitForm::prepare(const ExitPrompt& prompt)
{
    question_->setText(fromLatin1(prompt.question));
    file_->setFullText(fromLatin1(prompt.file));
    file_->setVisible(!prompt.file.empty());
    adjustSize();
}

void ExitForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    centreOnScreen(*this);
}

void ExitForm::cancel()
{
    if (!binding_->mayCancel())
        return;
    hide();
    shell_.showMainMenu();
}

void ExitForm::closeEvent(QCloseEvent* event)
{
    event->ignore();
    cancel();
}

void ExitForm::no()
{
    if (!binding_->mayAct())
        return;
    hide();
    shell_.leaveProgram();
}

void ExitForm::ok()
{
    if (!binding_->mayAct())
        return;
    Shell& shell = shell_;
    hide();
    if (!hasOwnProjectFile(shell.model())) {
        // Saved under a name the user gives (a sample never over itself) once Save Project File's
        // checks let it; the save then leaves.
        if (!shell.saveProjectThen(SaveProjectForm::Then::LeaveProgram))
            shell.showMainMenu();
        return;
    }
    try {
        shell.change(ProjectGroup::Identity | ProjectGroup::Session | ProjectGroup::Weather | ProjectGroup::Zoning,
                     [](ProjectModel& m) { SaveProjectAs(m, m.identity.projectFilePath, m.identity.unitSystem); });
    } catch (const FileError& e) {
        // Not saved: the program goes on, so that the project can be saved elsewhere.
        ShowErrorMessage(e, "The project was not saved.");
        shell.showMainMenu();
        return;
    }
    shell.projectStored();
    shell.change(ProjectGroup::Session, [](ProjectModel& m) { DiscardZoneFiles(m); });
    shell.leaveProgram();
}

}  // namespace haldrix
