#include "platform/spreadsheet_program.h"

#include "platform/messages.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/wait.h>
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
        // An empty entry names the current folder. A folder named from there is named whole: the
        // program is run from another folder (temp).
        std::error_code noFolder;
        const std::filesystem::path folder =
            end > start ? std::filesystem::absolute(searchPath.substr(start, end - start), noFolder)
                        : std::filesystem::current_path(noFolder);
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

bool DetachedProgramStarter::startDetached(const std::string& program, const std::vector<std::string>& arguments,
                                           const std::string& workingFolder)
{
    // Everything the new process needs is made before the fork: between the fork and the exec it
    // makes only the calls the system allows there.
    std::vector<char*> words;
    words.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        words.push_back(const_cast<char*>(argument.c_str()));
    words.push_back(nullptr);
    // The exec's failure comes back through the pipe; a started program closes it unwritten.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return false;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (child == 0) {
        // The program runs as the child's child, in a session of its own: the child ends at once
        // and is reaped below, so nothing of the program is left for the desktop program to wait for.
        const pid_t grandchild = ::fork();
        if (grandchild != 0)
            ::_exit(grandchild < 0 ? 1 : 0);
        ::setsid();
        int error = 0;
        if (!workingFolder.empty() && ::chdir(workingFolder.c_str()) != 0)
            error = errno;
        else {
            ::execv(words.front(), words.data());
            error = errno;
        }
        [[maybe_unused]] const ssize_t told = ::write(report[1], &error, sizeof error);
        ::_exit(127);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got = 0;
    while ((got = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && got == 0;
}

}  // namespace haldrix
