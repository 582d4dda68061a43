#pragma once
// The wall and window type picker "wallwin": the project's wall, roof, floor and door types or
// its window and skylight types (slots 1 to 20 of each table), their properties edited in a grid
// of rows paged by a scroll bar, and a type picked into the surface row last marked in the zone
// editor.
//
// The picker works on a copy of both tables, loaded when it opens and kept while it is open:
// switching between the tables keeps the edits of each, coming back to the window reloads
// nothing, and every row shows, takes keys for and stores the one slot its page gives it. A pick
// writes the type into the zone editor's working copy (the zone stores it with its OK), and Undo
// Select puts that surface row back as it was. OK checks every edited slot's numbers and stores
// the edited slots of both tables into the project; closing the window any other way drops the
// edits (the picks stay in the zone editor).
#include "zones/zone_editor_state.h"

#include <array>
#include <optional>
#include <string>

namespace haldrix::zones {

// The table the picker shows.
enum class TypeTable { Walls = 1, Windows = 2 };

constexpr int pickerSlots = fileTypeSlots;  // slots 1 to 20
constexpr int pickerRows = 12;              // rows shown at once
constexpr int pickerLastPage = pickerSlots - pickerRows + 1;
// The columns of a row: the id, then the six properties in table order.
enum PickerColumn : int { IdColumn, DescriptionColumn, UFactorColumn, ThirdColumn, FourthColumn, FifthColumn, CostColumn };
constexpr int pickerColumnCount = 7;

// The keys a property column takes: the description any, the numbers digits and the point, and a
// blank except in the fourth column (time lag, emissivity); backspace, tab and Enter everywhere.
// A refused key beeps and shows the numeric-entry message.
KeyVerdict pickerKey(int column, char code);

// The window's caption: the table, the project file's title and the energy code, each after " - "
// ("WALL,ROOF,FLOOR,DOOR CATALOG - New_Project.inp - 90.1-2016 (Latest Version)").
std::string typePickerCaption(TypeTable table, const ProjectModel& model);

class TypePickerState {
public:
    // Loads both tables from the project and shows `table`.
    void open(const ProjectModel& model, TypeTable table);
    bool isOpen() const { return open_; }
    void close() { open_ = false; }
    // Shows the other table, the edits of both kept.
    void show(TypeTable table) { table_ = table; }
    TypeTable table() const { return table_; }

    // Slot `slot` (1 to 20) of the table shown.
    const std::string& text(int slot, int column) const;
    bool highlighted(int slot) const;
    TextColour colour(int slot, int column) const;
    // Whether a slot holds a type (its id is not empty): only such rows take keys and picks.
    bool holdsType(int slot) const;

    // Pages the grid: scroll value 1 to 9 shows slots value to value + 11.
    void page(int scrollValue);
    int rowOffset() const { return rowOffsets_[index()]; }
    int slotOfRow(int row) const { return rowOffset() + row + 1; }  // rows 0 to 11

    // A character key in a property box; a row without a type takes none, and says nothing.
    KeyVerdict keyPress(int slot, int column, char code);
    std::optional<std::string> paste(int slot, int column, const std::string& text);
    void edit(int slot, int column, const std::string& text);

    // A click on a slot's id: the type goes into the zone editor's marked surface row (the wall-id
    // cell for walls, the window-id cell for windows) and its row is highlighted; a type already
    // highlighted is first warned about. Nothing for a slot without a type.
    void pick(int slot, ZoneEditorState& editor);
    // Undo Select: the last pick is given up: the surface row and the slot's highlight as before it.
    void undoSelect(ZoneEditorState& editor);
    bool canUndoSelect() const { return pick_.has_value(); }

    // OK's check: every number of every edited slot of both tables is one plain number, within the
    // range the simulation takes as a run writes it in the project's units. False at the first that
    // is not (the user has been told, the table showing it is shown, paged to it and the box marked
    // red).
    bool checkForStore();
    // Stores the edited slots of both tables: each gets its number as its id and its six texts.
    void store(ProjectModel& model) const;

private:
    struct Slot {
        std::array<std::string, pickerColumnCount> texts;
        std::array<TextColour, pickerColumnCount> colours{};
        bool highlighted = false;
        bool edited = false;
    };
    using Table = std::array<Slot, pickerSlots + 1>;
    struct Pick {
        TypeTable table;
        int slot = 0;
        bool wasHighlighted = false;
        int surfaceRow = 0;                 // 0: no surface row was marked
        GridRow rowBefore;
        bool typeChosenBefore = false;      // the row's type had been chosen before the pick
    };

    std::size_t index() const { return table_ == TypeTable::Walls ? 0 : 1; }
    Slot* slotAt(int slot);
    const Slot* slotAt(int slot) const;

    bool open_ = false;
    int unitSystem_ = 0;
    TypeTable table_ = TypeTable::Walls;
    std::array<Table, 2> tables_;
    std::array<int, 2> rowOffsets_{};
    std::optional<Pick> pick_;
};

}  // namespace haldrix::zones
