/*
 * Shows a report section in a read-only fixed-width text box, with section buttons, paging
 * buttons, and buttons for print, hourly files, save, charts and main menu around it. Each click
 * is handed to TabularViewer, which holds the text, the caption and which buttons are enabled;
 * refresh then copies that state onto the widgets. The foot names the output set through
 * ShownResults and is read again each time the window is shown or activated. Leaving, whether by
 * closing the window or by Main Menu, first offers to save unsaved results, but only when the page
 * shows the results in temp.
 */
#include "results/tabular_form.h"

#include "common/app_context.h"
#include "common/elided_label.h"
#include "common/form_geometry.h"
#include "common/form_registry.h"
#include "common/project_document.h"
#include "model/files/project_file_paths.h"
#include "platform/messages.h"
#include "platform/text_printer.h"
#include "results/hourly_form.h"
#include "results/result_form.h"
#include "results/results_area.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace haldrix::results {

namespace {

// These captions are indexed by the viewer's summary numbers: 7 is Print, 8 Main Menu, 9 Hourly
// Output and the rest are sections; summary_ is filled at the same indices.
constexpr const char* summaryCaptions[TabularViewer::summaryCount] = {
    "Project Data", "Zone Data", "Summaries", "HVAC Design", "Peak Profiles", "Cost Analysis", "Weather",
    "Print ...", "Main Menu", "Hourly Output", "Space Comfort"};

// The report's text for the text box: its lines as lines, a page break as an empty line.
QString shownText(const std::string& bytes)
{
    QString text = widgetText(bytes);
    // Carriage returns are dropped and form feeds become a space, so a page break shows as a blank
    // line instead of a control character.
    text.remove('\r');
    text.replace('\f', ' ');
    return text;
}

}  // namespace

TabularForm::TabularForm(AppContext& context)
    : context_(context), area_(ResultsArea::of(context)), viewer_(context.document().model(), area_.state(), [&context] {
          // When the viewer calls this back, it clears the session's resultsLoaded flag through a
          // document edit.
          context.document().edit(ProjectGroup::Session, [](ProjectModel& m) { m.session.resultsLoaded = 0; });
      })
{
    const ProjectModel& m = context.document().model();
    setWindowTitle(widgetText("Energy Results Tabulations:... " + reportProjectName(m) + reportCodeCaption(m)));
    auto* layout = new QVBoxLayout(this);
    auto* sections = new QGridLayout;
    // The section buttons on the first row; printing, the hourly files, saving, the charts and
    // the main menu on the second.
    const int order[] = {0, 1, 2, 3, 4, 5, 6, 10};
    int column = 0;
    for (int index : order) {
        auto* b = new QPushButton(summaryCaptions[index], this);
        b->setObjectName(QString("Summary_%1").arg(index));
        summary_[index] = b;
        sections->addWidget(b, 0, column++);
        connect(b, &QPushButton::clicked, this, [this, index] { sectionClicked(index); });
    }
    column = 0;
    // The clicks of Print and Hourly Output are connected further down, not in this loop.
    for (int index : {7, 9}) {
        auto* b = new QPushButton(summaryCaptions[index], this);
        b->setObjectName(QString("Summary_%1").arg(index));
        summary_[index] = b;
        sections->addWidget(b, 1, column++);
    }
    save_ = new QPushButton("Save Output", this);
    save_->setObjectName("save_9");
    sections->addWidget(save_, 1, column++);
    auto* graphical = new QPushButton("Graphical", this);
    graphical->setObjectName("graphical");
    sections->addWidget(graphical, 1, column++);
    auto* mainMenu = new QPushButton(summaryCaptions[8], this);
    mainMenu->setObjectName("Summary_8");
    summary_[8] = mainMenu;
    // Main Menu is pinned to column 7, under the eighth section button, whatever column the second
    // row has reached.
    sections->addWidget(mainMenu, 1, 7);
    layout->addLayout(sections);

    text_ = new QPlainTextEdit(this);
    text_->setObjectName("Text1");
    text_->setAccessibleName("Report section");
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter);
    font.setBold(true);
    font.setPointSizeF(8.25);
    text_->setFont(font);
    layout->addWidget(text_, 1);

    auto* bottom = new QHBoxLayout;
    auto* reference = new QLabel(this);
    reference->setObjectName("Label1");
    outputName_ = new ElidedLabel(this);
    outputName_->setObjectName("Label2");
    bottom->addWidget(reference);
    bottom->addWidget(outputName_, 1);
    previous_ = new QPushButton("<< Previous", this);
    previous_->setObjectName("zone_2");
    more_ = new QPushButton("More >>", this);
    more_->setObjectName("zone_1");
    bottom->addWidget(previous_);
    bottom->addWidget(more_);
    layout->addLayout(bottom);

    connect(summary_[7], &QPushButton::clicked, this, [this] { print(); });
    connect(summary_[8], &QPushButton::clicked, this, [this] { leaveForMainMenu(); });
    connect(summary_[9], &QPushButton::clicked, this, [this] {
        hide();
        context_.forms().form<HourlyForm>().showLauncher();
    });
    connect(more_, &QPushButton::clicked, this, [this] {
        // pageClicked takes 1 for More and 2 for Previous; refresh then shows the new page and the
        // new button states.
        viewer_.pageClicked(1);
        refresh();
    });
    connect(previous_, &QPushButton::clicked, this, [this] {
        viewer_.pageClicked(2);
        refresh();
    });
    connect(save_, &QPushButton::clicked, this, [this] {
        // Save is disabled before the save starts; showViewer and enableLeaveAndSave enable it
        // again.
        save_->setEnabled(false);
        area_.saveShownResults(viewer_.resultsShownNumber());
    });
    connect(graphical, &QPushButton::clicked, this, [this] {
        area_.ShowEnergyBreakdownGraph();
        hide();
    });
    refresh();
    showOutputName();
}

TableOutcome TabularForm::extract(TableView view)
{
    const TableOutcome outcome = viewer_.showTable(view);
    // The refresh comes before the return, so the box and buttons already match the new table when
    // the caller acts on the outcome.
    refresh();
    return outcome;
}

void TabularForm::leaveWithoutSimulation()
{
    // The text is cleared and the viewer reset before the form hides, so the next show starts
    // blank.
    viewer_.clearText();
    viewer_.reset();
    refresh();
    hide();
    area_.showMainMenu();
}

bool TabularForm::hasText() const
{
    return !viewer_.text().empty();
}

void TabularForm::refresh()
{
    const QString text = shownText(viewer_.text());
    // Setting the text only when it differs leaves the box untouched, scroll position included, on
    // refreshes that change only buttons.
    if (text_->toPlainText() != text)
        text_->setPlainText(text);
    // An empty caption keeps whatever title is already set, such as the constructor's.
    if (!viewer_.caption().empty())
        setWindowTitle(widgetText(viewer_.caption()));
    for (int i = 0; i < TabularViewer::summaryCount; ++i)
        summary_[i]->setEnabled(viewer_.summaryEnabled(i));
    more_->setEnabled(viewer_.moreEnabled());
    previous_->setEnabled(viewer_.previousEnabled());
}

void TabularForm::sectionClicked(int index)
{
    const TableOutcome outcome = viewer_.sectionClicked(index);
    refresh();
    // The refresh comes first, so the widgets are current before the form leaves for the main
    // menu.
    if (outcome == TableOutcome::NoSimulation)
        leaveWithoutSimulation();
}

void TabularForm::enableLeaveAndSave()
{
    viewer_.setSummaryEnabled(TabularViewer::mainMenuButton, true);
    save_->setEnabled(true);
    refresh();
}

void TabularForm::showOutputName()
{
    ShownResults& source = viewer_.source();
    // follow renames only while the results shown are still those in temp, so a save renames them
    // but a later run leaves the old name.
    source.follow(context_.document().model());
    outputName_->setFullText(widgetText(source.outputSetName()));
}

void TabularForm::showViewer()
{
    // The size and position are set only on the first show; later shows keep whatever the user
    // chose.
    if (!placed_) {
        placed_ = true;
        if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
            const QRect a = screen->availableGeometry();
            // The window takes nine tenths of the available area, inset by a twentieth on each
            // side: an available 1920x1040 gives 1728x936 at (96, 52).
            resize(a.width() * 9 / 10, a.height() * 9 / 10);
            move(a.left() + a.width() / 20, a.top() + a.height() / 20);
        }
    }
    // The run's hourly files may have come or gone with a retrieval since the viewer was loaded,
    // and the results shown may be another run's: the buttons follow the results on show.
    viewer_.setSummaryEnabled(TabularViewer::hourlyButton, area_.state().hourlyOutput);
    viewer_.setSummaryEnabled(TabularViewer::mainMenuButton, true);
    save_->setEnabled(true);
    showOutputName();
    refresh();
    present(*this);
}

void TabularForm::closeEvent(QCloseEvent* event)
{
    // Ignoring the close keeps the window alive: leaveForMainMenu hides it, or leaves it open when
    // the save question is cancelled.
    event->ignore();
    leaveForMainMenu();
}

void TabularForm::changeEvent(QEvent* event)
{
    // Activation reads the name again, so a save made in another window shows here once the user
    // returns.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        showOutputName();
    QWidget::changeEvent(event);
}

void TabularForm::print()
{
    // The view's name without the project and code the caption adds ("Monthly Summaries -- ..."),
    // offered under the name of the results' own project or set, not of the project open now.
    const std::string& caption = viewer_.caption();
    const PdfFileOffer pdf =
        resultsPdfFileOffer(context_.document().model(), viewer_.resultsShown(), caption.substr(0, caption.find(" -- ")));
    const PrintDocument document{caption, pdf.folder, pdf.name};
    const PrintOutcome outcome = area_.printer().printText(viewer_.text(), document, 7);
    switch (outcome.status) {
    case PrintOutcome::Status::Printed:
        // A Printed outcome that carries detail means the text went to a file, and detail names
        // that file.
        if (!outcome.detail.empty())
            context_.messages().box("No printer is installed: the page was written to the file " + outcome.detail + ".",
                                    "Print", MessageButtons::Ok, MessageIcon::Information);
        break;
    case PrintOutcome::Status::Cancelled:
        context_.messages().box("Printing was cancelled: nothing was printed.", "Print", MessageButtons::Ok,
                                MessageIcon::Information);
        break;
    case PrintOutcome::Status::Failed:
        context_.messages().box("The page could not be printed: " + printFailureText(outcome.detail), "Print Error",
                                MessageButtons::Ok, MessageIcon::Exclamation);
        break;
    }
}

void TabularForm::leaveForMainMenu()
{
    // Unsaved results that the page does not show are not its to offer.
    if (resultsAwaitSaving(context_.document().model()) && area_.showsResultsInTemp(viewer_.resultsShownNumber())) {
        const MessageAnswer answer =
            context_.messages().box("The simulation results have not been saved.  Do you want to save them?",
                                    "Save Output", MessageButtons::YesNoCancel, MessageIcon::None);
        if (answer == MessageAnswer::Cancel) {
            // Cancel stays on the page with Main Menu enabled.
            summary_[8]->setEnabled(true);
            return;
        }
        if (answer == MessageAnswer::Yes) {
            // Yes hands over to the save dialog, which is told to go on to the main menu
            // afterwards; the page itself does not go there here.
            area_.showSaveDialogFromResults(AfterSave::MainMenu);
            area_.enableStepsAfterResults();
            return;
        }
        // No records the declined save in the session, then falls through to leave.
        context_.document().edit(ProjectGroup::Session, [](ProjectModel& m) { declineSavingResults(m); });
    }
    goToMainMenu();
}

void TabularForm::goToMainMenu()
{
    // The text is cleared before the hide and the viewer reset before the refresh, so the hidden
    // form keeps no stale report.
    viewer_.clearText();
    hide();
    area_.showMainMenu();
    viewer_.reset();
    refresh();
    area_.enableStepsAfterResults();
}

}  // namespace haldrix::results
