#include "input_rules/words.h"

namespace input_rules {

bool isWordSeparator(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::optional<Word> wordPast(std::string_view line, int lastColumn)
{
    return findWord(line, [lastColumn](std::string_view, const Word& word) { return word.last > lastColumn; });
}

std::optional<Word> wordAt(std::string_view text, int index)
{
    return findWord(text, [index](std::string_view, const Word& word) { return word.index == index; });
}

std::string_view wordText(std::string_view text, const Word& word)
{
    return wordsSpan(text, word, word);
}

std::string_view wordsSpan(std::string_view text, const Word& first, const Word& last)
{
    const auto start = static_cast<std::size_t>(first.first - 1);
    if (first.first < 1 || start >= text.size() || last.last < first.first)
        return std::string_view();
    return text.substr(start, static_cast<std::size_t>(last.last - first.first + 1));
}

}  // namespace input_rules
