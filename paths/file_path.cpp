#include "paths/file_path.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace paths {
namespace fs = std::filesystem;

namespace {

bool sameIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

}  // namespace

std::string resolvePath(const std::string& name)
{
    std::string path = name;
    std::replace(path.begin(), path.end(), '\\', '/');
    std::error_code ec;
    if (path.empty() || fs::exists(path, ec))
        return path;

    fs::path result = path.front() == '/' ? fs::path("/") : fs::path();
    bool matching = true;
    for (const fs::path& part : fs::path(path).relative_path()) {
        const std::string text = part.string();
        fs::path next = result / part;
        if (matching && text != "." && text != ".." && !fs::exists(next, ec)) {
            matching = false;
            const fs::path folder = result.empty() ? fs::path(".") : result;
            for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
                if (sameIgnoringCase(it->path().filename().string(), text)) {
                    next = result / it->path().filename();
                    matching = true;
                    break;
                }
            }
        }
        result = next;
    }
    return result.string();
}

std::string appFile(const std::string& appPath, const std::string& name)
{
    std::string base = appPath.empty() ? std::string(".") : appPath;
    std::string relative = name;
    std::replace(relative.begin(), relative.end(), '\\', '/');
    while (!base.empty() && base.back() == '/' && base.size() > 1)
        base.pop_back();
    if (!relative.empty() && relative.front() == '/')
        relative.erase(0, 1);
    return resolvePath(base + "/" + relative);
}

}  // namespace paths
