/*
 * Checks two shared message helpers against scripted services. The numeric-value helper shows an
 * exclamation box titled Error and does not beep. The profile-in-use helper beeps and then shows a
 * Warning box. InstalledServices installs the box recorder and the shell only while it is in
 * scope, so both calls run inside its block.
 */
#include "common/common_messages.h"

#include "platform/installed_services.h"
#include "platform/scripted_messages.h"
#include "platform/scripted_shell_services.h"

#include <gtest/gtest.h>

#include <vector>

namespace haldrix {
namespace {

TEST(CommonMessages, NumericValueMessageAndProfileWarning)
{
    // Shell services that note how many boxes were shown when they beep.
    struct Shell : ScriptedShellServices {
        explicit Shell(const ScriptedMessages& boxes) : boxes_(boxes) {}
        // Each beep records how many boxes had been shown at that moment, so {1} means exactly one
        // beep, made after the first box and before the second.
        void beep() override { boxesBeforeBeep.push_back(boxes_.shown.size()); }
        std::vector<std::size_t> boxesBeforeBeep;

    private:
        const ScriptedMessages& boxes_;
    };
    ScriptedMessages script;
    Shell shell(script);
    {
        const InstalledServices installed(script, shell);
        ShowNumericValueMessage();
        WarnProfileInUse();
    }
    ASSERT_EQ(script.shown.size(), 2u);
    // Only the profile warning beeps, before its box.
    EXPECT_EQ(shell.boxesBeforeBeep, std::vector<std::size_t>{1});
    EXPECT_EQ(script.shown[0].text, "You should use numerical value.");
    EXPECT_EQ(script.shown[0].title, "Error");
    EXPECT_EQ(script.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(script.shown[1].title, "Warning");
    EXPECT_NE(script.shown[1].text.find("used.  If you change"), std::string::npos);
}

}  // namespace
}  // namespace haldrix
