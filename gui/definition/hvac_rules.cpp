/*
 * Holds the HVAC catalog's rules and working state, apart from any widget. Each table record is
 * shown as eleven text cells in the project's units, and edits go into a working copy indexed by
 * table row, so the grid's scroll offset only chooses which rows the grid sees. Saving turns the
 * working copy back into a table: changed cells are checked and written into a copy of the
 * records, the value in the other units is worked out beside each, each row is checked whole, and
 * then the table and its report are written together. The report is laid out from the cells alone,
 * at fixed 1-based columns.
 */
#include "definition/hvac_rules.h"

#include "model/files/engine_input_limits.h"
#include "model/project/project_model.h"
#include "model/text/rounding.h"
#include "model/text/text_layer.h"
#include "paths/file_path.h"

#include <cmath>

namespace haldrix {

namespace {

constexpr double pascalPerInch = 248.8;    // the report's and the table's factor

std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

// Inch-pound headings in column order; hvacHeading swaps three of them in an SI project.
const char* const headingsIp[hvacColumnCount] = {
    "ID #", "Description", "System Type Features *", "Bldg Types", "St. Press. (in. w.g.)", "Cooling SEER",
    "Supply Temp (F)", "First Cost ($/ton)", "Maint. Cost ($/ton)", "Default Heating Type", "Heating COP"};

// The report's lines: a field begins at its column; a field whose column the line has passed
// begins at that column of a new line.
class ReportLines {
public:
    // Columns are 1-based. A line already as long as the column, or longer, is closed and the
    // field starts a fresh line; otherwise spaces pad the line up to the column. With the line at
    // 10 characters, at(11, ...) appends directly, while at(10, ...) closes the line first.
    ReportLines& at(std::size_t column, const std::string& text)
    {
        if (line_.size() >= column) {
            lines_.push_back(line_);
            line_.clear();
        }
        line_.append(column - 1 - line_.size(), ' ');
        line_ += text;
        return *this;
    }
    void end()
    {
        // The current line is pushed even when it is empty, so a second end() in a row yields a
        // blank report line.
        lines_.push_back(line_);
        line_.clear();
    }
    std::vector<std::string>& lines() { return lines_; }

private:
    std::string line_;
    std::vector<std::string> lines_;
};

// The range the simulation takes a number column's value by, as the zone editor and the engine
// judge a zone's own: the fan static pressure, the efficiencies and the costs, which a zone copies
// from its system or takes from the table in the engine when its own is 0. The supply air, which
// only the table holds, has the table's own rule.
std::optional<EngineValue> simulationRange(int column)
{
    // Only these five columns are judged by engine ranges; every other column, the supply
    // temperature among them, gets nullopt.
    switch (column) {
    case HvacColumn::StaticPressure: return EngineValue::StaticPressure;
    case HvacColumn::CoolingEfficiency: return EngineValue::CoolingEfficiency;
    case HvacColumn::FirstCost: return EngineValue::FirstCost;
    case HvacColumn::MaintenanceCost: return EngineValue::MaintenanceCost;
    case HvacColumn::HeatingCop: return EngineValue::HeatingEfficiency;
    default: return std::nullopt;
    }
}

// In an SI project the grid shows Pa and COP, but the engine reads the inches of water and the SEER
// the table holds beside them: each is judged by the range the engine takes, and one it refuses is
// told with the cell the user sees.
std::optional<std::string> engineValueRefusal(const HvacSystemRecord& record,
                                              const std::array<std::string, hvacColumnCount>& cells)
{
    // Only the two SI columns whose engine value is stored separately in inch-pound form are
    // listed; the supply temperature, which has no engine range, is not.
    const struct {
        int column;
        HvacValue read;
        EngineValue range;
        const char* what;
    } beside[] = {{HvacColumn::StaticPressure, HvacValue::StaticPressureIn, EngineValue::StaticPressure,
                   "the pressure in Pa"},
                  {HvacColumn::CoolingEfficiency, HvacValue::Seer, EngineValue::CoolingEfficiency, "the COP"}};
    for (const auto& b : beside) {
        const std::string held = trimmed(record.value(b.read));
        // The stored text is trimmed before it is read as a number, and the range is taken in IP
        // units whatever the project's units are, because these are the inch-pound values.
        if (engineTakes(b.range, numberOf(held), UnitSystem::IP))
            continue;
        EngineRange taken = engineRange(b.range, UnitSystem::IP, BoxSign::Unsigned);
        // Clearing the zero meaning keeps the range text from telling a stored 0 as a default.
        taken.zeroMeaning.clear();
        // When the range has no unit, the message names it SEER. The quoted cell is the SI figure
        // on the grid, and the held text is its stored counterpart.
        return "System " + trimmed(record.value(HvacValue::Number)) + ", " + hvacHeading(b.column, UnitSystem::SI) +
               ": \"" + trimmed(cells[at(b.column)]) + "\" stands in the table beside \"" + held + "\" " +
               (taken.unit.empty() ? std::string("SEER") : taken.unit) + ", the value the simulation reads, outside the " +
               taken.text() + " it takes.  Type " + b.what + " anew so that the value beside it is worked out from it.";
    }
    return std::nullopt;
}

// A computed value: rounded, as signed text, right-aligned in `width`.
std::string computed(double value, int decimals, std::size_t width)
{
    // For example, 0.502 with 1 decimal rounds to 0.5 and is right-aligned in 4 characters.
    return atPicture(signedText(RoundTo(value, decimals)), width);
}

}  // namespace

std::string hvacHeading(int column, int unitSystem)
{
    // Only three headings change with the units; the costs, the heating COP and the text columns
    // keep their inch-pound headings in SI too.
    if (unitSystem == UnitSystem::SI) {
        if (column == HvacColumn::StaticPressure)
            return "St. Press. (Pa)";
        if (column == HvacColumn::CoolingEfficiency)
            return "Cooling COP";
        if (column == HvacColumn::SupplyTemperature)
            return "Supply Temp (C)";
    }
    return headingsIp[column];
}

HvacValue hvacColumnValue(int column, int unitSystem)
{
    const bool si = unitSystem == UnitSystem::SI;
    switch (column) {
    case HvacColumn::Id: return HvacValue::Number;
    case HvacColumn::Description: return HvacValue::Name;
    case HvacColumn::Features: return HvacValue::Features;
    case HvacColumn::Application: return HvacValue::Application;
    case HvacColumn::StaticPressure: return si ? HvacValue::StaticPressurePa : HvacValue::StaticPressureIn;
    case HvacColumn::CoolingEfficiency: return si ? HvacValue::Cop : HvacValue::Seer;
    case HvacColumn::SupplyTemperature: return si ? HvacValue::SupplyTempC : HvacValue::SupplyTempF;
    case HvacColumn::FirstCost: return HvacValue::FirstCost;
    case HvacColumn::MaintenanceCost: return HvacValue::MaintenanceCost;
    case HvacColumn::Heater: return HvacValue::Heater;
    // Any column past Heater, not only HeatingCop, maps to the heating COP value.
    default: return HvacValue::HeatingCop;
    }
}

bool isHvacNumberColumn(int column)
{
    // True for columns 4 through 8; the heating COP, though numeric, is not one of them.
    return column >= HvacColumn::StaticPressure && column <= HvacColumn::MaintenanceCost;
}

std::optional<int> hvacActiveColumnCode(int column)
{
    if (column == HvacColumn::Description)
        return 0;
    // Number columns count from 1: StaticPressure (4) gives 1, SupplyTemperature (6) gives 3,
    // MaintenanceCost (8) gives 5.
    if (isHvacNumberColumn(column))
        return column - HvacColumn::StaticPressure + 1;
    return std::nullopt;
}

std::string hvacMissingSpecification(const ProjectModel& model)
{
    // Only a project with no energy code gets a message.
    return model.identity.energyCode == EnergyCode::None
               ? "The energy code must be specified before the HVAC systems components can be displayed."
               : "";
}

std::string hvacCaption(const ProjectModel& model)
{
    return "HVAC SYSTEM SELECTIONS -- " + model.identity.projectName;
}

std::string hvacTableSource(const ProjectModel& model)
{
    if (hvacTableIsEdited(model))
        return "Systems of the edited table " + paths::pathText(editedHvacTablePath(model)) +
               ", which runs read in place of the shipped table";
    return "Systems of the shipped table " + paths::pathText(shippedHvacTablePath(model));
}

std::string hvacReportPath(const ProjectModel& model)
{
    // The report always goes to one fixed file under the application's codes folder, not beside
    // the project or the edited table.
    return paths::appFile(model.appPath, "\\codes\\tcool9.dat");
}

void HvacFormState::load(const ProjectModel& model)
{
    // Every field is reset before the table is read, so when readHvacTable throws, the state is
    // left empty and unedited rather than holding the previous table.
    table_ = HvacTable{};
    shown_.clear();
    cells_.clear();
    offset_ = 0;
    edited_ = false;
    clipboard_.clear();
    activeRow_ = 0;
    activeColumn_ = HvacColumn::StaticPressure;
    // The unit system is set before showTable, which picks each column's value by it.
    unitSystem_ = model.identity.unitSystem;
    table_ = readHvacTable(hvacTablePath(model));
    showTable();
}

void HvacFormState::showTable()
{
    // shown_ keeps the cells as read, the baseline editedTable compares against to find changed
    // cells; cells_ starts as the same copy and typed_ as all false.
    shown_.assign(table_.systems.size(), {});
    for (std::size_t row = 0; row < table_.systems.size(); ++row)
        for (int column = 0; column < hvacColumnCount; ++column)
            shown_[row][at(column)] = table_.systems[row].value(hvacColumnValue(column, unitSystem_));
    cells_ = shown_;
    typed_.assign(table_.systems.size(), {});
}

void HvacFormState::scrollTo(int value)
{
    // The scroll value is clamped to 1..12 and becomes a 0-based offset: scrollTo(0) gives 0 and
    // scrollTo(15) gives 11, so grid row 0 then shows table row 11.
    offset_ = (value < 1 ? 1 : value > hvacScrollMax ? hvacScrollMax : value) - 1;
}

std::optional<int> HvacFormState::tableRow(int gridRow) const
{
    const int row = offset_ + gridRow;
    // A grid row beyond the 18 shown, or one past the table's end, has no table row; a 20-row
    // table at offset 11 leaves grid rows 9 to 17 blank.
    if (gridRow < 0 || gridRow >= hvacGridRows || row >= static_cast<int>(cells_.size()))
        return std::nullopt;
    return row;
}

std::string HvacFormState::cell(int gridRow, int column) const
{
    const auto row = tableRow(gridRow);
    return row ? cells_[at(*row)][at(column)] : std::string();
}

const std::string& HvacFormState::rowCell(int tableRow, int column) const
{
    return cells_.at(at(tableRow)).at(at(column));
}

void HvacFormState::edit(int gridRow, int column, const std::string& text)
{
    const auto row = tableRow(gridRow);
    // Blank grid rows and the ID column take no edit, so a system's number cannot be changed from
    // the grid.
    if (!row || column == HvacColumn::Id)
        return;
    std::string& cell = cells_[at(*row)][at(column)];
    // Retyping the same text neither marks the table edited nor flags the cell as typed. Typing a
    // different text and then the original back leaves both set.
    if (cell != text) {
        cell = text;
        edited_ = true;
        typed_[at(*row)][at(column)] = true;
    }
}

void HvacFormState::activate(int gridRow, int column)
{
    const auto row = tableRow(gridRow);
    // Focus on any other column, or on a blank row, keeps the previous active cell, so Copy and
    // Paste still act on it.
    if (!row || !hvacActiveColumnCode(column))
        return;
    activeRow_ = *row;
    activeColumn_ = column;
}

void HvacFormState::copy()
{
    // The active row can lie past the table, because it starts at 0 even for an empty table; Copy
    // then leaves the clipboard as it was.
    if (activeRow_ < static_cast<int>(cells_.size()))
        clipboard_ = cells_[at(activeRow_)][at(activeColumn_)];
}

std::optional<int> HvacFormState::paste()
{
    // Unlike edit, a paste always marks the cell edited and typed, even when the clipboard holds
    // the text already there.
    if (activeRow_ >= static_cast<int>(cells_.size()))
        return std::nullopt;
    cells_[at(activeRow_)][at(activeColumn_)] = clipboard_;
    edited_ = true;
    typed_[at(activeRow_)][at(activeColumn_)] = true;
    // The active cell may have scrolled off the grid. With active row 20 and offset 5 it is grid
    // row 15; at offset 0 no row is returned, though the cell still changed.
    const int gridRow = activeRow_ - offset_;
    if (gridRow < 0 || gridRow >= hvacGridRows)
        return std::nullopt;
    return gridRow;
}

HvacFormState::EditedTable HvacFormState::editedTable() const
{
    const bool si = unitSystem_ == UnitSystem::SI;
    // Edits go into a copy of the table, so a refusal leaves table_ untouched, and the first
    // refusal ends the whole check.
    HvacTable table = table_;
    for (std::size_t row = 0; row < cells_.size(); ++row) {
        HvacSystemRecord& record = table.systems[row];
        // The heating type is read from the record before any of this row's cells is written into
        // it.
        const int heatingType = hvacHeatingType(record);
        for (int column = 0; column < hvacColumnCount; ++column) {
            const std::string& text = cells_[row][at(column)];
            // A cell counts as changed only by its text compared with the cells as read, not by
            // its typed flag.
            const bool changed = text != shown_[row][at(column)];
            const std::string refused = "System " + trimmed(record.value(HvacValue::Number)) + ", " +
                                        hvacHeading(column, unitSystem_) + ": \"" + trimmed(text) + "\" ";
            const HvacValue value = hvacColumnValue(column, unitSystem_);
            // Field rules apply only to changed cells; values kept from the table skip them but
            // still face the engine range below and the record check at the row's end.
            if (changed) {
                const std::string fault = hvacValueFault(value, text, heatingType);
                if (!fault.empty())
                    return {std::nullopt, refused + fault + "."};
            }
            // Text values keep their spaces; every other value is trimmed before it is stored and
            // before it is read as a number.
            const std::string typed = isHvacText(value) ? text : trimmed(text);
            const double x = numberOf(typed);
            // Every value the simulation takes, typed or as the table held it, judged and told in
            // the units of its column, as the zone editor judges a zone's value (a COP of an SI
            // project also by the SEER the table keeps with it).
            if (const auto range = simulationRange(column); range && !engineTakes(*range, x, unitSystem_)) {
                EngineRange taken = engineRange(*range, unitSystem_, BoxSign::Unsigned);
                taken.zeroMeaning.clear();  // a table's 0 is no default
                return {std::nullopt, refused + "is outside the " + taken.text() + " the simulation takes."};
            }
            // The value the engine reads beside an SI cell is worked out again when the cell is
            // typed anew, even to the same figure.
            if (!changed && !(si && typed_[row][at(column)]))
                continue;
            // Only a changed text is stored. An SI cell retyped to the same figure keeps its
            // stored text and only has its inch-pound counterpart recomputed, while an IP cell
            // retyped unchanged never reaches this line.
            if (changed)
                record.value(value) = typed;
            switch (column) {
            // Inch-pound pressure becomes Pa rounded to a whole number: 0.5 in. w.g. is 124.4 and
            // is stored as 124.
            case HvacColumn::StaticPressure:
                // Pa become the inches the engine reads as a zone's Pa become them in its input.
                if (si)
                    record.value(HvacValue::StaticPressureIn) =
                        hvacNumberText(engineValueOf(EngineValue::StaticPressure, x, unitSystem_));
                else
                    record.value(HvacValue::StaticPressurePa) = hvacNumberText(RoundTo(x * pascalPerInch, 0));
                break;
            case HvacColumn::CoolingEfficiency:
                if (si)
                    record.value(HvacValue::Seer) = hvacNumberText(hvacSeerOfCop(x));
                else
                    record.value(HvacValue::Cop) = hvacNumberText(hvacCopOfSeer(x));
                break;
            // Temperatures convert to a tenth of a degree: 13 C stores 55.4 F, and 55 F stores
            // 12.8 C (12.78 rounded).
            case HvacColumn::SupplyTemperature:
                if (si)
                    record.value(HvacValue::SupplyTempF) = hvacNumberText(RoundTo(x * 1.8 + 32, 1));
                else
                    record.value(HvacValue::SupplyTempC) = hvacNumberText(RoundTo((x - 32) / 1.8, 1));
                break;
            default:
                break;
            }
        }
        // In SI, the inch-pound values are checked only after the whole row is converted. A newly
        // typed Pa or COP is judged by the value worked out from it, and an untouched one by what
        // the table held.
        if (si)
            if (auto refusal = engineValueRefusal(record, cells_[row]))
                return {std::nullopt, *refusal};
        // The record check runs last, on a row with every column and counterpart written, and only
        // a period is added to its message.
        const std::string fault = hvacRecordFault(record);
        if (!fault.empty())
            return {std::nullopt, fault + "."};
    }
    return {std::move(table), {}};
}

std::vector<std::string> HvacFormState::reportLines() const
{
    const bool si = unitSystem_ == UnitSystem::SI;
    ReportLines out;
    // The two heading lines and the rule are fixed text; the fields below are placed at fixed
    // columns so they fall under them.
    out.at(64, "FAN STATIC PRESS.  SYSTEM   SUPPLY TEMP  SYSTEM COST PER TON").end();
    out.at(1, "     I.D.  NAME OF SYSTEM                                      (INCH)   (Pa)    SEER  COP    F   C      "
              "1ST...MAINT.").end();
    out.at(6, std::string(135, '-')).end();
    for (std::size_t row = 0; row < cells_.size(); ++row) {
        const auto& c = cells_[row];
        // A row whose ID cell is empty is left out, but it still uses up a number, because n comes
        // from the table row. An ID of spaces is not empty and is reported.
        if (c[HvacColumn::Id].empty())
            continue;
        const int n = static_cast<int>(row) + 1;
        const std::string& pressure = c[HvacColumn::StaticPressure];
        const std::string& efficiency = c[HvacColumn::CoolingEfficiency];
        const std::string& supply = c[HvacColumn::SupplyTemperature];
        const double p = numberOf(pressure), e = numberOf(efficiency), t = numberOf(supply);
        // A description of 55 characters or more carries the line past column 65, so the pressure
        // field starts a new line.
        out.at(6, signedText(n)).at(11, c[HvacColumn::Description]);
        // In SI, the typed Pa, COP and C are printed as they stand and the inch-pound figures are
        // computed from them; in IP it is the reverse. Both come from the cells, not from the
        // stored counterparts.
        if (si) {
            // For example, 125 Pa prints 0.5 in the inch column (125 / 248.8 = 0.502, to one
            // decimal), and 125 as typed in the Pa column.
            out.at(65, computed(p / pascalPerInch, 1, 4)).at(72, pressure);
            out.at(81, computed(e * hvacBtuPerWattHour, 1, 4)).at(86, efficiency);
            out.at(93, computed(t * 1.8 + 32, 0, 2)).at(97, supply);
        } else {
            out.at(65, pressure).at(72, computed(p * pascalPerInch, 1, 6));
            out.at(80, efficiency).at(86, computed(e / hvacBtuPerWattHour, 2, 5));
            out.at(93, supply).at(97, computed((t - 32) / 1.8, 0, 2));
        }
        // The first line of each system prints the costs as typed and is labeled ELEC. HEAT.
        out.at(103, c[HvacColumn::FirstCost]).at(111, c[HvacColumn::MaintenanceCost]).at(119, "ELEC. HEAT").end();

        // The same system with gas heat.
        const double first = numberOf(c[HvacColumn::FirstCost]);
        const double maintenance = numberOf(c[HvacColumn::MaintenanceCost]);
        // On the gas line, the first cost depends only on the row number: rows 1 to 6 add 200, row
        // 7 is blank, and later rows repeat it. On row 3, a first cost of 1000 prints 1200.
        if (n < 7)
            out.at(103, computed(first + 200, 0, 3));
        else if (n == 7)
            out.at(103, "   ");
        else
            out.at(103, computed(first, 0, 3));
        // The gas-line maintenance cost: rows 1 to 3 add 7.4, row 4 adds 8, rows 5 and 6 add 9,
        // row 7 is blank, and later rows repeat the typed text. A cost of 5 on row 3 prints 12.4
        // to two decimals.
        if (n < 4)
            out.at(111, computed(maintenance + 7.4, 2, 5));
        else if (n == 4)
            out.at(111, computed(maintenance + 8, 2, 5));
        else if (n < 7)
            out.at(111, computed(maintenance + 9, 2, 5));
        else if (n == 7)
            out.at(111, "   ");
        else
            out.at(111, c[HvacColumn::MaintenanceCost]);
        out.at(119, "GAS HEAT").end();
    }
    return std::move(out.lines());
}

HvacFormState::SaveResult HvacFormState::save(const ProjectModel& model)
{
    const EditedTable edited = editedTable();
    // A refusal returns before any path is built or file touched, with the exclamation flag set,
    // and every edit stays in the cells.
    if (!edited.table)
        return {false, {edited.refusal + "\r\nNothing was written; correct the value and update again.", "Update HVAC System Database"},
                true};
    // The table always goes to the edited table's path, even when it was read from the shipped
    // file.
    const std::string tablePath = editedHvacTablePath(model);
    const std::string reportPath = hvacReportPath(model);
    // The report prints the table it stands beside: the two are replaced together, or neither is.
    try {
        // Both files are added before publish() is called; any FileError from adding or publishing
        // lands in the catch below.
        StagedFileSet files("the edited HVAC system table and its report");
        files.addLines(tablePath, hvacTableLines(*edited.table));
        files.addLines(reportPath, reportLines());
        files.publish();
    } catch (const FileError& error) {
        // A read-only file is told as every save tells it.
        const std::string failure =
            error.refusal.empty() ? "The HVAC system table could not be updated: " + std::string(error.what()) : error.refusal;
        return {false, {failure + "\r\nThe table the runs read is unchanged, and your edits are still on the form.",
                        "Update HVAC System Database"},
                true};
    }
    // The state changes only after publish() has returned. The saved table becomes the baseline
    // with its path set to the edited file, and the cells as saved become shown_, so the next
    // check finds nothing changed.
    table_ = *edited.table;
    table_.path = tablePath;
    shown_ = cells_;
    typed_.assign(cells_.size(), {});
    edited_ = false;
    const std::string text = "The HVAC system table has been updated: " + paths::pathText(tablePath) +
                             ".\r\nRuns of projects on this energy code read it in place of the shipped table " +
                             paths::pathText(shippedHvacTablePath(model)) +
                             ", which stays as it was.\r\nThe report of the table was written to " +
                             paths::pathText(reportPath) + ".";
    // Success carries no exclamation flag; both failures above set it.
    return {true, {text, "Update HVAC System Database"}, false};
}

}  // namespace haldrix
