#pragma once
// The desktop services the program asks of its surroundings: ending the program, the wait
// pointer, opening a web page, the warning sound.
#include <string>

namespace haldrix {

class ShellServices {
public:
    virtual ~ShellServices() = default;
    // Ends the program with status 0 (the exit paths end it at once: no window is asked to
    // close first).
    virtual void endProgram() = 0;
    // Asks the desktop to open a web address; the result is not looked at.
    virtual void openUrl(const std::string& url) = 0;
    // The system's warning sound.
    virtual void beep() = 0;
};

// The shell services installed for the process (see InstalledServices). There is no default:
// without installed services this throws NoServiceInstalled.
ShellServices& shellServices();

}  // namespace haldrix
