#pragma once
// What each line of a level block holds and what of it the program can take: the six header
// lines, a zone line with its zone number and seven numbers, and a matrix row's cells. The sketch
// file, drawings and the building matrix of a project file are read by these rules
// (sketch_file.h walks the level blocks); the level-file writer writes by them.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace haldrix {

// The labels of header lines 1 to 6 (element 0 is empty).
extern const std::array<const char*, 7> sketchHeaderLabels;

// Why header line `header` (1 to 6) cannot be taken, empty when it can. The line holds its label
// in columns 1 to 12 and ":" in column 13; from column 14 one number as the engine reads a level's
// floors and room height there (input_rules/number_rules.h: the 10 characters from column 14, a
// comma ending them early, so "1E1", "2," and "1." are numbers) and nothing after it: a number of
// floors from 0 to 32767 (a count: a whole number), a grid size, room height and areas not below
// 0, any rotation.
std::string sketchHeaderFault(const std::string& line, int header);

// A zone line's numbers stand after the 20 columns its name may take (14 to 33): the name's
// position x and y, the level's ceiling height, and the zone's last rectangle x1, y1, x2, y2, each
// a value of the line as the engine parts a free-format line (input_rules::freeValues: "380+140"
// is 380 and +140).
constexpr std::size_t zoneLineNumberCount = 7;
struct ZoneLineNumbers {
    std::array<double, zoneLineNumberCount> values{};  // the number of each value, 0 for a missing one
    // Why the numbers cannot be taken, empty when they can: the line holds seven plain decimal
    // numbers, the positions within 9999 drawing units either way (what the five characters of
    // their fields hold; the sheet is 900 by 600 units), the name's position in whole units (the
    // editor holds it as a whole number), the ceiling height not below 0.
    std::string fault;
};
ZoneLineNumbers readZoneLineNumbers(const std::string& line);
// Where a zone line's ceiling height stands, as readZoneLineNumbers takes it (the third of its
// numbers): its first column (from 1) and its characters. None when the line does not hold its
// seven numbers.
struct ZoneLineWord {
    std::size_t column;
    std::size_t length;
};
std::optional<ZoneLineWord> zoneLineCeiling(const std::string& line);
// The zone a zone line is for: the number in its columns 10 and 11; none when they hold no
// whole number.
std::optional<int> zoneLineZone(const std::string& line);

// The zone of a cell character: "0" to "9" and "A" to "P" stand for zones 0 to 25.
std::optional<int> sketchCellZone(char character);
// Whether `row`, a row of a level of the current layout, is one the editor of old widened from a
// short row: the short row's first 47 characters, 42 empty cells ("0") in columns 48 to 89 and the
// line end's blank in column 90, which stands for one more empty cell.
bool isWidenedRow(const std::string& row);
// Whether most of the matrix rows lines[first, end) of a level of the current layout are widened
// rows: the layout of a level the editor of old widened and never wrote again, the only one where a
// blank is a cell. A row that lost a cell before its line end's blank looks like a widened row, but
// among rows of 90 cells it holds 89. Where `endsFile`, the last row may be cut short inside and
// does not count.
bool isWidenedLevel(const std::vector<std::string>& lines, std::size_t first, std::size_t end, bool endsFile);
// How a level's matrix rows are laid out: 90 cells each, widened (isWidenedLevel), or the older
// layout's.
enum class RowLayout { Current, Widened, Older };
// Why a matrix row cannot be taken whole, empty when it can: a row of the current layout holds
// its 90 cells and nothing after them but blanks; a row of a widened level is a widened row, the
// blank in its column 90 one of its cells; an older row shorter than 90 is read for its first 44,
// as it was always widened. A row short of cells is told with the cells it holds, the blanks that
// end it not counted.
std::string matrixRowFault(const std::string& row, RowLayout layout);

}  // namespace haldrix
