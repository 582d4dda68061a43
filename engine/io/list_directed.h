#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace tarv {

class Channel;

// A real as free-form input writes it: [sign] digits [. digits] [exponent], the exponent with its
// letter E or D (either case). A sign after the digits is no exponent: "72-1" is not 7.2, and a
// second sign is none either: "+-5" is not -5. False, and `value` unchanged, for anything else or
// a number beyond single precision.
bool parseListDirectedReal(std::string_view text, float& value);

// Reads values in free form, record by record, from a channel: values are separated by commas or
// blanks (a line end counts as a blank), a text may be enclosed in quotation marks or apostrophes
// (a doubled quote inside stands for one), an unenclosed text ends at a blank, comma or slash,
// "r*v" repeats a value r times, two commas with only blanks between them give a null value (the
// variable keeps its value), and a slash ends the record, leaving its remaining values unread.
// A record continues on the next line until its values are read; each record starts on a new
// line and the rest of its last line is skipped.
class ListDirectedReader {
public:
    enum class Status {
        Value,       // a value was read
        Null,        // a null value: the variable keeps its value
        EndOfRecord, // a slash ended the record: this and the remaining values are not read
        EndOfFile,   // the file ended before the value
        Unreadable,  // the value is not of the requested kind (or the line is unreadable)
    };

    explicit ListDirectedReader(Channel& channel) : channel_(channel) {}

    // Starts a new record: the next value is taken from the next line.
    void startRecord();

    Status readInteger(int32_t& value);
    Status readReal(float& value);
    Status readText(std::string& value);

    // Whether the line of the value last read holds a further number after it (a repeat not yet
    // used up counts); a slash or a remark in words is none.
    bool lineHoldsMoreValues() const;

    // The text of the last value read, or of the last token that could not be read, for messages.
    const std::string& lastToken() const { return token_; }
    // The columns of that token in its line (from 1), for messages.
    int lastTokenFirstColumn() const { return tokenFirst_; }
    int lastTokenLastColumn() const { return tokenLast_; }

private:
    enum class TokenKind { Value, Null, Slash, EndOfFile };
    TokenKind nextToken(bool& quoted);
    // The next token as a status: Value when a value token is there (in token_).
    Status nextValue(bool& quoted);
    bool fillLine();

    Channel& channel_;
    std::string line_;
    std::size_t position_ = 0;
    bool haveLine_ = false;
    bool recordEnded_ = false;
    bool afterValue_ = false;   // a value was read on the record and its separator not yet consumed
    int repeatLeft_ = 0;
    bool repeatNull_ = false;
    bool repeatQuoted_ = false;
    std::string repeatToken_;
    std::string token_;
    int tokenFirst_ = 0;
    int tokenLast_ = 0;
};

}  // namespace tarv
