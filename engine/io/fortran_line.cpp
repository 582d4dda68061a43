#include "io/fortran_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace tarv {

namespace {

constexpr int kMaxField = 400;

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

constexpr unsigned long long kIntegerPowersOfTen[] = {
    1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull, 10000000ull, 100000000ull,
    1000000000ull, 10000000000ull, 100000000000ull, 1000000000000ull, 10000000000000ull,
    100000000000000ull, 1000000000000000ull, 10000000000000000ull};

// Blanks in out[0, n): the short runs of a field's padding, written in a few fixed-size stores
// (overlapping where n lies between) rather than by a call per field.
void fillBlanks(char* out, std::ptrdiff_t n)
{
    constexpr char kBlanks[] = "        ";
    if (n >= 8) {
        for (std::ptrdiff_t k = 0; k + 8 < n; k += 8)
            std::memcpy(out + k, kBlanks, 8);
        std::memcpy(out + n - 8, kBlanks, 8);
    } else if (n >= 4) {
        std::memcpy(out, kBlanks, 4);
        std::memcpy(out + n - 4, kBlanks, 4);
    } else if (n >= 2) {
        std::memcpy(out, kBlanks, 2);
        std::memcpy(out + n - 2, kBlanks, 2);
    } else if (n == 1) {
        *out = ' ';
    }
}

// "00" to "99": the digits of a number are written two at a time.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the last `count` digits of n (leading zeros included) so that they end before p;
// returns where they start and leaves in n what is before them.
char* lastDigitsBefore(char* p, unsigned long long& n, int count)
{
    for (; count >= 2; count -= 2) {
        p -= 2;
        std::memcpy(p, kDigitPairs + 2 * (n % 100), 2);
        n /= 100;
    }
    if (count == 1) {
        *--p = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    return p;
}

// Writes every digit of n (at least one) so that they end before p; returns where they start.
char* digitsBefore(char* p, unsigned long long n)
{
    while (n >= 100) {
        p -= 2;
        std::memcpy(p, kDigitPairs + 2 * (n % 100), 2);
        n /= 100;
    }
    if (n >= 10) {
        p -= 2;
        std::memcpy(p, kDigitPairs + 2 * n, 2);
    } else {
        *--p = static_cast<char>('0' + n);
    }
    return p;
}

int digitCount(unsigned long long n)
{
    int count = 1;
    while (count < 16 && n >= kIntegerPowersOfTen[count])
        ++count;
    return count;
}

// The Fw.d text of a finite value whose digits, scaled by 10^decimals, stay below 2^52, where
// the integer and its fraction are exact: rounded to nearest with halves away from zero on the
// exact value of the double (the product's rounding error is recovered with fma at a tie).
// Writes exactly width characters and returns true; returns false for any other value.
bool formatExactF(char* out, int width, int decimals, double value)
{
    const double magnitude = std::fabs(value);
    const double scale = kPowersOfTen[decimals];
    const double product = magnitude * scale;
    if (!(product < 4503599627370496.0))
        return false;
    auto n = static_cast<unsigned long long>(static_cast<long long>(product));  // the floor: product >= 0
    const double fraction = product - static_cast<double>(n);
    n += fraction > 0.5 ? 1 : 0;  // without a branch: which way it goes cannot be foreseen
    if (fraction == 0.5 && std::fma(magnitude, scale, -product) >= 0.0)
        ++n;
    const bool negative = value < 0 && n != 0;  // a value that rounds to zero has no minus sign

    // "123.45", "0.35", or "123." with 0 decimals; the 0 before the point is left out when the
    // field has no room for it.
    const int wholeDigits = std::max(digitCount(n) - decimals, 1);
    int length = wholeDigits + 1 + decimals;
    bool zeroBeforePoint = decimals > 0 && n < kIntegerPowersOfTen[decimals];
    if (length + (negative ? 1 : 0) > width && zeroBeforePoint)
        --length;
    else
        zeroBeforePoint = false;
    const int needed = length + (negative ? 1 : 0);
    if (needed > width) {
        std::memset(out, '*', static_cast<std::size_t>(width));
        return true;
    }
    char* p = out + width;
    if (decimals > 0)
        p = lastDigitsBefore(p, n, decimals);
    *--p = '.';
    if (!zeroBeforePoint)
        p = digitsBefore(p, n);
    if (negative)
        *--p = '-';
    fillBlanks(out, p - out);
    return true;
}

// Writes the Fw.d text of value into out (exactly width characters, width <= kMaxField).
void formatFInto(char* out, int width, int decimals, double value)
{
    if (decimals < 0)
        decimals = 0;
    if (decimals > 30)
        decimals = 30;
    const bool finite = std::isfinite(value);
    if (finite && decimals <= 15 && formatExactF(out, width, decimals, value))
        return;

    std::memset(out, '*', static_cast<std::size_t>(width));
    char digits[kMaxField + 40];
    int length = 0;
    bool negative = false;
    if (!finite) {
        const char* word = std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
        length = static_cast<int>(std::strlen(word));
        std::memcpy(digits, word, static_cast<std::size_t>(length));
    } else {
        // Large values: the correctly rounded conversion, with an exact tie nudged up so that
        // halves still round away from zero.
        double magnitude = std::fabs(value);
        if (decimals <= 15) {
            const double scale = kPowersOfTen[decimals];
            const double product = magnitude * scale;
            if (std::fma(magnitude, scale, -product) == 0.0 && product - std::floor(product) == 0.5)
                magnitude = std::nextafter(magnitude, INFINITY);
        }
        const auto result = std::to_chars(digits, digits + sizeof(digits) - 2, magnitude,
                                          std::chars_format::fixed, decimals);
        if (result.ec != std::errc())
            return;  // stars
        length = static_cast<int>(result.ptr - digits);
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
        ++body;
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
    const bool negative = value < 0;
    // The magnitude as unsigned, also of the most negative value.
    unsigned long long n = negative ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    int length = 1;
    for (unsigned long long rest = n / 10; rest != 0; rest /= 10)
        ++length;
    if (length + (negative ? 1 : 0) > width) {
        std::memset(out, '*', static_cast<std::size_t>(width));
        return;
    }
    char* p = digitsBefore(out + width, n);
    if (negative)
        *--p = '-';
    fillBlanks(out, p - out);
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

std::string formatWholeF(int width, double value)
{
    width = clampWidth(width);
    if (width == 0)
        return {};
    std::string text = formatF(width, 0, value);
    if (text.back() == '.')
        text.back() = ' ';
    else
        text = formatF(width - 1, 0, value) + ' ';  // stars, or the word of a value that is no number
    return text;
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
    if (char* field = reserve(static_cast<std::size_t>(width))) {
        formatIInto(field, width, value);
        return *this;
    }
    char field[kMaxField];
    formatIInto(field, width, value);
    return putField(std::string_view(field, static_cast<std::size_t>(width)), width);
}

FortranLine& FortranLine::f(int width, int decimals, double value)
{
    width = clampWidth(width);
    if (char* field = reserve(static_cast<std::size_t>(width))) {
        formatFInto(field, width, decimals, value);
        return *this;
    }
    char field[kMaxField];
    formatFInto(field, width, decimals, value);
    return putField(std::string_view(field, static_cast<std::size_t>(width)), width);
}

FortranLine& FortranLine::separatedFitF(int width, int decimals, double value)
{
    x(1);
    const int w = clampWidth(width - 1);
    for (int d = std::max(decimals, 0); d > 0; --d) {
        const std::string text = formatF(w, d, value);
        if (text.front() != '*')
            return a(text);
    }
    return f(w, 0, value);
}

FortranLine& FortranLine::wholeF(int width, double value)
{
    return a(formatWholeF(width, value));
}

FortranLine& FortranLine::putEach(std::string_view text)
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
