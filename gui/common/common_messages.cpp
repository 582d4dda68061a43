#include "common/common_messages.h"

#include "platform/messages.h"
#include "platform/shell_services.h"

namespace haldrix {

void ShowNumericValueMessage()
{
    messages().box("You should use numerical value.", "Error", MessageButtons::Ok,
                   MessageIcon::Exclamation);
}

void WarnProfileInUse()
{
    shellServices().beep();
    messages().box("The profile / property has been used.  If you change its value, you will also "
                   "change the value of the profile / property you have previously used.",
                   "Warning", MessageButtons::Ok, MessageIcon::Exclamation);
}

}  // namespace haldrix
