#pragma once
// Shell services for tests: counts and records every request instead of acting on it.
#include "platform/shell_services.h"

#include <string>
#include <vector>

namespace haldrix {

class ScriptedShellServices : public ShellServices {
public:
    void endProgram() override { ++programEnds; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    void beep() override { ++beeps; }

    int programEnds = 0;
    int beeps = 0;
    std::vector<std::string> openedUrls;
};

}  // namespace haldrix
