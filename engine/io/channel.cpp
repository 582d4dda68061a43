#include "io/channel.h"

#include "io/engine_stop.h"
#include "paths/file_path.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace tarv {

namespace {

// A line longer than this is kept only up to this length (no engine file has such lines).
constexpr std::size_t kMaxKeptLineLength = 65536;

}  // namespace

Channel::~Channel()
{
    closeQuietly();
}

void Channel::openExisting(const std::string& name)
{
    close();
    name_ = name;
    path_ = paths::resolvePath(name);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path_, ec))
        throw EngineStop{kExitUnreadableInput, "Required file " + name + " was not found."};
    file_ = std::fopen(path_.c_str(), "rb");
    if (!file_)
        throw EngineStop{kExitUnreadableInput, "Required file " + name + " could not be opened."};
}

void Channel::openExistingOrNew(const std::string& name)
{
    close();
    name_ = name;
    path_ = paths::resolvePath(name);
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) {
        std::FILE* created = std::fopen(path_.c_str(), "wb");
        if (!created)
            throw EngineStop{kExitUnreadableInput, "File " + name + " could not be created."};
        std::fclose(created);
    }
    file_ = std::fopen(path_.c_str(), "rb");
    if (!file_)
        throw EngineStop{kExitUnreadableInput, "File " + name + " could not be opened."};
}

void Channel::openNew(const std::string& name)
{
    close();
    name_ = name;
    path_ = paths::resolvePath(name);
    startWriting();
}

bool Channel::openIfExists(const std::string& name)
{
    close();
    const std::string path = paths::resolvePath(name);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return false;
    file_ = std::fopen(path.c_str(), "rb");
    if (!file_)
        return false;
    name_ = name;
    path_ = path;
    return true;
}

void Channel::close()
{
    if (!file_)
        return;
    const bool written = writing_;
    errno = 0;
    const bool failedBefore = std::ferror(file_) != 0;
    const bool closed = std::fclose(file_) == 0;
    const int error = errno;
    file_ = nullptr;
    writing_ = false;
    lineNumber_ = 0;
    if (written && (failedBefore || !closed))
        failWrite(error);
}

void Channel::closeQuietly() noexcept
{
    if (file_)
        std::fclose(file_);
    file_ = nullptr;
    writing_ = false;
    lineNumber_ = 0;
}

bool Channel::readLine(std::string& line)
{
    line.clear();
    if (!file_ || writing_)
        return false;
    int c = getc_unlocked(file_);
    if (c == EOF)
        return false;
    while (c != EOF && c != '\n' && c != '\r') {
        if (line.size() < kMaxKeptLineLength)
            line.push_back(static_cast<char>(c));
        c = getc_unlocked(file_);
    }
    // A line ends with CR LF, LF or a lone CR (files saved with the old Macintosh line ends).
    if (c == '\r') {
        const int next = getc_unlocked(file_);
        if (next != '\n' && next != EOF)
            ungetc(next, file_);
    }
    ++lineNumber_;
    return true;
}

void Channel::readRequiredLine(std::string& line)
{
    if (!readLine(line))
        throw EngineStop{kExitUnreadableInput,
                         name_ + " ends early: a line was expected after line " +
                             std::to_string(lineNumber_) + "."};
}

std::string Channel::where() const
{
    return name_ + " line " + std::to_string(lineNumber_);
}

void Channel::startWriting()
{
    if (writing_)
        return;
    if (file_)
        std::fclose(file_);
    errno = 0;
    file_ = std::fopen(path_.c_str(), "wb");
    if (!file_)
        failWrite(errno);
    // Reports and hourly files are written line by line: a large buffer keeps system calls few.
    std::setvbuf(file_, nullptr, _IOFBF, 1 << 16);
    writing_ = true;
}

void Channel::writeLine(std::string_view line)
{
    if (!file_)
        return;
    startWriting();
    errno = 0;
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() ||
        std::fwrite("\r\n", 1, 2, file_) != 2)
        failWrite(errno);
}

void Channel::write(std::string_view part)
{
    if (!file_)
        return;
    startWriting();
    errno = 0;
    if (std::fwrite(part.data(), 1, part.size(), file_) != part.size())
        failWrite(errno);
}

void Channel::flush()
{
    if (!file_ || !writing_)
        return;
    errno = 0;
    if (std::fflush(file_) != 0 || std::ferror(file_) != 0)
        failWrite(errno);
}

void Channel::failWrite(int error) const
{
    std::string message = "File " + name_ + " could not be written";
    if (error != 0)
        message += std::string(": ") + std::strerror(error);
    throw EngineStop{kExitWriteFailed, message + "."};
}

}  // namespace tarv
