#pragma once
// Installing the message service and the shell services for the process. An installation lasts
// exactly as long as its InstalledServices object: main installs the desktop's services for the
// whole run, tests install scripted ones for one test (test::ScopedServices), and whatever was
// installed before comes back when the object goes. Nothing else installs a service, so no
// installation can outlive the services it points to.
#include <stdexcept>

namespace haldrix {

class Messages;
class ShellServices;

// Thrown by messages() and shellServices() when nothing is installed: a program error, never an
// answer.
class NoServiceInstalled : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class InstalledServices {
public:
    InstalledServices(Messages& messages, ShellServices& shell);
    ~InstalledServices();
    InstalledServices(const InstalledServices&) = delete;
    InstalledServices& operator=(const InstalledServices&) = delete;

private:
    Messages* previousMessages_;
    ShellServices* previousShell_;
};

}  // namespace haldrix
