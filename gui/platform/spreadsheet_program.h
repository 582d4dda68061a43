#pragma once
// The spreadsheet program that opens the hourly result files, and starting a program that the
// desktop program neither waits for nor watches.
#include <string>
#include <vector>

namespace haldrix {

struct SpreadsheetProgram {
    std::string program;                        // full path; empty when none was found
    std::vector<std::string> leadingArguments;  // given before the file ("--calc")
    bool found() const { return !program.empty(); }
};

// The first spreadsheet program in the folders of `searchPath` (a PATH value: folders separated
// by ':'): libreoffice (opening the file in its spreadsheet), localc or gnumeric; else the
// desktop's opener xdg-open; else none.
SpreadsheetProgram findSpreadsheetProgram(const std::string& searchPath);

// The program for this process's PATH, looked for when the user asks for the hourly data. When
// there is none, tells the user what was looked for and that the hourly data cannot be shown
// (the "Spreadsheet Alert!" message).
SpreadsheetProgram LocateExcel();

class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // Starts `program` in `workingFolder` with `arguments`, each reaching the program as one
    // argument exactly as given (no shell, no quoting). False when it cannot be started.
    virtual bool startDetached(const std::string& program, const std::vector<std::string>& arguments,
                               const std::string& workingFolder) = 0;
};

// Starts the program as a process of its own, which the desktop program neither waits for nor
// watches and which outlives it. The program, its arguments and its working folder reach the
// system as the bytes given (a path another program named in Latin-1 too), never through a text.
class DetachedProgramStarter : public ProgramStarter {
public:
    bool startDetached(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& workingFolder) override;
};

// For tests: records every start and answers from `succeeds`.
class ScriptedProgramStarter : public ProgramStarter {
public:
    struct Start {
        std::string program;
        std::vector<std::string> arguments;
        std::string workingFolder;
    };
    bool startDetached(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& workingFolder) override
    {
        starts.push_back({program, arguments, workingFolder});
        return succeeds;
    }
    std::vector<Start> starts;
    bool succeeds = true;
};

}  // namespace haldrix
