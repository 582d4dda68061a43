/*
 * Answers the file dialogs' questions about names and paths: case-insensitive wildcard matching
 * and sorting for folder listings, joining a typed name to a folder, and the checks a save runs
 * before it writes. The save checks build on one another: linkEndOf follows a chain of symbolic
 * links to the name a save would replace, savedFileOf and linkChainFault report that end or why
 * there is none, and saveTargetRefusal combines them with the folder and read-only tests. Each
 * check gives an empty text when the target may be saved, and otherwise a sentence that names the
 * path through paths::pathText.
 */
#include "platform/file_chooser.h"

#include "paths/file_path.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <string_view>
#include <system_error>
#include <set>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace haldrix {

namespace {

// The byte goes through unsigned char because std::tolower is undefined for a negative char, which
// a Latin-1 byte above 127 would be.
char lower(char c)
{
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool lessIgnoringCase(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return lower(x) < lower(y); });
}

}  // namespace

// '?' takes any one character and '*' any run, with case ignored. For example, "Plan.TXT" against
// "*.txt" first lets the star take nothing, fails at 'P', and retries with the star taking "P",
// "Pl", "Pla" and "Plan" until ".TXT" matches the rest.
bool matchesPattern(std::string_view name, std::string_view pattern)
{
    // Greedy wildcard matching with one back-tracking point: linear in practice.
    std::size_t n = 0, p = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || lower(pattern[p]) == lower(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // The star's place and the name position where it began are kept, so that a later
            // mismatch can retry with the star taking one more character.
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    // Stars left at the end of the pattern match an empty rest, so "a" matches "a**".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

// HOME is used when it is set and not empty, then the account's password entry, and "/" when
// neither gives a folder.
std::string homeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir)
        return account->pw_dir;
    return "/";
}

// A name beginning with '/' ignores the folder. Otherwise exactly one slash joins them: "/jobs/"
// with "a" and "/jobs" with "a" both give "/jobs/a".
std::string pathInFolder(const std::string& folder, const std::string& name)
{
    if (!name.empty() && name.front() == '/')
        return paths::pathOnDisk(name);
    if (!folder.empty() && folder.back() == '/')
        return paths::pathOnDisk(folder + name);
    return paths::pathOnDisk(folder + "/" + name);
}

std::size_t nameLimitBeside(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    // A bare name is looked up in the current folder and "/x" in the root, because taking the text
    // before the slash would give an empty folder.
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    // pathconf gives -1 when the limit is unknown, and NAME_MAX stands in then.
    return limit > 0 ? static_cast<std::size_t>(limit) : static_cast<std::size_t>(NAME_MAX);
}

std::string nameTooLongRefusal(const std::string& path)
{
    // Bytes are counted, not characters, so a name of letters beyond ASCII reaches the limit
    // sooner.
    const std::size_t nameLength = path.size() - (path.find_last_of('/') + 1);  // npos + 1 is 0
    const std::size_t nameLimit = nameLimitBeside(path);
    if (nameLength <= nameLimit)
        return {};
    return "cannot save " + paths::pathText(path) + ": its name takes " + std::to_string(nameLength) +
           " bytes, and the file system takes at most " + std::to_string(nameLimit) +
           " in a name (a letter beyond ASCII takes two or more).  Please choose a shorter name.";
}

std::string replaceQuestion(const std::string& path)
{
    return "The file " + paths::pathText(path) + " already exists.  Do you want to replace it?";
}

std::string notAFileRefusal(const std::string& path, std::string_view what)
{
    namespace fs = std::filesystem;
    const std::string onDisk = paths::pathOnDisk(path);  // or one alike but for case
    std::error_code error;
    const fs::file_status there = fs::status(onDisk, error);  // what a link leads to
    // The result is empty when the status cannot be read, when nothing is there (a new file), or
    // when a regular file is there.
    if (error || !fs::exists(there) || fs::is_regular_file(there))
        return {};
    return paths::pathText(onDisk) + (fs::is_directory(there) ? " is a folder." : " is not a file.") +
           "  Please choose another name for " + std::string(what) + ".";
}

namespace {

constexpr int mostLinks = 40;  // as the system follows them

// Where the links from a path end: the file (or the name a dangling link gives), or none.
enum class LinkChain { File, Loop, TooLong };
struct LinkEnd {
    LinkChain chain = LinkChain::File;
    std::string file;
};

// Follows the links from `path` until a name that is no link: a link met again leads round in a
// loop; a chain longer than the system follows leads to no file it opens.
LinkEnd linkEndOf(const std::string& path)
{
    std::set<std::pair<dev_t, ino_t>> met;
    std::string at = path;
    for (;;) {
        struct stat there {};
        // A name lstat cannot read also ends the chain, so a dangling link yields the name it
        // points to.
        if (::lstat(at.c_str(), &there) != 0 || !S_ISLNK(there.st_mode))
            return {static_cast<int>(met.size()) > mostLinks ? LinkChain::TooLong : LinkChain::File, at};
        // The identity of the link itself is recorded, so meeting the same link again means the
        // chain loops.
        if (!met.insert({there.st_dev, there.st_ino}).second)
            return {LinkChain::Loop, {}};
        // A link's st_size is the length of its target text. When it is 0, a buffer of PATH_MAX
        // bytes is used instead.
        std::string target(static_cast<std::size_t>(there.st_size > 0 ? there.st_size : PATH_MAX), '\0');
        const ssize_t length = ::readlink(at.c_str(), target.data(), target.size());
        if (length < 0)
            return {LinkChain::File, at};
        target.resize(static_cast<std::size_t>(length));
        // An absolute target replaces the path. A relative one is taken beside the link: "/jobs/a"
        // pointing to "b" leads to "/jobs/b".
        if (!target.empty() && target.front() == '/')
            at = target;
        else
            at = at.substr(0, at.find_last_of('/') + 1) + target;  // beside the link (npos + 1 is 0)
    }
}

}  // namespace

std::optional<std::string> savedFileOf(const std::string& path)
{
    LinkEnd end = linkEndOf(path);
    if (end.chain != LinkChain::File)
        return std::nullopt;
    return std::move(end.file);
}

std::string linkChainFault(const std::string& path)
{
    switch (linkEndOf(path).chain) {
    case LinkChain::File:
        break;
    case LinkChain::Loop:
        return "is a link that leads round to itself, not to a file";
    case LinkChain::TooLong:
        return "is a chain of more than " + std::to_string(mostLinks) + " links, more than the system follows to a file";
    }
    return {};
}

// Only an existing regular file can be read-only. It is read-only when it has no write bit;
// otherwise faccessat with the effective ids decides, and only EACCES counts as a refusal.
bool isReadOnlyFile(const std::string& path)
{
    struct stat there {};
    if (::stat(path.c_str(), &there) != 0 || !S_ISREG(there.st_mode))
        return false;
    if ((there.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return true;
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

// The link chain is checked first, because there is no file to test beyond a loop or an overlong
// chain. The read-only test runs on the file the links lead to, not on the link.
std::string saveTargetRefusal(const std::string& path, std::string_view what)
{
    const std::string onDisk = paths::pathOnDisk(path);
    const std::string another = "  Please choose another name for " + std::string(what) + ".";
    const std::optional<std::string> file = savedFileOf(onDisk);
    if (!file)
        return paths::pathText(onDisk) + " " + linkChainFault(onDisk) + "." + another;
    if (std::string refusal = notAFileRefusal(onDisk, what); !refusal.empty())
        return refusal;
    if (isReadOnlyFile(*file))
        return paths::pathText(onDisk) + " is read-only." + another;
    return {};
}

bool nameIsTaken(const std::string& path)
{
    // lstat is used so that a dangling link still counts as taking the name.
    struct stat there {};
    return ::lstat(paths::pathOnDisk(path).c_str(), &there) == 0;
}

bool endsWithExtension(std::string_view name, std::string_view extension)
{
    if (name.size() < extension.size())
        return false;
    return paths::sameIgnoringCase(name.substr(name.size() - extension.size()), extension);
}

// The extension is matched ignoring case: "plan.TXT" with ".txt" stays as it is, while "plan"
// becomes "plan.txt".
std::string withExtension(const std::string& name, std::string_view extension)
{
    return endsWithExtension(name, extension) ? name : name + std::string(extension);
}

// No listing is returned when `folder` is not a folder or cannot be read. Names beginning with '.'
// are skipped, and so is an entry whose kind cannot be read. Every folder is listed, but only
// files matching `pattern` (an empty one means "*"), and both lists are sorted ignoring case.
std::optional<FolderListing> listFolder(const std::string& folder, const std::string& pattern)
{
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_directory(folder, error))
        return std::nullopt;
    fs::directory_iterator entries(folder, fs::directory_options::skip_permission_denied, error);
    if (error)
        return std::nullopt;
    FolderListing listing;
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.front() == '.')
            continue;  // hidden
        std::error_code kind;
        if (entry.is_directory(kind))
            listing.folders.push_back(name);
        else if (entry.is_regular_file(kind) && matchesPattern(name, pattern.empty() ? "*" : pattern))
            listing.files.push_back(name);
    }
    std::sort(listing.folders.begin(), listing.folders.end(), lessIgnoringCase);
    std::sort(listing.files.begin(), listing.files.end(), lessIgnoringCase);
    return listing;
}

}  // namespace haldrix
