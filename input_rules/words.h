#pragma once
// The words of a free-format value of the engine input: runs of characters between white space.
// A control character other than white space, or a byte above 126, stays in its word (the engine's
// line splitter takes them as blanks, so a word holding one is read otherwise than written and is
// refused where a number or a code is expected).
#include <optional>
#include <string_view>

namespace input_rules {

// Blank, tab, line feed, vertical tab, form feed and carriage return end a word.
bool isWordSeparator(char c);

// A word of a text, with its columns in the text (from 1) and its place among the words (from 1).
struct Word {
    int first = 0;
    int last = 0;
    int index = 0;
};

// Calls `visit(characters, word)` with each word of `text` in turn until it returns true, and
// returns that word; none when every word was visited.
template <typename Visit>
std::optional<Word> findWord(std::string_view text, Visit visit)
{
    int index = 0;
    int start = -1;  // 0-based column of the word being scanned
    const int length = static_cast<int>(text.size());
    for (int i = 0; i <= length; ++i) {
        if (i < length && !isWordSeparator(text[static_cast<std::size_t>(i)])) {
            if (start < 0) {
                start = i;
                ++index;
            }
            continue;
        }
        if (start < 0)
            continue;
        const Word word{start + 1, i, index};
        if (visit(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)), word))
            return word;
        start = -1;
    }
    return std::nullopt;
}

// The first word of `line` that reaches past column `lastColumn` (from 1), where a reading of the
// line's first columns ends: a word cut there would be read as another value, or lost. None when
// every word ends within them.
std::optional<Word> wordPast(std::string_view line, int lastColumn);

// Word `index` (from 1) of `text`, or none when the text holds fewer words.
std::optional<Word> wordAt(std::string_view text, int index);

// The characters of `word`, a word of `text`.
std::string_view wordText(std::string_view text, const Word& word);

// The characters from the first word's first to the last word's last, as a message quotes them.
std::string_view wordsSpan(std::string_view text, const Word& first, const Word& last);

}  // namespace input_rules
