// The shared test support itself: scratch folders, fixture files and the engine process runner.
#include "support/engine_process.h"
#include "support/files.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

namespace testsupport {
namespace {

namespace fs = std::filesystem;

TEST(ScratchFolder, EachIsNewAndGoesAway)
{
    fs::path kept;
    {
        const ScratchFolder a("support-scratch");
        const ScratchFolder b("support-scratch");
        EXPECT_NE(a.path(), b.path());
        EXPECT_TRUE(fs::is_directory(a.path()));
        EXPECT_TRUE(fs::is_empty(a.path()));
        // The embedded NUL checks that write and readFile pass every byte through unchanged.
        const fs::path written = a.write("inner/file.txt", std::string("a\0b", 3));
        EXPECT_EQ(readFile(written), std::string("a\0b", 3));
        kept = a.path();
    }
    // Leaving the block destroyed both folders, so the path must be gone.
    EXPECT_FALSE(fs::exists(kept));
}

TEST(Fixtures, AMissingFixtureNamesTheFile)
{
    EXPECT_EQ(readFile("/no/such/file"), "");
    try {
        realDataFile("no-such-year.tm2");
        // Reached only if realDataFile returned instead of throwing.
        FAIL() << "no exception";
    } catch (const MissingFixture& missing) {
        EXPECT_NE(std::string(missing.what()).find("realdata/no-such-year.tm2"), std::string::npos);
    }
    // The same lookup for a file that exists must not throw, so the failure above comes from the
    // missing name and not from a wrong folder.
    EXPECT_NO_THROW(realDataFile("12839.tm2"));
}

// Stand-in programs for the engine: a shell script in the scratch folder.
fs::path script(const ScratchFolder& folder, const std::string& body)
{
    const fs::path file = folder.write("program", "#!/bin/sh\n" + body + "\n");
    // owner_all sets the permissions to the owner's read, write and execute bits, so exec can
    // start the script.
    fs::permissions(file, fs::perms::owner_all);
    return file;
}

TEST(EngineProcess, StatusOutputFolderAndTimeout)
{
    const ScratchFolder folder("support-process");
    fs::create_directories(folder / "temp");
    const EngineProcessResult ended =
        runEngineProcess(script(folder, "pwd; echo problem >&2; exit 3"), folder / "temp");
    EXPECT_TRUE(ended.exited);
    EXPECT_EQ(ended.status, 3);
    EXPECT_FALSE(ended.timedOut);
    EXPECT_NE(ended.console.find((folder / "temp").string()), std::string::npos) << ended.console;
    EXPECT_NE(ended.console.find("problem"), std::string::npos);

    const EngineProcessResult hung =
        runEngineProcess(script(folder, "sleep 30"), folder / "temp", std::chrono::seconds(1));
    EXPECT_FALSE(hung.exited);
    EXPECT_TRUE(hung.timedOut);
    EXPECT_EQ(hung.signal, SIGKILL);

    // execl fails in the child, which then exits with 127.
    const EngineProcessResult missing = runEngineProcess(folder / "no-such-program", folder / "temp");
    EXPECT_TRUE(missing.exited);
    EXPECT_EQ(missing.status, 127);
}

}  // namespace
}  // namespace testsupport
