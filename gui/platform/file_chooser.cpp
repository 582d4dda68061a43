#include "platform/file_chooser.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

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

std::string pathInFolder(const std::string& folder, const std::string& name)
{
    if (!name.empty() && name.front() == '/')
        return name;
    if (!folder.empty() && folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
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
