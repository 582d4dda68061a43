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
    path_ = paths::programPath(name);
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
    path_ = paths::programPath(name);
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
    path_ = paths::programPath(name);
    startWriting();
}

bool Channel::openIfExists(const std::string& name)
{
    close();
    const std::string path = paths::programPath(name);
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
    const bool drained = !written || drain();
    const bool failedBefore = std::ferror(file_) != 0;
    int error = errno;
    errno = 0;
    const bool closed = std::fclose(file_) == 0;
    if (error == 0)
        error = errno;
    file_ = nullptr;
    writing_ = false;
    lineNumber_ = 0;
    if (written && (!drained || failedBefore || !closed))
        failWrite(error);
}

void Channel::closeQuietly() noexcept
{
    if (file_ && writing_)
        drain();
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
    // Reports and hourly files are written line by line into the channel's own buffer, which
    // goes to the system a buffer at a time.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    if (!buffer_)
        buffer_ = std::make_unique<char[]>(kBufferSize);
    buffered_ = 0;
    writing_ = true;
}

bool Channel::drain() noexcept
{
    if (buffered_ == 0)
        return true;
    const std::size_t count = buffered_;
    buffered_ = 0;
    return std::fwrite(buffer_.get(), 1, count, file_) == count;
}

void Channel::append(std::string_view text)
{
    if (buffered_ + text.size() > kBufferSize) {
        errno = 0;
        if (!drain())
            failWrite(errno);
        if (text.size() > kBufferSize) {
            if (std::fwrite(text.data(), 1, text.size(), file_) != text.size())
                failWrite(errno);
            return;
        }
    }
    std::memcpy(buffer_.get() + buffered_, text.data(), text.size());
    buffered_ += text.size();
}

void Channel::writeLine(std::string_view line)
{
    if (!file_)
        return;
    startWriting();
    append(line);
    append("\r\n");
}

void Channel::write(std::string_view part)
{
    if (!file_)
        return;
    startWriting();
    append(part);
}

void Channel::flush()
{
    if (!file_ || !writing_)
        return;
    errno = 0;
    if (!drain() || std::fflush(file_) != 0 || std::ferror(file_) != 0)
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
