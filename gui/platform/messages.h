#pragma once
// The message service: every message box and input box of the program goes through it, so that
// tests can replace the modal boxes with a script. Texts are Latin-1 bytes as the program holds
// them.
#include <optional>
#include <string>

namespace haldrix {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Exclamation, Information, Critical };
enum class MessageAnswer { Ok, Cancel, Yes, No };

class Messages {
public:
    virtual ~Messages() = default;
    virtual MessageAnswer box(const std::string& text, const std::string& title,
                              MessageButtons buttons, MessageIcon icon) = 0;
    // An input box; no value when the user cancels.
    virtual std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                             const std::string& initial) = 0;
};

// The message service installed for the process (see InstalledServices). There is no default:
// without an installed service this throws NoServiceInstalled, so a box can never be answered
// silently.
Messages& messages();

}  // namespace haldrix
