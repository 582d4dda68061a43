#include "io/free_format.h"

#include "io/engine_stop.h"
#include "input_rules/number_rules.h"
#include "input_rules/shading_devices.h"

#include <cmath>
#include <cstring>

namespace tarv {

namespace {

enum class CharClass { None, Separator, Quote, Digit, Point, Minus, Plus, Text };

CharClass classify(unsigned char c)
{
    if (c == '\'')
        return CharClass::Quote;
    if (c <= 32 || c > 126)
        return CharClass::Separator;
    if (c >= '0' && c <= '9')
        return CharClass::Digit;
    if (c == '.')
        return CharClass::Point;
    if (c == '-')
        return CharClass::Minus;
    if (c == '+')
        return CharClass::Plus;
    return CharClass::Text;
}

bool isSign(CharClass c)
{
    return c == CharClass::Minus || c == CharClass::Plus;
}

// The working state of one FREAD call.
class FreeFormScanner {
public:
    FreeFormScanner(const char* line, FreadResult& result) : line_(line), result_(result)
    {
        result_.NUMS = 0;
        result_.NTEXT = 0;
        result_.overflowFirst = 0;
        result_.overflowLast = 0;
        result_.overflowNumber = 0;
        std::memset(result_.TEXTS, ' ', sizeof(result_.TEXTS));
        for (double& n : result_.NUMBER)
            n = 0.0;
        resetNumber(CharClass::None);
    }

    void scan()
    {
        int i = 0;  // 0-based column index
        while (i < kFreadLineLength) {
            const unsigned char c = static_cast<unsigned char>(line_[i]);
            if (c == '\'') {
                quoted_ = !quoted_;
                ++i;
                continue;
            }
            if (quoted_) {
                append(static_cast<char>(c));
                ++i;
                continue;
            }
            const CharClass cls = classify(c);
            if (cls == CharClass::Separator) {
                i = endPending(i);
                continue;
            }
            last_ = cls;
            switch (cls) {
            case CharClass::Text:
                append(static_cast<char>(c));
                ++i;
                break;
            case CharClass::Digit: {
                if (digits_ == 0)
                    firstDigit_ = i;
                lastDigit_ = i;
                ++digits_;
                divisor_ *= step_;
                const double v = c - '0';
                value_ = static_cast<float>(multiplier_ * static_cast<double>(value_) + v / divisor_);
                ++i;
                break;
            }
            case CharClass::Point:
                multiplier_ = 1.0;
                step_ = 10.0;
                ++i;
                break;
            default:  // a sign
                if (digits_ > 0 || fill_ > 0) {
                    i = endPending(i);
                } else {
                    sign_ = cls == CharClass::Minus ? -1.0 : 1.0;
                    ++i;
                }
                break;
            }
        }
        // End of the line: a pending text, then a pending number.
        if (fill_ > 0 && !storeText())
            return;
        if (digits_ > 0)
            storeNumber();
    }

private:
    // Ends the pending items at column i; returns the next column to scan.
    int endPending(int i)
    {
        if (fill_ > 0 && isSign(last_)) {
            const double carried = last_ == CharClass::Minus ? -1.0 : 1.0;
            const char next = i + 1 < kFreadLineLength ? line_[i + 1] : ' ';
            const CharClass nextClass = classify(static_cast<unsigned char>(next));
            last_ = nextClass;
            switch (nextClass) {
            case CharClass::Digit:
                if (!storeText())
                    return i + 1;
                if (digits_ == 0) {
                    sign_ = carried;
                } else {
                    storeNumber();  // the next number starts with sign +1: the carried sign is lost
                }
                return i + 1;
            case CharClass::Point:
                multiplier_ = 1.0;
                step_ = 10.0;
                return i + 1;
            case CharClass::Quote:
                return i + 1;
            default:
                append(line_[i]);
                return i + 1;
            }
        }
        if (fill_ > 0 && !storeText())
            return i + 1;
        if (digits_ > 0)
            storeNumber();
        return i + 1;
    }

    void append(char c)
    {
        if (fill_ < kBufferSize)
            buffer_[fill_++] = c;
    }

    // Stores the buffer as the next text; false (and the buffer kept) when 20 texts are stored.
    bool storeText()
    {
        if (result_.NTEXT >= kFreadMaxTexts)
            return false;
        ++result_.NTEXT;
        const int n = fill_ < kFreadTextWidth ? fill_ : kFreadTextWidth;
        std::memcpy(result_.TEXTS[result_.NTEXT], buffer_, static_cast<std::size_t>(n));
        fill_ = 0;
        return true;
    }

    void storeNumber()
    {
        if (result_.NUMS >= kFreadMaxNumbers)
            return;
        ++result_.NUMS;
        result_.NUMBER[result_.NUMS] = sign_ * static_cast<double>(value_);
        if (!std::isfinite(value_) && result_.overflowFirst == 0) {
            // The number as written begins with its sign where the sign begins its word ("-1e40"
            // written out), not where it parts two numbers of one word ("1-2").
            const auto classAt = [this](int i) {
                return i < 0 ? CharClass::Separator : classify(static_cast<unsigned char>(line_[i]));
            };
            const bool signWritten =
                isSign(classAt(firstDigit_ - 1)) && classAt(firstDigit_ - 2) == CharClass::Separator;
            result_.overflowFirst = firstDigit_ + (signWritten ? 0 : 1);
            result_.overflowLast = lastDigit_ + 1;
            result_.overflowNumber = result_.NUMS;
        }
        resetNumber(last_);
    }

    void resetNumber(CharClass lastClass)
    {
        value_ = 0.0f;
        digits_ = 0;
        multiplier_ = 10.0;
        step_ = 1.0;
        divisor_ = 1.0;
        sign_ = lastClass == CharClass::Minus ? -1.0 : 1.0;
    }

    static constexpr int kBufferSize = 80;

    const char* line_;
    FreadResult& result_;
    char buffer_[kBufferSize] = {};
    int fill_ = 0;
    int digits_ = 0;
    int firstDigit_ = 0;  // 0-based columns of the number's first and last digits
    int lastDigit_ = 0;
    float value_ = 0.0f;
    double sign_ = 1.0;
    double multiplier_ = 10.0;
    double step_ = 1.0;
    double divisor_ = 1.0;
    bool quoted_ = false;
    CharClass last_ = CharClass::None;
};

}  // namespace

void FREAD(std::string_view line, FreadResult& result)
{
    char padded[kFreadLineLength];
    std::memset(padded, ' ', sizeof(padded));
    // An empty text may have no characters at all (a null pointer), which memcpy may not be given.
    if (!line.empty())
        std::memcpy(padded, line.data(), line.size() < sizeof(padded) ? line.size() : sizeof(padded));
    FreeFormScanner scanner(padded, result);
    scanner.scan();
}

void refuseOverflow(const FreadResult& result, std::string_view line, int firstColumn, const std::string& where,
                    const std::function<std::string(int)>& valueName)
{
    if (result.overflowFirst == 0)
        return;
    const auto first = static_cast<std::size_t>(result.overflowFirst - 1);
    const std::string digits(first < line.size() ? line.substr(first, static_cast<std::size_t>(
                                                                          result.overflowLast - result.overflowFirst + 1))
                                                 : std::string_view());
    const int offset = firstColumn - 1;
    throw EngineStop{kExitUnreadableInput, where + ", columns " + std::to_string(result.overflowFirst + offset) + "-" +
                                               std::to_string(result.overflowLast + offset) + ": \"" + digits +
                                               "\" is out of range (" + valueName(result.overflowNumber) + ")."};
}

namespace {

using input_rules::isNumbers;
using input_rules::numberLength;

// What a word of a free-format line is made of.
struct WordShape {
    std::size_t textLength = 0;  // the text characters the word begins with
    bool quoted = false;         // the word holds a quote: FREAD reads what is within as text
    bool digit = false;
};

WordShape shapeOf(std::string_view word)
{
    WordShape shape;
    for (std::size_t at = 0; at < word.size(); ++at) {
        const CharClass cls = classify(static_cast<unsigned char>(word[at]));
        shape.digit = shape.digit || cls == CharClass::Digit;
        shape.quoted = shape.quoted || cls == CharClass::Quote;
        if (at == shape.textLength && cls == CharClass::Text)
            ++shape.textLength;
    }
    return shape;
}

// Whether a word of a free-format line is what `others` allows where numbers are expected.
bool isExpectedWord(std::string_view word, OtherWords others)
{
    const WordShape shape = shapeOf(word);
    switch (others) {
    case OtherWords::None:
        return isNumbers(word);
    case OtherWords::Names:
        return !shape.digit || isNumbers(word);
    case OtherWords::Lettered:
        // The letters and one number ("T.5", "T+.5", "T-0.5"), as a shading device is read.
        return input_rules::isLetteredWord(word);
    case OtherWords::Texts:
        return isTextWord(word) || numberLength(word, true) == word.size();
    }
    return false;
}

}  // namespace

std::optional<FreeWord> firstUnexpectedWord(std::string_view text, OtherWords others)
{
    return input_rules::findWord(text,
                                 [others](std::string_view word, const FreeWord&) { return !isExpectedWord(word, others); });
}

bool isTextWord(std::string_view word)
{
    const WordShape shape = shapeOf(word);
    return shape.quoted || !shape.digit;
}

std::string_view numberText(std::string_view text, int k)
{
    int count = 0;
    for (const std::string_view value : input_rules::freeValues(text))
        if (isNumbers(value) && ++count == k)
            return value;
    return {};
}

std::string shownWord(std::string_view text, const FreeWord& word, int firstColumn)
{
    const int offset = firstColumn - 1;
    const auto first = static_cast<std::size_t>(word.first - 1);
    const std::string_view shown = first < text.size() ? text.substr(first, static_cast<std::size_t>(word.last - word.first + 1))
                                                       : std::string_view();
    return "columns " + std::to_string(word.first + offset) + "-" + std::to_string(word.last + offset) + ": \"" +
           std::string(shown) + "\"";
}

char UPCASE(char in)
{
    if (in >= 'a' && in <= 'z')
        return static_cast<char>(in - 'a' + 'A');
    return in;
}

}  // namespace tarv
