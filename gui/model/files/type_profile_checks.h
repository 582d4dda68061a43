#pragma once
// The wall and window types and the use profiles of a project, judged by one rule: the type
// picker's OK and the use-profile editor's OK judge their cells by it, and a run judges the types
// and profiles the engine input holds by it before the engine starts, so that the engine is never
// started on a value no form would take (one a project file brought) and the user is told in the
// forms' words where to mend it.
#include "model/files/engine_input_limits.h"

#include <optional>
#include <string>
#include <string_view>

namespace haldrix {

struct ProjectModel;

// The five property columns of a type, in table order: the U-factor, then the solar absorptance,
// time lag and decrement factor of a wall or the SHGC, emissivity and visible transmittance of a
// window, then the installed cost.
constexpr int typePropertyCount = 5;

// What is wrong with a property of a type: not a number, longer than the columns the simulation
// reads of its line (fitsKeyedValueColumns), or outside the range the simulation takes ("The
// U-factor "5" of wall type 1 is outside 0.005 to 2 Btu/h sq.ft. F.").
struct TypeValueFault {
    bool notNumber = false;
    std::string statement;
};
// Why the type picker's OK refuses property `property` (0 to 4) of type `slot`; none when it
// takes it.
std::optional<TypeValueFault> typeValueFault(bool walls, int slot, int property, const std::string& text,
                                             int unitSystem);

// The range an hour of a profile kind takes (a percentage, a fan's 0 or 1, a set point).
EngineValue profileHourRange(int kind);
// Whether a day row holds exactly 24 hourly values: plain decimal numbers separated by blanks or
// tabs, as the engine reads them (leading and trailing ones allowed). "1.2.3", a lone point, a
// minus sign, a comma or a letter fail it.
bool profileRowIsValid(std::string_view row);
// Why the use-profile editor's OK refuses an hour's value (empty when it takes it): "Hour 3 of the
// M-F row of slot 1 holds 160, outside the 0 to 150 F the simulation takes." The editor's row takes
// no minus sign, so the range it tells begins at 0 at the lowest (BoxSign::Unsigned); a file's
// value is told the whole range.
std::string profileHourFault(int kind, int slot, int day, int hour, std::string_view value, int unitSystem,
                             BoxSign sign);

// Why the simulation would not read the whole of a day row as the engine input holds it, after its
// ten-character label, where the simulation reads a line to column 132 (empty when it would): "The
// M-F row of slot 1 is 144 characters long, past the 122 the simulation reads of a row." A thermostat
// row of an SI project reaches the engine converted, four columns an hour, and always fits.
std::string profileRowWidthFault(int kind, int slot, int day, std::string_view row, int unitSystem);

// The first type or profile that the engine input holds (a type in use, a profile slot the project
// holds) and its form would refuse, in the form's words with where to mend it; none when the forms
// take them all.
std::optional<std::string> projectTypesAndProfilesFault(const ProjectModel& model);

}  // namespace haldrix
