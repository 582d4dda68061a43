#pragma once
// A message service for tests: records every box and answers from a script.
#include "platform/messages.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace haldrix {

// Answers boxes from `answers` (when it is empty: Yes to a box that asks Yes or No, otherwise Ok) and input
// boxes from `inputs` (when it is empty: cancelled).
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
