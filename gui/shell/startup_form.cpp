/*
 * Builds the start-up window, where the user picks I-P or SI units and begins the session. A units
 * click stores the units in the project, refreshes the main menu's units caption, offers to keep
 * them as the default and loads the schedule library for them. Begin falls back on the stored
 * default only when no units button was clicked, and stops when it has neither IP nor SI units.
 * Otherwise it sets the session's units, loads the library, opens the main menu and hides itself,
 * disabled. Closing the window ends the program only while no workflow step is marked done;
 * otherwise the close is refused.
 */
#include "shell/startup_form.h"

#include "common/latin1.h"
#include "common/shipped_pictures.h"
#include "model/project/project_model.h"
#include "model/text/error_messages.h"
#include "model/text/text_layer.h"
#include "platform/messages.h"
#include "shell/main_menu_form.h"
#include "shell/shell.h"
#include "shell/main_menu_rules.h"
#include "shell/startup_rules.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace haldrix {

namespace {

// Names the label and hands it back, so a label is made and named in one expression.
QLabel* named(QLabel* label, const char* name)
{
    label->setObjectName(name);
    return label;
}

QLabel* picture(Shell& shell, const char* name, const std::string& file)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setPixmap(shell.pictures().picture(file));
    return label;
}

// Sizes titles in pixels rather than points, so they stay the same pixel size whatever the
// point-to-pixel scaling.
QFont titleFont(int pixels)
{
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

}  // namespace

StartupForm::StartupForm(AppContext& context) : shell_(Shell::of(context))
{
    Shell& shell = shell_;
    setWindowTitle("HALDRIX 10");

    // Title band: the product's name and version.
    auto* title = named(new QLabel("HALDRIX"), "Label6");
    title->setFont(titleFont(40));
    auto* version = named(new QLabel("10"), "Label5");
    version->setFont(titleFont(28));
    auto* band = new QHBoxLayout;
    band->addStretch();
    band->addWidget(title);
    band->addWidget(version, 0, Qt::AlignTop);
    band->addStretch();

    frame_ = new QGroupBox("Start-up Menu");
    frame_->setObjectName("Frame1");

    auto* frameTitle = named(new QLabel("HALDRIX"), "Label4");
    frameTitle->setFont(titleFont(28));
    auto* frameVersion = named(new QLabel("10"), "Label2");
    frameVersion->setFont(titleFont(20));
    auto* note = named(new QLabel("[This version updated and released on 25 June 2019]"), "Label1");
    auto* tagline = named(new QLabel("Whole-building energy analysis"), "Label3");

    auto* holder = new QLabel;
    holder->setObjectName("Image5");
    // Sits in the layout but hidden; nothing in this file shows it.
    holder->hide();
    globe_ = new StripAnimation(shell.pictures().picture("Rotating-Globe.png"), 24);
    globe_->setObjectName("Animation");
    globe_->play(120);

    cityCount_ = named(new QLabel("SI and IP Units for Cities Worldwide."), "Label8");
    // A note, not an entry: the user reads it and cannot change it.
    auto* green = named(new QLabel(" Includes Standard for Green Buildings Option"), "Text2");

    // Element 0 of units_ is never set; the buttons sit at 1 and 2, which unitsChosen maps to IP
    // and SI.
    units_[1] = new QRadioButton("I-P Units");
    units_[1]->setObjectName("unitnum_1");
    units_[2] = new QRadioButton("SI Units");
    units_[2]->setObjectName("unitnum_2");
    begin_ = new QPushButton("Begin >>");
    begin_->setObjectName("continue");
    begin_->setDefault(true);
    for (int i = 1; i <= 2; ++i)
        connect(units_[i], &QRadioButton::clicked, this, [this, i] { unitsChosen(i); });
    connect(begin_, &QPushButton::clicked, this, &StartupForm::begin);

    auto* heading = new QHBoxLayout;
    heading->addWidget(frameTitle);
    heading->addWidget(frameVersion, 0, Qt::AlignTop);
    heading->addStretch();

    auto* pictures = new QHBoxLayout;
    pictures->addWidget(picture(shell, "Image2", "startup-building.png"));
    pictures->addStretch();
    pictures->addWidget(globe_);
    pictures->addWidget(holder);
    pictures->addStretch();
    auto* side = new QVBoxLayout;
    side->addWidget(picture(shell, "Image3", "startup-sun.png"));
    side->addWidget(picture(shell, "Image4", "startup-thermometer.png"));
    pictures->addLayout(side);

    auto* unitsRow = new QHBoxLayout;
    unitsRow->addWidget(units_[1]);
    unitsRow->addSpacing(24);
    unitsRow->addWidget(units_[2]);
    unitsRow->addStretch();
    unitsRow->addWidget(begin_);

    auto* inside = new QVBoxLayout(frame_);
    inside->addLayout(heading);
    inside->addWidget(tagline);
    inside->addLayout(pictures);
    inside->addWidget(cityCount_);
    inside->addWidget(green);
    inside->addSpacing(8);
    inside->addLayout(unitsRow);
    inside->addWidget(note);

    // The frame stays centred in the window whatever its size.
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(band);
    outer->addStretch();
    auto* centred = new QHBoxLayout;
    centred->addStretch();
    centred->addWidget(frame_);
    centred->addStretch();
    outer->addLayout(centred);
    outer->addStretch();
    // Room around the frame, which stays centred as the window is resized.
    resize(sizeHint().expandedTo(QSize(640, 520)));
}

void StartupForm::setCityCountCaption(const std::string& caption)
{
    cityCount_->setText(fromLatin1(caption));
}

void StartupForm::selectUnits(int unitSystem)
{
    // Any other value leaves both buttons as they are.
    if (unitSystem == UnitSystem::IP || unitSystem == UnitSystem::SI)
        units_[unitSystem]->setChecked(true);
}

void StartupForm::unitsChosen(int index)
{
    Shell& shell = shell_;
    units_[index]->setChecked(true);
    // Recorded so that begin() keeps these units instead of reading the stored default.
    unitsClicked_ = true;
    const int units = index == 1 ? UnitSystem::IP : UnitSystem::SI;
    shell.change(ProjectGroup::Identity, [&](ProjectModel& m) { m.identity.unitSystem = units; });
    shell.menuState().unitsCaption = unitsCaption(shell.model());
    shell.showMenuState();
    const std::string label = index == 1 ? "I-P Units" : "SI Units";
    if (shell.messages().box("Set " + label + " as the default?", "Set Units", MessageButtons::YesNo,
                             MessageIcon::None) == MessageAnswer::Yes) {
        try {
            // The default comes from the checked button, which this click has just set. A failed
            // write is shown, and the chosen units still hold.
            writeUnitsDefault(shell.model(), units_[1]->isChecked() ? UnitSystem::IP : UnitSystem::SI);
        } catch (const FileError& e) {
            ShowErrorMessage(e);
        }
    }
    // The library is loaded whatever the answer to the default question.
    loadLibraryFor(units);
}

void StartupForm::loadLibraryFor(int units)
{
    StartupProblems problems;
    shell_.change(ProjectGroup::Identity | ProjectGroup::Profiles, [&](ProjectModel& m) {
        // SI values are rounded to one decimal however the units were chosen.
        m.identity.unitDecimals = units == UnitSystem::IP ? 0 : 1;
        LoadScheduleLibrary(m, problems);
    });
    // Problems are gathered inside the edit and reported once it has ended.
    shell_.reportStartupProblems(problems);
}

void StartupForm::begin()
{
    Shell& shell = shell_;
    // The units clicked in this session are its units, kept as the default or not; the stored
    // default stands only when no button was clicked.
    const std::optional<int> stored = unitsClicked_ ? std::nullopt : readUnitsDefault(shell.model());
    // A nullopt, whether from a click or from no stored default, leaves the model's unit system as
    // it is.
    if (stored)
        shell.change(ProjectGroup::Identity, [&](ProjectModel& m) { m.identity.unitSystem = *stored; });
    const int units = shell.model().identity.unitSystem;
    // Example: if neither a click nor the stored default has given IP or SI, the user is asked to
    // pick units and the window stays open.
    if (units != UnitSystem::IP && units != UnitSystem::SI) {
        shell.messages().box("Please select Units before proceeding.", "Units have not been specified.",
                             MessageButtons::Ok, MessageIcon::None);
        return;
    }
    // Checks the matching button, so a stored default shows on the form.
    selectUnits(units);
    // The session's unit system is set only once Begin has valid units.
    shell.change(ProjectGroup::Identity, [&](ProjectModel& m) { m.sessionUnitSystem = units; });
    loadLibraryFor(units);
    MainMenuState& menu = shell.menuState();
    menu.caption = newProjectCaption;
    menu.enable("weatherdata");
    shell.showMainMenu();
    // The start-up window has done its part: it goes, and stays loaded and disabled.
    setEnabled(false);
    frame_->hide();
    hide();
}

void StartupForm::closeEvent(QCloseEvent* event)
{
    bool anyStep = false;
    // Steps 1 to 5 are checked; element 0 is not.
    for (int step = 1; step <= 5; ++step)
        anyStep = anyStep || shell_.model().session.workflowSteps[static_cast<std::size_t>(step)] == 1;
    if (!anyStep) {
        // With no step done, the close goes through and the program ends.
        event->accept();
        shell_.endProgram();
        return;
    }
    // Otherwise the close is refused, and the main menu is shown again after the warning.
    event->ignore();
    shell_.messages().box("You may only exit from the File menu on the Main menu screen, press OK", "Exit Warning",
                          MessageButtons::Ok, MessageIcon::Exclamation);
    shell_.showMainMenu();
}

}  // namespace haldrix
