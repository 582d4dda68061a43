#pragma once
// What the results area remembers between its views: the report shown, the output set it came
// from, the tabular viewer's pages and the view the user asked for. The run flags themselves
// (results loaded, unsaved, saved; run type) are the project model's.
#include "platform/spreadsheet_program.h"
#include "results/result_views.h"

#include <optional>

#include <string>

namespace haldrix::results {

inline constexpr const char* outputNotSavedText = "Output results not yet saved";

struct ResultsState {
    // The output set last saved or retrieved since the project began, where the output dialogs
    // start and whose name they offer. Each result form shows the set of the results it shows
    // (ShownResults).
    std::string savedOutputName = outputNotSavedText;
    // The results in temp have their hourly files.
    bool hourlyOutput = false;

    // The tabular viewer's pages.
    bool zonePagesReady = false;
    int zonePage = 0;
    int zonePageCount = 0;
    int comfortZoneCount = 0;
    int comfortPage = 0;

    // The spreadsheet program that opens the hourly files, looked for when first asked.
    std::optional<SpreadsheetProgram> spreadsheet;

    // The view the main menu asked for; the retrieve dialog opens it.
    OutputViewKind outputViewKind = OutputViewKind::None;
    TableView tableChoice = TableView::None;
    GraphView graphChoice = GraphView::None;
};

}  // namespace haldrix::results
