#pragma once
#include <cstdint>
#include <string_view>

namespace tarv {

class Channel;

// Input errors and warnings are report lines in the printed report or the progress log. An error
// is counted in the error count of the section being read (NERR); a warning is not counted.
// Control bytes quoted from the input show as \xNN (showControlBytes).

// Whether an empty line comes before the message.
enum class Spacing { EmptyLineFirst, NoEmptyLine };

// Writes an error line into `out` and adds one to `errorCount`.
void reportInputError(Channel& out, int32_t& errorCount, std::string_view message, Spacing spacing);

// Writes an empty line and the two lines of a warning into `out`.
void reportInputWarning(Channel& out, std::string_view message, std::string_view consequence);

}  // namespace tarv
