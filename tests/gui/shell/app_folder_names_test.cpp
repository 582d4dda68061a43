// The program copied into a folder named as another system names it: in Latin-1 bytes
// ("x\xE9.v1/app", as an older system or another program writes it) or with a backslash in its
// name ("a\\b/app", unpacked from an archive made elsewhere; on this system a character of the
// name, beside a folder a with b in it). The desktop program started there takes that folder as
// its bytes, holds it and makes its start there; the shell on it starts with its data, opens a
// sample and runs it through the engine, and writes nothing outside its folder.
#include "gui/support/folder_hold.h"
#include "gui/support/main_menu_roads.h"
#include "support/files.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace haldrix {
namespace {

namespace fs = std::filesystem;

class AppFolderNamedElsewhere : public test::MainMenuRoads, public ::testing::WithParamInterface<const char*> {
protected:
    AppFolderNamedElsewhere()
    {
        fs::create_directories(scratch.path() / "a" / "b");
        fs::create_directories(fs::path(appPath).parent_path());
        fs::copy(APP_DIR, appPath, fs::copy_options::recursive);
        // The shell of the fixture, on this folder.
        shell.reset();
        auto model = std::make_unique<ProjectModel>();
        model->appPath = appPath;
        document = std::make_unique<ProjectDocument>(std::move(model));
        shell = std::make_unique<Shell>(*document, messages, desktop, files);
    }

    testsupport::ScratchFolder scratch{"app-folder-name"};
    const std::string appPath = (scratch.path() / GetParam() / "app").string();
};

// The desktop program of a folder, started as a user starts it from elsewhere (the current folder
// the root), by its path's bytes; ended with the test.
class StartedProgram {
public:
    explicit StartedProgram(const std::string& program)
    {
        std::vector<std::string> environment{"QT_QPA_PLATFORM=offscreen"};
        for (char** variable = environ; *variable; ++variable)
            if (std::string(*variable).rfind("QT_QPA_PLATFORM=", 0) != 0)
                environment.emplace_back(*variable);
        std::vector<char*> variables;
        for (std::string& variable : environment)
            variables.push_back(variable.data());
        variables.push_back(nullptr);
        std::string name = program;
        char* arguments[] = {name.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, "/");
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, arguments, variables.data()) != 0)
            pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~StartedProgram()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    pid_t pid() const { return pid_; }
    // Whether it is still running (it has not ended, as a refused start ends it).
    bool running() const { return pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0; }

private:
    pid_t pid_ = 0;
};

TEST_P(AppFolderNamedElsewhere, TheDesktopProgramStartedThereHoldsItAndStartsWithItsData)
{
    // The start makes the new project's sketch from the folder's blank template.
    fs::remove(appPath + "/sketch/bld_mtx.all");
    StartedProgram program(appPath + "/haldrix-10");
    ASSERT_GT(program.pid(), 0);
    EXPECT_TRUE(test::waitFor([&] { return test::holdsFolder(program.pid(), appPath) || !program.running(); }));
    EXPECT_TRUE(test::holdsFolder(program.pid(), appPath)) << "the program does not hold its own folder";
    EXPECT_TRUE(test::waitFor([&] { return fs::exists(appPath + "/sketch/bld_mtx.all") || !program.running(); }));
    ASSERT_TRUE(fs::exists(appPath + "/sketch/bld_mtx.all"));
    EXPECT_EQ(testsupport::readFile(appPath + "/sketch/bld_mtx.all"),
              testsupport::readFile(appPath + "/sketch/bld_mtx9.000"));
    EXPECT_TRUE(program.running());
}

TEST_P(AppFolderNamedElsewhere, ASampleOpensAndRunsThroughTheEngine)
{
    startIn(false);
    for (const auto& shown : messages.shown)
        EXPECT_NE(shown.title, "Missing data files") << shown.text;
    openSample("Office-Miami.inp");
    EXPECT_EQ(lastTitle(), "Sample Project Retrieved") << lastText();
    EXPECT_EQ(shell->model().identity.projectFilePath, appPath + "/sample/Office-Miami.inp");
    runAndReviewResults();
    EXPECT_NE(testsupport::readFile(appPath + "/temp/Monitor.txt").find("$$ Program ended successfully $$"),
              std::string::npos);
    EXPECT_NE(testsupport::readFile(appPath + "/temp/kcalc$.out").find("IX."), std::string::npos);
    EXPECT_TRUE(fs::is_empty(scratch.path() / "a" / "b"));
}

// The sample run, started from the folder above with the application folder named from there and
// a sample whose name holds a backslash ("x\\y.inp", beside the folder x with another sample y.inp
// in it): it runs that sample in that folder.
TEST_P(AppFolderNamedElsewhere, TheSampleRunTakesTheFolderAndTheSampleAsNamed)
{
    fs::create_directories(appPath + "/sample/x");
    fs::copy_file(appPath + "/sample/Office-Miami.inp", appPath + "/sample/x\\y.inp");
    fs::copy_file(appPath + "/sample/School-Minneapolis.inp", appPath + "/sample/x/y.inp");
    const std::string relative = std::string(GetParam()) + "/app";
    const std::string printed = (scratch.path() / "printed.txt").string();
    std::string program = RUN_SAMPLE_PROGRAM, sample = "x\\y.inp", folder = relative;
    char* arguments[] = {program.data(), folder.data(), sample.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, scratch.path().c_str());
    posix_spawn_file_actions_addopen(&actions, 1, printed.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, printed.c_str(), O_WRONLY | O_APPEND, 0644);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, arguments, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    const std::string said = testsupport::readFile(printed);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said;
    EXPECT_NE(said.find("Running x\\y.inp (Two-storey office sample, Miami, Florida)"), std::string::npos) << said;
    EXPECT_NE(testsupport::readFile(appPath + "/temp/Monitor.txt").find("$$ Program ended successfully $$"),
              std::string::npos);
    EXPECT_TRUE(fs::is_empty(scratch.path() / "a" / "b"));
}

INSTANTIATE_TEST_SUITE_P(Names, AppFolderNamedElsewhere, ::testing::Values("x\xE9.v1", "a\\b"),
                         [](const ::testing::TestParamInfo<const char*>& name) {
                             return name.index == 0 ? std::string("Latin1") : std::string("Backslash");
                         });

}  // namespace
}  // namespace haldrix
