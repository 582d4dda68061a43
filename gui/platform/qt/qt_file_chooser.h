#pragma once
// The desktop's folder and file chooser: a modal dialog with the program's folder and file lists
// and a name box. Saving over a file that exists asks first (through the message service).
#include "platform/file_chooser.h"

namespace haldrix {

class Messages;

class QtFileChooser : public FileChooser {
public:
    explicit QtFileChooser(Messages& messages) : messages_(messages) {}
    std::optional<std::string> chooseFile(const FileRequest& request) override;

private:
    Messages& messages_;
};

// The path a request's answer names: `name` in `folder`, with the pattern's extension added to a
// name to be saved that does not end in it ("report v1.2" with "*.pdf" gives "report v1.2.pdf").
std::string chosenPath(const FileRequest& request, const std::string& folder, const std::string& name);

}  // namespace haldrix
