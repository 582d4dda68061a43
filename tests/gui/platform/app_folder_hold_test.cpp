// An application folder is held by one program: the lock is the system's, seen by every other
// program as by a second opening of the folder, shared within the program that holds it, and let
// go with the last hold.
#include "platform/app_folder_hold.h"

#include "support/scratch_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>

namespace haldrix {
namespace {

// Whether another program could take the folder now (a second opening of it is, to the system,
// another holder).
bool anotherProgramCouldTake(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    EXPECT_GE(fd, 0);
    const bool taken = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    const int error = errno;
    ::close(fd);
    EXPECT_TRUE(taken || error == EWOULDBLOCK) << error;
    return taken;
}

TEST(AppFolderHold, OneFolderIsHeldByOneProgramUntilItsLastHoldEnds)
{
    testsupport::ScratchFolder scratch("folder-hold");
    const std::filesystem::path app = scratch / "app";
    std::filesystem::create_directories(app);
    std::filesystem::create_directory_symlink(app, scratch / "another spelling");
    ASSERT_TRUE(anotherProgramCouldTake(app));

    std::optional<AppFolderHold> program = AppFolderHold::take(app.string());
    ASSERT_TRUE(program->held());
    EXPECT_FALSE(anotherProgramCouldTake(app));
    {
        // The run of the program that holds the folder, by another spelling of it.
        const AppFolderHold run = AppFolderHold::take((scratch / "another spelling").string());
        EXPECT_TRUE(run.held());
    }
    EXPECT_FALSE(anotherProgramCouldTake(app)) << "the end of the run let the program's hold go";
    program.reset();
    EXPECT_TRUE(anotherProgramCouldTake(app));

    // Held by another: not taken, and taken once the other has let it go.
    const int other = ::open(app.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_FALSE(AppFolderHold::take(app.string()).held());
    ::close(other);
    EXPECT_TRUE(AppFolderHold::take(app.string()).held());
}

}  // namespace
}  // namespace haldrix
