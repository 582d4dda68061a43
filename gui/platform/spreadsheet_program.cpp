#include "platform/spreadsheet_program.h"

#include "platform/messages.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace haldrix {

namespace {

// The program `name` in one of the folders of `searchPath`, when it is there and may be run.
std::string onSearchPath(const std::string& searchPath, const std::string& name)
{
    std::size_t start = 0;
    while (start <= searchPath.size()) {
        std::size_t end = searchPath.find(':', start);
        if (end == std::string::npos)
            end = searchPath.size();
        // An empty entry names the current folder.
        const std::filesystem::path folder(end > start ? searchPath.substr(start, end - start) : std::string("."));
        const std::string candidate = (folder / name).string();
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return {};
}

}  // namespace

SpreadsheetProgram findSpreadsheetProgram(const std::string& searchPath)
{
    struct Candidate {
        const char* name;
        std::vector<std::string> leading;
    };
    const Candidate candidates[] = {
        {"libreoffice", {"--calc"}}, {"localc", {}}, {"gnumeric", {}}, {"xdg-open", {}}};
    for (const Candidate& c : candidates) {
        const std::string program = onSearchPath(searchPath, c.name);
        if (!program.empty())
            return {program, c.leading};
    }
    return {};
}

SpreadsheetProgram LocateExcel()
{
    const char* path = std::getenv("PATH");
    SpreadsheetProgram program = findSpreadsheetProgram(path ? path : "");
    if (!program.found())
        messages().box("No spreadsheet program was found on this computer to display the hourly data.  The "
                       "program looked for LibreOffice Calc (libreoffice, localc), Gnumeric (gnumeric) and the "
                       "desktop's file opener (xdg-open) in the folders of its search path.  You can still show "
                       "all normal summaries in both graphic and tabular forms, and open the hourly files of "
                       "the temp folder with another program.",
                       "Spreadsheet Alert!", MessageButtons::Ok, MessageIcon::None);
    return program;
}

}  // namespace haldrix
