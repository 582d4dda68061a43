/*
 * Builds four small shell windows and routes their buttons and clickable labels to the Shell taken
 * from the AppContext. The exit dialog leaves the program: ok saves the project and then calls no,
 * which offers to save unsaved results before discarding zone files and ending. The quick-action
 * and view output panels are placed from the main menu's position by twip offsets turned into
 * pixels, and the quick panel hides itself when it loses activation. The run options form hides
 * and then either passes a run type to the shell or returns to the main menu.
 */
#include "shell/small_forms.h"

#include "common/clickable_label.h"
#include "common/latin1.h"
#include "common/shipped_pictures.h"
#include "model/files/new_project.h"
#include "model/files/project_file_writer.h"
#include "model/project/project_model.h"
#include "model/text/error_messages.h"
#include "model/text/text_layer.h"
#include "platform/messages.h"
#include "shell/main_menu_form.h"
#include "shell/project_dialogs.h"
#include "shell/results_link.h"
#include "shell/shell.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace haldrix {

namespace {

// The button is created without a parent; the layout it is added to gives it one.
QPushButton* button(const char* text, const char* name)
{
    auto* b = new QPushButton(text);
    b->setObjectName(name);
    return b;
}

// Uses the frame size, so the title bar counts; with no screen the form stays where it is.
// Example: a 1920x1040 area at (0,0) and a 400x200 frame move the form to (760, 420).
void centreOnScreen(QWidget& form)
{
    if (QScreen* screen = form.screen()) {
        const QRect area = screen->availableGeometry();
        form.move(area.left() + (area.width() - form.frameSize().width()) / 2,
                  area.top() + (area.height() - form.frameSize().height()) / 2);
    }
}

// Twips to pixels at the screen's resolution (1440 twips an inch).
int pixels(const QWidget& form, int twips)
{
    // Multiplies before dividing so that small counts do not round to zero. At 96 dpi, 1600 twips
    // give 153600 / 1440 = 106 pixels.
    return twips * form.logicalDpiX() / 1440;
}

}  // namespace

// ---- Exit dialog -----------------------------------------------------------------------------

ExitDialog::ExitDialog(AppContext& context) : shell_(Shell::of(context))
{
    setWindowTitle("HALDRIX 10");
    question_ = new QLabel;
    question_->setObjectName("Label1");
    file_ = new QLabel;
    file_->setObjectName("Label2");
    file_->setWordWrap(true);
    file_->setMinimumWidth(360);
    auto* ok = button("OK", "okey");
    auto* no = button("No", "Command1");
    auto* cancel = button("Cancel", "Cancel");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &ExitDialog::ok);
    connect(no, &QPushButton::clicked, this, &ExitDialog::no);
    connect(cancel, &QPushButton::clicked, this, &ExitDialog::cancel);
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

void ExitDialog::prepare(const std::string& question, const std::string& file, bool showFile)
{
    question_->setText(fromLatin1(question));
    // When showFile is false, the file label keeps the text of an earlier prepare.
    if (showFile)
        file_->setText(fromLatin1(file));
}

void ExitDialog::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    centreOnScreen(*this);
}

void ExitDialog::cancel()
{
    hide();
}

void ExitDialog::closeEvent(QCloseEvent* event)
{
    // Closing by the window frame acts as Cancel: the close is ignored and the dialog only hides,
    // so it can be shown again.
    event->ignore();
    cancel();
}

void ExitDialog::no()
{
    Shell& shell = shell_;
    // Set first; of the paths below, only Cancel on the results question puts it back to 0.
    shell.change(ProjectGroup::Session, [](ProjectModel& m) { m.session.exitPending = 1; });
    const SessionFlags& session = shell.model().session;
    // The results question is asked only for unsaved results whose output was never saved.
    // Otherwise the method goes straight to discarding zone files and ending.
    if (session.resultsUnsaved == 1 && session.outputSaved == 0) {
        hide();
        const MessageAnswer answer =
            shell.messages().box("The last simulation results has not been saved.  Do you wish to save them?",
                                 "Save output", MessageButtons::YesNoCancel, MessageIcon::None);
        shell.change(ProjectGroup::Session, [&](ProjectModel& m) {
            // The answer is kept in the session before any branch acts on it.
            m.session.msgBoxAnswer = answerCode(answer);
            // Staying in the program: a later output save must not end it.
            if (answer == MessageAnswer::Cancel)
                m.session.exitPending = 0;
        });
        if (answer == MessageAnswer::Yes) {
            // The output save that follows ends the program while exitPending is 1.
            SaveOutputRequest request;
            request.runAnywayEnabled = false;
            // This path returns without discarding zone files or ending the program in this
            // method.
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

void ExitDialog::ok()
{
    Shell& shell = shell_;
    // A project not read from a file has no path to rewrite, so the Save Project dialog is shown
    // with exitAfterSave set to 1.
    if (shell.model().session.projectFromFile != 1) {
        shell.change(ProjectGroup::Session, [](ProjectModel& m) { m.session.exitAfterSave = 1; });
        shell.forms().form<SaveProjectDialog>().showDialog();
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
    // Reached only after a successful save; no() then asks about unsaved results and goes on as it
    // does for No.
    shell.change(ProjectGroup::Session, [](ProjectModel& m) { DiscardZoneFiles(m); });
    no();
}

// ---- Quick-action panel ----------------------------------------------------------------------

QuickPanel::QuickPanel(AppContext& context) : shell_(Shell::of(context))
{
    Shell& shell = shell_;
    setWindowTitle("Project File Open or Save Options:");
    setWindowFlag(Qt::Tool);
    auto* frame = new QGroupBox("File Actions:");
    frame->setObjectName("FileActions_0");
    auto* grid = new QGridLayout(frame);
    struct Action {
        const char* picture;
        const char* caption;
        std::function<void()> run;
    };
    // Each action's run is shared by its picture and its caption, except the open picture, which
    // calls openProject(false) and so leaves weatherJustChosen as it is.
    const Action actions[4] = {
        {"file-new.png", "New project", [this] { newProject(); }},
        {"file-open.png", "Open Existing Project", [this] { openProject(true); }},
        {"file-save.png", "Save Active Project", [this] { saveProject(); }},
        {"file-exit.png", "Exit from Program", [this] { exitProgram(); }},
    };
    for (int i = 0; i < 4; ++i) {
        auto* icon = new ClickableLabel;
        icon->setObjectName(QString("Image%1").arg(i + 1));
        icon->setPixmap(shell.pictures().picture(actions[i].picture));
        auto* label = new ClickableLabel(actions[i].caption);
        label->setObjectName(QString("Label%1").arg(i + 1));
        grid->addWidget(icon, i, 0);
        grid->addWidget(label, i, 1);
        if (i == 1)
            connect(icon, &ClickableLabel::clicked, this, [this] { openProject(false); });
        else
            connect(icon, &ClickableLabel::clicked, this, actions[i].run);
        connect(label, &ClickableLabel::clicked, this, actions[i].run);
    }
    auto* back = button("<< Main Menu", "okey");
    connect(back, &QPushButton::clicked, this, &QuickPanel::backToMenu);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(back, 0, Qt::AlignRight);
    place();
}

void QuickPanel::place()
{
    const QWidget& menu = shell_.mainMenu();
    // The offset uses the menu's own resolution: at 96 dpi the panel sits 106 pixels below the
    // menu's top.
    move(menu.x(), menu.y() + pixels(menu, 1600));
}

void QuickPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Hides once another window takes activation; the visibility check keeps an already hidden
    // panel from being hidden again.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
        hide();
}

void QuickPanel::newProject()
{
    hide();
    shell_.newProject();
}

void QuickPanel::openProject(bool fromLabel)
{
    if (fromLabel)
        shell_.change(ProjectGroup::Session, [](ProjectModel& m) { m.session.weatherJustChosen = 0; });
    hide();
    shell_.openExistingProject();
}

void QuickPanel::saveProject()
{
    hide();
    shell_.saveProject();
}

void QuickPanel::exitProgram()
{
    // Unlike the other actions, exit leaves the panel shown.
    shell_.exitProgram();
}

void QuickPanel::backToMenu()
{
    shell_.showMainMenu();
    hide();
}

// ---- Run options -----------------------------------------------------------------------------

RunOptionsForm::RunOptionsForm(AppContext& context) : shell_(Shell::of(context))
{
    setWindowTitle("HALDRIX Run Options");
    auto* heading = new QLabel("Specify if you want to:");
    heading->setObjectName("Label1");
    auto* withHvac = button("Run with conventional Heating and Air Conditioning", "Command1");
    auto* orLabel = new QLabel("-- or --");
    orLabel->setObjectName("Label2");
    auto* passive = button("Comfort analysis with no HVAC (Passive Analysis)", "Command2");
    auto* cancel = button("Cancel", "Command3");
    connect(withHvac, &QPushButton::clicked, this, [this] { choose(3); });
    connect(passive, &QPushButton::clicked, this, [this] { choose(4); });
    connect(cancel, &QPushButton::clicked, this, [this] { choose(0); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(withHvac);
    layout->addWidget(orLabel, 0, Qt::AlignHCenter);
    layout->addWidget(passive);
    layout->addSpacing(8);
    layout->addWidget(cancel, 0, Qt::AlignRight);
}

void RunOptionsForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Centred across the main menu, 6000 twips from the top of the screen (kept on the screen).
    const QWidget& menu = shell_.mainMenu();
    // Example: at 96 dpi the top is 6000 * 96 / 1440 = 400 pixels. With the screen's available
    // bottom at 700 and a 350-pixel frame, the form moves up to 350; std::max keeps the top at 0
    // or more.
    int top = pixels(*this, 6000);
    if (QScreen* screen = this->screen())
        top = std::min(top, screen->availableGeometry().bottom() - frameSize().height());
    move(menu.x() + (menu.frameSize().width() - frameSize().width()) / 2, std::max(0, top));
}

void RunOptionsForm::choose(int runType)
{
    // Every choice hides the form first. 0 returns to the main menu, and any other value goes to
    // runEnergy as it is.
    hide();
    if (runType == 0)
        shell_.showMainMenu();
    else
        shell_.runEnergy(runType);
}

void RunOptionsForm::closeEvent(QCloseEvent* event)
{
    // Closing the window acts as Cancel, so the main menu comes back instead of the form simply
    // closing.
    event->ignore();
    choose(0);
}

// ---- View output panel -----------------------------------------------------------------------

ViewOutputPanel::ViewOutputPanel(AppContext& context) : shell_(Shell::of(context))
{
    Shell& shell = shell_;
    setWindowTitle("View Output");
    auto* grid = new QGridLayout(this);
    const char* pictures[2] = {"view-current.png", "view-retrieve.png"};
    const char* captions[2] = {"Current Project Results", "Retrieve Previous Output File"};
    const char* labels[2] = {"Label1", "Label3"};
    for (int i = 0; i < 2; ++i) {
        auto* picture = new ClickableLabel;
        picture->setObjectName(QString("view_%1").arg(i));
        picture->setPixmap(shell.pictures().picture(pictures[i]));
        auto* caption = new ClickableLabel(captions[i]);
        caption->setObjectName(labels[i]);
        grid->addWidget(picture, i, 0);
        grid->addWidget(caption, i, 1);
        // i is captured by value, so each row's picture and caption call the command of their own
        // row: graph(5) for row 0, view(12) for row 1.
        auto command = [&shell, i] {
            if (i == 0)
                shell.graph(5);
            else
                shell.view(12);
        };
        connect(picture, &ClickableLabel::clicked, this, command);
        connect(caption, &ClickableLabel::clicked, this, command);
    }
}

void ViewOutputPanel::place()
{
    const QWidget& menu = shell_.mainMenu();
    // At 96 dpi the panel sits 133 pixels to the right of and 106 pixels below the menu's top-left
    // corner.
    move(menu.x() + pixels(menu, 2000), menu.y() + pixels(menu, 1600));
}

}  // namespace haldrix
