#include "io/channel.h"

#include "io/engine_stop.h"
#include "paths/file_path.h"

#include <filesystem>
#include <system_error>

namespace tarv {

namespace {

// A line longer than this is kept only up to this length (no engine file has such lines).
constexpr std::size_t kMaxKeptLineLength = 65536;

}  // namespace

Channel::~Channel()
{
    close();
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
    while (c != EOF && c != '\n') {
        if (line.size() < kMaxKeptLineLength)
            line.push_back(static_cast<char>(c));
        c = getc_unlocked(file_);
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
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
    file_ = std::fopen(path_.c_str(), "wb");
    if (!file_)
        throw EngineStop{kExitUnreadableInput, "File " + name_ + " could not be written."};
    // Reports and hourly files are written line by line: a large buffer keeps system calls few.
    std::setvbuf(file_, nullptr, _IOFBF, 1 << 16);
    writing_ = true;
}

void Channel::clear()
{
    if (file_)
        startWriting();
}

void Channel::writeLine(std::string_view line)
{
    if (!file_)
        return;
    startWriting();
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fwrite("\r\n", 1, 2, file_);
}

void Channel::flush()
{
    if (file_ && writing_)
        std::fflush(file_);
}

}  // namespace tarv
