#pragma once
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace tarv {

// One numbered file of the run. Lines are single-byte text; reading takes CR LF, LF and a lone CR
// as line ends, writing always ends a line with CR LF. A file opened "existing or new" is created
// empty when it is missing and keeps what it held until the run writes to it: the first write
// replaces the whole content. Names go through paths::programPath ("\" becomes "/",
// case-insensitive match). A write, flush or close that fails ends the run (EngineStop naming the
// file): a report cut short by a full disk is never taken for a whole one.
class Channel {
public:
    Channel() = default;
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel();

    // Opens a file that must exist, for reading. A missing file ends the run (EngineStop).
    void openExisting(const std::string& name);
    // Opens the file when it exists and creates it empty otherwise; reads start at its beginning.
    void openExistingOrNew(const std::string& name);
    // Opens a file for writing from its beginning: creates it, or empties it when it exists.
    void openNew(const std::string& name);
    // Opens a file for reading when it exists; returns false (and stays closed) otherwise.
    bool openIfExists(const std::string& name);
    // Closes the file; a file written to is flushed first, and a failure ends the run.
    void close();
    // Closes the file without looking at the result: for a run that is ending already, and for
    // the destructor.
    void closeQuietly() noexcept;

    bool isOpen() const { return file_ != nullptr; }
    const std::string& name() const { return name_; }
    // Number of lines read so far (the number of the line last read).
    long lineNumber() const { return lineNumber_; }

    // Reads the next line without its line end. Returns false at the end of the file.
    bool readLine(std::string& line);
    // Reads the next line; the end of the file ends the run with a message naming the file.
    void readRequiredLine(std::string& line);
    // "<name> line <n>": where the line last read came from, for messages.
    std::string where() const;

    // Writes one line followed by CR LF.
    void writeLine(std::string_view line);
    // Writes the start of a line without its end: a line longer than one FortranLine is written
    // in parts, the last one by writeLine.
    void write(std::string_view part);
    // Hands what is written so far to the system; a failure ends the run.
    void flush();

private:
    void startWriting();
    void append(std::string_view text);
    // Hands the buffered lines to the system; false (errno set) when that fails.
    bool drain() noexcept;
    [[noreturn]] void failWrite(int error) const;

    // Lines written are gathered here and handed on a buffer at a time: one allocation when the
    // file is first written, none per line.
    static constexpr std::size_t kBufferSize = 1 << 16;
    std::unique_ptr<char[]> buffer_;
    std::size_t buffered_ = 0;

    std::FILE* file_ = nullptr;
    std::string name_;
    std::string path_;
    long lineNumber_ = 0;
    bool writing_ = false;
};

}  // namespace tarv
