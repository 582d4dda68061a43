#pragma once
// The tabular viewer's rules: which part of the report each section button shows, how the long
// sections page, and which buttons are enabled. The form only shows what this holds.
#include "model/project/results_in_temp.h"
#include "results/result_views.h"
#include "results/section_extractors.h"
#include "results/shown_results.h"

#include <array>
#include <functional>
#include <string>

namespace haldrix {
struct ProjectModel;
}

namespace haldrix::results {

struct ResultsState;

// The result forms name the results shown as their owner does (a run of the open project or a
// retrieved set, model/project/results_in_temp.h), never as the project now open names itself.
// Their captions end with the energy code of those results, set off by two blanks:
// "  .. Energy Code= 90.1-2016 (Latest Version)".
std::string reportCodeCaption(const ProjectModel& model);
// The project the results belong to, with its location.
std::string reportProjectName(const ProjectModel& model);
// The file the results are named by: the run's project file, or the retrieved set's.
std::string reportFileTitle(const ProjectModel& model);
// The output set of the results in temp: the set they were saved as or retrieved from, else
// "Output results not yet saved" (a run's results until they are saved). A result view keeps it
// with the results it shows (ShownResults) and names it at its foot.
std::string reportOutputSetName(const ProjectModel& model);

// The message shown when the results hold no simulation (the engine stopped after its input).
void ShowNoSimulationMessage();

// What became of a table asked for: shown; failed (told, the text shown before kept); or the
// report holds no simulation (told).
enum class TableOutcome { Shown, Failed, NoSimulation };

class TabularViewer {
public:
    // The section buttons Summary(0) to Summary(10).
    static constexpr int summaryCount = 11;
    static constexpr int printButton = 7, mainMenuButton = 8, hourlyButton = 9;

    // `clearResultsLoaded` is called when an extractor fails on a damaged results file.
    TabularViewer(const ProjectModel& model, ResultsState& state, std::function<void()> clearResultsLoaded);

    // Runs the extractor of a table view: cuts its part afresh into its scratch file in temp,
    // shows it and sets the caption, the paging buttons and the section buttons (every one but
    // the table's own, the hourly button when the results have hourly files). A failure is reported to the user,
    // clears the results-loaded flag and keeps the text shown. A report without a simulation has
    // only the project data: every other table says so.
    TableOutcome showTable(TableView view);
    // A section button (0 to 6 and 10): the buttons' states, then its table (Failed for the
    // buttons without a table).
    TableOutcome sectionClicked(int index);
    // "More >>" (1) and "<< Previous" (2).
    void pageClicked(int index);
    // The viewer is being (re)loaded or the user left it for the main menu.
    void reset();
    // Leaving for the main menu: no text.
    void clearText() { text_.clear(); }

    const std::string& text() const { return text_; }
    const std::string& caption() const { return caption_; }
    // The results the text was read from, as their owner named them then: the caption and a
    // printout name them so, whatever has taken their place in temp since.
    const ResultsIdentity& resultsShown() const { return shown_; }
    // Their number (ResultsInTemp::filesSerial) when the text was read, and the output set they
    // came from, which the viewer's foot names.
    unsigned long long resultsShownNumber() const { return source_.number(); }
    ShownResults& source() { return source_; }
    bool summaryEnabled(int index) const { return summary_[static_cast<std::size_t>(index)]; }
    void setSummaryEnabled(int index, bool enabled) { summary_[static_cast<std::size_t>(index)] = enabled; }
    bool moreEnabled() const { return more_; }
    bool previousEnabled() const { return previous_; }

    // The table view of a section button (None for 7, 8 and 9), and the button of a view (-1
    // for none).
    static TableView viewOfButton(int index);
    static int buttonOfView(TableView view);

private:
    bool extract(TableView view);
    void showFile(const std::string& name);
    void showZonePage();
    // The caption of a view whose text was just read: the view, then the results' project (or
    // file) and energy code.
    void setCaption(const char* view, bool namedByProject);
    Lines report() const;
    void writeScratch(const std::string& name, const Lines& lines) const;
    std::string scratchPath(const std::string& name) const;

    const ProjectModel& model_;
    ResultsState& state_;
    std::function<void()> clearResultsLoaded_;
    std::string text_;
    std::string caption_;
    ResultsIdentity shown_;
    ShownResults source_;
    std::array<bool, summaryCount> summary_{};
    bool more_ = false;
    bool previous_ = false;
};

}  // namespace haldrix::results
