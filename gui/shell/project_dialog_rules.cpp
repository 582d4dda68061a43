#include "shell/project_dialog_rules.h"

namespace haldrix {

namespace {

bool isAbsolute(const std::string& path)
{
    return !path.empty() && path.front() == '/';
}

std::string joined(const std::string& folder, const std::string& name)
{
    if (!folder.empty() && folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::string openDialogPath(const std::string& folder, const std::string& typed)
{
    if (isAbsolute(typed))
        return typed;
    std::string path = joined(folder, typed);
    if (!endsWith(path, ".inp") && !endsWith(path, ".INP"))
        path += ".inp";
    return path;
}

std::optional<std::string> sampleDialogPath(const std::string& sampleFolder, const std::string& typed)
{
    if (typed.empty() || typed == "." || typed == ".." || typed.find('/') != std::string::npos ||
        typed.find('\\') != std::string::npos)
        return std::nullopt;
    return joined(sampleFolder, typed);
}

std::string saveDialogPath(const std::string& folder, const std::string& typed)
{
    std::string path = isAbsolute(typed) ? typed : joined(folder, typed);
    const std::size_t nameStart = path.find_last_of('/') + 1;
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || dot < nameStart)
        return path + ".inp";
    if (endsWith(path, "inp") || endsWith(path, "INP"))
        return path;
    return path.substr(0, dot) + ".inp";
}

}  // namespace haldrix
