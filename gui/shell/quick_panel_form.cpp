/*
 * Builds a tool-window panel of four picture-and-caption choices (new, open, save, exit) and a
 * button back to the main menu, and hands each choice to the shell. It places itself under the
 * main menu when built and acts like a pop-up: new, open and save hide it before the shell acts,
 * and losing activation hides it too. Open differs by where it is clicked, since only the caption
 * path clears the weather choice flag.
 */
#include "shell/quick_panel_form.h"

#include "common/clickable_label.h"
#include "common/named_widgets.h"
#include "common/shipped_pictures.h"
#include "model/project/project_model.h"
#include "platform/qt/qt_screen.h"
#include "shell/main_menu_form.h"
#include "shell/shell.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace haldrix {

namespace {

// Twips (1/1440 inch) in the forms' logical pixels.
int twipsToPixels(int twips)
{
    // Integer division drops any remainder smaller than one pixel.
    return twips / twipsPerPixel;
}

}  // namespace

QuickPanelForm::QuickPanelForm(AppContext& context) : shell_(Shell::of(context))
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
    // The array order fixes the widget names: entry i becomes "Image(i+1)" and "Label(i+1)", so
    // Open is Image2 and Label2.
    const Action actions[4] = {
        {"file-new.png", "New project", [this] { newProject(); }},
        {"file-open.png", "Open Existing Project", [this] { openProject(true); }},
        {"file-save.png", "Save Active Project", [this] { saveProject(); }},
        {"file-exit.png", "Exit from Program", [this] { exitProgram(); }},
    };
    for (int i = 0; i < 4; ++i) {
        const PictureChoice choice =
            addPictureChoice(*grid, i, shell.pictures().picture(actions[i].picture),
                             ("Image" + std::to_string(i + 1)).c_str(), actions[i].caption,
                             ("Label" + std::to_string(i + 1)).c_str());
        // The open icon, unlike its caption, leaves the weather choice word alone.
        if (i == 1)
            connect(choice.picture, &ClickableLabel::clicked, this, [this] { openProject(false); });
        else
            connect(choice.picture, &ClickableLabel::clicked, this, actions[i].run);
        // Every caption, Open's included, runs the table's action; for Open that is
        // openProject(true).
        connect(choice.caption, &ClickableLabel::clicked, this, actions[i].run);
    }
    auto* back = namedButton("<< Main Menu", "okey");
    connect(back, &QPushButton::clicked, this, &QuickPanelForm::backToMenu);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(back, 0, Qt::AlignRight);
    place();
}

void QuickPanelForm::place()
{
    const QWidget& menu = shell_.mainMenu();
    move(menu.x(), menu.y() + twipsToPixels(1600));
}

void QuickPanelForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Hiding on deactivation dismisses the panel as soon as another window takes the focus. The
    // visibility test skips a panel that is already hidden.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
        hide();
}

void QuickPanelForm::newProject()
{
    hide();
    shell_.newProject();
}

void QuickPanelForm::openProject(bool fromLabel)
{
    // Only the caption path clears weatherJustChosen, through a shell change on the Session group.
    if (fromLabel)
        shell_.change(ProjectGroup::Session, [](ProjectModel& m) { m.session.weatherJustChosen = 0; });
    hide();
    shell_.openExistingProject();
}

void QuickPanelForm::saveProject()
{
    hide();
    shell_.saveProject();
}

void QuickPanelForm::exitProgram()
{
    // Exit goes to the shell without hiding the panel first.
    shell_.exitProgram();
}

void QuickPanelForm::backToMenu()
{
    shell_.showMainMenu();
    hide();
}

}  // namespace haldrix
