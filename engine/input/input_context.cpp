#include "input/input_context.h"

#include "blocks/run_state.h"
#include "io/engine_stop.h"
#include "io/fixed_record.h"
#include "io/fortran_line.h"

namespace tarv {

namespace {

constexpr int kValueColumn = 11;
constexpr int kValueWidth = 10;

// A keyed line's name in refusals: its key without the blanks that end it ("Flr. Area").
std::string keyName(std::string_view key)
{
    std::string name(key);
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

}  // namespace

const std::string& InputContext::nextLine()
{
    if (pushedBack_) {
        pushedBack_ = false;
        return line;
    }
    run.files.project().readRequiredLine(line);
    return line;
}

bool InputContext::nextLineIfAny()
{
    if (pushedBack_) {
        pushedBack_ = false;
        return true;
    }
    return run.files.project().readLine(line);
}

std::string InputContext::key() const
{
    return fixedText(line, 1, 4);
}

const FreadResult& InputContext::splitFrom(int first, const std::function<std::string(int)>& valueName)
{
    return splitText(fixedText(line, first, kFreadLineLength), first, valueName);
}

const FreadResult& InputContext::splitText(const std::string& text, int firstColumn,
                                           const std::function<std::string(int)>& valueName)
{
    FREAD(text, fields);
    refuseOverflow(fields, text, firstColumn, where(), valueName);
    return fields;
}

const std::string& InputContext::keyedLine(std::string_view key)
{
    nextLine();
    // Blanks that end a key may be missing at the end of a line without a value.
    if (fixedText(line, 1, static_cast<int>(key.size())) != key) {
        std::string shown = line.substr(0, 40);
        shown.erase(shown.find_last_not_of(' ') + 1);
        refuseLine(" reads \"" + shown + "\" where the line \"" + keyName(key) + "\" belongs.");
    }
    return line;
}

namespace {

// A comma ends a numeric field early, and the line's next field begins after it. A field that is
// its line's one value: what follows a comma in its columns would be dropped without a word
// ("Elec.Cost 0,12" read as 0), so such a value is no number. A comma that ends the value is kept.
void refuseTextAfterComma(const InputContext& input, int column, int width, std::string_view name, const char* what)
{
    if (!holdsTextAfterComma(fixedText(input.line, column, width)))
        return;
    const std::string written = input.line.substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(width));
    input.refuseLine(", columns " + std::to_string(column) + "-" + std::to_string(column + width - 1) + ": \"" +
                     written + "\" " + what + " (" + std::string(name) + ").");
}

// Such a value ends with its field: characters after it would be dropped without a word
// ("Flr. Area      1920.5" read as 1920), so a value that runs past the field is refused, quoted
// from its first character to its last.
void refuseTextPastField(const InputContext& input, int column, int width, std::string_view name)
{
    const std::size_t fieldEnd = static_cast<std::size_t>(column - 1 + width);
    const std::size_t last = input.line.find_last_not_of(" \r");
    if (last == std::string::npos || last < fieldEnd)
        return;
    const std::size_t first = input.line.find_first_not_of(' ', static_cast<std::size_t>(column - 1));
    input.refuseLine(", columns " + std::to_string(first + 1) + "-" + std::to_string(last + 1) + ": \"" +
                     input.line.substr(first, last - first + 1) + "\" runs past column " + std::to_string(fieldEnd) +
                     ", where its field ends (" + std::string(name) + ").");
}

}  // namespace

float InputContext::realValue(std::string_view key)
{
    keyedLine(key);
    return fieldReal(kValueColumn, kValueWidth, keyName(key));
}

float InputContext::fieldReal(int column, int width, std::string_view name)
{
    refuseTextPastField(*this, column, width, name);
    const float value = FixedRecord(line, where()).column(column).field(std::string(name)).real(width);
    refuseTextAfterComma(*this, column, width, name, "is not a number");
    return value;
}

std::string InputContext::fieldText(int column, int width) const
{
    return std::string(input_rules::beforeComma(fixedText(line, column, width)));
}

int16_t InputContext::integerValue(std::string_view key)
{
    keyedLine(key);
    refuseTextPastField(*this, kValueColumn, kValueWidth, keyName(key));
    const int16_t value = FixedRecord(line, where()).column(kValueColumn).field(keyName(key)).integer16(kValueWidth);
    refuseTextAfterComma(*this, kValueColumn, kValueWidth, keyName(key), "is not a whole number");
    return value;
}

std::string InputContext::keyedText() const
{
    return fieldText(kValueColumn, kValueWidth);
}

std::string InputContext::textValue(std::string_view key, int width)
{
    return fixedText(keyedLine(key), 11, width);
}

const FreadResult& InputContext::freeValue(std::string_view key, const std::function<std::string(int)>& valueName)
{
    keyedLine(key);
    if (valueName)
        return splitFrom(kValueColumn, valueName);
    return splitFrom(kValueColumn, [name = keyName(key)](int) { return name; });
}

void InputContext::refuseWordsNotNumbers(std::string_view text, int firstColumn,
                                         const std::function<std::string(int)>& valueName)
{
    const std::optional<FreeWord> word = firstUnexpectedWord(text);
    if (!word)
        return;
    refuseLine(", " + shownWord(text, *word, firstColumn) + " is not a number (" + valueName(word->index) + ").");
}

const FreadResult& InputContext::splitNumbers(const std::string& text, int firstColumn,
                                              const std::function<std::string(int)>& valueName)
{
    splitText(text, firstColumn, valueName);
    refuseWordsNotNumbers(text, firstColumn, valueName);
    return fields;
}

void InputContext::refuseWordPast(int lastColumn, std::string_view what) const
{
    const std::optional<FreeWord> word = input_rules::wordPast(line, lastColumn);
    if (!word)
        return;
    refuseLine(", " + shownWord(line, *word, 1) + " runs past column " + std::to_string(lastColumn) + ", where " +
               std::string(what) + " end.");
}

void InputContext::requireNumberCount(int count, std::string_view which) const
{
    requireNumberCount(fields.NUMS, count, which);
}

void InputContext::requireNumberCount(int held, int count, std::string_view which) const
{
    if (held == count)
        return;
    refuseLine(" holds " + std::to_string(held) + (held == 1 ? " number" : " numbers") + " where " +
               std::to_string(count) + (count == 1 ? " belongs (" : " belong (") + std::string(which) + ").");
}

void InputContext::refuseLine(std::string_view what) const
{
    throw EngineStop{kExitUnreadableInput, where() + std::string(what)};
}

void InputContext::wrongKeyword(std::string_view expected)
{
    FortranLine message;
    error(message.a("   ** ERROR ** ").a(key()).a(" IS WRONG KEYWORD;  SHOULD BE ").a(expected),
          Spacing::NoEmptyLine);
}

void InputContext::error(std::string_view message, Spacing spacing)
{
    reportInputError(run.files.monitor(), run.bldg.NERR, message, spacing);
}

void InputContext::tableOverflow(std::string_view message)
{
    error(message, Spacing::NoEmptyLine);
    ++tableOverflows;
}

std::string InputContext::where() const
{
    return run.files.project().where();
}

std::string InputContext::whereColumns(int first, int last) const
{
    if (first == last)
        return where() + ", column " + std::to_string(first);
    return where() + ", columns " + std::to_string(first) + "-" + std::to_string(last);
}

void InputContext::monitor(std::string_view text)
{
    run.files.monitor().writeLine(text);
}

}  // namespace tarv
