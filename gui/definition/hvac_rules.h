#pragma once
// The HVAC systems catalog ("hvac") as plain state: the HVAC table of the project's energy code
// (hvac_table.h) shown in a grid of 18 rows in the project's units, the cells edited as a working
// copy that belongs to the table's rows whatever the grid's scroll, the cell copy and paste, and
// saving: the edited table checked whole, written whole to the table the runs read (the shipped
// table stays as it is) and the printable report of it written beside the shipped tables.
#include "model/data/hvac_table.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace haldrix {

struct ProjectModel;

constexpr int hvacGridRows = 18;
constexpr int hvacScrollMax = 12;  // the scroll bar runs 1 to 12
constexpr int hvacColumnCount = 11;

// The grid's columns, left to right.
struct HvacColumn {
    enum : int {
        Id = 0, Description, Features, Application, StaticPressure, CoolingEfficiency, SupplyTemperature,
        FirstCost, MaintenanceCost, Heater, HeatingCop
    };
};

// The heading of a column in a unit system.
std::string hvacHeading(int column, int unitSystem);
// The value of a table record a column shows in a unit system.
HvacValue hvacColumnValue(int column, int unitSystem);
// Whether a column's cells take only number keys (the static pressure to the maintenance cost).
bool isHvacNumberColumn(int column);
// The column code of the copy and paste (0 description, 1 static pressure, 2 cooling efficiency,
// 3 supply temperature, 4 first cost, 5 maintenance cost); none for the other columns.
std::optional<int> hvacActiveColumnCode(int column);

// Why the catalog cannot be shown (empty when it can): the energy code must be chosen.
std::string hvacMissingSpecification(const ProjectModel& model);
// The caption: "HVAC SYSTEM SELECTIONS -- " and the project's name.
std::string hvacCaption(const ProjectModel& model);
// Which table the catalog shows: the shipped one, or the edited one the runs read in its place.
std::string hvacTableSource(const ProjectModel& model);

// The report file "\codes\tcool9.dat".
std::string hvacReportPath(const ProjectModel& model);

struct HvacNotice {
    std::string text;
    std::string title;
};

class HvacFormState {
public:
    // Reads the project's table (the edited one when there is one) and shows its top; nothing is
    // edited. Throws FileError naming the file and the line when the table is missing or
    // damaged; the state is then empty.
    void load(const ProjectModel& model);
    const HvacTable& table() const { return table_; }
    int unitSystem() const { return unitSystem_; }

    // The grid: row r shows table row offset() + r; rows past the table are blank and take nothing.
    void scrollTo(int value);
    int offset() const { return offset_; }
    std::optional<int> tableRow(int gridRow) const;
    std::string cell(int gridRow, int column) const;
    // The user changed a cell: the text belongs to the table row the grid row shows.
    void edit(int gridRow, int column, const std::string& text);
    // A cell of a table row (0-based), as shown and edited.
    const std::string& rowCell(int tableRow, int column) const;
    bool edited() const { return edited_; }

    // A cell got the focus: the description and the five number columns become the active cell.
    void activate(int gridRow, int column);
    // Edit > Copy and Paste on the active cell; paste marks the table edited and returns the
    // grid row that shows the changed cell, when it is on the grid.
    void copy();
    std::optional<int> paste();

    // The table the edits make: every changed cell in its value, the value's counterpart in the
    // other units worked out (Pa = in. w.g. x 248.8, in. w.g. = Pa / 248.8 to a tenth as the engine
    // input holds a zone's, COP = SEER / 3.412, C = (F - 32) / 1.8), and the whole table checked:
    // every static pressure, efficiency and cost, typed or as the table held it, is judged by the
    // range the zone editor and the engine take; in an SI project also the inch-pound value beside
    // it, which the engine reads. A refusal names the first system, column and value that cannot be
    // saved, and the range in the units of the column.
    struct EditedTable {
        std::optional<HvacTable> table;
        std::string refusal;
    };
    EditedTable editedTable() const;
    // The report of the grid as it stands (unsaved edits included), systems numbered by row.
    std::vector<std::string> reportLines() const;

    // Update Database (or Yes to OK's question): the checked table is written whole to the
    // table the runs read, and its report beside it, both or neither; the message says what was
    // written. A refusal or a failed write keeps every edit and changes no file.
    struct SaveResult {
        bool saved = false;  // the table was written; the catalog is no longer edited
        HvacNotice notice;
        bool exclamation = false;
    };
    SaveResult save(const ProjectModel& model);

private:
    void showTable();

    HvacTable table_;
    int unitSystem_ = 1;
    std::vector<std::array<std::string, hvacColumnCount>> shown_;  // as read, by table row
    std::vector<std::array<std::string, hvacColumnCount>> cells_;  // as edited
    // The cells typed into or pasted since the table was read or saved, whatever they hold now: an
    // SI cell typed anew works out the inch-pound value the engine reads beside it.
    std::vector<std::array<bool, hvacColumnCount>> typed_;
    int offset_ = 0;
    bool edited_ = false;
    std::string clipboard_;
    int activeRow_ = 0;         // table row
    int activeColumn_ = HvacColumn::StaticPressure;
};

}  // namespace haldrix
