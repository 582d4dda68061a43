#pragma once
// What the sketch tells its user: a message box's title and text. The sketch's operations
// return notices and change nothing on screen; the editor shows them.
#include <string>

namespace haldrix {

class FileError;

struct SketchNotice {
    std::string title;
    std::string text;
    bool operator==(const SketchNotice&) const = default;
};

// The common error message of a file that could not be read or written, with what it was for.
SketchNotice fileNotice(const FileError& error, const std::string& what);

}  // namespace haldrix
