#pragma once
// Starting a program that the desktop program neither waits for nor watches.
#include "platform/spreadsheet_program.h"

namespace haldrix {

class QtProgramStarter : public ProgramStarter {
public:
    bool startDetached(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& workingFolder) override;
};

}  // namespace haldrix
