#include "shell/exit_form.h"

#include "common/form_geometry.h"
#include "common/latin1.h"
#include "common/named_widgets.h"
#include "model/files/new_project.h"
#include "model/files/project_file_writer.h"
#include "model/project/project_model.h"
#include "model/text/error_messages.h"
#include "model/text/text_layer.h"
#include "platform/messages.h"
#include "shell/main_menu_state.h"
#include "shell/results_link.h"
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
    file_ = new QLabel;
    file_->setObjectName("Label2");
    file_->setWordWrap(true);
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
}

void ExitForm::prepare(const std::string& question, const std::string& file, bool showFile)
{
    question_->setText(fromLatin1(question));
    if (showFile)
        file_->setText(fromLatin1(file));
}

void ExitForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    centreOnScreen(*this);
}

void ExitForm::cancel()
{
    hide();
}

void ExitForm::closeEvent(QCloseEvent* event)
{
    event->ignore();
    cancel();
}

void ExitForm::no()
{
    Shell& shell = shell_;
    shell.change(ProjectGroup::Session, [](ProjectModel& m) { m.session.exitPending = 1; });
    const SessionFlags& session = shell.model().session;
    if (session.resultsUnsaved == 1 && session.outputSaved == 0) {
        hide();
        const MessageAnswer answer =
            shell.messages().box("The last simulation results has not been saved.  Do you wish to save them?",
                                 "Save output", MessageButtons::YesNoCancel, MessageIcon::None);
        shell.change(ProjectGroup::Session, [&](ProjectModel& m) {
            m.session.msgBoxAnswer = answerCode(answer);
            // Staying in the program: a later output save must not end it.
            if (answer == MessageAnswer::Cancel)
                m.session.exitPending = 0;
        });
        if (answer == MessageAnswer::Yes) {
            // The output save that follows ends the program while exitPending is 1.
            SaveOutputRequest request;
            request.runAnywayEnabled = false;
            shell.results().showSaveOutputDialog(request);
            return;
        }
        if (answer == MessageAnswer::Cancel)
            return;
    }
    shell.change(ProjectGroup::Session, [](ProjectModel& m) { DiscardZoneFiles(m); });
    hide();
    shell.endProgram();
}

void ExitForm::ok()
{
    Shell& shell = shell_;
    if (shell.model().session.projectFromFile != 1) {
        shell.change(ProjectGroup::Session, [](ProjectModel& m) { m.session.exitAfterSave = 1; });
        shell.forms().form<SaveProjectForm>().showDialog();
        return;
    }
    try {
        // A project read from a file is rewritten in place; exitAfterSave is 0 on this path, so
        // the writer leaves the ending to the No path below.
        const SaveOutcome saved = shell.change(ProjectGroup::Session, [](ProjectModel& m) {
            return SaveProjectFile(m, m.identity.projectFilePath, projectFileTag, m.identity.weatherSeedText);
        });
        (void)saved;
    } catch (const FileError& e) {
        // Not saved: the program goes on, so that the project can be saved elsewhere.
        ShowErrorMessage(e);
        return;
    }
    shell.change(ProjectGroup::Session, [](ProjectModel& m) { DiscardZoneFiles(m); });
    no();
}

}  // namespace haldrix
