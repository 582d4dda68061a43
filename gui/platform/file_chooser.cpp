#include "platform/file_chooser.h"

#include "paths/file_path.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <string_view>
#include <system_error>
#include <sys/stat.h>
#include <unistd.h>

namespace haldrix {

namespace {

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

bool matchesPattern(std::string_view name, std::string_view pattern)
{
    // Greedy wildcard matching with one back-tracking point: linear in practice.
    std::size_t n = 0, p = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || lower(pattern[p]) == lower(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::string homeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir)
        return account->pw_dir;
    return "/";
}

std::string pathInFolder(const std::string& folder, const std::string& name)
{
    if (!name.empty() && name.front() == '/')
        return pathOnDisk(name);
    if (!folder.empty() && folder.back() == '/')
        return pathOnDisk(folder + name);
    return pathOnDisk(folder + "/" + name);
}

namespace {

// Whether the folder entry `path` exists (a link that leads nowhere is an entry too).
bool entryExists(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// The entry of `folder` that `given` names when no entry bears it exactly, empty when there is
// none: the one the screen shows as `given` ("caf\xE9" shown as "café"), else, as every file the
// programs open is matched, one whose name differs only in case, by its bytes or as shown. Of
// several alike, the first by its bytes, so that every road names the same one.
std::string entryShownAs(const std::string& folder, const std::string& given)
{
    namespace fs = std::filesystem;
    constexpr int none = 3;
    int bestRank = none;
    std::string best;
    std::error_code error;
    const std::string where = folder.empty() ? std::string(".") : folder;
    for (fs::directory_iterator it(where, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        const std::string shown = paths::readablePath(name);
        const int rank = shown == given ? 0 : sameIgnoringCase(name, given) ? 1 : sameIgnoringCase(shown, given) ? 2 : none;
        if (rank < bestRank || (rank == bestRank && rank != none && name < best)) {
            bestRank = rank;
            best = name;
        }
    }
    return best;
}

}  // namespace

std::string pathOnDisk(const std::string& path)
{
    if (path.empty() || entryExists(path))
        return path;
    // Component by component while each one exists: the first one that does not, and all below
    // it, are new names and keep the bytes given.
    std::string result = path.front() == '/' ? "/" : "";
    bool existing = true;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        std::string part = path.substr(start, end - start);
        start = end + 1;
        if (part.empty())
            continue;
        const std::string folder = result;
        if (!result.empty() && result.back() != '/')
            result += '/';
        if (existing && part != "." && part != ".." && !entryExists(result + part)) {
            const std::string shown = entryShownAs(folder, part);
            if (shown.empty())
                existing = false;
            else
                part = shown;
        }
        result += part;
    }
    if (path.back() == '/' && !result.empty() && result.back() != '/')
        result += '/';
    return result;
}

std::size_t nameLimitBeside(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<std::size_t>(limit) : static_cast<std::size_t>(NAME_MAX);
}

std::string nameTooLongRefusal(const std::string& path)
{
    const std::size_t nameLength = path.size() - (path.find_last_of('/') + 1);  // npos + 1 is 0
    const std::size_t nameLimit = nameLimitBeside(path);
    if (nameLength <= nameLimit)
        return {};
    return "cannot save " + paths::pathText(path) + ": its name takes " + std::to_string(nameLength) +
           " bytes, and the file system takes at most " + std::to_string(nameLimit) +
           " in a name (a letter beyond ASCII takes two or more).  Please choose a shorter name.";
}

bool endsWithExtension(std::string_view name, std::string_view extension)
{
    if (name.size() < extension.size())
        return false;
    const std::string_view end = name.substr(name.size() - extension.size());
    return std::equal(end.begin(), end.end(), extension.begin(), [](char a, char b) { return lower(a) == lower(b); });
}

std::string withExtension(const std::string& name, std::string_view extension)
{
    return endsWithExtension(name, extension) ? name : name + std::string(extension);
}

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
