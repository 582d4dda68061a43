#pragma once
// The code-default construction catalog ("catalog") as plain state: the assemblies that the
// project's energy code sets for its climate zone and building category, read from the zone's
// assemblies file into entries 1 to 30 (walls, roofs, floors and doors) or 1 to 5 (windows and
// skylights), the grid of 20 rows over them, the cell copy and paste, OK's copy into the
// project's type tables and the export file.
#include "model/project/project_codes.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace haldrix {

struct ProjectModel;

constexpr int catalogGridRows = 20;
constexpr int catalogEntryLimit = 30;   // entries 1 to 30
constexpr int catalogWindowLimit = 5;   // windows and skylights shown
constexpr int catalogScrollMax = 12;    // the scroll bar runs 1 to 12
constexpr int catalogColumnCount = 7;

// The grid's columns (the column codes of the copy and paste): the id, the description, the
// U-factor, the solar absorptance (SHGC for windows), the time lag (emissivity), the decrement
// factor (visible transmittance) and the installed cost.
struct CatalogColumn {
    enum : int { Id = 0, Description = 1, UFactor = 2, Absorptance = 3, Lag = 4, Decrement = 5, Cost = 6 };
};

// One entry: seven texts by column, U-factor and cost in the project's units.
using CatalogEntry = std::array<std::string, catalogColumnCount>;

// The column headings of a kind (CatalogKind::Walls or Windows) in a unit system.
std::array<std::string, catalogColumnCount> catalogHeadings(int kind, int unitSystem);
// The form's caption: "WALL,ROOF,FLOOR,DOOR CATALOG - " or "WINDOW & SKYLIGHT CATALOG - " and the project's name.
std::string catalogCaption(int kind, const std::string& projectName);
// Why the catalog cannot be shown yet (empty when it can): the climate zone, the building type
// and the energy code must be set.
std::string catalogMissingSpecifications(const ProjectModel& model);
// Whether a column's cells take only number keys (the U-factor to the cost).
bool isCatalogNumberColumn(int column);

// The export file of a kind: "\profiles\B9Prof6.dat" (walls) or "B9Prof7.dat" (windows).
std::string catalogExportPath(const ProjectModel& model, int kind);
// Its lines: seven per entry, from entry 1 up to the first without an id (at most 20), U-factor
// and cost in inch-pound units.
std::vector<std::string> catalogExportLines(const std::vector<CatalogEntry>& entries, int unitSystem);

// A message to show.
struct CatalogNotice {
    std::string text;
    std::string title;
};

class CatalogFormState {
public:
    // Reads the catalog of a kind from the project's assemblies file (the grid at its top) and
    // returns the code's economizer answer, which the project takes. Throws FileError naming the
    // file and the line when the file is missing or damaged; the entries are then empty.
    std::string load(const ProjectModel& model, int kind);
    int kind() const { return kind_; }
    const std::vector<CatalogEntry>& entries() const { return entries_; }

    // The grid: row r shows entry topEntry() + r; rows past entry 30 are blank and take nothing.
    void scrollTo(int value);
    int topEntry() const { return topEntry_; }
    std::string cell(int row, int column) const;
    bool rowTakesText(int row) const;
    // The text of a cell changed; it belongs to the entry its row shows. `byUser` marks the
    // catalog edited (a key in the description or a number column, not in the id).
    void setCell(int row, int column, const std::string& text, bool byUser);
    bool edited() const { return edited_; }

    // A cell got the focus: copy and paste act on it.
    void activate(int row, int column);
    // Edit > Copy: the active cell's text goes to the form's own clipboard (not from the id).
    void copy();
    // Edit > Paste: the active cell takes the clipboard (not the id); the catalog counts as
    // edited either way. Returns the grid row changed, when one is.
    std::optional<int> paste();

    // OK: entries 1 to 20, up to the first without an id, go into the type table's id and
    // code-default columns.
    void applyToTypes(ProjectModel& model) const;
    // OK's question when the catalog was edited.
    CatalogNotice updateQuestion() const;
    // Writes the export file (throws FileError, the old file then unchanged) and returns what
    // to tell: only that (the project's types keep their own values); the catalog no longer counts
    // as edited.
    CatalogNotice writeExport(const ProjectModel& model);
    // The form closes: the entries go.
    void clear();

private:
    CatalogEntry* entryOfRow(int row);

    int kind_ = CatalogKind::Walls;
    std::vector<CatalogEntry> entries_;  // entry n is entries_[n - 1], up to entry 30
    int topEntry_ = 1;
    bool edited_ = false;
    std::string clipboard_;
    int activeRow_ = 0;
    int activeColumn_ = 0;
};

}  // namespace haldrix
