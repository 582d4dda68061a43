/*
 * Decides, key by key, what each zone box and surface-grid cell takes. Every filter returns a
 * KeyVerdict: either accepted, with the character to store (season and shading letters become
 * capitals), or refused after the helpers here have shown a message and usually beeped. zoneBoxKey
 * routes a box by its field and surfaceCellKey routes a cell by its column, and both fall back on
 * numberKey or numbersKey. filteredText runs a pasted text through any of these filters one
 * character at a time.
 */
#include "zones/zone_keys.h"

#include "common/common_messages.h"
#include "model/text/text_layer.h"
#include "platform/messages.h"
#include "platform/shell_services.h"
#include "zones/zone_rules.h"

#include <cctype>

namespace haldrix::zones {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Digits, the point, backspace, tab and Enter.
bool isNumberKey(char c)
{
    // The control codes 8, 9 and 13 pass so that backspace, tab and Enter still act in a numeric
    // box.
    return isDigit(c) || c == '.' || c == 8 || c == 9 || c == 13;
}

bool isNumericGridKey(char c)
{
    return isNumberKey(c) || c == ' ';
}

KeyVerdict accepted(char c)
{
    return {true, c};
}

// Every refusal returns a default KeyVerdict, whose accepted is false; `beep` lets the shading
// column refuse silently.
KeyVerdict refused(const char* text, const char* title, MessageIcon icon, bool beep)
{
    if (beep)
        shellServices().beep();
    messages().box(text, title, MessageButtons::Ok, icon);
    return {};
}

KeyVerdict refusedAsNotNumeric()
{
    shellServices().beep();
    ShowNumericValueMessage();
    return {};
}

template <typename Types>
bool typedIdInTable(const Types& types, char c)
{
    // Only the single key typed is looked up, not the text already in the cell. '.' is looked up
    // as 0 and a digit as its own value, so '3' passes when any of slots 1 to writtenTypeSlots has
    // an id whose numberOf is 3.
    const int value = c == '.' ? 0 : c - '0';
    for (int slot = 1; slot <= writtenTypeSlots; ++slot)
        if (numberOf(types[static_cast<std::size_t>(slot)].id) == value)
            return true;
    return false;
}

}  // namespace

bool isProfileField(int field)
{
    switch (field) {
    case ZoneField::OccupancyProfile:
    case ZoneField::HotWaterProfile:
    case ZoneField::LightingProfile:
    case ZoneField::ReceptacleProfile:
    case ZoneField::FanProfile:
    case ZoneField::CoolingStatProfile:
    case ZoneField::HeatingStatProfile:
        return true;
    default:
        return false;
    }
}

KeyVerdict zoneBoxKey(int field, char code)
{
    // Number and Name take every key unchanged. The profile, HVAC, heating and lamp boxes are
    // filled from menus, so any key there is refused with a message pointing to the menu.
    if (field == ZoneField::Number || field == ZoneField::Name)
        return accepted(code);
    if (isProfileField(field))
        return refused("Select Profile from Pull-down Menu", "Profiles", MessageIcon::Information, true);
    if (field == ZoneField::OutdoorAir)
        return {};
    if (field == ZoneField::HvacType || field == ZoneField::HeatingType)
        return refused("Select HVAC system from Pull-down Menu", "HVAC System", MessageIcon::Information, true);
    if (field == ZoneField::LampType)
        return refused("Select Lighting type from Pull-down Menu", "Lighting Type", MessageIcon::Information, true);
    return numberKey(code);
}

KeyVerdict numberKey(char code)
{
    return isNumberKey(code) ? accepted(code) : refusedAsNotNumeric();
}

KeyVerdict numbersKey(char code)
{
    return isNumericGridKey(code) ? accepted(code) : refusedAsNotNumeric();
}

KeyVerdict surfaceCellKey(int column, char code, const EnvelopeTypes& envelope)
{
    // Upper-cased once so that season and shading letters match in either case and are stored as
    // capitals; for example, 'w' in the season column is accepted as 'W'.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(code)));
    switch (column) {
    case ExposureColumn:
        return numberKey(code);
    case BlindColumn:
        if (code == '0' || code == '1' || code == '5' || code == '.' || code == ' ' || code == 8 || code == 9 ||
            code == 13)
            return accepted(code);
        return refused("Please enter 0, 1 or 5.", "Error", MessageIcon::Exclamation, true);
    case SeasonColumn:
        if (upper == 'S' || upper == 'W' || upper == 'B')
            return accepted(upper);
        if (code == ' ' || code == 8 || code == 6 || code == 10)
            return accepted(code);
        return refused("Error.  Type S, or W, or B, or s, or w, or b", "Error", MessageIcon::Exclamation, true);
    case ShadingColumn:
        if (isNumericGridKey(code))
            return accepted(code);
        if (upper == 'F' || upper == 'L' || upper == 'N' || upper == 'R' || upper == 'T')
            return accepted(upper);
        if (std::isalpha(static_cast<unsigned char>(code)))
            return refused("You should type either F or L or R or T or N.", "Error", MessageIcon::Exclamation, false);
        return refused("You should type either a number or the shading code (F, L, R, T, or N).", "Error",
                       MessageIcon::Exclamation, false);
    case WallIdColumn:
    case WindowIdColumn: {
        if (code == 8 || code == 9 || code == 13 || code == ' ')
            return accepted(code);
        // Backspace, tab, Enter and blank were taken above, so only a digit or the point reaches
        // the catalog check.
        if (!isDigit(code) && code != '.')
            return refusedAsNotNumeric();
        const bool wall = column == WallIdColumn;
        if (wall ? typedIdInTable(envelope.wallTypes, code) : typedIdInTable(envelope.windowTypes, code))
            return accepted(code);
        return refused(wall ? "Error.  Wall ID number is not in the wall catalog.  Select the wall ID number again."
                            : "Error.  Window ID number is not in the window catalog.  Select the window ID number "
                              "again.",
                       "Error", MessageIcon::Information, true);
    }
    default:
        return numbersKey(code);
    }
}

std::optional<std::string> filteredText(const std::string& text, const std::function<KeyVerdict(char)>& filter)
{
    std::string out;
    for (char c : text) {
        if (c == '\r' || c == '\n')
            continue;
        // Control characters reach the filter as 0x7f, so a pasted tab or backspace is not taken
        // for the keys 8, 9 and 13. Bytes from 0x80 up are not below the blank and pass as they
        // are.
        const KeyVerdict verdict = filter(static_cast<unsigned char>(c) < ' ' ? '\x7f' : c);
        // The first refused character ends the paste; its filter has already told the user, so one
        // paste shows at most one message.
        if (!verdict.accepted)
            return std::nullopt;
        out += verdict.character;
    }
    return out;
}

}  // namespace haldrix::zones
