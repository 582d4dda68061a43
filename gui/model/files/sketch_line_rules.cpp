/*
 * Judges the lines of a level block as the simulation reads them: the six header lines, zone lines
 * and matrix rows. Each check returns a message naming the first fault it finds, or an empty
 * string or empty optional when the line can be taken. Header values are cut with the input_rules
 * field readers, and zone-line numbers are split as free-format values. For matrix rows,
 * isWidenedLevel first picks a level's layout by majority vote over isWidenedRow. matrixRowFault
 * then judges each row against that RowLayout, testing cells with sketchCellZone.
 */
#include "model/files/sketch_line_rules.h"

#include "input_rules/number_rules.h"
#include "model/text/text_layer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>
#include <vector>

namespace haldrix {

const std::array<const char*, 7> sketchHeaderLabels = {
    "", "Grid Size", "Rotation", "No. of Flrs", "Room Height", "Floor Area", "Section Area"};

namespace {

// Values passed to fromColumn and columns are 1-based columns; rowCells, olderShortRowCells and
// widenedRowKept count characters from index 0.
constexpr std::size_t labelColumns = 12;
constexpr std::size_t headerValueColumn = 14;
constexpr std::size_t headerValueWidth = 10;   // the engine reads the value from a field of 10
constexpr double mostFloors = 32767;           // a level's floors are held as an Integer
constexpr std::size_t zoneNumberFirst = 10;
constexpr std::size_t zoneNumberLast = 11;
constexpr std::size_t zoneLineNumbersColumn = 34;  // after the name's 20 columns
constexpr std::size_t ceilingIndex = 2;
constexpr double farthestPosition = 9999;      // a sign and four digits fill a position's field
constexpr std::size_t rowCells = 90;
constexpr std::size_t olderShortRowCells = 44;
constexpr std::size_t widenedRowKept = 47;     // a short row's characters the editor of old kept

const std::array<const char*, 7> headerValueNames = {
    "", "grid size", "rotation", "number of floors", "room height", "floor area", "section area"};
const std::array<const char*, zoneLineNumberCount> zoneNumberNames = {
    "name position x", "name position y", "ceiling height", "rectangle x1", "rectangle y1", "rectangle x2",
    "rectangle y2"};

std::string rightTrimmed(std::string text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.pop_back();
    return text;
}

// Case is folded through unsigned char so that characters above 127 stay in the range tolower
// accepts.
bool sameIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

constexpr const char* notPlain = " is not a plain number (a sign, digits and one point at most)";
constexpr const char* notANumber = " is not a number";

std::string quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

}  // namespace

std::string sketchHeaderFault(const std::string& line, int header)
{
    // header indexes both label arrays unchecked, so it must lie within 0 to 6.
    const std::string label = sketchHeaderLabels[static_cast<std::size_t>(header)];
    // The label may be padded with blanks or tabs to 12 characters and may differ in case, so
    // "grid size   :" passes; a line shorter than 13 characters has no column 13 and fails.
    if (line.size() < labelColumns + 1 || line[labelColumns] != ':' ||
        !sameIgnoringCase(rightTrimmed(line.substr(0, labelColumns)), label))
        return "header line " + std::to_string(header) + " must hold " + quoted(label) +
               " and \":\" in columns 1 to 13";
    // The value is read as the engine reads a level's floors and room height: the number of the
    // 10 columns from column 14, which a comma ends ("2,"); blanks and tabs around it.
    const input_rules::FieldCut cut = input_rules::cutNumericField(line, headerValueColumn, headerValueWidth);
    // The message quotes everything from column 14, trimmed, not just the cut field, so the user
    // sees what they wrote.
    const std::string text = trimmed(fromColumn(line, headerValueColumn));
    const std::string value = "the " + std::string(headerValueNames[static_cast<std::size_t>(header)]) + " " +
                              quoted(text);
    const input_rules::FixedReal number = input_rules::fixedReal(cut.text);
    // Characters after a comma that ends the number would not be read ("2,5" read as 2).
    const bool textAfterComma = input_rules::holdsTextAfterComma(columns(line, headerValueColumn,
                                                                         headerValueColumn + headerValueWidth - 1));
    // Checks run in a fixed order: unreadable, out of range, trailing text, floor count, then
    // sign. For "2,5" the cut reads 2, but the text after the comma makes it not a number.
    if (trimmed(cut.text).empty() || number.reading == input_rules::FieldReading::NotANumber || textAfterComma)
        return value + notANumber;
    if (number.reading != input_rules::FieldReading::Number)
        return value + " is beyond the range of numbers the simulation reads";
    // What stands after the field is not read (blanks aside, as the engine takes them).
    if (fromColumn(line, headerValueColumn + headerValueWidth).find_first_not_of(' ') != std::string::npos)
        return value + " does not fit the " + std::to_string(headerValueWidth) + " characters read from column " +
               std::to_string(headerValueColumn);
    // For example, 2.5 floors fails because trunc(2.5) differs from 2.5.
    if (header == 3 && !(number.value == std::trunc(number.value) && number.value >= 0 && number.value <= mostFloors))
        return value + " is not a count of floors (0 to 32767)";
    // Rotation (header 2) is the only value that may be negative.
    if (header != 2 && number.value < 0)
        return value + " is below 0";
    return {};
}

ZoneLineNumbers readZoneLineNumbers(const std::string& line)
{
    ZoneLineNumbers read;
    const std::string numbers = fromColumn(line, zoneLineNumbersColumn);
    const std::vector<std::string_view> words = input_rules::freeValues(numbers);
    // Values are filled before the count is checked, so a caller still gets the first seven
    // numbers when the count is wrong.
    for (std::size_t i = 0; i < words.size() && i < zoneLineNumberCount; ++i)
        read.values[i] = numberOf(words[i]);
    if (words.size() != zoneLineNumberCount) {
        read.fault = std::to_string(zoneLineNumberCount) + " numbers belong after its name, but it holds " +
                     std::to_string(words.size());
        return read;
    }
    // Stops at the first failing word. The ceiling must only be 0 or more, while the six positions
    // must lie within ±9999. The two name positions must also be whole, so "12.5" as position x
    // fails only on that last test.
    for (std::size_t i = 0; i < zoneLineNumberCount; ++i) {
        const std::string word(words[i]);
        const std::string value = "its " + std::string(zoneNumberNames[i]) + " " + quoted(word);
        const std::optional<double> number = plainDecimalOf(word);
        if (!number)
            read.fault = value + notPlain;
        else if (i == ceilingIndex && *number < 0)
            read.fault = value + " is below 0";
        else if (i != ceilingIndex && std::fabs(*number) > farthestPosition)
            read.fault = value + " lies beyond the 9999 drawing units either way that its field holds";
        else if (i < ceilingIndex && !wellFormedWholeNumberOf(word))
            read.fault = value + " is not a whole number of drawing units";
        if (!read.fault.empty())
            return read;
    }
    return read;
}

std::optional<ZoneLineWord> zoneLineCeiling(const std::string& line)
{
    // Starts at index 33 (column 34), matching readZoneLineNumbers, but keeps a view into line
    // itself. The pointer difference is then the word's offset; a word at index 50 reports column
    // 51.
    const std::string_view numbers = std::string_view(line).substr(std::min(line.size(), zoneLineNumbersColumn - 1));
    const std::vector<std::string_view> words = input_rules::freeValues(numbers);
    if (words.size() != zoneLineNumberCount)
        return std::nullopt;
    const std::string_view ceiling = words[ceilingIndex];
    return ZoneLineWord{static_cast<std::size_t>(ceiling.data() - line.data()) + 1, ceiling.size()};
}

std::optional<int> zoneLineZone(const std::string& line)
{
    // At most two digits, so stoi cannot overflow; "07" gives 7 and " 7" gives 7 after trimming.
    const std::string text = trimmed(columns(line, zoneNumberFirst, zoneNumberLast));
    if (text.empty())
        return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    return std::stoi(text);
}

std::optional<int> sketchCellZone(char character)
{
    if (character >= '0' && character <= '9')
        return character - '0';
    // Only capitals are accepted: 'A' gives 10 and 'P' gives 25.
    if (character >= 'A' && character <= 'P')
        return character - 'A' + 10;
    return std::nullopt;
}

bool isWidenedRow(const std::string& row)
{
    // Characters beyond the 90th are not examined here.
    if (row.size() < rowCells || row[rowCells - 1] != ' ')
        return false;
    for (std::size_t c = widenedRowKept; c + 1 < rowCells; ++c)
        if (row[c] != '0')
            return false;
    return true;
}

bool isWidenedLevel(const std::vector<std::string>& lines, std::size_t first, std::size_t end, bool endsFile)
{
    // A shorter last row is dropped only when the level has more rows than that one.
    if (endsFile && end > first + 1 && lines[end - 1].size() < rowCells)
        --end;  // cut inside: the rows above it tell the level's layout
    std::size_t widened = 0;
    for (std::size_t i = first; i < end; ++i)
        widened += isWidenedRow(lines[i]) ? 1 : 0;
    // Needs a strict majority: 3 of 5 rows widened is true, 2 of 4 is false, and no rows at all is
    // false.
    return widened > (end - first) - widened;
}

std::string matrixRowFault(const std::string& row, RowLayout layout)
{
    const bool widened = layout == RowLayout::Widened && isWidenedRow(row);
    // A blank row escapes this test and is then judged by its length below.
    if (layout == RowLayout::Widened && !widened && !trimmed(row).empty())
        return "holds " + std::to_string(row.size()) + " characters where the level's other rows, widened long ago, "
               "hold 90, the last a blank: the rows of a level are of one length";
    std::size_t cells = rowCells;
    // A short older row checks only min(size, 44) cells, so a row of 30 characters is checked for
    // 30 and gets no short-row fault.
    if (layout == RowLayout::Older && row.size() < rowCells) {
        cells = std::min(row.size(), olderShortRowCells);
    } else if (!widened) {
        // The blanks that end a row are its line end, not cells.
        const std::size_t held = rightTrimmed(row).size();
        // Trailing blanks do not count, so 88 cells followed by 2 blanks reports 88 of 90.
        if (held < rowCells)
            return "holds " + std::to_string(held) + " of its " + std::to_string(rowCells) + " cells";
    }
    for (std::size_t c = 0; c < cells; ++c)
        if (!sketchCellZone(row[c]) && !(widened && c + 1 == rowCells))
            return "holds " + quoted(std::string(1, row[c])) + " in column " + std::to_string(c + 1) +
                   ", which stands for no zone (\"0\" to \"9\" and \"A\" to \"P\" do)";
    // Only the blank the editor puts after the cells may follow them.
    const std::size_t after = row.find_first_not_of(" \t", rowCells);
    // The search starts at index 90, after the cells; the column given in the message is 1-based.
    if (row.size() > rowCells && after != std::string::npos)
        return "holds " + quoted(trimmed(row.substr(rowCells))) + " after its " + std::to_string(rowCells) +
               " cells (from column " + std::to_string(after + 1) + ")";
    return {};
}

}  // namespace haldrix
