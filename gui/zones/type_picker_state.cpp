/*
 * Keeps the picker's working copy of the wall and window tables and applies every edit, pick and
 * check to it. open copies slots 1 to 20 of both project tables into tables_, each table with its
 * own page offset. The accessors and edits all reach a slot through slotAt, on the table shown.
 * pick writes into the zone editor's state and remembers the last pick, so undoSelect can restore
 * it. checkForStore must pass before store copies the edited slots of both tables back into the
 * project.
 */
#include "zones/type_picker_state.h"

#include "common/common_messages.h"
#include "model/files/type_profile_checks.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "platform/messages.h"
#include "platform/shell_services.h"
#include "zones/zone_rules.h"

#include <algorithm>

namespace haldrix::zones {

namespace {

std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

// Returned by text for a slot or column out of range, so callers always get a reference to a real
// string.
const std::string noText;

template <typename Type, typename Fields>
void loadTable(const std::array<Type, maxTypeSlots + 1>& types, Fields fields, auto& table)
{
    // Only slots 1 to pickerSlots are copied, and index 0 stays unused. Each slot is reset first,
    // clearing the colours, edited flag and highlight of an earlier opening; the highlight then
    // marks the types the project has in use, where inUse is 1.
    for (int slot = 1; slot <= pickerSlots; ++slot) {
        const Type& type = types[at(slot)];
        auto& held = table[at(slot)];
        held = {};
        held.texts = fields(type);
        held.highlighted = type.inUse == 1;
    }
}

}  // namespace

std::string typePickerCaption(TypeTable table, const ProjectModel& model)
{
    std::string caption = table == TypeTable::Walls ? "WALL,ROOF,FLOOR,DOOR CATALOG" : "WINDOW & SKYLIGHT CATALOG";
    // Each non-empty part is appended after " - ", and an empty title or code caption is left out.
    for (const std::string* part : {&model.identity.projectFileTitle, &model.identity.energyCodeCaption})
        if (!part->empty())
            caption += " - " + *part;
    return caption;
}

KeyVerdict pickerKey(int column, char code)
{
    if (column == DescriptionColumn)
        return {code != '\x7f', code};  // a pasted control character is no text
    // The fourth column (time lag or emissivity) uses numberKey; the other numeric columns use
    // numbersKey. keyPress never passes the id column here.
    return column == FourthColumn ? numberKey(code) : numbersKey(code);
}

void TypePickerState::open(const ProjectModel& model, TypeTable table)
{
    loadTable(model.envelope.wallTypes,
              [](const WallType& t) {
                  return std::array<std::string, pickerColumnCount>{t.id, t.description, t.uFactor,
                                                                    t.solarAbsorptance, t.timeLag,
                                                                    t.decrementFactor, t.cost};
              },
              tables_[0]);
    loadTable(model.envelope.windowTypes,
              [](const WindowType& t) {
                  return std::array<std::string, pickerColumnCount>{t.id, t.description, t.uFactor, t.shgc,
                                                                    t.emissivity, t.visibleTransmittance, t.cost};
              },
              tables_[1]);
    // Both tables start at their first page, with no pick to undo.
    rowOffsets_.fill(0);
    pick_.reset();
    table_ = table;
    // The unit system is taken at opening and used by every later check.
    unitSystem_ = model.identity.unitSystem;
    open_ = true;
}

TypePickerState::Slot* TypePickerState::slotAt(int slot)
{
    // Slot 0, and any slot past pickerSlots, yields null, which each accessor turns into an empty
    // or default answer.
    return slot >= 1 && slot <= pickerSlots ? &tables_[index()][at(slot)] : nullptr;
}

const TypePickerState::Slot* TypePickerState::slotAt(int slot) const
{
    return slot >= 1 && slot <= pickerSlots ? &tables_[index()][at(slot)] : nullptr;
}

const std::string& TypePickerState::text(int slot, int column) const
{
    const Slot* held = slotAt(slot);
    return held && column >= 0 && column < pickerColumnCount ? held->texts[at(column)] : noText;
}

bool TypePickerState::highlighted(int slot) const
{
    const Slot* held = slotAt(slot);
    return held && held->highlighted;
}

TextColour TypePickerState::colour(int slot, int column) const
{
    const Slot* held = slotAt(slot);
    return held && column >= 0 && column < pickerColumnCount ? held->colours[at(column)] : TextColour::Normal;
}

bool TypePickerState::holdsType(int slot) const
{
    const Slot* held = slotAt(slot);
    // A slot counts as holding a type by its id text alone.
    return held && !isBlank(held->texts[IdColumn]);
}

void TypePickerState::page(int scrollValue)
{
    // For example, value 9 gives offset 8, which shows slots 9 to 20. Values outside 1 to
    // pickerLastPage are clamped, so 0 shows the first page.
    rowOffsets_[index()] = std::clamp(scrollValue, 1, pickerLastPage) - 1;
}

// ---- Editing -------------------------------------------------------------------------------------

KeyVerdict TypePickerState::keyPress(int slot, int column, char code)
{
    Slot* held = slotAt(slot);
    // Rows without a type, the id column and out-of-range columns take no key and get the default
    // verdict.
    if (!held || !holdsType(slot) || column <= IdColumn || column >= pickerColumnCount)
        return {};
    // Any key clears a red mark that a failed check left on this box.
    held->colours[at(column)] = TextColour::Normal;
    return pickerKey(column, code);
}

std::optional<std::string> TypePickerState::paste(int slot, int column, const std::string& text)
{
    if (!holdsType(slot))
        return std::nullopt;
    // Each character goes through keyPress, so a paste also clears the red mark and obeys the
    // column's filter.
    return filteredText(text, [&](char c) { return keyPress(slot, column, c); });
}

void TypePickerState::edit(int slot, int column, const std::string& text)
{
    Slot* held = slotAt(slot);
    if (!held || !holdsType(slot) || column <= IdColumn || column >= pickerColumnCount)
        return;
    held->texts[at(column)] = text;
    // Only slots marked edited are checked and stored at OK.
    held->edited = true;
}

// ---- Picking -------------------------------------------------------------------------------------

void TypePickerState::pick(int slot, ZoneEditorState& editor)
{
    Slot* held = slotAt(slot);
    if (!held || !holdsType(slot))
        return;
    const bool walls = table_ == TypeTable::Walls;
    // The pick records the table, the slot, its former highlight and the surface row that the zone
    // editor marked for this table.
    Pick made{table_, slot, held->highlighted, walls ? editor.wallIdRow() : editor.windowIdRow(), {}};
    // A marked row from 1 to maxSurfaces has its cells and its type-chosen flag saved for Undo
    // Select. Otherwise surfaceRow becomes 0 and the pick only highlights the slot.
    if (made.surfaceRow >= 1 && made.surfaceRow <= maxSurfaces) {
        for (int c = 0; c < gridColumnCount; ++c)
            made.rowBefore[at(c)] = editor.cell(made.surfaceRow, c);
        made.typeChosenBefore = editor.typeChosen(made.surfaceRow, walls ? WallIdColumn : WindowIdColumn);
    } else {
        made.surfaceRow = 0;
    }
    if (held->highlighted)
        WarnProfileInUse();
    held->highlighted = true;
    if (made.surfaceRow != 0) {
        const std::string& id = held->texts[IdColumn];
        // A wall id is read as a number and then as an integer, taken as 0 when it is not one, and
        // formatted by wallIdCellText. A window id goes in as its text.
        const auto number = integerOf(numberOf(id)).value_or(0);
        if (walls)
            editor.chooseType(made.surfaceRow, WallIdColumn, wallIdCellText(number));
        else
            editor.chooseType(made.surfaceRow, WindowIdColumn, id);
    }
    // Only the last pick is kept, so Undo Select gives up that one alone.
    pick_ = made;
}

void TypePickerState::undoSelect(ZoneEditorState& editor)
{
    if (!pick_)
        return;
    const Pick made = *pick_;
    pick_.reset();
    // The highlight is restored in the table of the pick, which need not be the table shown now.
    tables_[made.table == TypeTable::Walls ? 0 : 1][at(made.slot)].highlighted = made.wasHighlighted;
    if (made.surfaceRow == 0)
        return;
    // The wall id first: a row that becomes a door again must not take a door's defaults over
    // the texts it had.
    editor.setCell(made.surfaceRow, WallIdColumn, made.rowBefore[WallIdColumn]);
    // After the wall id, every cell is set back, both id cells included.
    for (int c = 0; c < gridColumnCount; ++c)
        editor.setCell(made.surfaceRow, c, made.rowBefore[at(c)]);
    const int column = made.table == TypeTable::Walls ? WallIdColumn : WindowIdColumn;
    // Finally the id cell's chosen state returns to what it was before the pick.
    editor.chooseType(made.surfaceRow, column, made.rowBefore[at(column)], made.typeChosenBefore);
}

// ---- OK ------------------------------------------------------------------------------------------

bool TypePickerState::checkForStore()
{
    // Both tables are checked whichever one is shown: walls first, then slots in order. The first
    // fault found is the only one reported.
    for (TypeTable table : {TypeTable::Walls, TypeTable::Windows}) {
        const std::size_t t = table == TypeTable::Walls ? 0 : 1;
        for (int slot = 1; slot <= pickerSlots; ++slot) {
            Slot& held = tables_[t][at(slot)];
            if (!held.edited)
                continue;
            // The description is not checked. Columns U-factor to cost reach typeValueFault as
            // properties 0 to 4.
            for (int column = UFactorColumn; column < pickerColumnCount; ++column) {
                const auto fault = typeValueFault(table == TypeTable::Walls, slot, column - UFactorColumn,
                                                  held.texts[at(column)], unitSystem_);
                if (!fault)
                    continue;
                held.colours[at(column)] = TextColour::Red;
                // The failing table is shown and paged so the red box is visible; a slot is on the
                // page when rowOffset < slot <= rowOffset + 12. For example, slot 15 at offset 0
                // calls page(9), which shows slots 9 to 20, and slot 3 at offset 5 calls page(3),
                // which shows 3 to 14.
                table_ = table;
                if (slot <= rowOffset() || slot > rowOffset() + pickerRows)
                    page(std::min(slot, pickerLastPage));
                shellServices().beep();
                // A text that is not a number gets the shared numeric message; any other fault
                // shows its own statement.
                if (fault->notNumber)
                    ShowNumericValueMessage();
                else
                    messages().box(fault->statement + "  Please correct your input.", "Error", MessageButtons::Ok,
                                   MessageIcon::Exclamation);
                return false;
            }
        }
    }
    return true;
}

void TypePickerState::store(ProjectModel& model) const
{
    for (int slot = 1; slot <= pickerSlots; ++slot) {
        const Slot& wall = tables_[0][at(slot)];
        // Only edited slots are written, and each one's id becomes its slot number as text,
        // whatever its id box held.
        if (wall.edited) {
            WallType& type = model.envelope.wallTypes[at(slot)];
            type.id = signedText(slot);
            type.description = wall.texts[DescriptionColumn];
            type.uFactor = wall.texts[UFactorColumn];
            type.solarAbsorptance = wall.texts[ThirdColumn];
            type.timeLag = wall.texts[FourthColumn];
            type.decrementFactor = wall.texts[FifthColumn];
            type.cost = wall.texts[CostColumn];
        }
        const Slot& window = tables_[1][at(slot)];
        if (window.edited) {
            WindowType& type = model.envelope.windowTypes[at(slot)];
            type.id = signedText(slot);
            type.description = window.texts[DescriptionColumn];
            type.uFactor = window.texts[UFactorColumn];
            type.shgc = window.texts[ThirdColumn];
            type.emissivity = window.texts[FourthColumn];
            type.visibleTransmittance = window.texts[FifthColumn];
            type.cost = window.texts[CostColumn];
        }
    }
}

}  // namespace haldrix::zones
