#include "paths/file_path.h"

#include "paths/case_folding.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace paths {
namespace fs = std::filesystem;

namespace {

// The length of the UTF-8 character that begins at `at`, 0 when no well-formed one begins there
// (a stray continuation byte, a sequence cut short, an overlong form, a surrogate or a code beyond
// U+10FFFF).
std::size_t utf8CharacterLength(std::string_view text, std::size_t at, unsigned& code)
{
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    const std::size_t length = (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (length == 0 || at + length > text.size())
        return 0;
    code = lead & (0xFFu >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3Fu);
    }
    static constexpr unsigned smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

// Calls `take` with each character of a path as it reads: a UTF-8 character with its code and
// bytes, a byte of another encoding with the code of the Latin-1 character it is and no bytes.
template <typename Take>
void readCharacters(std::string_view path, Take take)
{
    for (std::size_t i = 0; i < path.size();) {
        unsigned code = 0;
        std::size_t length = utf8CharacterLength(path, i, code);
        if (length == 0) {
            take(static_cast<unsigned char>(path[i]), std::string_view());
            length = 1;
        } else {
            take(code, path.substr(i, length));
        }
        i += length;
    }
}

// The letters of a name as it reads (readCharacters), each folded to one case.
std::u32string foldedLetters(std::string_view name)
{
    std::u32string letters;
    letters.reserve(name.size());
    readCharacters(name, [&letters](unsigned code, std::string_view) { letters += foldedCase(code); });
    return letters;
}

}  // namespace

bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    return foldedLetters(a) == foldedLetters(b);
}

namespace {

// Whether the folder entry `path` exists (a link that leads nowhere is an entry too).
bool entryExists(const std::string& path)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// The entry of `folder` that `given` names when no entry bears it exactly, empty when there is
// none: the one the screen shows as `given` ("caf\xE9" shown as "café"), else one whose name
// reads as `given` but for the case of its letters. Of several alike, the first by its bytes,
// whatever order the folder lists them in, so that every road names the same one.
std::string entryNamed(const std::string& folder, const std::string& given)
{
    constexpr int none = 2;
    int bestRank = none;
    std::string best;
    const std::u32string folded = foldedLetters(given);
    std::error_code ec;
    for (fs::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const int rank = readablePath(name) == given ? 0 : foldedLetters(name) == folded ? 1 : none;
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
            const std::string named = entryNamed(folder, part);
            if (named.empty())
                existing = false;
            else
                part = named;
        }
        result += part;
    }
    if (path.back() == '/' && !result.empty() && result.back() != '/')
        result += '/';
    return result;
}

namespace {

// A name as the programs write their own: "\\" is the folder separator.
std::string withSlashes(std::string name)
{
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

}  // namespace

std::string programPath(const std::string& name)
{
    return pathOnDisk(withSlashes(name));
}

std::string pathText(std::string_view path)
{
    std::string text;
    text.reserve(path.size());
    readCharacters(path, [&text](unsigned code, std::string_view) {
        text += code < 0x100 ? static_cast<char>(code) : '?';  // beyond Latin-1: '?'
    });
    return text;
}

std::string readablePath(std::string_view path)
{
    std::string text;
    text.reserve(path.size());
    readCharacters(path, [&text](unsigned code, std::string_view utf8) {
        if (!utf8.empty()) {
            text.append(utf8);
            return;
        }
        // A byte of another encoding: the Latin-1 character it is, in UTF-8.
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    });
    return text;
}

std::string appFile(const std::string& appPath, const std::string& name)
{
    std::string base = appPath.empty() ? std::string(".") : appPath;
    std::string relative = withSlashes(name);
    while (!base.empty() && base.back() == '/' && base.size() > 1)
        base.pop_back();
    if (!relative.empty() && relative.front() == '/')
        relative.erase(0, 1);
    return pathOnDisk(base + "/" + relative);
}

}  // namespace paths
