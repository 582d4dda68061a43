#pragma once
// The desktop's side of the shell services.
#include "platform/shell_services.h"

namespace haldrix {

class QtShellServices : public ShellServices {
public:
    // Ends the event loop with status 0 without asking the windows to close (they may refuse
    // a close, and the exit paths have asked what they had to); the program then closes.
    void endProgram() override;
    // Opens a web address with the desktop's default handler.
    void openUrl(const std::string& url) override;
    // The desktop's warning sound.
    void beep() override;
};

}  // namespace haldrix
