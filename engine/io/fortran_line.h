#pragma once
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace tarv {

// Builds one output line item by item, the way the engine's report layouts describe it:
//   tab(n)      Tn: the next item starts in column n (may overwrite earlier items)
//   x(n)        nX: n blanks (moves on; blanks appear only when something follows)
//   i(w, v)     Iw: an integer right-aligned in w columns
//   f(w, d, v)  Fw.d: a real rounded to d decimals, right-aligned in w columns, always with its
//               point; a 0 before the point when |v| < 1 and the width has room ("0." for F w.0)
//   separatedF(w, d, v), separatedI(w, v)
//               a field of w columns whose first column is the blank that separates it from the
//               field before: 1X,F(w-1).d and 1X,I(w-1). A value that would need that column
//               prints as w - 1 "*" after the blank, so that it never runs into the field before.
//   separatedFitF(w, d, v)
//               as separatedF, but a value that needs more room than F(w-1).d gives up decimals
//               first (-100.0 in six columns prints " -100."); "*" only when F(w-1).0 cannot hold it.
//   wholeF(w, v) Fw.0 with a blank in place of its point: the whole number (rounded as Fw.0 rounds)
//               in the first w - 1 columns, where Fw.0 puts its digits, and a blank in the last,
//               so that a field of a row of them never runs into the next; a value too wide gives
//               w - 1 "*" and the blank.
//   a(s)        a text at its own width
//   a(s, w)     Aw: a longer text gives its first w characters, a shorter one is right-aligned
//   fill(c, k)  the character c written k times
//   tabChar()   the tab character; formFeed() the form feed character (code 12)
// A number that does not fit its field fills the field with "*". The line never allocates: it
// holds up to kCapacity characters, further characters are dropped.
class FortranLine {
public:
    static constexpr std::size_t kCapacity = 1024;

    FortranLine& tab(int column);
    FortranLine& x(int count);
    FortranLine& i(int width, long long value);
    FortranLine& f(int width, int decimals, double value);
    FortranLine& separatedF(int width, int decimals, double value) { return x(1).f(width - 1, decimals, value); }
    FortranLine& separatedI(int width, long long value) { return x(1).i(width - 1, value); }
    FortranLine& separatedFitF(int width, int decimals, double value);
    FortranLine& wholeF(int width, double value);
    FortranLine& a(std::string_view text)
    {
        if (char* field = reserve(text.size())) {
            std::memcpy(field, text.data(), text.size());
            return *this;
        }
        return putEach(text);
    }
    FortranLine& a(std::string_view text, int width);
    FortranLine& fill(char c, int count);
    FortranLine& tabChar() { return put('\t'); }
    FortranLine& formFeed() { return put('\f'); }

    std::string_view view() const { return std::string_view(buffer_, length_); }
    std::string str() const { return std::string(view()); }
    operator std::string_view() const { return view(); }
    FortranLine& clear();

private:
    FortranLine& put(char c);
    FortranLine& putEach(std::string_view text);
    // Room for a field of `width` characters at the position, after the blanks up to it; null
    // when the field would not fit whole (it is then put character by character, and cut).
    // Inline: every field of the hourly files passes here.
    char* reserve(std::size_t width)
    {
        if (width == 0 || position_ + width > kCapacity)
            return nullptr;
        while (length_ < position_)
            buffer_[length_++] = ' ';
        char* field = buffer_ + position_;
        position_ += width;
        if (position_ > length_)
            length_ = position_;
        return field;
    }
    FortranLine& putField(std::string_view text, int width);

    char buffer_[kCapacity];
    std::size_t length_ = 0;
    std::size_t position_ = 0;
};

// The text of one Fw.d field (exactly w characters, or w "*" when the value does not fit).
// Halves round away from zero; a value that rounds to zero is written without a minus sign.
std::string formatF(int width, int decimals, double value);
// The text of one Iw field.
std::string formatI(int width, long long value);
// The text of one wholeF field (exactly w characters, the last a blank).
std::string formatWholeF(int width, double value);

}  // namespace tarv
