#pragma once
// The application folder as one program's place of work: at start-up and at each run the program
// takes the folder, and where another program works in it (a second copy of the desktop program,
// a sample run), it says so and leaves the other's files as they are.
#include "platform/app_folder_hold.h"

#include <string>

namespace haldrix {

class Messages;

// What the desktop program tells when it is started on a folder that another program works in.
std::string folderInUseAtStartText(const std::string& appPath);

// What a run tells when another program works in its folder.
std::string folderInUseAtRunText(const std::string& appPath);

// Start-up: the folder held for the program's life, or, when another program holds it, not held
// and told through `messages` (the program then ends without touching the folder).
AppFolderHold holdFolderAtStart(const std::string& appPath, Messages& messages);

}  // namespace haldrix
