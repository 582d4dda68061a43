#include "platform/installed_services.h"
#include "platform/messages.h"
#include "platform/scripted_messages.h"
#include "platform/scripted_shell_services.h"
#include "platform/shell_services.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

namespace haldrix {
namespace {

TEST(ScriptedMessages, RecordsBoxesAndAnswersFromItsQueue)
{
    test::ScopedServices services;
    services.messages.answers.push_back(MessageAnswer::No);
    EXPECT_EQ(messages().box("Save?", "Warning", MessageButtons::YesNo, MessageIcon::Information),
              MessageAnswer::No);
    EXPECT_EQ(messages().box("Done", "", MessageButtons::YesNo, MessageIcon::None), MessageAnswer::Yes);
    EXPECT_FALSE(messages().input("Name", "Title", "").has_value());
    services.messages.inputs.push_back("Tower");
    EXPECT_EQ(messages().input("Name", "Title", "").value_or(""), "Tower");
    ASSERT_EQ(services.messages.shown.size(), 4u);
    EXPECT_EQ(services.messages.shown[0].title, "Warning");
}

TEST(InstalledServices, WithoutAnInstalledServiceEveryRequestFailsLoudly)
{
    EXPECT_THROW(messages(), NoServiceInstalled);
    EXPECT_THROW(shellServices(), NoServiceInstalled);
    try {
        messages();
    } catch (const NoServiceInstalled& e) {
        EXPECT_NE(std::string(e.what()).find("No message service is installed"), std::string::npos);
    }
}

TEST(InstalledServices, AnInstallationLastsForItsScopeAndRestoresTheOneBefore)
{
    ScriptedMessages outerMessages;
    ScriptedShellServices outerShell;
    {
        const InstalledServices outer(outerMessages, outerShell);
        {
            test::ScopedServices inner;
            messages().box("inner", "", MessageButtons::Ok, MessageIcon::None);
            shellServices().beep();
            EXPECT_EQ(inner.messages.shown.size(), 1u);
            EXPECT_EQ(inner.shell.beeps, 1);
        }
        messages().box("outer", "", MessageButtons::Ok, MessageIcon::None);
        shellServices().beep();
        ASSERT_EQ(outerMessages.shown.size(), 1u);
        EXPECT_EQ(outerMessages.shown[0].text, "outer");
        EXPECT_EQ(outerShell.beeps, 1);
    }
    EXPECT_THROW(messages(), NoServiceInstalled);
}

}  // namespace
}  // namespace haldrix
