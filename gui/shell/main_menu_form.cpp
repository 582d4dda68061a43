/*
 * Builds the main window: a menu bar, a row of ten tool buttons, a title band, a hint row, seven
 * numbered steps, a building animation and a row of retrieve links. Each control that the menu
 * state must reach is registered by name in controls_. showState applies the state's enabled and
 * visible flags by name, along with the caption, units, weather step text and hint colour. A
 * half-second timer, each showing or activation, and each setter all update the shell's shared
 * MainMenuState and reapply it. All commands go to the shell, and closing the window asks the
 * shell to exit instead of closing.
 */
#include "shell/main_menu_form.h"

#include "common/form_geometry.h"
#include "common/clickable_label.h"
#include "common/latin1.h"
#include "common/shipped_pictures.h"
#include "shell/help_texts.h"
#include "shell/main_menu_rules.h"
#include "shell/main_menu_state.h"
#include "shell/shell.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace haldrix {

namespace {

// Picture file and tooltip for one toolbar button. Entries are in button order: index i becomes
// the control name built by indexedName("Image7", i), and it selects the command in buildToolbar's
// switch.
struct ToolIcon {
    const char* picture;
    const char* tip;
};
const ToolIcon toolIcons[10] = {
    {"tool-file.png", "Loads or saves a file."},
    {"tool-run.png", "Execute the energy simulation analysis."},
    {"tool-results.png", "View output from previous runs."},
    {"tool-envelope.png", "Catalog for walls, roofs & windows"},
    {"tool-hvac.png", "Catalog for HVAC systems"},
    {"tool-code-901.png", "Selects either 90.1-2010 or 2016"},
    {"tool-code-189.png", "Selects green standard 189.1-2017"},
    {"tool-help.png", "Display a series of help menus."},
    {"tool-exit.png", "Exit this session."},
    {"tool-orientation.png", "General orientation to Haldrix."},
};

// One numbered step: the object name of its caption label, the caption and tooltip, and the object
// name and picture of an optional icon.
struct Step {
    const char* label;
    const char* caption;
    const char* tip;
    const char* icon;         // nullptr: no icon
    const char* picture;
};
// Order matters: index i selects the command in buildSteps' switch, index 3 gets its own icon
// tooltip, and index 6's icon runs without checks.
const Step steps[7] = {
    {"CodeStatus", "1. Energy code selection.", "Energy code selection tips.", "Image12", "step-code.png"},
    // The number of cities joins the caption and tip once the start-up has counted them.
    {"weatherdata", "2. Weather Data Selection", "Select weather data file.", nullptr, nullptr},
    {"projectinformation", "3. Project Information", "Selects or shows general project data.", "Image1",
     "step-project.png"},
    {"economicsdata", "4. Economic Parameters", "Enter or display financial data.", "Image3", "step-economics.png"},
    {"buildingsketch", "5. Building Sketch Routine", "Opens building drawing screen.", "Image4", "step-sketch.png"},
    {"zonedescription", "6. Zone Description Parameters", "Opens zone description form.", "Image5", "step-zones.png"},
    {"executerun", "7. Execute Energy Analysis", "Executes the full project energy analysis.", "Image6",
     "step-run.png"},
};

// A default font, bold, at the given pixel size.
QFont boldFont(int pixels)
{
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

// A word-wrapping label. The name given here is replaced wherever remember() is called on the
// label afterwards.
QLabel* wrapped(const QString& text, const char* name)
{
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

}  // namespace

// Menus are built before the body. The body stacks the toolbar, band and hints, then the steps and
// side column held between two stretches so they stay centred, then the retrieve row, and a final
// stretch that keeps everything at the top.
MainMenuForm::MainMenuForm(AppContext& context) : shell_(Shell::of(context))
{
    buildMenus();

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(buildToolbar());
    layout->addWidget(buildBand());
    layout->addWidget(buildHints());
    auto* middle = new QHBoxLayout;
    middle->addStretch();
    middle->addWidget(buildSteps());
    middle->addSpacing(12);
    middle->addWidget(buildSide());
    middle->addStretch();
    layout->addLayout(middle);
    layout->addWidget(buildRetrieveRow());
    layout->addStretch();
    setCentralWidget(central);

    timer_.setObjectName("Timer1");
    // Every 500 ms, tick reapplies the timer rules to the shared menu state and shows the result.
    // The timer starts only after all the controls it reaches exist.
    timer_.setInterval(500);
    connect(&timer_, &QTimer::timeout, this, &MainMenuForm::tick);
    timer_.start();
}

// Sets the object name and registers the control. Registering a name a second time replaces the
// earlier entry, so showState reaches only the last control registered under that name.
void MainMenuForm::remember(const std::string& name, QObject* control)
{
    control->setObjectName(QString::fromStdString(name));
    controls_[name] = control;
}

// Returns null for an unknown name. qobject_cast of a null pointer is null, so showState skips
// such names.
QObject* MainMenuForm::control(const std::string& name) const
{
    const auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
}

// An empty shortcut leaves the action without one. The action is registered under `name` so the
// menu state can enable or hide it.
QAction* MainMenuForm::addAction(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut)
{
    QAction* action = menu->addAction(caption);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    remember(name, action);
    return action;
}

void MainMenuForm::buildMenus()
{
    QMenuBar* bar = menuBar();
    Shell& shell = shell_;

    QMenu* file = bar->addMenu("&File");
    // The menu's own action is registered, so the whole File menu can be disabled or hidden by
    // name, like its items.
    remember("filemenu", file->menuAction());
    connect(addAction(file, "newitem", "&New Project", QKeySequence("Ctrl+N")), &QAction::triggered, this,
            [&shell] { shell.newProject(); });
    connect(addAction(file, "retrieveitem", "&Open Existing Project", QKeySequence("Ctrl+O")), &QAction::triggered,
            this, [&shell] { shell.openExistingProject(); });
    remember("blank1", file->addSeparator());
    connect(addAction(file, "saveinput", "Save &Project File", QKeySequence("Ctrl+S")), &QAction::triggered, this,
            [&shell] { shell.saveProject(); });
    remember("blank2", file->addSeparator());
    connect(addAction(file, "exititem", "E&xit", QKeySequence("Ctrl+Q")), &QAction::triggered, this,
            [&shell] { shell.exitProgram(); });

    QMenu* run = bar->addMenu("&Analysis");
    remember("runmenu", run->menuAction());
    connect(addAction(run, "runenergy_3", "Run with   A/C ", QKeySequence("Ctrl+A")), &QAction::triggered, this,
            [&shell] { shell.runEnergy(3); });
    connect(addAction(run, "runenergy_4", "Run w/out A/C (&Passive)", QKeySequence("Ctrl+P")), &QAction::triggered,
            this, [&shell] { shell.runEnergy(4); });

    QMenu* view = bar->addMenu("&View Output");
    remember("viewmenu", view->menuAction());
    QMenu* tables = view->addMenu("Tabular Results (Current)");
    remember("view_6", tables->menuAction());
    // Opening the submenu already calls the shell with the Tabular kind, before any item is
    // chosen.
    connect(tables, &QMenu::aboutToShow, this, [&shell] { shell.view(results::OutputViewKind::Tabular); });
    const char* tableCaptions[8] = {"Project Data",         "Zone Data",     "Monthly Summaries", "HVAC Design Data",
                                    "Peak Demand Profiles", "Cost Analysis", "Weather Summary",   "Space Comfort Conditions"};
    // Items are named from Table plus i. The 1-based index i is cast to results::TableView, so
    // each caption's position decides the view it opens.
    for (int i = 1; i <= 8; ++i)
        connect(addAction(tables, indexedName("Table", i).c_str(), tableCaptions[i - 1]), &QAction::triggered, this,
                [&shell, i] { shell.table(static_cast<results::TableView>(i)); });
    addAction(view, "view_7", "Space Comfort Conditions");
    addAction(view, "view_8", "Weather Summary");
    remember("view_9", view->addSeparator());
    QMenu* graphs = view->addMenu("Graphical Results (Current)");
    remember("view_10", graphs->menuAction());
    connect(graphs, &QMenu::aboutToShow, this, [&shell] { shell.view(results::OutputViewKind::Graphical); });
    // In a menu caption, "&&" shows a literal ampersand instead of marking a shortcut letter.
    const char* graphCaptions[7] = {"Peak Heating Load",         "Peak Cooling Load",    "Annual Heating Load",
                                    "Annual Cooling Load",       "Monthly Heating && Cooling", "Monthly Utility Costs",
                                    "Breakdown of Annual Energy"};
    for (int i = 1; i <= 7; ++i)
        connect(addAction(graphs, indexedName("graph", i).c_str(), graphCaptions[i - 1]), &QAction::triggered, this,
                [&shell, i] { shell.graph(static_cast<results::GraphView>(i)); });
    remember("view_11", view->addSeparator());
    connect(addAction(view, "view_12", "Retrieve Previous Output File"), &QAction::triggered, this,
            [&shell] { shell.view(results::OutputViewKind::Retrieve); });

    QMenu* database = bar->addMenu("&Mat'l / Systems Database");
    remember("dtbase", database->menuAction());
    const char* catalogs[3] = {"Wall/Roof/Floor Catalog", "Window && Skylight Catalog", "HVAC System Types"};
    // dbase1 to dbase3. The 1-based index goes to databaseCatalog as it is.
    for (int i = 1; i <= 3; ++i)
        connect(addAction(database, indexedName("dbase", i).c_str(), catalogs[i - 1]), &QAction::triggered, this,
                [&shell, i] { shell.databaseCatalog(i); });

    // Added straight onto the menu bar: a top-level action with no menu below it.
    QAction* code = bar->addAction("&Energy Code Details");
    remember("Code", code);
    connect(code, &QAction::triggered, this, [&shell] { shell.showCodeOptions(); });

    QMenu* help = bar->addMenu("&Help");
    remember("Helpmenu", help->menuAction());
    connect(addAction(help, "contentitem", "Content"), &QAction::triggered, this, [&shell] { shell.showHelpContents(); });
    remember("blank4", help->addSeparator());
    connect(addAction(help, "introductionitem", "Introduction to HALDRIX"), &QAction::triggered, this,
            [&shell] { shell.showHelp(help::introductionFromMenu); });
    connect(addAction(help, "learningitem", "Learning HALDRIX"), &QAction::triggered, this,
            [&shell] { shell.showHelp(help::learningFromMenu); });
    connect(addAction(help, "Licenseitem", "License Agreement"), &QAction::triggered, this,
            [&shell] { shell.showHelp(help::license); });
    connect(addAction(help, "RegisterOCX", "Problem with OCX files"), &QAction::triggered, this,
            [&shell] { shell.showHelp(help::controlFiles); });
    remember("blank5", help->addSeparator());
    connect(addAction(help, "aboutitem", "About HALDRIX"), &QAction::triggered, this,
            [&shell] { shell.showHelp(help::aboutFromMenu); });
    connect(addAction(help, "CheckUpdates", "Check for software updates"), &QAction::triggered, this,
            [&shell] { shell.checkForUpdates(); });
    connect(addAction(help, "RRead", "&Info Center"), &QAction::triggered, this, [&shell] { shell.orientation(); });
    connect(addAction(help, "GoNow", "E&Xit Now"), &QAction::triggered, this, [&shell] { shell.exitProgram(); });
}

QWidget* MainMenuForm::buildToolbar()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    Shell& shell = shell_;
    for (int i = 0; i <= 9; ++i) {
        auto* button = new QToolButton;
        button->setIcon(QIcon(shell.pictures().picture(toolIcons[i].picture)));
        // Buttons 5 and 6, the two energy code buttons, get icons 44 wide. All others are 32 by
        // 32.
        button->setIconSize(QSize(i == 5 || i == 6 ? 44 : 32, 32));
        button->setToolTip(toolIcons[i].tip);
        button->setAccessibleName(toolIcons[i].tip);
        button->setAutoRaise(true);
        remember(indexedName("Image7", i), button);
        layout->addWidget(button);
        // i is captured by value and selects the command when the button is clicked.
        connect(button, &QToolButton::clicked, this, [&shell, i] {
            switch (i) {
            case 0: shell.showQuickPanel(); break;
            case 1: shell.executeRun(); break;
            case 2: shell.showViewOutput(); break;
            case 3: shell.showMaterialsChooser(); break;
            case 4: shell.databaseCatalog(CatalogKind::Hvac); break;
            case 5: shell.energyStandard(2); break;
            case 6: shell.energyStandard(3); break;
            case 7: shell.showHelpContents(); break;
            case 8: shell.exitProgram(); break;
            case 9: shell.orientation(); break;
            }
        });
    }
    // A plain label at the end of the toolbar row, registered as Text2 so the state can show or
    // hide it.
    auto* quick = new QLabel("<- Quik Piks");
    quick->setToolTip("Tool bar picks action with less  dialog.");
    remember("Text2", quick);
    layout->addWidget(quick);
    layout->addStretch();
    return row;
}

QWidget* MainMenuForm::buildBand()
{
    auto* band = new QGroupBox;
    band->setObjectName("Frame4");
    auto* layout = new QHBoxLayout(band);
    auto* title = new QLabel("HALDRIX");
    title->setFont(boldFont(30));
    remember("Label3", title);
    auto* version = new QLabel("10");
    version->setFont(boldFont(22));
    remember("Label7", version);
    auto* release = new QLabel(" Rel 10.8");
    remember("Version", release);
    layout->addWidget(title);
    layout->addWidget(version, 0, Qt::AlignTop);
    layout->addWidget(release, 0, Qt::AlignBottom);
    layout->addSpacing(16);
    // Single blanks: a run of them would push the next code to the far end of a wrapped line.
    auto* note = wrapped("Default ASHRAE Energy Standards: 90.1-2010, 90.1-2016 or 189.1-2017 (Green Bldgs)", "");
    remember("Label1", note);
    layout->addWidget(note, 1);
    // units_ is kept so that showState can write the units caption into it.
    units_ = new QLabel("Project Units = SI");
    units_->setFont(boldFont(14));
    remember("Label13", units_);
    layout->addWidget(units_);
    return band;
}

QWidget* MainMenuForm::buildHints()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    ShippedPictures& pictures = shell_.pictures();
    auto picture = [&](const char* name, const char* file) {
        auto* label = new QLabel;
        label->setPixmap(pictures.picture(file));
        remember(name, label);
        return label;
    };
    layout->addStretch();
    layout->addWidget(picture("Image8_0", "badge-901.png"));
    layout->addWidget(picture("Image8_1", "badge-189.png"));
    layout->addWidget(picture("Image10", "hint-pointer-right.png"));
    layout->addWidget(picture("Image9", "hint-done.png"));
    hint_ = new QLabel("Select the energy code or retrieve old project.");
    hint_->setFont(boldFont(15));
    remember("Label8", hint_);
    layout->addWidget(hint_);
    layout->addWidget(picture("Image11", "hint-pointer-left.png"));
    layout->addStretch();
    // The hint blinks and its pictures change with the energy code: the row keeps the height of
    // its tallest part, so that the steps below never move under the mouse.
    int height = 0;
    // Only direct children count, which are the pictures and the hint label; stretches are not
    // widgets. For example, pictures 40 high beside a 20 high hint give a minimum height of 40.
    for (QWidget* part : row->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        height = std::max(height, part->sizeHint().height());
    row->setMinimumHeight(height);
    return row;
}

QWidget* MainMenuForm::buildSteps()
{
    // The leading blanks pad the group box title across the frame.
    auto* frame = new QGroupBox("                               Main Menu ");
    remember("Frame1", frame);
    auto* grid = new QGridLayout(frame);
    grid->setVerticalSpacing(6);
    Shell& shell = shell_;
    for (int i = 0; i < 7; ++i) {
        const Step& step = steps[i];
        auto* label = new ClickableLabel(step.caption);
        label->setToolTip(step.tip);
        label->setFont(boldFont(15));
        remember(step.label, label);
        grid->addWidget(label, i, 1);
        // A step whose icon is nullptr, step 2, has only its caption label.
        ClickableLabel* icon = nullptr;
        if (step.icon) {
            icon = new ClickableLabel;
            icon->setPixmap(shell.pictures().picture(step.picture));
            // Step index 3's icon gets a longer tooltip than its caption.
            icon->setToolTip(i == 3 ? "Enter or display financial data (fuel, electric costs, etc.)" : step.tip);
            // The step-3 icon blinks until project information has been visited: hidden, it keeps
            // its place, so that its row and the steps below stay where they are.
            QSizePolicy policy = icon->sizePolicy();
            // Keeping its size while hidden is set on every step icon, not only the one that
            // blinks.
            policy.setRetainSizeWhenHidden(true);
            icon->setSizePolicy(policy);
            remember(step.icon, icon);
            grid->addWidget(icon, i, 0);
        }
        // The caption and the icon share one command, except for the last step's icon below.
        std::function<void()> command;
        switch (i) {
        case 0: command = [&shell] { shell.codeStatus(); }; break;
        case 1: command = [&shell] { shell.weatherData(); }; break;
        case 2: command = [&shell] { shell.projectInformation(); }; break;
        case 3: command = [&shell] { shell.economicsData(); }; break;
        case 4: command = [&shell] { shell.buildingSketch(); }; break;
        case 5: command = [&shell] { shell.zoneDescription(); }; break;
        case 6: command = [&shell] { shell.executeRun(); }; break;
        }
        connect(label, &ClickableLabel::clicked, this, command);
        if (icon) {
            // The last step's icon calls runWithoutChecks, while its caption goes through
            // executeRun.
            if (i == 6)
                connect(icon, &ClickableLabel::clicked, this, [&shell] { shell.runWithoutChecks(); });
            else
                connect(icon, &ClickableLabel::clicked, this, command);
        }
    }
    return frame;
}

QWidget* MainMenuForm::buildSide()
{
    auto* side = new QWidget;
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    // The building animation: 21 frames on one spot, one shown at a time.
    auto* frames = new QWidget;
    auto* stack = new QGridLayout(frames);
    stack->setContentsMargins(0, 0, 0, 0);
    const QPixmap strip = shell_.pictures().picture("Building-Animation.png");
    // Each frame is the strip's width divided by animationFrameCount. For example, a 2520 wide
    // strip with 21 frames gives frames 120 wide. A missing strip gives empty labels of 120 by 90.
    const int width = strip.isNull() ? 120 : strip.width() / animationFrameCount;
    for (int i = 1; i <= animationFrameCount; ++i) {
        auto* frame = new QLabel;
        if (!strip.isNull())
            frame->setPixmap(strip.copy((i - 1) * width, 0, width, strip.height()));
        frame->setFixedSize(width, strip.isNull() ? 90 : strip.height());
        frame->setToolTip("Select weather data file.");
        remember(indexedName("Image2", i), frame);
        // All frames sit in the same cell and overlap. Which one is seen depends on the visibility
        // the state sets by name.
        stack->addWidget(frame, 0, 0);
    }
    frames->setFixedSize(width, strip.isNull() ? 90 : strip.height());
    layout->addWidget(frames, 0, Qt::AlignHCenter);

    auto* decoration = new QHBoxLayout;
    const char* pictures[4] = {"sketch-3d.png", "step-sketch.png", "step-zones.png", "startup-sun.png"};
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel;
        QPixmap picture = shell_.pictures().picture(pictures[i]);
        // The first picture keeps its own size. The other three are scaled to 32 pixels high.
        label->setPixmap(i == 0 ? picture : picture.scaledToHeight(32, Qt::SmoothTransformation));
        // Registered as Image13 to Image16.
        remember("Image" + std::to_string(13 + i), label);
        decoration->addWidget(label);
    }
    layout->addLayout(decoration);
    auto* caption = new QLabel("3D Image when in the Sketch Routine");
    remember("Label10", caption);
    layout->addWidget(caption, 0, Qt::AlignHCenter);
    layout->addStretch();
    return side;
}

// A framed, empty clickable box that opens the orientation, with a wrapping caption beside it.
QWidget* MainMenuForm::buildFirstTimeBox()
{
    Shell& shell = shell_;
    auto* firstTime = new QGroupBox("For first time users?");
    remember("Frame2", firstTime);
    auto* firstLayout = new QHBoxLayout(firstTime);
    auto* box = new ClickableLabel;
    box->setFrameShape(QFrame::Box);
    box->setFixedSize(28, 22);
    box->setToolTip("General orientation to Haldrix.");
    remember("Text3", box);
    connect(box, &ClickableLabel::clicked, this, [&shell] { shell.orientation(); });
    auto* boxCaption = new QLabel("<< Click this box for instructions if first time user:");
    boxCaption->setWordWrap(true);
    remember("Label11", boxCaption);
    firstLayout->addWidget(box);
    firstLayout->addWidget(boxCaption, 1);
    return firstTime;
}

QWidget* MainMenuForm::buildRetrieveRow()
{
    auto* row = new QWidget;
    auto* grid = new QGridLayout(row);
    Shell& shell = shell_;

    auto* sample = new ClickableLabel;
    sample->setPixmap(shell.pictures().picture("sample-project.png"));
    sample->setToolTip("Lets you load any input file in the SAMPLE subdirectory.");
    remember("Picture1", sample);
    connect(sample, &ClickableLabel::clicked, this, [&shell] { shell.sampleProject(); });
    auto* sampleCaption = wrapped("Retrieve a sample Haldrix project, SampleProject.inp", "");
    remember("Label16", sampleCaption);

    auto* previous = new ClickableLabel;
    previous->setPixmap(shell.pictures().picture("previous-output.png"));
    previous->setToolTip("Retrieves results from any previous run.");
    remember("Picture2_0", previous);
    connect(previous, &ClickableLabel::clicked, this, [&shell] { shell.view(results::OutputViewKind::Retrieve); });
    auto* previousCaption = wrapped("Retrieve output results from any previous project, anyfile.ot1", "");
    remember("Label17", previousCaption);

    grid->addWidget(sample, 0, 0);
    grid->addWidget(sampleCaption, 0, 1);
    grid->addWidget(previous, 0, 2);
    grid->addWidget(previousCaption, 0, 3);
    auto* hints = new QVBoxLayout;
    auto* hint4 = wrapped("* Normal procedure=> Click the icons or the numbered sequence shown above.", "");
    remember("Label4", hint4);
    auto* hint5 = wrapped("* Use the View Output pop-down menu to retrieve results of previous project.", "");
    remember("Label5", hint5);
    auto* hint6 = wrapped("* Click the Sample Project button to load a sample project for execution.", "");
    remember("Label6", hint6);
    auto* hint12 = wrapped("* Be sure to click the \"Help\" pop-down menus to learn more about the Energy Codes, "
                           "their impacts and limitations, climate zones, and numerous other hints and "
                           "suggestions on successful uses of Haldrix.",
                           "");
    remember("Label12", hint12);
    for (QLabel* hint : {hint4, hint5, hint6, hint12})
        hints->addWidget(hint);
    // The four hints fill columns 0 to 2 of row 1, and the first-time box takes column 3. Columns
    // 1 and 3, which hold the captions, take any extra width.
    grid->addLayout(hints, 1, 0, 1, 3);
    grid->addWidget(buildFirstTimeBox(), 1, 3, Qt::AlignTop);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    // Created disabled and hidden. Only the menu state, by the name Report, can bring it into
    // view.
    auto* report = new QPushButton("Report Error");
    remember("Report", report);
    report->setEnabled(false);
    report->hide();
    grid->addWidget(report, 2, 0);
    return row;
}

void MainMenuForm::showState(MainMenuState& state)
{
    // Catalog availability is written into the state first, so its flags are part of what is
    // applied below.
    applyCatalogAvailability(state, shell_.model());
    for (const auto& [name, wanted] : state.controls) {
        QObject* object = control(name);
        // Menu items and menus are reached as QAction and other controls as QWidget. A name whose
        // object is neither, or that is unknown, is skipped.
        if (auto* action = qobject_cast<QAction*>(object)) {
            action->setEnabled(wanted.enabled);
            action->setVisible(wanted.visible);
        } else if (auto* widget = qobject_cast<QWidget*>(object)) {
            widget->setEnabled(wanted.enabled);
            widget->setVisible(wanted.visible);
        }
    }
    setWindowTitle(fromLatin1(state.caption));
    units_->setText(fromLatin1(state.unitsCaption));
    // An empty weather caption keeps the current step text and tooltip. A non-empty one also sets
    // the same tooltip on every animation frame, Image2 with 1 to animationFrameCount.
    if (!state.weatherStepCaption.empty()) {
        auto* weather = qobject_cast<QLabel*>(control("weatherdata"));
        weather->setText(fromLatin1(state.weatherStepCaption));
        weather->setToolTip(fromLatin1(state.weatherStepTip));
        for (int i = 1; i <= animationFrameCount; ++i)
            qobject_cast<QWidget*>(control(indexedName("Image2", i)))->setToolTip(fromLatin1(state.weatherStepTip));
    }
    hint_->setText(fromLatin1(state.codeHint));
    QPalette palette = hint_->palette();
    // codeHintColour is read as an RGB value for the hint's text colour.
    palette.setColor(QPalette::WindowText, QColor::fromRgb(state.codeHintColour));
    hint_->setPalette(palette);
}

void MainMenuForm::activate()
{
    shell_.refreshMainMenu();
}

void MainMenuForm::setMenuVisible(bool visible)
{
    setVisible(visible);
}

void MainMenuForm::setToolbarIconEnabled(int image7Index, bool enabled)
{
    // Each setter changes the shared state held by the shell and then reapplies all of it, so a
    // later tick or showing keeps the change.
    shell_.menuState().enable(indexedName("Image7", image7Index), enabled);
    showState(shell_.menuState());
}

void MainMenuForm::showEnergyCode(const EnergyCodeDisplay& display)
{
    MainMenuState& state = shell_.menuState();
    // Badge 1 shows only for shownPicture 1 and badge 0 only for 0. Any other value hides both.
    state.show("Image8_1", display.shownPicture == 1);
    state.show("Image8_0", display.shownPicture == 0);
    state.codeHint = display.labelCaption;
    state.codeHintColour = display.labelColour;
    showState(state);
}

void MainMenuForm::setCodeMenuEnabled(bool enabled)
{
    shell_.menuState().enable("Code", enabled);
    showState(shell_.menuState());
}

void MainMenuForm::setUnitsCaption(const std::string& caption)
{
    shell_.menuState().unitsCaption = caption;
    showState(shell_.menuState());
}

void MainMenuForm::tick()
{
    // The timer's rules run on the shared state before it is shown, so blinking and timed changes
    // show every half second.
    applyMainMenuTimer(shell_.menuState(), shell_.model());
    showState(shell_.menuState());
}

void MainMenuForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Placed only on the first showing. Later showings keep wherever the window was moved.
    if (!placed_) {
        // Centred on its screen, 900 twips below the exact centre.
        centreOnScreen(*this, 900);
        placed_ = true;
    }
    // Each showing refreshes the menu through the shell.
    activate();
}

void MainMenuForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Coming back to this window from another also refreshes the menu, so changes made elsewhere
    // show at once.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activate();
}

void MainMenuForm::closeEvent(QCloseEvent* event)
{
    // The program is left through the exit dialog, which asks about saving first.
    event->ignore();
    // The close stays refused even after the shell has ended, and exitProgram is then not called
    // again.
    if (!shell_.ended())
        shell_.exitProgram();
}

}  // namespace haldrix
