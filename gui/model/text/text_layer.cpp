/*
 * Writes numbers as plain decimal texts, reads texts as numbers at several strictnesses, cuts and
 * joins texts, and reads and writes whole text files. ShippedTextReader holds a file's bytes with
 * a cursor and a line count, reads comma- or line-ended fields, and refuses bad ones naming the
 * file and line. A TextFileWriter gathers its text in memory, and on commit either replaces its
 * file at once or adds it to a StagedFileSet. A set writes each member's temporary file when the
 * member is added. publish then puts the members in place in order, keeping earlier files aside so
 * that a failure can put back every member placed before it; the kept files are removed only after
 * the last member is in place.
 */
#include "model/text/text_layer.h"

#include "input_rules/words.h"
#include "paths/file_path.h"
#include "platform/file_chooser.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace haldrix {

FileError refusedFile(int errorNumber, const std::string& path, const std::string& detail)
{
    FileError error(errorNumber, detail);
    // The refusal names only what follows the last '/'. With no slash, npos + 1 wraps to 0, so the
    // whole path is named.
    error.refusal = "The file " + paths::pathText(path.substr(path.find_last_of('/') + 1)) + " could not be read.";
    return error;
}

// ---- Numbers as texts ------------------------------------------------------------------------

std::string decimalText(double value, Precision precision)
{
    // Zero, negative zero included, and NaN both give "0", with no sign.
    if (value == 0 || std::isnan(value))
        return "0";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";

    // Scientific form with the allowed significant digits gives the rounded digits and the
    // exponent; the plain decimal text is built from them.
    const int digits = static_cast<int>(precision);
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, digits - 1);
    // With digits - 1 decimals, scientific form gives `digits` rounded significant digits: 12.5 at
    // seven digits is "1.250000e+01".
    const std::string scientific(buffer, result.ptr);
    const std::size_t ePos = scientific.find('e');
    std::string mantissa;
    for (std::size_t i = 0; i < ePos; ++i)
        if (scientific[i] != '.')
            mantissa += scientific[i];
    const int exponent = std::stoi(scientific.substr(ePos + 1));
    // Trailing zeros are dropped but one digit is kept, so "1250000" becomes "125", with exponent
    // 1.
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();

    std::string text;
    const int pointAfter = exponent + 1;  // digits before the decimal point
    // At or below zero the text starts with the point: 0.05 gives "5" and exponent -2, so
    // pointAfter is -1 and the text is ".05", with no leading 0. Past the mantissa, zeros fill the
    // gap: 1380 gives "138" and 4, so "1380". Otherwise the point falls inside: "125" and 2 give
    // "12.5".
    if (pointAfter <= 0) {
        text = "." + std::string(static_cast<std::size_t>(-pointAfter), '0') + mantissa;
    } else if (static_cast<std::size_t>(pointAfter) >= mantissa.size()) {
        text = mantissa + std::string(static_cast<std::size_t>(pointAfter) - mantissa.size(), '0');
    } else {
        text = mantissa.substr(0, static_cast<std::size_t>(pointAfter)) + "." +
               mantissa.substr(static_cast<std::size_t>(pointAfter));
    }
    return value < 0 ? "-" + text : text;
}

std::string signedText(double value, Precision precision)
{
    const std::string text = decimalText(value, precision);
    // A value with no minus sign gets a blank where the sign would stand, so 5 gives " 5".
    return text.front() == '-' ? text : " " + text;
}

std::string printForm(double value, Precision precision)
{
    return signedText(value, precision) + " ";
}

std::string atPicture(std::string_view text, std::size_t width)
{
    // Right-aligns the text in `width` columns; a text that is already as wide or wider comes back
    // whole, never cut.
    if (text.size() >= width)
        return std::string(text);
    return std::string(width - text.size(), ' ') + std::string(text);
}

// ---- Texts as numbers ------------------------------------------------------------------------

namespace {

bool isIgnoredBlank(char c)
{
    // These blanks are ignored anywhere in a number, line ends included; trimmed, by contrast,
    // removes only spaces and tabs.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Parses the leading decimal number of `text` with blanks ignored. `consumedAll` tells whether
// nothing but blanks follows it; `digitsSeen` whether it had any digit.
double leadingNumber(std::string_view text, bool& consumedAll, bool& digitsSeen)
{
    // Every blank is dropped before parsing, so "1 234" reads as 1234 and "- 5" as -5.
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (!isIgnoredBlank(c))
            compact += c;

    std::size_t i = 0;
    std::string number;
    if (i < compact.size() && (compact[i] == '-' || compact[i] == '+')) {
        if (compact[i] == '-')
            number += '-';
        ++i;
    }
    std::string whole, fraction;
    while (i < compact.size() && isDigit(compact[i]))
        whole += compact[i++];
    if (i < compact.size() && compact[i] == '.') {
        ++i;
        while (i < compact.size() && isDigit(compact[i]))
            fraction += compact[i++];
    }
    // With no digit before or after the point, as in "-", "." or "abc", the result is 0 and
    // nothing counts as consumed.
    digitsSeen = !whole.empty() || !fraction.empty();
    if (!digitsSeen) {
        consumedAll = false;
        return 0;
    }
    // A missing whole part becomes "0", so ".5" is parsed as "0.5".
    number += (whole.empty() ? "0" : whole);
    if (!fraction.empty())
        number += "." + fraction;
    // An e, E, d or D starts an exponent only when digits follow its optional sign. Otherwise the
    // letter is left unread: "12e" gives 12 with consumedAll false, while "1.5d2" gives 150.
    if (i < compact.size() && (compact[i] == 'e' || compact[i] == 'E' || compact[i] == 'd' ||
                               compact[i] == 'D')) {
        std::size_t j = i + 1;
        std::string exponent;
        if (j < compact.size() && (compact[j] == '-' || compact[j] == '+'))
            exponent += compact[j++];
        std::string expDigits;
        while (j < compact.size() && isDigit(compact[j]))
            expDigits += compact[j++];
        if (!expDigits.empty()) {
            number += "e" + exponent + expDigits;
            i = j;
        }
    }
    consumedAll = i == compact.size();
    double value = 0;
    const char* first = number.data();
    if (*first == '-')
        ++first;
    const auto result = std::from_chars(first, number.data() + number.size(), value);
    // A result beyond double's range becomes HUGE_VAL, and the sign is put back after, so "-1e999"
    // gives minus infinity.
    if (result.ec != std::errc())
        value = result.ec == std::errc::result_out_of_range ? HUGE_VAL : 0;
    return number.front() == '-' ? -value : value;
}

}  // namespace

double numberOf(std::string_view text)
{
    // Lenient: whatever follows the leading number is ignored, and a text with no digits reads as
    // 0. So "12abc" is 12 and "abc" is 0.
    bool consumedAll = false, digitsSeen = false;
    return leadingNumber(text, consumedAll, digitsSeen);
}

std::optional<double> strictNumberOf(std::string_view text)
{
    bool consumedAll = false, digitsSeen = false;
    const double value = leadingNumber(text, consumedAll, digitsSeen);
    // The whole text, blanks aside, must be one finite number: "12abc", "-" and "1e999" are
    // refused, while "1 2" reads as 12.
    if (!digitsSeen || !consumedAll || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> plainDecimalOf(std::string_view text)
{
    const std::string t = trimmed(text);
    // Any exponent letter refuses the text, so "1e3" is refused here although wellFormedNumberOf
    // takes it.
    if (t.find_first_of("eEdD") != std::string::npos)
        return std::nullopt;
    return wellFormedNumberOf(t);
}

std::optional<double> wellFormedNumberOf(std::string_view text)
{
    // Unlike leadingNumber, blanks are allowed only at the two ends, so "1 2" is refused. One
    // point is allowed and at least one digit is needed.
    const std::string t = trimmed(text);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+'))
        ++i;
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        if (isDigit(t[i]))
            digits = true;
        else if (t[i] == '.' && !point)
            point = true;
        else
            break;
    }
    if (!digits)
        return std::nullopt;
    std::string number(t.substr(0, i));
    // Anything after the mantissa must be an exponent letter, an optional sign and digits that end
    // the text. A D is rewritten as e, so "1.5D-2" is read as 1.5e-2.
    if (i < t.size()) {
        if (t[i] != 'e' && t[i] != 'E' && t[i] != 'd' && t[i] != 'D')
            return std::nullopt;
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '-' || t[j] == '+'))
            ++j;
        const std::size_t firstExponentDigit = j;
        while (j < t.size() && isDigit(t[j]))
            ++j;
        if (j == firstExponentDigit || j != t.size())
            return std::nullopt;
        number += 'e';
        number += t.substr(i + 1);
    }
    const bool negative = number.front() == '-';
    // from_chars takes no leading '+', so either sign is skipped here and a '-' is applied to the
    // result.
    const char* first = number.data() + ((number.front() == '-' || number.front() == '+') ? 1 : 0);
    double value = 0;
    const auto result = std::from_chars(first, number.data() + number.size(), value);
    if (result.ec != std::errc() || result.ptr != number.data() + number.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

std::optional<long long> wellFormedWholeNumberOf(std::string_view text)
{
    const std::string t = trimmed(text);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+'))
        ++i;
    // A bare sign or an empty text is refused. So is any character other than a digit, so "2.0"
    // and "1e3" are not whole numbers, and so is a magnitude too large for long long.
    if (i == t.size())
        return std::nullopt;
    for (std::size_t j = i; j < t.size(); ++j)
        if (!isDigit(t[j]))
            return std::nullopt;
    long long value = 0;
    const auto result = std::from_chars(t.data() + i, t.data() + t.size(), value);
    if (result.ec != std::errc())
        return std::nullopt;
    return t.front() == '-' ? -value : value;
}

bool fitsSinglePrecision(double value)
{
    return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max();
}

std::string singleNumberFault(std::string_view text)
{
    // Blanks are dropped, letters lowered and one sign removed, so " -NaN" and "+Infinity" are
    // caught. These words are checked by name because numberOf finds no digits in them and would
    // read them as 0.
    std::string word;
    for (char c : text)
        if (!isIgnoredBlank(c))
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!word.empty() && (word.front() == '-' || word.front() == '+'))
        word.erase(0, 1);
    if (word.compare(0, 3, "nan") == 0 || word.compare(0, 3, "inf") == 0)
        return "is not a number";
    // The negated <= makes a NaN count as beyond range too. "1e39" is beyond range, as is "1e999",
    // which numberOf makes infinite. An empty result means nothing is at fault.
    if (!(std::fabs(numberOf(text)) <= std::numeric_limits<float>::max()))
        return "is beyond the range of numbers the program holds";
    return {};
}

long long wholeNumber(double value)
{
    // Halves round to the even whole number: 2.5 gives 2, 3.5 gives 4, and -2.5 (floor -3, rest
    // 0.5, -3 odd) gives -2. A NaN or an infinity gives 0.
    if (!std::isfinite(value))
        return 0;
    double whole = std::floor(value);
    const double rest = value - whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0))
        whole += 1;
    return static_cast<long long>(whole);
}

std::optional<int> integerOf(double value)
{
    // Keeps results within 16-bit integers. The first test keeps wholeNumber's conversion in
    // range. The second catches halves that round out of range: 32767.5 rounds to the even 32768
    // and is refused, while -32768.5 rounds to -32768 and is kept.
    if (!std::isfinite(value) || value < -32768.5 || value > 32767.5)
        return std::nullopt;
    const long long whole = wholeNumber(value);
    if (whole < -32768 || whole > 32767)
        return std::nullopt;
    return static_cast<int>(whole);
}

// ---- Text helpers ----------------------------------------------------------------------------

std::string continuingStatement(std::string statement)
{
    // Only a capital followed by a small letter is lowered, so "Cannot open" becomes "cannot open"
    // while "IO failed" keeps its capitals.
    if (statement.size() > 1 && std::isupper(static_cast<unsigned char>(statement[0])) &&
        std::islower(static_cast<unsigned char>(statement[1])))
        statement[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(statement[0])));
    return statement;
}

std::string leftText(std::string_view text, std::size_t count)
{
    return std::string(text.substr(0, count));
}

std::string rightText(std::string_view text, std::size_t count)
{
    return count >= text.size() ? std::string(text) : std::string(text.substr(text.size() - count));
}

std::string fromColumn(std::string_view text, std::size_t column)
{
    // Columns count from 1, so "abcd" from column 2 is "bcd". Column 0 gives the whole text, and a
    // column past the end gives nothing.
    if (column < 1 || column > text.size())
        return column < 1 ? std::string(text) : std::string();
    return std::string(text.substr(column - 1));
}

std::string columns(std::string_view text, std::size_t first, std::size_t last)
{
    // Inclusive 1-based columns: "abcdef" from 2 to 4 is "bcd". A last column past the end is
    // clipped, and a first column outside the text, or a last before it, gives nothing.
    if (first < 1 || first > text.size() || last < first)
        return {};
    return std::string(text.substr(first - 1, last - first + 1));
}

std::string padRight(std::string_view text, std::size_t width)
{
    // The result is always exactly `width` characters: a longer text is cut, a shorter one is
    // filled with blanks on the right.
    std::string result(text.substr(0, width));
    result.resize(width, ' ');
    return result;
}

std::string trimmed(std::string_view text)
{
    std::size_t first = 0, last = text.size();
    while (first < last && (text[first] == ' ' || text[first] == '\t'))
        ++first;
    while (last > first && (text[last - 1] == ' ' || text[last - 1] == '\t'))
        --last;
    return std::string(text.substr(first, last - first));
}

std::string listedInProse(const std::vector<std::string>& items)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
    return text;
}

std::vector<std::string_view> blankSeparatedWords(std::string_view text)
{
    std::vector<std::string_view> words;
    input_rules::findWord(text, [&words](std::string_view word, const input_rules::Word&) {
        words.push_back(word);
        return false;
    });
    return words;
}

std::string latin1ToUtf8(std::string_view latin1)
{
    std::string out;
    out.reserve(latin1.size());
    for (unsigned char c : latin1) {
        // Each byte of 0x80 or above becomes two UTF-8 bytes: 0xE9 gives 0xC3 (0xC0 | 3) and then
        // 0xA9 (0x80 | 0x29).
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string utf8ToLatin1(std::string_view utf8)
{
    return paths::pathText(utf8);
}

// ---- Reading text files ----------------------------------------------------------------------

ShippedTextReader ShippedTextReader::open(const std::string& path)
{
    // The whole file is read at once; the name kept for messages is the path as pathText writes
    // it.
    return ShippedTextReader(readFileBytes(path), paths::pathText(path));
}

ShippedTextReader::ShippedTextReader(std::string content, std::string name)
    : content_(std::move(content)), name_(std::move(name))
{
}

bool ShippedTextReader::atEnd() const
{
    return pos_ >= content_.size();
}

bool ShippedTextReader::atLineEnd() const
{
    return pos_ >= content_.size() || content_[pos_] == '\r' || content_[pos_] == '\n';
}

void ShippedTextReader::consumeLineEnd()
{
    if (pos_ >= content_.size())
        return;
    // CR, LF and CR LF each count as one line end and add one to the line count; at the end of the
    // content, nothing is counted.
    if (content_[pos_] == '\r') {
        ++pos_;
        if (pos_ < content_.size() && content_[pos_] == '\n')
            ++pos_;
    } else if (content_[pos_] == '\n') {
        ++pos_;
    }
    ++line_;
}

void ShippedTextReader::skipBlanks()
{
    while (pos_ < content_.size() && (content_[pos_] == ' ' || content_[pos_] == '\t'))
        ++pos_;
}

void ShippedTextReader::fail(int number, const std::string& what) const
{
    throw refusedFile(number, name_, name_ + ", line " + std::to_string(line_) + ": " + what);
}

std::string ShippedTextReader::readLine()
{
    // Reading past the end is refused; a last line with no line end is still read whole.
    if (atEnd())
        fail(error_number::pastEndOfFile, "input past end of file");
    const std::size_t start = pos_;
    while (!atLineEnd())
        ++pos_;
    std::string text = content_.substr(start, pos_ - start);
    consumeLineEnd();
    return text;
}

std::string ShippedTextReader::rawField(bool numberField)
{
    if (atEnd())
        fail(error_number::pastEndOfFile, "input past end of file");
    skipBlanks();
    std::string field;
    // A quoted field is everything up to the closing quote or the line end, commas included.
    // Anything between the closing quote and the next comma is passed over.
    if (pos_ < content_.size() && content_[pos_] == '"') {
        ++pos_;
        while (!atLineEnd() && content_[pos_] != '"')
            field += content_[pos_++];
        if (!atLineEnd())
            ++pos_;  // closing quote
        while (!atLineEnd() && content_[pos_] != ',')
            ++pos_;
    } else {
        // An unquoted field ends at a comma or a line end; a number field also ends at a blank,
        // and the blanks after it are skipped. So "3 4" reads as 3 and then 4, just as "3,4" does.
        // A text field is trimmed instead.
        while (!atLineEnd() && content_[pos_] != ',' &&
               !(numberField && (content_[pos_] == ' ' || content_[pos_] == '\t')))
            field += content_[pos_++];
        if (numberField)
            skipBlanks();
        else
            field = trimmed(field);
    }
    // A closing comma is consumed. A line end is consumed as well, so the next field is read from
    // the next line. When a number field stops at a blank, neither is consumed.
    if (!atLineEnd() && content_[pos_] == ',')
        ++pos_;
    else if (atLineEnd())
        consumeLineEnd();
    return field;
}

std::string ShippedTextReader::readField()
{
    return rawField(false);
}

double ShippedTextReader::readNumber()
{
    const std::string field = rawField(true);
    // An empty field reads as 0; any other field must be one finite number throughout.
    if (trimmed(field).empty())
        return 0;
    const auto value = strictNumberOf(field);
    if (!value)
        fail(error_number::typeMismatch, "\"" + field + "\" is not a number");
    return *value;
}

int ShippedTextReader::readInteger()
{
    // The value is rounded half to even into 16 bits, so "2.5" reads as 2 and "40000" is refused.
    const double value = readNumber();
    const auto whole = integerOf(value);
    if (!whole)
        fail(error_number::typeMismatch, decimalText(value) + " is not a whole number in range");
    return *whole;
}

std::string ShippedTextReader::tableNumberField(std::size_t& line)
{
    if (atEnd())
        fail(error_number::pastEndOfFile, "input past end of file");
    skipBlanks();
    // The line is taken before rawField, which may consume the line end and count the next line. A
    // quoted field comes back with its quotes, so the parsers refuse it and the message shows it
    // as the file has it.
    line = line_;
    const bool quoted = pos_ < content_.size() && content_[pos_] == '"';
    const std::string field = rawField(false);
    return quoted ? "\"" + field + "\"" : field;
}

double ShippedTextReader::readTableNumber()
{
    std::size_t line = 0;
    const std::string field = tableNumberField(line);
    // Stricter than readNumber: an empty field, blanks inside the number, trailing text and values
    // beyond single precision are all refused.
    const std::optional<double> value = wellFormedNumberOf(field);
    if (!value)
        failField(line, field, "is not a number");
    if (!fitsSinglePrecision(*value))
        failField(line, field, "is beyond the range of numbers the program holds");
    return *value;
}

int ShippedTextReader::readTableInteger()
{
    std::size_t line = 0;
    const std::string field = tableNumberField(line);
    // Only a sign and digits are taken, so "2.0" is refused; the value must then lie between
    // -32768 and 32767.
    const std::optional<long long> value = wellFormedWholeNumberOf(field);
    if (!value)
        failField(line, field, "is not a whole number");
    if (*value < std::numeric_limits<std::int16_t>::min() || *value > std::numeric_limits<std::int16_t>::max())
        failField(line, field, "is not a whole number in range");
    return static_cast<int>(*value);
}

void ShippedTextReader::failField(std::size_t line, const std::string& field, const std::string& why) const
{
    throw refusedFile(error_number::typeMismatch, name_,
                      name_ + ", line " + std::to_string(line) + ": \"" + field + "\" " + why);
}

std::vector<std::string> splitLines(std::string_view content)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // CR, LF and CR LF each end a line, so "a\r\n\nb" gives "a", "" and "b". A line end at the
    // very end adds no empty line.
    for (std::size_t i = 0; i < content.size(); ++i) {
        if (content[i] == '\r' || content[i] == '\n') {
            lines.emplace_back(content.substr(start, i - start));
            if (content[i] == '\r' && i + 1 < content.size() && content[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < content.size())
        lines.emplace_back(content.substr(start));
    return lines;
}

std::string readFileBytes(const std::string& path)
{
    const std::string resolved = paths::pathOnDisk(path);
    // A folder, and a pipe or a device, which may never end or be written to, is no file to read.
    struct stat there {};
    // A path that stat cannot reach is not refused here; opening it then fails and is reported as
    // not found.
    if (::stat(resolved.c_str(), &there) == 0 && !S_ISREG(there.st_mode))
        throw FileError(error_number::pathAccess, paths::pathText(resolved) + (S_ISDIR(there.st_mode)
                                                                                    ? " is a folder, not a file"
                                                                                    : " is not a file"));
    std::ifstream in(resolved, std::ios::binary);
    if (!in)
        throw FileError(error_number::fileNotFound, "cannot open " + paths::pathText(resolved));
    std::ostringstream bytes;
    // Every byte is read in binary mode, so CR LF line ends reach the caller unchanged.
    bytes << in.rdbuf();
    if (in.bad())
        throw FileError(error_number::pathAccess, "cannot read " + paths::pathText(resolved));
    return bytes.str();
}

std::vector<std::string> readTextLines(const std::string& path)
{
    return splitLines(readFileBytes(path));
}

// ---- Writing text files ----------------------------------------------------------------------

TextFileWriter::TextFileWriter(std::string path, StagedFileSet* set) : path_(paths::pathOnDisk(path)), set_(set) {}

void TextFileWriter::write(std::string_view text)
{
    // Text is only gathered in memory; nothing is written until commit.
    content_ += text;
}

void TextFileWriter::writeLine(std::string_view text)
{
    content_ += text;
    content_ += "\r\n";
}

void TextFileWriter::commit()
{
    // With a set, the file is placed only when the set is published; without one, the file is
    // replaced at once.
    if (set_)
        set_->add(path_, content_);
    else
        replaceFileAtomically(path_, content_);
}

namespace {

int errorNumberOf(int err)
{
    // Maps errno values to the program's error numbers; any value not listed becomes pathAccess.
    switch (err) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:  // the file-size limit: no room for the file there either
        return error_number::diskFull;
    case EIO:
        return error_number::deviceError;
    case EACCES:
    case EPERM:
    case EROFS:
        return error_number::permissionDenied;
    case ENOENT:
    case ENOTDIR:
        return error_number::pathNotFound;
    case ENAMETOOLONG:
        return error_number::badFileName;
    default:
        return error_number::pathAccess;
    }
}

}  // namespace

std::string temporaryNameBeside(const std::string& path, unsigned count, std::size_t nameLimit)
{
    // The temporary file sits in the same folder, named after the original plus ".~<process
    // id>-<count>.tmp". For example, "report.txt" in process 4321 at count 7 gives
    // "report.txt.~4321-7.tmp".
    const std::size_t nameStart = path.find_last_of('/') + 1;
    const std::string suffix = ".~" + std::to_string(::getpid()) + "-" + std::to_string(count) + ".tmp";
    std::string name = path.substr(nameStart);
    // Too long a name is cut to make room for the suffix: a 21-byte name with a 12-byte suffix
    // under a limit of 20 keeps its first 8 bytes.
    if (name.size() + suffix.size() > nameLimit) {
        std::size_t keep = nameLimit > suffix.size() ? nameLimit - suffix.size() : 0;
        // Never inside a character: a continuation byte of UTF-8 goes with the character it ends.
        while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
            --keep;
        name.resize(keep);
    }
    return path.substr(0, nameStart) + name + suffix;
}

namespace {

// The count that makes each temporary or kept-aside file of the process a name of its own.
unsigned nextTemporaryCount()
{
    // One count shared by the whole process, starting at 1; together with the process id, it keeps
    // temporary names apart.
    static unsigned counter = 0;
    return ++counter;
}

// A save's new file written beside the file it replaces: `file` is the file the save writes (the
// file a link named by the user leads to), `temporary` the new file beside it.
struct StagedFile {
    std::string temporary;
    std::string file;
};

// A read-only file a save will not replace (`verb` "save") or remove ("remove").
FileError readOnlyFailure(const std::string& path, const std::string& verb = "save")
{
    FileError error(error_number::permissionDenied, "cannot " + verb + " " + paths::pathText(path) + ": the file is read-only");
    error.refusal = "The file " + paths::pathText(path) + " is read-only.";
    return error;
}

// Writes `bytes` to a new temporary file beside the file a save to `path` writes. Every failure is
// told of `path`, the file the user named, never of the temporary file: a name that is no file (a
// folder, a device, a pipe, links that lead to no file, linkChainFault), a read-only file and a
// name longer than the file system takes are refused before anything is written.
StagedFile writeTemporaryFile(const std::string& path, std::string_view bytes)
{
    const std::string shown = paths::pathText(path);
    // The save follows the links the user named to the file they lead to; a chain that reaches no
    // file is refused in linkChainFault's words.
    const std::optional<std::string> saved = savedFileOf(path);
    if (!saved)
        throw FileError(error_number::pathAccess, "cannot save to " + shown + ": it " + linkChainFault(path));
    const std::string& file = *saved;
    // Renaming over a device, a pipe or a folder would replace it instead of saving into it.
    struct stat target {};
    if (::stat(file.c_str(), &target) == 0 && !S_ISREG(target.st_mode))
        throw FileError(error_number::pathAccess, "cannot save to " + shown + ": it is " +
                                                      (S_ISDIR(target.st_mode) ? "a folder, not a file" : "not a file"));
    for (const std::string& named : {path, file})
        if (const std::string refusal = nameTooLongRefusal(named); !refusal.empty())
            throw FileError(error_number::badFileName, refusal);
    if (isReadOnlyFile(file))
        throw readOnlyFailure(path);
    // The temporary is placed beside the resolved file, so the rename that puts it in place stays
    // within one folder.
    const std::string temporary = temporaryNameBeside(file, nextTemporaryCount(), nameLimitBeside(file));
    // O_EXCL fails if the name is already taken, so nothing already there is overwritten; the
    // process umask narrows the 0666 mode further.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int err = errno;
        throw FileError(errorNumberOf(err), "cannot save " + shown + ": " + std::strerror(err));
    }
    auto failWith = [&](int err) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw writeFailure(path, err);
    };
    std::size_t written = 0;
    // write may take only part of the bytes, so the loop carries on from where it stopped, and
    // retries when a signal interrupted it.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            failWith(errno);
        }
        if (n == 0)
            failWith(EIO);  // a device that takes nothing would never finish
        written += static_cast<std::size_t>(n);
    }
    // Keep the permissions of the file being replaced.
    if (::stat(file.c_str(), &target) == 0 && S_ISREG(target.st_mode))
        ::fchmod(fd, target.st_mode & 07777);
    // fsync makes the bytes reach the disk before the rename can expose them; EINVAL, which means
    // the file cannot be synced, is not treated as a failure.
    if (::fsync(fd) != 0 && errno != EINVAL)
        failWith(errno);
    // A failed close can mean unwritten data, so it fails the save; the temporary is removed, but
    // the descriptor is not closed again.
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temporary.c_str());
        throw writeFailure(path, err);
    }
    return {temporary, file};
}

// Puts the new file in place of the file it was written beside; a failure names `path`, the file the
// user named.
void renameInto(const StagedFile& staged, const std::string& path)
{
    // rename replaces the name in a single step, so a reader finds either the earlier content or
    // the new.
    if (::rename(staged.temporary.c_str(), staged.file.c_str()) != 0) {
        const int err = errno;
        ::unlink(staged.temporary.c_str());
        throw FileError(errorNumberOf(err), "cannot replace " + paths::pathText(path) + ": " + std::strerror(err));
    }
}

}  // namespace

std::string crLfJoined(const std::vector<std::string>& lines)
{
    // Every line ends with CR LF, the last one included; the size is counted first so the text is
    // allocated only once.
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

FileError writeFailure(const std::string& path, int err)
{
    return FileError(errorNumberOf(err), "cannot write " + paths::pathText(path) + ": " + std::strerror(err));
}

void replaceFileAtomically(const std::string& path, std::string_view bytes)
{
    // A failure while writing the temporary leaves the file exactly as it was.
    renameInto(writeTemporaryFile(path, bytes), path);
}

namespace {

// A member of a set in its place, with what it replaced kept aside until the whole set is in place.
struct PlacedMember {
    std::string target;        // the file put in place (where a link the user named leads)
    std::string named;         // the file as the user named it, in messages
    std::string aside;         // the earlier file, kept beside it under this name; empty when there was none
    bool secondName = false;   // `aside` is a second name of the earlier file, which is still at `target`
    bool created = false;      // the target is a file the set added to its folder
};

bool exists(const std::string& path)
{
    // Uses lstat, so a link that leads nowhere still counts as existing.
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

FileError replaceFailure(const std::string& target, int err)
{
    return FileError(errorNumberOf(err), "cannot replace " + paths::pathText(target) + ": " + std::strerror(err));
}

// Whether the folder of `target` is one shared by all (sticky) in which only the file's owner, the
// folder's or root may replace the file, and this user is none of them: a second name of the file
// kept aside there could not be removed again.
bool stickyFolderKeeps(const std::string& target, const struct stat& file)
{
    const std::size_t slash = target.find_last_of('/');
    // The folder is what precedes the last '/': "/x" gives "/", and a name with no '/' gives ".".
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    struct stat st {};
    const uid_t user = ::geteuid();
    return ::stat(folder.c_str(), &st) == 0 && (st.st_mode & S_ISVTX) && user != 0 && file.st_uid != user &&
           st.st_uid != user;
}

// Keeps the file at `target` beside it under a name of its own: as a second name, so that the
// target stays in place until its new file takes it, or, where the file system gives a file no
// second name, moved there. Nothing is kept of a target that does not exist. Throws FileError
// naming `named`, the file as the user named it, when the file cannot be kept aside (and so
// neither replaced).
PlacedMember keepAside(const std::string& target, const std::string& named)
{
    // When nothing is at `target`, the set creates the file, and putting it back means removing
    // it.
    PlacedMember placed{target, named, {}, false, false};
    struct stat file {};
    if (::lstat(target.c_str(), &file) != 0) {
        placed.created = true;
        return placed;
    }
    // A file in such a folder is refused before anything is done, so no second name is left that
    // could not be removed.
    if (stickyFolderKeeps(target, file))
        throw replaceFailure(named, EPERM);
    const std::string aside = temporaryNameBeside(target, nextTemporaryCount(), nameLimitBeside(target));
    // A second name leaves the earlier file at `target` until the new file is renamed over it.
    // Only where link fails is the file moved aside, which leaves the name empty until then.
    if (::link(target.c_str(), aside.c_str()) == 0) {
        placed.aside = aside;
        placed.secondName = true;
        return placed;
    }
    if (::rename(target.c_str(), aside.c_str()) != 0)
        throw replaceFailure(named, errno);
    placed.aside = aside;
    return placed;
}

// Moves a file the set no longer holds aside; a folder or a device of that name is no file of it
// and stays.
PlacedMember moveAside(const std::string& target)
{
    PlacedMember placed{target, target, {}, false, false};
    struct stat st {};
    // A missing name, a folder or a device is left alone with nothing kept aside, so putting it
    // back does nothing.
    if (::lstat(target.c_str(), &st) != 0 || !(S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)))
        return placed;
    if (S_ISREG(st.st_mode) && isReadOnlyFile(target))
        throw readOnlyFailure(target, "remove");
    const std::string aside = temporaryNameBeside(target, nextTemporaryCount(), nameLimitBeside(target));
    if (::rename(target.c_str(), aside.c_str()) != 0) {
        const int err = errno;
        throw FileError(errorNumberOf(err), "cannot remove " + paths::pathText(target) + ": " + std::strerror(err));
    }
    placed.aside = aside;
    return placed;
}

// Puts back what a member replaced; empty when it is back, else what could not be put back.
std::string putBack(const PlacedMember& placed)
{
    // With nothing kept aside, only a file the set created is removed, and one already gone counts
    // as put back. Otherwise the kept file is renamed over the target, which also undoes a second
    // name.
    if (placed.aside.empty()) {
        if (!placed.created || ::unlink(placed.target.c_str()) == 0 || errno == ENOENT)
            return {};
        return paths::pathText(placed.named) + ", which the save added, could not be removed (" +
               std::strerror(errno) + ")";
    }
    if (::rename(placed.aside.c_str(), placed.target.c_str()) == 0)
        return {};
    return paths::pathText(placed.named) + " could not be put back (" + std::strerror(errno) +
           "): its earlier content is kept in " + paths::pathText(placed.aside);
}

}  // namespace

StagedFileSet::StagedFileSet(std::string name) : name_(std::move(name)) {}

StagedFileSet::~StagedFileSet()
{
    discardStaged();
}

void StagedFileSet::discardStaged()
{
    // Only members that still hold a temporary are cleaned up: removals have none, and publish
    // clears the ones it has put in place.
    for (const Member& member : members_)
        if (!member.temporary.empty())
            ::unlink(member.temporary.c_str());
    members_.clear();
}

void StagedFileSet::add(const std::string& path, std::string_view bytes)
{
    const std::string target = paths::pathOnDisk(path);
    try {
        // The content is written now, so a failure shows before any file of the set is touched.
        const StagedFile staged = writeTemporaryFile(target, bytes);
        // The member holds the temporary, the file it will replace (past any links), and the
        // resolved path that was named.
        members_.push_back({staged.temporary, staged.file, target});
    } catch (const FileError& error) {
        throw setLeftAsItWas(error, {}, target);
    }
}

void StagedFileSet::addLines(const std::string& path, const std::vector<std::string>& lines)
{
    add(path, crLfJoined(lines));
}

void StagedFileSet::addCopyOf(const std::string& path, const std::string& source)
{
    std::string bytes;
    try {
        bytes = readFileBytes(source);
    } catch (const FileError& error) {
        throw setLeftAsItWas(error, {}, paths::pathOnDisk(path));
    }
    add(path, bytes);
}

void StagedFileSet::remove(const std::string& path)
{
    const std::string target = paths::pathOnDisk(path);
    // An empty temporary marks a removal; the resolved path itself is moved aside, and a link
    // there is not followed.
    members_.push_back({std::string(), target, target});
}

void StagedFileSet::publish()
{
    std::vector<PlacedMember> placed;
    // Members are placed in the order they were added; each placed member is recorded so that a
    // later failure can undo it.
    for (Member& member : members_) {
        try {
            if (member.temporary.empty()) {
                placed.push_back(moveAside(member.target));
                continue;
            }
            PlacedMember kept = keepAside(member.file, member.target);
            // The temporary is taken out of the member first: once renamed it is the file itself,
            // and discardStaged must not remove it.
            const std::string temporary = std::exchange(member.temporary, std::string());
            // A second name is dropped because the earlier file never left; a file moved aside is
            // recorded so it gets renamed back; a created target has nothing to undo.
            if (::rename(temporary.c_str(), member.file.c_str()) != 0) {
                const int err = errno;
                ::unlink(temporary.c_str());
                // The earlier file is still in place when it was kept under a second name.
                if (kept.secondName)
                    ::unlink(kept.aside.c_str());
                else if (!kept.aside.empty())
                    placed.push_back(kept);
                throw replaceFailure(member.target, err);
            }
            placed.push_back(std::move(kept));
        } catch (const FileError& error) {
            std::vector<std::string> notPutBack;
            // Members are put back latest first, and each one that cannot be put back is added to
            // the message.
            for (auto it = placed.rbegin(); it != placed.rend(); ++it)
                if (std::string failure = putBack(*it); !failure.empty())
                    notPutBack.push_back(std::move(failure));
            // The target is copied and the message built before discardStaged clears members_,
            // because `member` refers into that vector and setLeftAsItWas reads the members'
            // targets.
            const std::string failed = member.target;
            const FileError told = setLeftAsItWas(error, notPutBack, failed);
            discardStaged();
            throw told;
        }
    }
    // Clearing members_ keeps the destructor from removing anything; then the earlier files kept
    // aside, or their second names, are removed.
    members_.clear();
    for (const PlacedMember& member : placed)
        if (!member.aside.empty())
            ::unlink(member.aside.c_str());
}

FileError StagedFileSet::setLeftAsItWas(const FileError& cause, const std::vector<std::string>& notPutBack,
                                        const std::string& failedTarget) const
{
    std::string text = cause.what();
    if (text.empty() || text.back() != '.')
        text += '.';
    if (!notPutBack.empty()) {
        text += " Not every file of " + name_ + " could be put back as it was: " + listedInProse(notPutBack) + ".";
    } else {
        // With everything put back, if the failed target or any member's target exists, every file
        // was left as it was; otherwise no file was written.
        bool anyEarlier = exists(failedTarget);
        for (const Member& member : members_)
            anyEarlier = anyEarlier || exists(member.target);
        text += anyEarlier ? " Every file of " + name_ + " was left as it was." : " No file of " + name_ + " was written.";
    }
    // The cause's error number and refusal pass on unchanged; only the detail text is extended.
    FileError told(cause.number, text);
    told.refusal = cause.refusal;
    return told;
}

}  // namespace haldrix
