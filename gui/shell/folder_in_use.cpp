/*
 * Builds the two messages shown when another program already works in the application folder, and
 * takes the folder at start-up. When the folder cannot be taken, it tells the user on the console
 * and in a message box. The hold is returned to the caller in either case, and held() tells which
 * case it is.
 */
#include "shell/folder_in_use.h"

#include "paths/file_path.h"
#include "platform/messages.h"

#include <cstdio>

namespace haldrix {

std::string folderInUseAtStartText(const std::string& appPath)
{
    return "HALDRIX-10 is already running from this folder (" + paths::pathText(appPath) +
           ").\r\n\r\nOnly one copy of the program can work in an application folder at a time, as both would "
           "write their runs into its temp folder.  Go on in the copy that is running, or end it and start "
           "HALDRIX-10 again.";
}

std::string folderInUseAtRunText(const std::string& appPath)
{
    return "The simulation was not started: another program is working in the application folder " +
           paths::pathText(appPath) +
           " (a second copy of HALDRIX-10, or a sample run).\r\n\r\nIts files in the temp folder are left as they "
           "are.  Run again when that program has ended.";
}

AppFolderHold holdFolderAtStart(const std::string& appPath, Messages& messages)
{
    // AppFolderHold::take tries to claim the folder. A failed take still yields a hold object,
    // with held() false.
    AppFolderHold hold = AppFolderHold::take(appPath);
    if (!hold.held()) {
        // Said on the console as well, for a copy started from a terminal or a script.
        std::fprintf(stderr, "HALDRIX-10 is already running from this folder (%s): this copy ends.\n",
                     appPath.c_str());
        // The box shows the path through paths::pathText, while the console line above prints
        // appPath's bytes as they are.
        messages.box(folderInUseAtStartText(appPath), "HALDRIX-10", MessageButtons::Ok, MessageIcon::Exclamation);
    }
    return hold;
}

}  // namespace haldrix
