/*
 * Checks that each input error adds one to the caller's error count while a warning adds none, and
 * the exact CR LF text each report writes.
 */
#include "input/diagnostics.h"
#include "io/channel.h"
#include "support/files.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace tarv {
namespace {

TEST(InputDiagnostics, ErrorsAreCountedWarningsAreNot)
{
    const testsupport::ScratchFolder dir("engine-diagnostics");
    // Starting at 3 shows the count is added to, not reset: two errors give 5.
    int32_t errors = 3;
    {
        // Scoped so the channel is destroyed before the file is read back.
        Channel out;
        out.openExistingOrNew((dir / "Monitor.txt").string());
        reportInputError(out, errors, "   ** ERROR ** first", Spacing::NoEmptyLine);
        reportInputError(out, errors, "    ** ERROR ** second", Spacing::EmptyLineFirst);
        reportInputWarning(out, "    *** WARNING; a value", "    *** It is ignored.");
    }
    EXPECT_EQ(errors, 5);
    EXPECT_EQ(testsupport::readFile(dir / "Monitor.txt"),
              "   ** ERROR ** first\r\n"
              "\r\n    ** ERROR ** second\r\n"
              "\r\n    *** WARNING; a value\r\n    *** It is ignored.\r\n");
}

}  // namespace
}  // namespace tarv
