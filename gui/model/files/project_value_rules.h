#pragma once
// How the numbers of a project file are written, as the engine reads them. The project reader
// refuses a value that breaks a rule, and the converting writers refuse to convert one, so that
// what reaches the engine is what the file says.
//
// - A keyed line's number (columns 11 on, a fixed field for the engine) is one number with blanks
//   around it only, an exponent only with its letter, and a comma only where nothing follows it, as
//   the engine reads the field (input_rules/number_rules.h: isKeyedNumber, keyedNumberOf).
// - A number among the values of a line (design temperatures, demand steps, station values,
//   profile hours, the outdoor-air rate) is a plain decimal, as the engine's free-format reading
//   takes it (plainDecimalOf): it reads no exponent. The values are parted as the engine parts
//   them (input_rules::freeValues): at blanks and tabs alike, and where a sign after a digit or a
//   point begins the next number ("92.7-70.8" is 92.7 and -70.8).
// - A whole-number field holds a whole number, written as one (wellFormedWholeNumberOf), within
//   the 16 bits the engine reads.
// - A line of values holds exactly its values: a profile day line 24 hours; the monthly
//   statistics twelve, read by their six-column fields as the engine reads them.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace haldrix {

// Whether `text`, a keyed line's value, is a number as the engine reads the field, its width aside
// (fitsKeyedValueColumns): "1920", " 1.5 ", "+.5", "1E3", "1920,"; an empty text is 0. "1.2.3",
// "1 200", "0,12" and "1e40" are none.
bool isKeyedNumber(std::string_view text);
// The number of a keyed value that numberFault takes (or of an empty one, 0), read as a double:
// what the reader holds and a converting writer converts; none for another.
std::optional<double> keyedNumberOf(std::string_view text);
// Why `text` is no number of a keyed line: "is not a number", or "is beyond the range of numbers
// the program holds" for one that single precision cannot hold; empty when it is one.
std::string numberFault(std::string_view text);
// The same for a word among the words of a line (a plain decimal).
std::string wordNumberFault(std::string_view word);
// The same for a whole-number field: "is not a whole number", or "is out of range".
std::string wholeNumberFault(std::string_view text);

// The columns the simulation reads a keyed line's value from: the ten after its key, 11 to 20. A
// value written as held (every number a form keeps as typed) must end within them: one that runs
// past column 20 ("19200.111111", or ".05123" after five blanks) stops the engine.
constexpr std::size_t keyedValueColumns = 10;
// A keyed line's value as the simulation reads it from column 11: the held text without the blanks
// after it (the blanks before it count).
std::string keyedValueText(std::string_view held);
// Whether that text ends within the ten columns.
bool fitsKeyedValueColumns(std::string_view held);
// Whether a run gives the engine the keyed value held as `held` within the ten columns: in an I-P
// project the file is the engine's input as it stands, and its text must end within them; a run of
// an SI project writes every number converted, or as the same number within them
// (runWrittenNumber), so that the length of an SI text is never judged, only its value.
bool runWritesWithinColumns(std::string_view held, int unitSystem);
// A keyed number without a unit to convert (a rate, an absorptance, a type or profile number, an
// orientation) as a run writes it into the engine input: in an I-P project as held; in an SI project
// as held while it ends within the ten columns, else as the same single-precision number in the
// shortest text that does (" 2.2" for "2.20000000000001", " 4" for "00000000004", " 1E-10" for
// "1.000000E-10"). A text that is no number stays as held, for its check to refuse.
std::string runWrittenNumber(const std::string& held, int unitSystem);
// The words of every refusal of one that does not, after the value quoted as keyedValueText gives
// it: "is longer than the 10 characters the simulation reads".
extern const std::string keyedValueTooLong;

// A line's key as messages name it, in quotes and without its blanks: "\"FloorArea\"".
std::string quotedKey(std::string_view key);

// "the <field> value "<text>"<owner> <fault>", the text without the blanks around it: how every
// refusal of a value reads ("the "Flr. Area" value "4.2.4" of zone 1-1 is not a number").
std::string valueFaultMessage(const std::string& field, std::string_view text, const std::string& fault,
                              const std::string& owner = {});

// The first value of `text` (input_rules::freeValues) that is no number, each a plain decimal, as
// valueFaultMessage tells it; empty when every value is one.
std::string wordNumbersFault(std::string_view text, const std::string& field);

// Why the values of `text` are not `count` numbers, each a plain decimal: "the <field> line holds 13
// values where 12 belong (<which>)", or the first word that is no number (valueFaultMessage);
// empty when they are.
std::string wordsFault(std::string_view text, std::size_t count, const std::string& field, const std::string& which);

// A weather statistics line after its label (lines 4 to 11 of the weather block): twelve values,
// each a number of its six-column field as the engine reads it (input_rules/statistics_line.h: a
// blank field is 0, ".00001" fills its field), and nothing after December's. Why it is not,
// naming the line by `field` ("\"DB Ave:\""), the month and the columns; empty when it is, or
// when it is blank (a project whose weather is not chosen).
std::string monthRowFault(std::string_view row, const std::string& field);

// The simulation reads a line of free-format values up to a last column (the station's values to
// column 96, the demand steps to column 142; the design temperatures' line, which the run writes
// anew, is judged as written by the run's check): a word that reaches past it would be read cut,
// or lost. Why `line` holds one, naming it by `field` ("the station line holds
// "12345" past column 96, where the simulation reads its values to"); empty when it does not.
std::string wordPastFault(std::string_view line, int lastColumn, const std::string& field);
// The last column of a keyed line of free-format values the simulation reads (its 132 from column 11).
constexpr int keyedValuesLastColumn = 142;

// The station values of weather line 2 (the values from column 57, as the engine and every reader
// take them: model/project/weather_block.h): latitude, longitude, time meridian and elevation, four
// plain decimals. Why they are not; empty when they are, or when the line holds none (a project
// whose weather is not chosen).
std::string stationValuesFault(std::string_view line);
// The simulation reads the station values from the 40 columns from column 57: why a value of the
// I-P station line `line` reaches past column 96 (wordPastFault); empty when none does. An SI
// project's line is judged as the run writes it, converted.
std::string stationColumnsFault(std::string_view line);

// The shading devices of a surface (the "Ext. Shd." value) as the engine reads them
// (input_rules/shading_devices.h): each word the device's letters, then nothing or a number ("T.5",
// "R1.", "N", "T+.5"), or a number alone ("0"); "T4.2.4", "R1,5" and "T." are none. The first word
// that is none (or beyond the range of numbers), as valueFaultMessage tells it with `field` and
// `owner`; empty when the engine reads each. Whether it takes the devices is the run's check.
std::string shadingDevicesFault(std::string_view devices, const std::string& field, const std::string& owner);

// The texts of a line of values the writers join one after the other (the design temperatures, the
// demand steps), at most `limit` of them, as the engine reads the line: each text the white space
// before its value and the value (input_rules::freeValues: "92.7-70.8" holds "92.7" and "-70.8");
// the blank or tab that ends a value is the writers' join, a blank.
std::vector<std::string> splitWrittenTexts(std::string_view text, std::size_t limit);
// Such a line as a writer writes it: `asRead`, its text as the project file held it, while it holds
// `texts` and nothing after them, so that a line left as read keeps its blanks and tabs to the byte;
// else `joined`, the texts joined as the writer joins them.
std::string valuesAsWritten(const std::string& asRead, const std::vector<std::string>& texts, std::string joined);

// The hours of a profile day line (the line from column 11): 24 numbers. Why they are not, naming
// the line by `field` ("profile \"M-F\""); empty when they are.
std::string dayHoursFault(std::string_view hours, const std::string& field);

}  // namespace haldrix
