#pragma once
// The desktop services the program asks of its surroundings: ending the program, the wait
// pointer, opening a web page, the warning sound.
#include <string>

namespace haldrix {

class ShellServices {
public:
    virtual ~ShellServices() = default;
    // Ends the program (the exit paths end it at once).
    virtual void endProgram() = 0;
    // The save dialog's pointer goes back from the hourglass to the default.
    virtual void restoreSaveDialogPointer() = 0;
    // Asks the desktop to open a web address; the result is not looked at.
    virtual void openUrl(const std::string& url) = 0;
    // The system's warning sound.
    virtual void beep() = 0;
};

// The shell services installed for the process (see InstalledServices). There is no default:
// without installed services this throws NoServiceInstalled.
ShellServices& shellServices();

}  // namespace haldrix
