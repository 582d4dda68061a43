/*
 * Runs the energy simulation from a form of period, skipped-month, weather and temperature
 * entries. load fills the entries from the project's defaults, and every showing goes through
 * activate, which hides the main menu and refreshes the design temperatures. Execute Run takes a
 * snapshot of the entries and calls simulate with the form locked. It then joins the reports of a
 * completed run and offers Review Results. The flags running_, completed_ and loaded_ track the
 * form's state. When no run is going, Cancel and the close box both go through unload and bring
 * the main menu back.
 */
#include "shell/run_form.h"

#include "common/form_geometry.h"
#include "common/clickable_label.h"
#include "common/owned_window.h"
#include "common/latin1.h"
#include "common/project_binding.h"
#include "model/project/project_model.h"
#include "model/text/day_of_year.h"
#include "model/text/error_messages.h"
#include "model/text/text_layer.h"
#include "platform/messages.h"
#include "platform/shell_services.h"
#include "shell/help_texts.h"
#include "shell/main_menu_form.h"
#include "shell/results_link.h"
#include "shell/run_rules.h"
#include "shell/shell.h"
#include "shell/simulation.h"
#include "weather/select_weather_form.h"
#include "zones/zone_step.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace haldrix {

namespace {

// Execute Run starts the run whichever mouse button is released on it.
class AnyButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    // A right-button press counts as a press too, so the started status appears before the
    // release. The base handler still runs for every button.
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::RightButton && isEnabled())
            emit pressed();
        QPushButton::mousePressEvent(event);
    }
    // A right-button release inside the button's rectangle emits clicked and starts the run; a
    // release outside it does not.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::RightButton && isEnabled() && rect().contains(event->position().toPoint()))
            emit clicked();
        QPushButton::mouseReleaseEvent(event);
    }
};

// A skipped month's label is light yellow.
const QColor skippedColour(255, 255, 128);

// Named fixed-width line edit; the object name lets the control be found by name.
QLineEdit* box(const char* name, int width)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setFixedWidth(width);
    return edit;
}

QLabel* label(const char* text, const char* name)
{
    auto* l = new QLabel(text);
    l->setObjectName(name);
    return l;
}

}  // namespace

RunForm::RunForm(AppContext& context) : shell_(Shell::of(context))
{
    Shell& shell = shell_;

    auto* layout = new QVBoxLayout(this);
    auto* menu = new QMenuBar;
    QMenu* help = menu->addMenu("Help");
    help->menuAction()->setObjectName("hlp");
    QAction* tutorial = help->addAction("Tutorial");
    tutorial->setObjectName("help");
    connect(tutorial, &QAction::triggered, this, [&shell] { shell.showHelp(help::runSimulation); });
    layout->setMenuBar(menu);

    // Period and year.
    const int dayWidth = fontMetrics().horizontalAdvance("00-Mmm-") + 16;
    // The day boxes fit "00-Mmm-" plus 16 pixels, and the year box fits "00000" plus 16.
    period_[0] = box("Text1_0", dayWidth);
    period_[1] = box("Text1_1", dayWidth);
    period_[2] = box("Text1_2", fontMetrics().horizontalAdvance("00000") + 16);
    auto* periodRow = new QHBoxLayout;
    periodRow->addWidget(label("Analysis Period: (day-month)", "Label6"));
    periodRow->addWidget(period_[0]);
    periodRow->addWidget(label("to:", "limtext_2"));
    periodRow->addWidget(period_[1]);
    periodRow->addSpacing(12);
    QLabel* yearCaption = label("Year:", "yearLabel");
    yearCaption->setBuddy(period_[2]);
    period_[0]->setAccessibleName("First day of the analysis period");
    period_[1]->setAccessibleName("Last day of the analysis period");
    periodRow->addWidget(yearCaption);
    periodRow->addWidget(period_[2]);
    periodRow->addStretch();
    layout->addLayout(periodRow);
    // Rewritten by showLength whenever any of the three period boxes changes.
    length_ = label("Simulation Length will be all days of the year. ", "Label4");
    layout->addWidget(length_);
    for (int i = 0; i < 3; ++i) {
        // Enter in any period box moves the focus to Execute Run; it does not start the run.
        connect(period_[i], &QLineEdit::returnPressed, this, [this] { execute_->setFocus(); });
        connect(period_[i], &QLineEdit::textChanged, this, &RunForm::showLength);
    }

    // Months to skip.
    layout->addWidget(label("The months you want to skip :", "Label1"));
    auto* monthGrid = new QGridLayout;
    // Months fill two rows of six: index i goes to row i/6, column i%6, so index 7 sits at row 1,
    // column 1.
    for (int i = 0; i < 12; ++i) {
        months_[static_cast<std::size_t>(i)] = new ClickableLabel(monthNames[i]);
        ClickableLabel* month = months_[static_cast<std::size_t>(i)];
        month->setObjectName(QString("mon_%1").arg(i));
        // Background filling is what lets paintMonth's Window colour show.
        month->setAutoFillBackground(true);
        month->setFrameShape(QFrame::Panel);
        month->setAlignment(Qt::AlignCenter);
        month->setMinimumWidth(fontMetrics().horizontalAdvance("September") + 16);
        // The index is captured by value, so each label toggles its own month.
        connect(month, &ClickableLabel::clicked, this, [this, i] { toggleMonth(i); });
        monthGrid->addWidget(month, i / 6, i % 6);
    }
    layout->addLayout(monthGrid);

    // Weather and output choices.
    weather_[0] = new QRadioButton("Simulated Weather (Default Option):");
    weather_[0]->setObjectName("weather_0");
    weather_[1] = new QRadioButton("Recorded Weather:");
    weather_[1]->setObjectName("weather_1");
    sequence_ = new QCheckBox("Repeat previously run weather sequence.");
    sequence_->setObjectName("weatherseq");
    hourly_ = new QCheckBox("Produce Hourly Output File");
    hourly_->setObjectName("hourlyoutput");
    // A click on either radio button goes through weatherPressed, which does nothing unless the
    // binding refers to the open project.
    for (int i = 0; i < 2; ++i)
        connect(weather_[i], &QRadioButton::clicked, this, [this, i] { weatherPressed(i); });
    auto* choices = new QGridLayout;
    choices->addWidget(weather_[0], 0, 0);
    choices->addWidget(sequence_, 0, 1);
    choices->addWidget(weather_[1], 1, 0);
    choices->addWidget(hourly_, 1, 1);
    layout->addLayout(choices);

    // Design temperatures (summer dry and wet bulb, winter dry bulb) and comfort limits, in the
    // project's degrees.
    auto* temps = new QGridLayout;
    temps->addWidget(label("Design Temps:", "temp_5"), 1, 0);
    temps->addWidget(label("Summer", "temp_0"), 0, 1, 1, 2, Qt::AlignHCenter);
    temps->addWidget(label("Winter", "temp_1"), 0, 3, Qt::AlignHCenter);
    const int tempWidth = fontMetrics().horizontalAdvance("-000.0") + 16;
    const char* const tempNames[4] = {"", "Summer Dry-Bulb", "Summer Wet-Bulb", "Winter Dry-Bulb"};
    // Only indexes 1 to 3 of designTemps_ are used, matching tempNames and grid columns 1 to 3.
    // Row 0 holds the season headings, row 1 the boxes and row 2 the bulb captions.
    for (int i = 1; i <= 3; ++i) {
        designTemps_[i] = box(QString("destemp_%1").arg(i).toLatin1().constData(), tempWidth);
        designTemps_[i]->setAccessibleName(QString::fromLatin1(tempNames[i]));
        temps->addWidget(designTemps_[i], 1, i);
    }
    temps->addWidget(label("Dry-Bulb", "temp_2"), 2, 1, Qt::AlignHCenter);
    temps->addWidget(label("Wet-Bulb", "temp_3"), 2, 2, Qt::AlignHCenter);
    temps->addWidget(label("Dry-Bulb", "temp_4"), 2, 3, Qt::AlignHCenter);
    // The three unit labels get °C or °F in load.
    tempUnits_[0] = label("", "tempUnit");
    temps->addWidget(tempUnits_[0], 1, 4);

    auto* comfort = new QGroupBox("Comfort Zone Temperature Limits: ");
    comfort->setObjectName("Frame1");
    auto* comfortLayout = new QGridLayout(comfort);
    lower_ = box("Tlower", tempWidth);
    upper_ = box("Tupper", tempWidth);
    QLabel* lowerCaption = label("Lower Limit", "Label3");
    QLabel* upperCaption = label("Upper Limit", "Label2");
    lowerCaption->setBuddy(lower_);
    upperCaption->setBuddy(upper_);
    tempUnits_[1] = label("", "lowerUnit");
    tempUnits_[2] = label("", "upperUnit");
    comfortLayout->addWidget(lowerCaption, 0, 0);
    comfortLayout->addWidget(lower_, 0, 1);
    comfortLayout->addWidget(tempUnits_[1], 0, 2);
    comfortLayout->addWidget(upperCaption, 1, 0);
    comfortLayout->addWidget(upper_, 1, 1);
    comfortLayout->addWidget(tempUnits_[2], 1, 2);
    auto* tempsRow = new QHBoxLayout;
    tempsRow->addLayout(temps);
    tempsRow->addStretch();
    tempsRow->addWidget(comfort);
    layout->addLayout(tempsRow);

    // Buttons and progress.
    execute_ = new AnyButton("Execute Run");
    execute_->setObjectName("Command1");
    cancel_ = new QPushButton("Cancel");
    cancel_->setObjectName("Command2");
    review_ = new QPushButton("Review Results");
    review_->setObjectName("Command3");
    // pressed arrives before clicked, so the started status is shown at the press, ahead of
    // executeRun.
    connect(execute_, &QPushButton::pressed, this,
            [this] { status_->setText(fromLatin1("Simulation Started at " + timeOfDayText() + " Please Stand By")); });
    connect(execute_, &QPushButton::clicked, this, &RunForm::executeRun);
    connect(cancel_, &QPushButton::clicked, this, &RunForm::cancel);
    connect(review_, &QPushButton::clicked, this, &RunForm::reviewResults);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(execute_);
    buttons->addWidget(cancel_);
    buttons->addWidget(review_);
    buttons->addStretch();
    layout->addLayout(buttons);

    status_ = label("Run Progress", "runstatus");
    status_->setMinimumHeight(2 * fontMetrics().lineSpacing() + 4);
    status_->setWordWrap(true);
    progress_ = new QProgressBar;
    progress_->setObjectName("ProgressBar1");
    progress_->setRange(0, 100);
    progress_->setTextVisible(false);
    layout->addWidget(status_);
    layout->addWidget(progress_);

    timer_.setParent(this);  // found by its name, as every control of the form
    timer_.setObjectName("Timer1");
    // One tick a second refreshes the idle clock.
    timer_.setInterval(1000);
    // The clock of the idle status; while the engine runs the status says so.
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (!running_)
            status_->setText(fromLatin1(idleStatus(timeOfDayText())));
    });
    // The form is enabled again when the recorded-weather dialog unloads.
    connect(&shell_.forms().form<SelectWeatherForm>(), &SelectWeatherForm::unloaded, this,
            [this] { setEnabled(true); });
    // When the binding calls back, unload hides the form and stops its timer.
    binding_ = new ProjectBinding(context.document(), *this, [this] { unload(); });
    load();
}

void RunForm::load()
{
    Shell& shell = shell_;
    // Execute and Cancel on, Review off: a freshly loaded form has no completed run to review.
    execute_->setEnabled(true);
    review_->setEnabled(false);
    cancel_->setEnabled(true);
    timer_.start();
    progress_->hide();
    status_->setText(fromLatin1(idleStatus(timeOfDayText())));
    shell.change(ProjectGroup::Session, [](ProjectModel& m) { m.session.weatherYearChecked = 0; });
    const RunFormDefaults defaults = runFormDefaults(shell.model());
    period_[0]->setText(fromLatin1(defaults.firstDay));
    period_[1]->setText(fromLatin1(defaults.lastDay));
    period_[2]->setText(fromLatin1(defaults.year));
    // The defaults choose the radio button; the design temperature boxes below are enabled only
    // for simulated weather.
    weather_[defaults.recordedWeather ? 1 : 0]->setChecked(true);
    const QString degrees = shell.model().identity.unitSystem == UnitSystem::SI ? QString::fromUtf8("\u00b0C")
                                                                                : QString::fromUtf8("\u00b0F");
    for (QLabel* unit : tempUnits_)
        unit->setText(degrees);
    for (int i = 1; i <= 3; ++i)
        designTemps_[i]->setEnabled(!defaults.recordedWeather);
    sequence_->setChecked(false);
    hourly_->setChecked(false);
    lower_->setText(fromLatin1(defaults.lowerLimit));
    upper_->setText(fromLatin1(defaults.upperLimit));
    // Every month starts unskipped and is repainted to match.
    skip_.fill(false);
    for (int i = 0; i < 12; ++i)
        paintMonth(i);
    // The flags are reset after the entries: no run in progress and none completed.
    running_ = false;
    completed_ = false;
    loaded_ = true;
}

void RunForm::unload()
{
    // Stopping the timer keeps the hidden form from rewriting its status each second.
    timer_.stop();
    hide();
    loaded_ = false;
}

void RunForm::paintMonth(int index)
{
    ClickableLabel* month = months_[static_cast<std::size_t>(index)];
    QPalette palette = month->palette();
    // A skipped month is light yellow, and any other month takes the application palette's window
    // colour, so toggling a month twice restores its usual look.
    palette.setColor(QPalette::Window, skip_[static_cast<std::size_t>(index)]
                                           ? skippedColour
                                           : QApplication::palette().color(QPalette::Window));
    month->setPalette(palette);
    // The skipped state is also kept as a dynamic property, readable by its name.
    month->setProperty("skipped", skip_[static_cast<std::size_t>(index)]);
}

void RunForm::enableEntries(bool enabled)
{
    for (QWidget* entry : std::initializer_list<QWidget*>{period_[0], period_[1], period_[2], weather_[0], weather_[1],
                                                          sequence_, hourly_, lower_, upper_})
        entry->setEnabled(enabled);
    for (ClickableLabel* month : months_)
        month->setEnabled(enabled);
    // The design temperature boxes need both enabled entries and simulated weather, so recorded
    // weather keeps them off after a run too.
    for (int i = 1; i <= 3; ++i)
        designTemps_[i]->setEnabled(enabled && !weather_[1]->isChecked());
}

void RunForm::toggleMonth(int index)
{
    skip_[static_cast<std::size_t>(index)] = !skip_[static_cast<std::size_t>(index)];
    paintMonth(index);
}

void RunForm::weatherPressed(int index)
{
    // Nothing happens unless the binding refers to the open project.
    if (!binding_->forOpenProject())
        return;
    if (index == 0) {
        // Simulated weather clears the recorded choice in the session and enables the design
        // temperatures at once.
        shell_.change(ProjectGroup::Session, [](ProjectModel& m) { m.session.recordedWeatherPicked = 0; });
        for (int i = 1; i <= 3; ++i)
            designTemps_[i]->setEnabled(true);
    } else {
        // Checked again explicitly, so recorded weather stays chosen while its dialog is open.
        weather_[1]->setChecked(true);
        for (int i = 1; i <= 3; ++i)
            designTemps_[i]->setEnabled(false);
        // The recorded-weather dialog keeps the run form disabled until it goes, and checks a
        // custom file's year against the year this dialog holds.
        SelectWeatherForm& recorded = shell_.forms().form<SelectWeatherForm>();
        holdOpener(recorded, *this);
        recorded.open(toLatin1(period_[2]->text()));
    }
}

void RunForm::showLength()
{
    // Recomputed from all three boxes' current text on every change, so a partly typed entry such
    // as "3-Ja" reaches simulationLengthText as typed.
    length_->setText(fromLatin1(
        simulationLengthText(toLatin1(period_[0]->text()), toLatin1(period_[1]->text()), toLatin1(period_[2]->text()))));
}

void RunForm::keepYear()
{
    if (!binding_->forOpenProject())
        return;
    const std::string year = toLatin1(period_[2]->text());
    // The year is written back only when it differs from the project's evaluation year and
    // projectTakesYear accepts it. For example, "1999" against a stored "2001" is written if
    // accepted, while "2001" is never written again.
    if (year == shell_.model().identity.projectInfo[ProjectInfoField::EvaluationYear] ||
        !projectTakesYear(year, shell_.model()))
        return;
    shell_.change(ProjectGroup::Identity,
                  [&](ProjectModel& m) { m.identity.projectInfo[ProjectInfoField::EvaluationYear] = year; });
}

void RunForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Every showing goes through activate, so the caption and the design temperatures are
    // refreshed each time the form appears.
    activate();
}

void RunForm::activate()
{
    Shell& shell = shell_;
    shell.mainMenu().hide();
    centreOnScreen(*this);
    setWindowTitle(fromLatin1(runFormCaption(shell.model())));
    // Fetched inside a change on the Weather group, which gives runFormDesignTemps a model it can
    // write to.
    const std::array<std::string, 3> temps =
        shell.change(ProjectGroup::Weather, [](ProjectModel& m) { return runFormDesignTemps(m); });
    // Box i takes element i-1, so boxes 1 to 3 hold summer dry bulb, summer wet bulb and winter
    // dry bulb.
    for (int i = 1; i <= 3; ++i)
        designTemps_[i]->setText(fromLatin1(temps[static_cast<std::size_t>(i - 1)]));
}

RunEntries RunForm::entries() const
{
    // A snapshot of every entry as Latin-1 text, taken once before simulate runs.
    RunEntries e;
    e.firstDay = toLatin1(period_[0]->text());
    e.lastDay = toLatin1(period_[1]->text());
    e.year = toLatin1(period_[2]->text());
    e.skipMonth = skip_;
    e.recordedWeather = weather_[1]->isChecked();
    e.repeatWeatherSequence = sequence_->isChecked();
    e.hourlyOutput = hourly_->isChecked();
    for (int i = 1; i <= 3; ++i)
        e.designTemps[static_cast<std::size_t>(i - 1)] = toLatin1(designTemps_[i]->text());
    e.lowerLimit = toLatin1(lower_->text());
    e.upperLimit = toLatin1(upper_->text());
    return e;
}

void RunForm::executeRun()
{
    // A second start while a run is going, or a call with Execute disabled or no open project,
    // returns here.
    if (running_ || !execute_->isEnabled() || !binding_->forOpenProject())
        return;
    Shell& shell = shell_;
    // Pending zone resketches are taken and the zone description step is marked done before the
    // run, all in one whole-project change.
    shell.change(wholeProject, [](ProjectModel& m) {
        zones::takePendingResketch(m);
        m.session.typeDefaultsApplied = true;
        m.session.workflowSteps[WorkflowStep::ZoneDescription] = true;
        m.session.resketched = false;
    });
    status_->setText(fromLatin1(startedStatus(timeOfDayText())));
    execute_->setEnabled(false);
    review_->setEnabled(false);
    // Cancel stays: it stops the engine.
    cancel_->setEnabled(true);
    // The wait cursor and the disabled entries stay until simulate returns.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    running_ = true;
    enableEntries(false);
    progress_->setValue(0);
    progress_->show();

    const RunServices services{shell.document(), shell.results(), shell.engine(), shell.messages(), shell.shell()};
    // Each progress tick adds 2 modulo 101, so the bar goes 0, 2, …, 100, then 1, 3, …, and keeps
    // cycling instead of finishing.
    const RunReport report =
        simulate(services, entries(), [this] { progress_->setValue((progress_->value() + 2) % 101); });
    running_ = false;
    enableEntries(true);
    progress_->hide();
    QApplication::restoreOverrideCursor();
    // A year reported by the run replaces the year box's text.
    if (!report.yearText.empty())
        period_[2]->setText(fromLatin1(report.yearText));
    if (!report.status.empty()) {
        // The timer is stopped so the idle clock cannot overwrite the run's status. Each CR in
        // that status becomes a line break.
        timer_.stop();
        status_->setText(fromLatin1(report.status).replace('\r', '\n'));
    }
    // A complete run's reports are joined to its results as it ends, so that whatever reads the
    // results in temp from now on (a view, a save, the way out) finds them whole.
    completed_ = report.end == RunEnd::Completed && joinResults();
    // After a complete, joined run, Review Results is offered and Cancel is disabled. Otherwise
    // Cancel stays on and Review stays off.
    review_->setEnabled(completed_);
    cancel_->setEnabled(!completed_);
    // takeLeaveAfterRun reports whether Exit was chosen while the engine ran.
    if (shell.takeLeaveAfterRun()) {
        // Exit was chosen during the run: the run form goes, and Exit goes on.
        if (completed_)
            closeAfterCompletedRun();
        else
            cancel();
        shell.exitProgram();
        return;
    }
    // A zone error or a stopped run takes the form back to the main menu. Any other ending leaves
    // the form open with its status.
    if (report.zoneError || report.end == RunEnd::Stopped) {
        unload();
        shell.showMainMenu();
    }
}

void RunForm::cancel()
{
    if (running_) {
        // The engine is stopped at the user's word; the run then ends as stopped (executeRun).
        if (shell_.messages().box("Stop the simulation?", "Simulation running", MessageButtons::YesNo,
                                  MessageIcon::Exclamation) == MessageAnswer::Yes)
            shell_.engine().stop();
        // Whatever the answer, the form stays open here.
        return;
    }
    // The typed year is kept before the form goes, if the project accepts it.
    keepYear();
    unload();
    shell_.showMainMenu();
}

void RunForm::reviewResults()
{
    if (!binding_->forOpenProject())
        return;
    Shell& shell = shell_;
    shell.mainMenu().hide();
    // View Output is enabled before the form unloads and a view opens.
    shell.menuState().enable("viewmenu");
    // A passive comfort run opens the space comfort table first; any other run type opens the
    // energy breakdown.
    unload();
    // A view that cannot open says why and brings the main menu back itself.
    if (shell.model().session.lastRunType == RunType::PassiveComfort)
        shell.results().showSpaceComfortTable();
    else
        shell.results().showEnergyBreakdown();
}

bool RunForm::joinResults()
{
    Shell& shell = shell_;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // A FileError from the join is shown as a message. The wait cursor is restored on both
        // paths, before any message appears.
        joinRunReports(shell.document(), shell.results());
    } catch (const FileError& e) {
        QApplication::restoreOverrideCursor();
        ShowErrorMessage(e);
        return false;
    }
    QApplication::restoreOverrideCursor();
    return true;
}

void RunForm::closeEvent(QCloseEvent* event)
{
    // While the engine works closing the form is Cancel, which asks whether to stop it.
    // Afterwards it is Cancel, or after a complete run Review Results without its view.
    event->ignore();
    // A form that is running, or that has no completed run, goes through cancel, which during a
    // run only asks whether to stop.
    if (running_ || !completed_) {
        cancel();
        return;
    }
    closeAfterCompletedRun();
    shell_.showMainMenu();
}

void RunForm::closeAfterCompletedRun()
{
    // Does what Review Results does, without opening a view: the year is kept, View Output is
    // enabled and the form is hidden.
    keepYear();
    shell_.menuState().enable("viewmenu");
    unload();
}

}  // namespace haldrix
