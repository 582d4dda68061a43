#pragma once
#include <cstdint>
#include <string_view>

namespace tarv {

constexpr int kFreadLineLength = 132;
constexpr int kFreadMaxTexts = 20;
constexpr int kFreadTextWidth = 54;
constexpr int kFreadMaxNumbers = 32;

// The results of one FREAD call: the numbers and texts of a line, each list in the order in which
// its items end on the line. Entries beyond the counts are 0 and blank.
struct FreadResult {
    int32_t NUMS = 0;   // number count, 0-32
    int32_t NTEXT = 0;  // text count, 0-20
    char TEXTS[kFreadMaxTexts + 1][kFreadTextWidth] = {};  // 1-based, blank-padded
    double NUMBER[kFreadMaxNumbers + 1] = {};               // 1-based

    // Text k (1-based) with its blank padding, 54 characters.
    std::string_view text(int k) const
    {
        if (k < 1 || k > kFreadMaxTexts)
            return std::string_view();
        return std::string_view(TEXTS[k], kFreadTextWidth);
    }
    // Number k (1-based); 0 beyond the count.
    double number(int k) const { return k >= 1 && k <= kFreadMaxNumbers ? NUMBER[k] : 0.0; }
    // First character of text k, ' ' when the line has no such text.
    char firstChar(int k) const { return k >= 1 && k <= kFreadMaxTexts ? TEXTS[k][0] : ' '; }
};

// Splits one line, taken as 132 characters (blank-padded or cut), into its numbers and texts.
// Never fails; uses no allocation.
void FREAD(std::string_view line, FreadResult& result);

// The upper-case form of one character: only "a" to "z" change.
char UPCASE(char in);

}  // namespace tarv
