#include "results/tabular_viewer.h"

#include "model/text/rounding.h"
#include "model/text/error_messages.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "paths/file_path.h"
#include "platform/messages.h"
#include "results/report_reader.h"
#include "results/results_files.h"
#include "results/results_state.h"

namespace haldrix::results {

namespace {

std::string codeCaptionOf(const ResultsIdentity& results)
{
    const std::string& caption = results.energyCodeCaption;
    // The project holds its code's name; a retrieved report's caption has its ".. Energy Code= ".
    return caption.rfind("..", 0) == 0 ? "  " + caption : "  .. Energy Code= " + caption;
}

}  // namespace

std::string reportCodeCaption(const ProjectModel& model)
{
    return codeCaptionOf(resultsIdentity(model));
}

std::string reportProjectName(const ProjectModel& model)
{
    return resultsIdentity(model).projectName;
}

std::string reportFileTitle(const ProjectModel& model)
{
    return resultsIdentity(model).fileTitle;
}

std::string reportOutputSetName(const ProjectModel& model)
{
    const std::string& saved = model.tempResults.savedAs;
    return saved.empty() ? std::string(outputNotSavedText) : paths::pathText(saved);
}

void ShowNoSimulationMessage()
{
    messages().box("These results hold no simulation: the engine stopped after checking the input, "
                   "because the input has errors or the run only checked the input.  The engine's "
                   "messages are in its report Sim$.out in the temp folder.",
                   "No Simulation Results", MessageButtons::Ok, MessageIcon::Exclamation);
}

namespace {

struct PlainSection {
    TableView view;
    const char* start;
    const char* end;
    const char* scratch;
    const char* caption;
    bool namedByProject;  // the caption names the project, not its file
};

constexpr PlainSection plainSections[] = {
    {TableView::ProjectData, "", "II.", "tabproj.txt", "Project Data", false},
    {TableView::MonthlySummary, "III.", "IV. ", "tabsum.txt", "Monthly Summaries", false},
    {TableView::HvacDesign, "IV. ", "V. ", "tabhvac.txt", "Design Data for HVAC Zones", false},
    {TableView::PeakProfiles, "V. ", "VII.", "tabprof.txt", "Peak Demand Profiles", false},
    {TableView::CostAnalysis, "VII.", "VIII", "tabcost.txt", "Cost Analysis", true},
};

bool hasSimulation(const Lines& report)
{
    for (const std::string& line : report)
        if (startsWith(line, "III."))
            return true;
    return false;
}

}  // namespace

TabularViewer::TabularViewer(const ProjectModel& model, ResultsState& state, std::function<void()> clearResultsLoaded)
    : model_(model), state_(state), clearResultsLoaded_(std::move(clearResultsLoaded))
{
    reset();
}

void TabularViewer::reset()
{
    summary_.fill(true);
    summary_[hourlyButton] = state_.hourlyOutput;
    state_.comfortPage = 0;
}

TableView TabularViewer::viewOfButton(int index)
{
    switch (index) {
    case 0: return TableView::ProjectData;
    case 1: return TableView::ZoneData;
    case 2: return TableView::MonthlySummary;
    case 3: return TableView::HvacDesign;
    case 4: return TableView::PeakProfiles;
    case 5: return TableView::CostAnalysis;
    case 6: return TableView::WeatherSummary;
    case 10: return TableView::SpaceComfort;
    default: return TableView::None;
    }
}

int TabularViewer::buttonOfView(TableView view)
{
    for (int index = 0; index < summaryCount; ++index)
        if (viewOfButton(index) == view)
            return index;
    return -1;
}

TableOutcome TabularViewer::showTable(TableView view)
{
    try {
        if (!extract(view))
            return TableOutcome::Failed;
        // Whichever road led here, the buttons follow the table on show and the results in temp.
        summary_.fill(true);
        if (const int own = buttonOfView(view); own >= 0)
            summary_[static_cast<std::size_t>(own)] = false;
        summary_[hourlyButton] = state_.hourlyOutput;
        return TableOutcome::Shown;
    } catch (const NoSimulation&) {
        ShowNoSimulationMessage();
        return TableOutcome::NoSimulation;
    } catch (const FileError& error) {
        if (view == TableView::SpaceComfort) {
            messages().box("No space temperature file available or corrupt file.", "Space Temp Error",
                           MessageButtons::Ok, MessageIcon::Exclamation);
        } else {
            ShowErrorMessage(error);
            clearResultsLoaded_();
        }
    }
    return TableOutcome::Failed;
}

bool TabularViewer::extract(TableView view)
{
    const Lines lines = report();
    if (view != TableView::ProjectData && !hasSimulation(lines))
        throw NoSimulation();
    auto cut = [&](std::string_view start, std::string_view end) { return sectionLines(lines, start, end); };
    for (const PlainSection& s : plainSections) {
        if (s.view != view)
            continue;
        writeScratch(s.scratch, cut(s.start, s.end));
        showFile(s.scratch);
        setCaption(s.caption, s.namedByProject);
        more_ = previous_ = false;
        return true;
    }
    switch (view) {
    case TableView::ZoneData:
        if (!state_.zonePagesReady) {
            const Lines section = cut("II.", "III.");
            writeScratch("tabzone.txt", section);
            const std::vector<Lines> pages = zonePages(section);
            for (std::size_t p = 0; p < pages.size(); ++p)
                writeScratch(std::to_string(p + 1) + ".txt", pages[p]);
            state_.zonePageCount = static_cast<int>(pages.size());
            state_.zonePage = 1;
            state_.zonePagesReady = true;
        }
        showZonePage();
        return true;
    case TableView::WeatherSummary: {
        const Lines section = cut("VIII.", "IX.");
        writeScratch("tabweat.txt", section);
        const WeatherHalves halves = weatherHalves(section);
        writeScratch("1wth.txt", halves.first);
        if (halves.hasSecond)
            writeScratch("2wth.txt", halves.second);
        showFile("1wth.txt");
        more_ = halves.hasSecond;
        previous_ = false;
        setCaption("Weather Summary", false);
        return true;
    }
    case TableView::SpaceComfort: {
        const std::vector<Lines> pages = comfortPages(lines);
        for (std::size_t k = 0; k < pages.size(); ++k)
            writeScratch(std::to_string(k + 1) + ".flt", pages[k]);
        state_.comfortZoneCount = static_cast<int>(pages.size());
        state_.comfortPage = 0;
        showFile("1.flt");
        setCaption("Space Comfort Conditions", false);
        more_ = state_.comfortZoneCount > 1;
        previous_ = false;
        return true;
    }
    default:
        return false;
    }
}

void TabularViewer::showZonePage()
{
    showFile(std::to_string(state_.zonePage) + ".txt");
    setCaption("Zone Data", true);
    previous_ = state_.zonePage != 1;
    more_ = state_.zonePage != state_.zonePageCount;
}

TableOutcome TabularViewer::sectionClicked(int index)
{
    more_ = index == 1 || index == 6 || index == 10;
    previous_ = false;
    const TableView view = viewOfButton(index);
    return view == TableView::None ? TableOutcome::Failed : showTable(view);
}

void TabularViewer::pageClicked(int index)
{
    if (index == 1 && state_.zonePage < state_.zonePageCount)
        ++state_.zonePage;
    if (index == 2 && state_.zonePage > 1)
        --state_.zonePage;
    if (caption_.compare(0, 9, "Zone Data") == 0) {
        showTable(TableView::ZoneData);
    } else if (caption_.compare(0, 15, "Weather Summary") == 0) {
        try {
            showFile(index == 1 ? "2wth.txt" : "1wth.txt");
        } catch (const FileError& error) {
            ShowErrorMessage(error);
        }
        more_ = index != 1;
        previous_ = index == 1;
        for (int i = 0; i <= 6; ++i)
            summary_[static_cast<std::size_t>(i)] = i != 6;
    } else if (caption_.compare(0, 24, "Space Comfort Conditions") == 0) {
        if (index == 2 && state_.comfortPage > 0) {
            --state_.comfortPage;
            previous_ = state_.comfortPage != 0;
            more_ = true;
        } else if (index == 1) {
            ++state_.comfortPage;
            more_ = state_.comfortPage + 1 < state_.comfortZoneCount;
            previous_ = true;
        }
        if (state_.comfortPage + 1 <= state_.comfortZoneCount) {
            try {
                showFile(std::to_string(state_.comfortPage + 1) + ".flt");
            } catch (const FileError&) {
                previous_ = true;
                more_ = false;
                --state_.comfortZoneCount;
            }
        }
        if (model_.session.resultsUnsaved == 1)
            for (int i = 0; i <= 6; ++i)
                summary_[static_cast<std::size_t>(i)] = true;
    }
}

void TabularViewer::showFile(const std::string& name)
{
    text_ = readFileBytes(scratchPath(name));
}

void TabularViewer::setCaption(const char* view, bool namedByProject)
{
    // The text on show has just been read from the results in temp: they name it from now on.
    shown_ = resultsIdentity(model_);
    source_.take(model_);
    caption_ = std::string(view) + " -- " + (namedByProject ? shown_.projectName : shown_.fileTitle) +
               codeCaptionOf(shown_);
}

Lines TabularViewer::report() const
{
    return readTextLines(resultsFilePath(model_.appPath));
}

std::string TabularViewer::scratchPath(const std::string& name) const
{
    return tempFilePath(model_.appPath, name);
}

void TabularViewer::writeScratch(const std::string& name, const Lines& lines) const
{
    replaceFileAtomically(scratchPath(name), crLfJoined(lines));
}

}  // namespace haldrix::results
