#include "io/fortran_line.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace tarv {

namespace {

constexpr int kMaxField = 400;

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The digits of magnitude with `decimals` decimals, rounded to nearest with halves away from
// zero, as "123.45" / "0.35" / "123" (no point when decimals is 0). Works on the exact value of
// the double: the product's rounding error is recovered with fma. Only for products below 2^52,
// where the integer and its fraction are exact; returns 0 otherwise.
int roundedDigits(char* out, double magnitude, int decimals)
{
    const double scale = kPowersOfTen[decimals];
    const double product = magnitude * scale;
    if (!(product < 4503599627370496.0))
        return 0;
    const double error = std::fma(magnitude, scale, -product);
    double whole = std::floor(product);
    const double fraction = product - whole;
    if (fraction > 0.5 || (fraction == 0.5 && error >= 0.0))
        whole += 1.0;
    auto n = static_cast<unsigned long long>(whole);

    char reversed[40];
    int count = 0;
    for (int k = 0; k < decimals; ++k) {
        reversed[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    if (decimals > 0)
        reversed[count++] = '.';
    do {
        reversed[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    for (int k = 0; k < count; ++k)
        out[k] = reversed[count - 1 - k];
    return count;
}

// Writes the Fw.d text of value into out (exactly width characters, width <= kMaxField).
void formatFInto(char* out, int width, int decimals, double value)
{
    std::memset(out, '*', static_cast<std::size_t>(width));
    if (decimals < 0)
        decimals = 0;
    if (decimals > 30)
        decimals = 30;

    char digits[kMaxField + 40];
    int length = 0;
    bool negative = false;
    if (!std::isfinite(value)) {
        const char* word = std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
        length = static_cast<int>(std::strlen(word));
        std::memcpy(digits, word, static_cast<std::size_t>(length));
    } else {
        double magnitude = std::fabs(value);
        length = decimals <= 15 ? roundedDigits(digits, magnitude, decimals) : 0;
        if (length == 0) {
            // Large values: the correctly rounded conversion, with an exact tie nudged up so that
            // halves still round away from zero.
            if (decimals <= 15) {
                const double scale = kPowersOfTen[decimals];
                const double product = magnitude * scale;
                if (std::fma(magnitude, scale, -product) == 0.0 &&
                    product - std::floor(product) == 0.5)
                    magnitude = std::nextafter(magnitude, INFINITY);
            }
            const auto result = std::to_chars(digits, digits + sizeof(digits) - 2, magnitude,
                                              std::chars_format::fixed, decimals);
            if (result.ec != std::errc())
                return;  // stars
            length = static_cast<int>(result.ptr - digits);
        }
        if (decimals == 0)
            digits[length++] = '.';
        bool zero = true;
        for (int k = 0; k < length; ++k)
            if (digits[k] >= '1' && digits[k] <= '9')
                zero = false;
        negative = value < 0 && !zero;
    }

    const char* body = digits;
    int bodyLength = length;
    int needed = bodyLength + (negative ? 1 : 0);
    if (needed > width && decimals > 0 && bodyLength > 1 && body[0] == '0' && body[1] == '.') {
        ++body;  // the 0 before the point is left out when the field has no room for it
        --bodyLength;
        --needed;
    }
    if (needed > width)
        return;  // stars
    char* p = out;
    for (int k = 0; k < width - needed; ++k)
        *p++ = ' ';
    if (negative)
        *p++ = '-';
    std::memcpy(p, body, static_cast<std::size_t>(bodyLength));
}

void formatIInto(char* out, int width, long long value)
{
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof(digits), value);
    const int length = static_cast<int>(result.ptr - digits);
    if (length > width) {
        std::memset(out, '*', static_cast<std::size_t>(width));
        return;
    }
    std::memset(out, ' ', static_cast<std::size_t>(width - length));
    std::memcpy(out + (width - length), digits, static_cast<std::size_t>(length));
}

int clampWidth(int width)
{
    return width < 0 ? 0 : (width > kMaxField ? kMaxField : width);
}

}  // namespace

std::string formatF(int width, int decimals, double value)
{
    width = clampWidth(width);
    char field[kMaxField];
    formatFInto(field, width, decimals, value);
    return std::string(field, static_cast<std::size_t>(width));
}

std::string formatI(int width, long long value)
{
    width = clampWidth(width);
    char field[kMaxField];
    formatIInto(field, width, value);
    return std::string(field, static_cast<std::size_t>(width));
}

FortranLine& FortranLine::clear()
{
    length_ = 0;
    position_ = 0;
    return *this;
}

FortranLine& FortranLine::tab(int column)
{
    position_ = column < 1 ? 0 : static_cast<std::size_t>(column - 1);
    return *this;
}

FortranLine& FortranLine::x(int count)
{
    if (count > 0)
        position_ += static_cast<std::size_t>(count);
    return *this;
}

FortranLine& FortranLine::put(char c)
{
    if (position_ >= kCapacity)
        return *this;
    while (length_ < position_)
        buffer_[length_++] = ' ';
    buffer_[position_++] = c;
    if (position_ > length_)
        length_ = position_;
    return *this;
}

FortranLine& FortranLine::putField(std::string_view text, int width)
{
    for (int k = 0; k < width; ++k)
        put(text[static_cast<std::size_t>(k)]);
    return *this;
}

FortranLine& FortranLine::i(int width, long long value)
{
    width = clampWidth(width);
    char field[kMaxField];
    formatIInto(field, width, value);
    return putField(std::string_view(field, static_cast<std::size_t>(width)), width);
}

FortranLine& FortranLine::f(int width, int decimals, double value)
{
    width = clampWidth(width);
    char field[kMaxField];
    formatFInto(field, width, decimals, value);
    return putField(std::string_view(field, static_cast<std::size_t>(width)), width);
}

FortranLine& FortranLine::a(std::string_view text)
{
    for (char c : text)
        put(c);
    return *this;
}

FortranLine& FortranLine::a(std::string_view text, int width)
{
    if (width <= 0)
        return *this;
    const std::size_t w = static_cast<std::size_t>(width);
    if (text.size() >= w)
        return a(text.substr(0, w));
    fill(' ', static_cast<int>(w - text.size()));
    return a(text);
}

FortranLine& FortranLine::fill(char c, int count)
{
    for (int k = 0; k < count; ++k)
        put(c);
    return *this;
}

}  // namespace tarv
