#pragma once
// The program's text layer: how numbers become texts and texts become numbers, how shipped
// text files are read field by field and line by line, and how text files are written.
// Every text is a string of single-byte Latin-1 characters; every number is formatted and
// parsed in the C locale, whatever locale the process runs in.
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace haldrix {

// A failure while reading or writing a file. `number` is the program's run-time error number
// (the one ShowErrorMessage turns into a message): 53 file not found, 62 input past end of file,
// 13 type mismatch, 75 path/file access error, 61 disk full, ...
class FileError : public std::runtime_error {
public:
    FileError(int errorNumber, const std::string& detail)
        : std::runtime_error(detail), number(errorNumber)
    {
    }
    int number;
    // Set for a file refused for what it holds (refusedFile), or a read-only file a save will not
    // replace: the sentence its error box begins with in place of the general text of its number.
    // Empty for every other failure.
    std::string refusal;
};

// A table or project file refused for what it holds (it ends early, a value is out of its form):
// its error box begins "The file <name> could not be read." and goes on with `detail`, which
// names the file, the line and what is wrong.
FileError refusedFile(int errorNumber, const std::string& path, const std::string& detail);

namespace error_number {
constexpr int overflow = 6;
constexpr int subscriptOutOfRange = 9;
constexpr int typeMismatch = 13;
constexpr int badFileName = 52;
constexpr int fileNotFound = 53;
constexpr int deviceError = 57;
constexpr int diskFull = 61;
constexpr int pastEndOfFile = 62;
constexpr int permissionDenied = 70;
constexpr int pathAccess = 75;
constexpr int pathNotFound = 76;
}  // namespace error_number

// ---- Numbers as texts ------------------------------------------------------------------------

// Single-precision values show at most 7 significant digits, double-precision ones 15.
enum class Precision { Single = 7, Double = 15 };

// The shortest decimal text of a value: no zero before the point of a fraction, no trailing
// zeros, a minus sign for a negative value and nothing for a positive one (0.35 -> ".35").
std::string decimalText(double value, Precision precision = Precision::Single);
// The signed text: a blank (or the minus sign) in front of the decimal text (" .35", " 3", "-2").
std::string signedText(double value, Precision precision = Precision::Single);
// The print form used wherever numbers are printed line by line: the signed text and one blank.
std::string printForm(double value, Precision precision = Precision::Single);
// A number picture of '@' characters ("@@@@@@"): the text right-aligned in that many characters;
// a longer text stays whole.
std::string atPicture(std::string_view text, std::size_t width);

// ---- Texts as numbers ------------------------------------------------------------------------

// The number at the start of a text: its leading decimal number, blanks ignored (also inside
// it), 0 when there is none (" 12.5 ft" -> 12.5, "4A" -> 4, "abc" -> 0, "1 200" -> 1200).
double numberOf(std::string_view text);
// The same, but no value unless the whole text (blanks aside) is one decimal number.
std::optional<double> strictNumberOf(std::string_view text);
// The same, but only for a plain decimal number: an optional sign and digits with at most one
// point, nothing else (blanks around it aside). The engine ends a number at a blank and a field
// written for it must not hold an exponent, so "12 5" and "2E3" are none.
std::optional<double> plainDecimalOf(std::string_view text);
// A number as both programs' files write it and the engine reads it: blanks (or tabs) around it,
// one optional sign, digits with at most one point, and an exponent only with its letter (E or D,
// either case, then an optional sign and digits). No value for anything else: "4.2.4", "46 2",
// "1,5", "a5", "+-5", "1e", "NaN", an empty text, and a number beyond the range of a double.
std::optional<double> wellFormedNumberOf(std::string_view text);
// A whole number as a whole-number field writes it: blanks around it, one optional sign and
// digits, nothing else ("2.5", "2.", "1-2", "5a", "1 0" are none), within the range of a long long.
std::optional<long long> wellFormedWholeNumberOf(std::string_view text);
// Whether a value can be held in single precision, the precision every number of a project is
// computed with (1e39 cannot).
bool fitsSinglePrecision(double value);
// Why the number of a number field's text cannot be held in single precision, the precision of
// every number the program and the engine compute with: the words nan and inf (in any case, with
// or without a sign) are not numbers, and a leading number beyond the single-precision range
// does not fit. Empty when it can be held (every other text, whose number is its leading number,
// 0 when there is none).
std::string singleNumberFault(std::string_view text);
// A whole number taken from a real: the nearest, halves to the even neighbour (2.5 -> 2).
long long wholeNumber(double value);
// The same, for a 16-bit Integer field; no value when it does not fit.
std::optional<int> integerOf(double value);

// ---- Text helpers ----------------------------------------------------------------------------

std::string leftText(std::string_view text, std::size_t count);
// A statement that goes on after words before it: "The shading ..." -> "the shading ..." (a word
// in capitals, "HVAC ...", stays).
std::string continuingStatement(std::string statement);
std::string rightText(std::string_view text, std::size_t count);
// Characters from 1-based column `column` to the end (empty past the end).
std::string fromColumn(std::string_view text, std::size_t column);
// Characters of 1-based columns first..last (cut at the end of the text).
std::string columns(std::string_view text, std::size_t first, std::size_t last);
// `text` filled with blanks on the right to `width` characters, or cut to it.
std::string padRight(std::string_view text, std::size_t width);
std::string trimmed(std::string_view text);
// The words of a text, in order: its runs of characters between blanks, tabs and the other white
// space, as the engine splits a free-format line (input_rules/words.h), so that "92.7<tab>70.8" is
// two words to both programs.
std::vector<std::string_view> blankSeparatedWords(std::string_view text);
// Items as a sentence lists them: "a", "a and b", "a, b and c" (empty for none).
std::string listedInProse(const std::vector<std::string>& items);

// Latin-1 bytes to UTF-8 and back (for the widgets); characters beyond Latin-1 become '?', and a
// byte that is no UTF-8 stays the Latin-1 character it is (one decoder with paths::pathText).
std::string latin1ToUtf8(std::string_view latin1);
std::string utf8ToLatin1(std::string_view utf8);

// ---- Reading text files ----------------------------------------------------------------------

// Reads a text file held in memory, line by line or field by field. Lines may end with CR LF,
// LF or CR. A field read takes the next field of the current line: blanks before it are
// skipped; a field in double quotes is the text between the quotes (the rest up to the comma or
// line end is skipped); another text field runs to the next comma or line end; a number field
// also ends at a blank. The comma or line end that ends a field is consumed, so a line read after
// the last field of a line takes the next whole line. Reading past the end throws FileError 62.
class ShippedTextReader {
public:
    // Opens a file (readFileBytes); throws FileError 53 when it cannot be read.
    static ShippedTextReader open(const std::string& path);
    explicit ShippedTextReader(std::string content, std::string name = "text");

    bool atEnd() const;
    // The rest of the current line; throws FileError 62 at the end of the text.
    std::string readLine();
    // The next text field.
    std::string readField();
    // The next number field; an empty field is 0; a field that is not a number throws
    // FileError 13.
    double readNumber();
    // A number field that must hold a 16-bit whole number (rounded halves to even).
    int readInteger();
    // A number field of a table that writes one number to each comma-separated field: the field
    // up to its comma or the line end (a blank does not end it) must be one well-formed number
    // (wellFormedNumberOf: "46 2", "4.2.4", a quoted text and an empty field are none) that
    // single precision holds (1e39 is not). Otherwise throws FileError 13 naming the file, the
    // field's line and the field as written.
    double readTableNumber();
    // The same for a field that holds a 16-bit whole number (wellFormedWholeNumberOf: "2.5" and
    // "1.5E-3" are none).
    int readTableInteger();
    // 1-based number of the line the reader is in (for messages).
    std::size_t lineNumber() const { return line_; }
    const std::string& name() const { return name_; }

private:
    std::string rawField(bool numberField);
    // The text of a table's number field, for readTableNumber and readTableInteger; `line` is
    // the line it stands on.
    std::string tableNumberField(std::size_t& line);
    void skipBlanks();
    bool atLineEnd() const;
    void consumeLineEnd();
    [[noreturn]] void fail(int number, const std::string& what) const;
    [[noreturn]] void failField(std::size_t line, const std::string& field, const std::string& why) const;

    std::string content_;
    std::string name_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
};

// Splits a whole text into lines (CR LF, LF or CR ends a line; a last line without an end
// counts; an empty text has no lines).
std::vector<std::string> splitLines(std::string_view content);
// Every path these readers and writers take is the file system's own (a "\" in it is part of a
// name), matched as paths::pathOnDisk matches it; a file of the program's own data is named
// through paths::appFile first.
// The bytes of a file; throws FileError 53 when it cannot be read.
std::string readFileBytes(const std::string& path);
// The lines of a text file; throws FileError 53 when it cannot be read.
std::vector<std::string> readTextLines(const std::string& path);

// ---- Writing text files ----------------------------------------------------------------------

// Lines joined with CR LF after each.
std::string crLfJoined(const std::vector<std::string>& lines);

class StagedFileSet;

// Writes a text file of CR LF lines so that saving never destroys what was there: the text is
// collected, then commit() writes it to a new temporary file in the target's folder and renames
// that over the target. A failure throws FileError and leaves the old file untouched; a writer
// destroyed without commit() changes nothing on disk. A writer given a set commits its file into
// the set (StagedFileSet::add), which puts it in place with the set's other files.
class TextFileWriter {
public:
    explicit TextFileWriter(std::string path, StagedFileSet* set = nullptr);
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    // Text without a line end (the next write continues the line).
    void write(std::string_view text);
    // Text and CR LF.
    void writeLine(std::string_view text = {});
    void commit();
    const std::string& path() const { return path_; }
    const std::string& content() const { return content_; }

private:
    std::string path_;
    std::string content_;
    StagedFileSet* set_;
};

// The helper behind every save: writes `bytes` to a temporary file beside `path`, flushes it to
// the disk and closes it, checking each step, and only then renames it over `path`. A `path` that
// is a symbolic link is written through: the file it leads to (savedFileOf) is replaced, beside
// which the temporary file is written, and the link stays. Throws FileError (61 when the disk or
// the file-size limit is full, 70 when the folder is not writable or the file is read-only,
// isReadOnlyFile, which it never replaces, 75 when `path` is a folder, device or pipe, which
// renaming would replace, or links that lead to no file (linkChainFault), 52 when its name is longer than
// the file system takes); on failure the old file stays as it was and no temporary file is left
// behind. The temporary file's name stays within the file system's limit of a name, so that every
// name the file system takes can be saved; every message names `path`.
void replaceFileAtomically(const std::string& path, std::string_view bytes);
// The failure of a save to `path` whose bytes the system's error `err` kept from the disk, numbered
// and told as replaceFileAtomically tells it ("cannot write <path>: ...", 61 for a full disk).
FileError writeFailure(const std::string& path, int err);
// The name of the temporary file of a save to `path`, beside it: the target's name, cut where
// needed (never inside a character) so that with ".~<process>-<count>.tmp" it stays within
// `nameLimit` bytes.
std::string temporaryNameBeside(const std::string& path, unsigned count, std::size_t nameLimit);

// Several files replaced together or not at all. add() writes each to a temporary file beside its
// target (by the rules of replaceFileAtomically: a link written through, a read-only file refused), remove() names a file the set no longer holds, and publish() puts them all in place:
// each earlier file is kept aside beside itself until every member is in place, then dropped.
// When a member cannot be replaced, the members already in place are put back as they were (a
// file the save added goes again) and publish() throws the FileError of that member, which then
// says that every file of the set was left as it was (or, should one not go back, which one and
// where its earlier content is kept). add() throws the same way, before anything is replaced.
// `name` says in those messages what the files are together ("the output set /jobs/trial.ot1").
// Files not published are removed when the set is destroyed.
class StagedFileSet {
public:
    explicit StagedFileSet(std::string name = "the set");
    StagedFileSet(const StagedFileSet&) = delete;
    StagedFileSet& operator=(const StagedFileSet&) = delete;
    ~StagedFileSet();
    void add(const std::string& path, std::string_view bytes);
    void addLines(const std::string& path, const std::vector<std::string>& lines);
    // A copy of the file at `source`; one that cannot be read throws its FileError, told as add's.
    void addCopyOf(const std::string& path, const std::string& source);
    // A file that goes when the set is published (a folder or a device of its name stays), and
    // stays when the set cannot be.
    void remove(const std::string& path);
    void publish();

private:
    struct Member {
        std::string temporary;  // the new file; empty for a file the set removes
        std::string file;       // the file it replaces: the target, or where a link the target is leads
        std::string target;     // the file as the user named it
    };
    void discardStaged();
    // `cause` told with what became of the set, `failedTarget` being the member it stopped at.
    FileError setLeftAsItWas(const FileError& cause, const std::vector<std::string>& notPutBack,
                             const std::string& failedTarget) const;

    std::string name_;
    std::vector<Member> members_;
};

}  // namespace haldrix
