#pragma once
// The folder of the running program, the application folder every path is formed from.
#include <string>

namespace haldrix {

// The folder of the program running now, as the file system names it (its own bytes, whatever
// their encoding: a folder named in Latin-1 bytes is that folder), from the system's link to the
// program's file; when the system gives none, the folder of `startedAs` (the program's first
// argument), made absolute. Empty when neither names a folder.
std::string programFolder(const std::string& startedAs);

}  // namespace haldrix
