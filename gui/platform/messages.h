#pragma once
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace haldrix {

enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageIcon { None, Exclamation, Information };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// Every message box and input box of the program goes through this one service, so that tests
// can replace the modal boxes with a script. Texts are Latin-1 bytes as the program holds them.
class Messages {
public:
    virtual ~Messages() = default;
    virtual MessageAnswer box(const std::string& text, const std::string& title,
                              MessageButtons buttons, MessageIcon icon) = 0;
    // An input box; no value when the user cancels.
    virtual std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                             const std::string& initial) = 0;
};

// The service in use. Until one is installed, a scripted service that answers OK/Yes is used.
Messages& messages();
// Installs a service (not owned); nullptr restores the default scripted one.
void installMessages(Messages* service);

// A service for tests: records every box and answers from a queue (default: Ok/Yes, no input).
class ScriptedMessages : public Messages {
public:
    struct Shown {
        std::string text;
        std::string title;
        MessageButtons buttons;
        MessageIcon icon;
    };
    MessageAnswer box(const std::string& text, const std::string& title, MessageButtons buttons,
                      MessageIcon icon) override;
    std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                     const std::string& initial) override;

    std::vector<Shown> shown;
    std::deque<MessageAnswer> answers;
    std::deque<std::optional<std::string>> inputs;
};

}  // namespace haldrix
