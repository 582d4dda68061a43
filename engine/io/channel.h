#pragma once
#include <cstdio>
#include <string>
#include <string_view>

namespace tarv {

// One numbered file of the run. Lines are single-byte text; reading accepts CR LF and LF,
// writing always ends a line with CR LF. A file opened "existing or new" is created empty when it
// is missing and keeps what it held until the run writes to it: the first write replaces the
// whole content. Names go through paths::resolvePath ("\" becomes "/", case-insensitive match).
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
    // Opens a file for reading when it exists; returns false (and stays closed) otherwise.
    bool openIfExists(const std::string& name);
    void close();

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

    // Empties an open file, so that what a previous run left is not taken for this run's output.
    void clear();
    // Writes one line followed by CR LF.
    void writeLine(std::string_view line);
    void flush();

private:
    void startWriting();

    std::FILE* file_ = nullptr;
    std::string name_;
    std::string path_;
    long lineNumber_ = 0;
    bool writing_ = false;
};

}  // namespace tarv
