#include "io/list_directed.h"

#include "io/channel.h"

#include <charconv>
#include <cmath>

namespace tarv {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool parseInteger(const std::string& text, int32_t& value)
{
    const char* first = text.data();
    const char* last = first + text.size();
    // One sign at most: "+-5" is no number.
    const char* digits = first != last && (*first == '+' || *first == '-') ? first + 1 : first;
    if (digits == last || !isDigit(*digits))
        return false;
    if (*first == '+')
        ++first;
    int32_t parsed = 0;
    const auto result = std::from_chars(first, last, parsed);
    if (result.ec != std::errc() || result.ptr != last)
        return false;
    value = parsed;
    return true;
}

}  // namespace

bool parseListDirectedReal(std::string_view text, float& value)
{
    std::string normal;
    bool digits = false;
    bool point = false;
    bool exponent = false;
    bool exponentDigits = false;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if (!exponent) {
            if ((c == '+' || c == '-') && k == 0) {
                if (c == '-')
                    normal.push_back(c);
            } else if (isDigit(c)) {
                normal.push_back(c);
                digits = true;
            } else if (c == '.' && !point) {
                normal.push_back(c);
                point = true;
            } else if ((c == 'E' || c == 'e' || c == 'D' || c == 'd') && digits) {
                exponent = true;
                normal.push_back('e');
            } else {
                return false;
            }
        } else {
            if ((c == '+' || c == '-') && (normal.back() == 'e')) {
                normal.push_back(c);
            } else if (isDigit(c)) {
                normal.push_back(c);
                exponentDigits = true;
            } else {
                return false;
            }
        }
    }
    if (!digits || (exponent && !exponentDigits))
        return false;
    float parsed = 0.0f;
    const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), parsed);
    if (result.ec != std::errc() || result.ptr != normal.data() + normal.size() || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

void ListDirectedReader::startRecord()
{
    haveLine_ = false;
    recordEnded_ = false;
    afterValue_ = false;
    repeatLeft_ = 0;
    line_.clear();
    position_ = 0;
}

bool ListDirectedReader::fillLine()
{
    if (!channel_.readLine(line_))
        return false;
    position_ = 0;
    haveLine_ = true;
    return true;
}

ListDirectedReader::TokenKind ListDirectedReader::nextToken(bool& quoted)
{
    quoted = false;
    token_.clear();
    if (repeatLeft_ > 0) {
        --repeatLeft_;
        token_ = repeatToken_;
        quoted = repeatQuoted_;
        return repeatNull_ ? TokenKind::Null : TokenKind::Value;
    }
    if (recordEnded_)
        return TokenKind::Slash;
    for (;;) {
        if (!haveLine_ || position_ >= line_.size()) {
            if (!fillLine())
                return TokenKind::EndOfFile;
            continue;
        }
        const char c = line_[position_];
        if (isBlank(c)) {
            ++position_;
            continue;
        }
        if (c == ',') {
            ++position_;
            if (afterValue_) {
                afterValue_ = false;
                continue;
            }
            return TokenKind::Null;
        }
        if (c == '/') {
            ++position_;
            recordEnded_ = true;
            return TokenKind::Slash;
        }
        afterValue_ = true;
        tokenFirst_ = static_cast<int>(position_) + 1;
        if (c == '"' || c == '\'') {
            const char quote = c;
            ++position_;
            while (position_ < line_.size()) {
                const char d = line_[position_++];
                if (d == quote) {
                    if (position_ < line_.size() && line_[position_] == quote) {
                        token_.push_back(quote);
                        ++position_;
                        continue;
                    }
                    break;
                }
                token_.push_back(d);
            }
            quoted = true;
            tokenLast_ = static_cast<int>(position_);
            return TokenKind::Value;
        }
        while (position_ < line_.size()) {
            const char d = line_[position_];
            if (isBlank(d) || d == ',' || d == '/')
                break;
            token_.push_back(d);
            ++position_;
        }
        tokenLast_ = static_cast<int>(position_);
        // r*v or r*: a repeated value or r null values.
        const std::size_t star = token_.find('*');
        if (star != std::string::npos && star > 0) {
            int32_t count = 0;
            if (parseInteger(token_.substr(0, star), count) && count >= 1 && count <= 100000) {
                repeatToken_ = token_.substr(star + 1);
                repeatNull_ = repeatToken_.empty();
                repeatQuoted_ = false;
                if (!repeatNull_ && (repeatToken_.front() == '"' || repeatToken_.front() == '\'')) {
                    const char quote = repeatToken_.front();
                    repeatToken_ = repeatToken_.substr(1);
                    if (!repeatToken_.empty() && repeatToken_.back() == quote)
                        repeatToken_.pop_back();
                    repeatQuoted_ = true;
                }
                repeatLeft_ = count - 1;
                token_ = repeatToken_;
                quoted = repeatQuoted_;
                return repeatNull_ ? TokenKind::Null : TokenKind::Value;
            }
        }
        return TokenKind::Value;
    }
}

ListDirectedReader::Status ListDirectedReader::nextValue(bool& quoted)
{
    switch (nextToken(quoted)) {
    case TokenKind::Null:
        return Status::Null;
    case TokenKind::Slash:
        return Status::EndOfRecord;
    case TokenKind::EndOfFile:
        return Status::EndOfFile;
    case TokenKind::Value:
        break;
    }
    return Status::Value;
}

ListDirectedReader::Status ListDirectedReader::readInteger(int32_t& value)
{
    bool quoted = false;
    const Status status = nextValue(quoted);
    if (status != Status::Value)
        return status;
    return quoted || !parseInteger(token_, value) ? Status::Unreadable : Status::Value;
}

ListDirectedReader::Status ListDirectedReader::readReal(float& value)
{
    bool quoted = false;
    const Status status = nextValue(quoted);
    if (status != Status::Value)
        return status;
    return quoted || !parseListDirectedReal(token_, value) ? Status::Unreadable : Status::Value;
}

bool ListDirectedReader::lineHoldsMoreValues() const
{
    if (repeatLeft_ > 0)
        return true;
    if (recordEnded_ || !haveLine_)
        return false;
    for (std::size_t at = position_; at < line_.size(); ++at) {
        const char c = line_[at];
        if (isBlank(c) || c == ',')
            continue;
        return isDigit(c) || c == '+' || c == '-' || c == '.';
    }
    return false;
}

ListDirectedReader::Status ListDirectedReader::readText(std::string& value)
{
    bool quoted = false;
    const Status status = nextValue(quoted);
    if (status == Status::Value)
        value = token_;
    return status;
}

}  // namespace tarv
