#pragma once
// The ventilation-rate entry "VentilationRate": a zone's outdoor air given per person ("CP"), per
// floor area ("CS") or as a percentage of the supply air ("PA"), one row each. The row the user
// last typed into (or clicked while it holds a rate) is the active one; the others are greyed.
// OK writes the active row's code and rate into the zone editor's outdoor-air box.
#include "zones/zone_keys.h"

#include <array>
#include <optional>
#include <string>

namespace haldrix::zones {

constexpr int ventilationRows = 3;
// The basis code of a row: 0 "CP", 1 "CS", 2 "PA".
const char* ventilationCode(int row);

class VentilationRateState {
public:
    // Opens on the zone's outdoor-air value (its code and rate, as the zone editor keeps it): the
    // code's row holds the rate (with its sign blank) and is active; a value of no known code goes
    // whole into row 0.
    void open(const std::string& outdoorAir);
    const std::string& rate(int row) const;
    // Whether a row is shown active (window-text colour) rather than greyed.
    bool active(int row) const { return row == activeRow_; }

    // A click on a rate box: it becomes active when it holds text; the others are greyed anyway.
    void click(int row);
    // A character key: digits, the point, backspace, tab and Enter; whatever the key, its row
    // becomes the active one. An accepted Enter asks for OK (`enterPressed`).
    KeyVerdict keyPress(int row, char code);
    std::optional<std::string> paste(int row, const std::string& text);
    void edit(int row, const std::string& text);

    // OK: the outdoor-air value for the zone ("CP25"), or none when there is no active row with a
    // rate, its rate is not one number or it lies outside the range the simulation takes for its
    // basis, typed in the project's units `unitSystem` (the user has been told).
    std::optional<std::string> outdoorAirValue(int unitSystem = UnitSystem::IP) const;

private:
    std::array<std::string, ventilationRows> rates_;
    int activeRow_ = -1;
};

// The rate text of a rate box: what follows its last blank that still has a character after it
// (" 20" -> "20", "1 5" -> "5"); empty for blanks only.
std::string rateTextOf(const std::string& box);

}  // namespace haldrix::zones
