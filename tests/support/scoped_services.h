#pragma once
// The desktop program's services for one test: a scripted message service and scripted shell
// services, installed while the object lives, and a scripted folder and file chooser. Whatever was installed before comes back when it
// goes, also when an assertion ends the test early, so no test leaves a service behind.
#include "platform/file_chooser.h"
#include "platform/installed_services.h"
#include "platform/scripted_messages.h"
#include "platform/scripted_shell_services.h"

#include <string>

namespace haldrix::test {

class ScopedServices {
public:
    ScopedServices() = default;
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

    ScriptedMessages messages;
    ScriptedShellServices shell;
    ScriptedFileChooser files;

    // The text of the last box shown, for failure messages ("" when none was shown).
    std::string lastShown() const { return messages.shown.empty() ? "" : messages.shown.back().text; }

private:
    // Declared after the doubles, so it is removed before they are destroyed.
    InstalledServices installed_{messages, shell};
};

}  // namespace haldrix::test
