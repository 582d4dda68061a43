#pragma once
// The desktop's side of the shell services.
#include "platform/shell_services.h"

namespace haldrix {

class QtShellServices : public ShellServices {
public:
    // Ends the event loop; the program then closes.
    void endProgram() override;
    // Puts the wait cursor set while saving back to the default.
    void restoreSaveDialogPointer() override;
    // Opens a web address with the desktop's default handler.
    void openUrl(const std::string& url) override;
    // The desktop's warning sound.
    void beep() override;
};

}  // namespace haldrix
