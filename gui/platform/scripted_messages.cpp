#include "platform/scripted_messages.h"

namespace haldrix {

MessageAnswer ScriptedMessages::box(const std::string& text, const std::string& title,
                                    MessageButtons buttons, MessageIcon icon)
{
    shown.push_back({text, title, buttons, icon});
    if (!answers.empty()) {
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? MessageAnswer::Yes
                                                                                 : MessageAnswer::Ok;
}

std::optional<std::string> ScriptedMessages::input(const std::string& prompt,
                                                   const std::string& title, const std::string&)
{
    shown.push_back({prompt, title, MessageButtons::OkCancel, MessageIcon::None});
    if (inputs.empty())
        return std::nullopt;
    auto value = inputs.front();
    inputs.pop_front();
    return value;
}

}  // namespace haldrix
