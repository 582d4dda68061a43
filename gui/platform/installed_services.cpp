#include "platform/installed_services.h"

#include "platform/messages.h"
#include "platform/shell_services.h"

namespace haldrix {

namespace {
Messages* installedMessages = nullptr;
ShellServices* installedShell = nullptr;
}  // namespace

Messages& messages()
{
    if (!installedMessages)
        throw NoServiceInstalled("No message service is installed: a message box was asked for "
                                 "before main (or a test) installed one.");
    return *installedMessages;
}

ShellServices& shellServices()
{
    if (!installedShell)
        throw NoServiceInstalled("No shell services are installed: the desktop was asked for a "
                                 "service before main (or a test) installed them.");
    return *installedShell;
}

InstalledServices::InstalledServices(Messages& messages, ShellServices& shell)
    : previousMessages_(installedMessages), previousShell_(installedShell)
{
    installedMessages = &messages;
    installedShell = &shell;
}

InstalledServices::~InstalledServices()
{
    installedMessages = previousMessages_;
    installedShell = previousShell_;
}

}  // namespace haldrix
