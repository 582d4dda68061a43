#pragma once
// One program at a time works in an application folder: the desktop program and the headless
// sample run write the engine's input and read its reports in the folder's temp, and a second
// program there would replace the first one's results under its windows. A program holds its
// folder by an advisory lock on the folder itself, which the system lets go when the program ends
// in any way (a crash or a kill included), so no lock is ever left behind. The lock is not passed
// to the programs this one starts.
#include <memory>
#include <string>

namespace haldrix {

class AppFolderHold {
public:
    // Holds `appPath` for this program; where this program holds it already, the hold is shared
    // and the folder is let go when the last hold ends. Not held when another program holds it.
    // A folder whose file system keeps no locks is taken as held: there is nothing to agree on.
    static AppFolderHold take(const std::string& appPath);

    bool held() const { return lock_ != nullptr || unlockable_; }

private:
    struct Lock;
    std::shared_ptr<Lock> lock_;
    bool unlockable_ = false;
};

}  // namespace haldrix
