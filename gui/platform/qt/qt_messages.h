#pragma once
#include "platform/messages.h"

namespace haldrix {

// The desktop's message service: modal Qt boxes; texts are converted from Latin-1.
class QtMessages : public Messages {
public:
    MessageAnswer box(const std::string& text, const std::string& title, MessageButtons buttons,
                      MessageIcon icon) override;
    std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                     const std::string& initial) override;
};

}  // namespace haldrix
