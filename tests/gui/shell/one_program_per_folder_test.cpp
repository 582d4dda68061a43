// One program works in an application folder at a time. The desktop program is started as the
// user starts it (twice on one folder, as a second click on its icon does), and the sample run
// beside it: the second says so and ends, and the first's results in temp stay as they are; a
// copy killed leaves no lock behind.
#include "gui/support/folder_hold.h"
#include "gui/support/main_menu_roads.h"
#include "gui/support/stand_in_engine.h"
#include "shell/folder_in_use.h"
#include "shell/run_form.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <linux/input.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace haldrix {
namespace {

namespace fs = std::filesystem;

// The results of a run of the first copy, in temp.
const std::map<std::string, std::string> firstCopysResults = {
    {"temp/kcalc$.out", "the results of the first copy's run\r\n"},
    {"temp/Sim$.out", "its printed report\r\n"},
    {"temp/Monitor.txt", "  $$ Program ended successfully $$\r\n"},
};

// A keyboard for a program the test starts: a pipe named under /dev, where the desktop's input
// devices are, which the program's keyboard driver reads as it reads a keyboard, and into which
// the test writes the key events of the user's presses.
class PipeKeyboard {
public:
    PipeKeyboard() : path_("/dev/shm/haldrix-keyboard-" + std::to_string(::getpid()))
    {
        ::unlink(path_.c_str());
        // Held open for writing from the start, so that the program never reads an end of it.
        if (::mkfifo(path_.c_str(), 0600) == 0)
            fd_ = ::open(path_.c_str(), O_RDWR | O_NONBLOCK);
    }
    ~PipeKeyboard()
    {
        if (fd_ >= 0)
            ::close(fd_);
        ::unlink(path_.c_str());
    }
    PipeKeyboard(const PipeKeyboard&) = delete;
    PipeKeyboard& operator=(const PipeKeyboard&) = delete;

    bool ready() const { return fd_ >= 0; }
    // The generic input plugin of a program that takes this keyboard.
    QString plugin() const { return QString::fromStdString("evdevkeyboard:" + path_); }
    // The Return key pressed and let go.
    void pressReturn()
    {
        const auto event = [](unsigned short type, unsigned short code, int value) {
            input_event e{};
            e.type = type;
            e.code = code;
            e.value = value;
            return e;
        };
        const input_event keys[] = {event(EV_KEY, KEY_ENTER, 1), event(EV_SYN, SYN_REPORT, 0),
                                    event(EV_KEY, KEY_ENTER, 0), event(EV_SYN, SYN_REPORT, 0)};
        // A full pipe (a program that reads nothing yet) drops the press; the next one comes.
        [[maybe_unused]] const ssize_t written = ::write(fd_, keys, sizeof keys);
    }

private:
    std::string path_;
    int fd_ = -1;
};

// The desktop program of the folder, started as the user starts it (with `keyboard`, when given,
// as its keyboard); ended with the test when it has not ended by itself.
class DesktopProgram {
public:
    explicit DesktopProgram(const test::AppCopy& app, const PipeKeyboard* keyboard = nullptr)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        if (keyboard)
            environment.insert("QT_QPA_GENERIC_PLUGINS", keyboard->plugin());
        process_.setProcessEnvironment(environment);
        process_.setWorkingDirectory(QString::fromStdString(app.path()));
        process_.start(QString::fromStdString(app.file("haldrix-10")), {});
        started_ = process_.waitForStarted(120000);
    }
    ~DesktopProgram()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(120000);
        }
    }
    bool started() const { return started_; }
    qint64 pid() const { return process_.processId(); }
    QProcess& process() { return process_; }

private:
    QProcess process_;
    bool started_ = false;
};

// Another program holding the folder as the programs of the folder hold it (a lock on the folder
// itself) and doing nothing more: a desktop program goes on, once it holds the folder, to write its
// blank sketch there, which would replace the drawing of the project the test's own program opened.
class FolderHolder {
public:
    explicit FolderHolder(const std::string& folder)
    {
        int ready[2], release[2];
        if (::pipe(ready) != 0)
            return;
        if (::pipe(release) != 0) {
            ::close(ready[0]);
            ::close(ready[1]);
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            // (Only calls that are safe in the child of a program with threads.)
            ::close(ready[0]);
            ::close(release[1]);
            const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
            const char held = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
            [[maybe_unused]] const ssize_t told = ::write(ready[1], &held, 1);
            char letGo;
            [[maybe_unused]] const ssize_t read = ::read(release[0], &letGo, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        release_ = release[1];
        char held = 'n';
        held_ = pid_ > 0 && ::read(ready[0], &held, 1) == 1 && held == 'y';
        ::close(ready[0]);
    }
    ~FolderHolder()
    {
        if (release_ >= 0)
            ::close(release_);
        if (pid_ > 0)
            ::waitpid(pid_, nullptr, 0);
    }
    FolderHolder(const FolderHolder&) = delete;
    FolderHolder& operator=(const FolderHolder&) = delete;

    bool held() const { return held_; }

private:
    pid_t pid_ = -1;
    int release_ = -1;
    bool held_ = false;
};

using test::holdsFolder;
using test::waitFor;

class OneProgramPerFolder : public test::MainMenuRoads {
protected:
    OneProgramPerFolder()
    {
        for (const auto& [file, text] : firstCopysResults)
            app.write(file, text);
    }
    // Every file of temp, byte for byte.
    std::map<std::string, std::string> temp() const
    {
        std::map<std::string, std::string> inTemp;
        for (const auto& entry : fs::recursive_directory_iterator(app.file("temp")))
            if (entry.is_regular_file())
                inTemp[entry.path().string()] = app.read(fs::relative(entry.path(), app.path()).string());
        return inTemp;
    }
};

// A second copy of the desktop program and the sample run on the folder of a running copy: each
// says so and ends, and the first copy's temp is as it was.
TEST_F(OneProgramPerFolder, ASecondProgramSaysSoAndEndsLeavingTheFirstsTempAsItWas)
{
    DesktopProgram first(app);
    ASSERT_TRUE(first.started());
    ASSERT_TRUE(waitFor([&] { return holdsFolder(first.pid(), app.path()); }));
    const auto before = temp();

    // The start-up of a second copy, as its own program takes it.
    const AppFolderHold second = holdFolderAtStart(app.path(), messages);
    EXPECT_FALSE(second.held());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "HALDRIX-10");
    EXPECT_EQ(messages.shown[0].text.rfind("HALDRIX-10 is already running from this folder (" + app.path() + ").", 0),
              0u)
        << messages.shown[0].text;

    // The second copy itself: it says so (on its console, beside its message box), holds nothing,
    // and once the user has pressed Return on its message box it ends by itself, as refused.
    PipeKeyboard keyboard;
    ASSERT_TRUE(keyboard.ready()) << "no keyboard pipe under /dev/shm";
    DesktopProgram secondCopy(app, &keyboard);
    ASSERT_TRUE(secondCopy.started());
    QByteArray said;
    EXPECT_TRUE(waitFor([&] {
        said += secondCopy.process().readAllStandardError();
        return said.contains("HALDRIX-10 is already running from this folder");
    })) << said.toStdString();
    EXPECT_FALSE(holdsFolder(secondCopy.pid(), app.path()));
    // A press that comes before the box is shown reaches no window: the user presses again.
    EXPECT_TRUE(waitFor([&] {
        if (secondCopy.process().state() == QProcess::NotRunning)
            return true;
        keyboard.pressReturn();
        return false;
    })) << "the second copy did not end";
    EXPECT_EQ(secondCopy.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(secondCopy.process().exitCode(), 1);
    EXPECT_TRUE(holdsFolder(first.pid(), app.path())) << "the first copy lost its folder";

    // The sample run: refused, and ended.
    QProcess sampleRun;
    sampleRun.start(RUN_SAMPLE_PROGRAM, {QString::fromStdString(app.path())});
    ASSERT_TRUE(sampleRun.waitForFinished(120000));
    EXPECT_EQ(sampleRun.exitCode(), 1);
    EXPECT_TRUE(sampleRun.readAllStandardError().contains(
        "The sample was not run: another program is working in the application folder"));

    EXPECT_TRUE(temp() == before) << "the first copy's temp changed";
    for (const auto& [file, text] : firstCopysResults)
        EXPECT_EQ(app.read(file), text) << file;
}

// A run made while another program holds the folder is refused with a message before it writes
// anything (Execute Run then stays disabled, as after every refusal); once the other program has
// ended, the run dialog shown again runs.
TEST_F(OneProgramPerFolder, ARunWhileAnotherProgramHoldsTheFolderIsRefused)
{
    test::installStandInEngine(app.path(), test::completingEngine());
    startIn(false);
    openSample("Office-Miami.inp");
    {
        const FolderHolder other(app.path());
        ASSERT_TRUE(other.held());
        const auto before = temp();
        messages.shown.clear();
        RunForm& run = runWhile([] {});
        EXPECT_FALSE(run.running());
        ASSERT_FALSE(messages.shown.empty());
        EXPECT_EQ(lastTitle(), "Simulation not started");
        EXPECT_EQ(lastText().rfind("The simulation was not started: another program is working in the application "
                                   "folder " + app.path(),
                                   0),
                  0u)
            << lastText();
        EXPECT_TRUE(temp() == before) << "the run wrote into the other program's temp";
    }
    messages.shown.clear();
    control<QPushButton>(shell->forms().form<RunForm>(), "Command2").click();
    runWhile([] {});
    EXPECT_EQ(app.read("temp/Sim$.out"), "III. STAND-IN REPORT\r\n") << lastTitle() << ": " << lastText();
}

// A copy killed (as a crash ends it) leaves no lock behind: the next copy starts and holds the
// folder.
TEST_F(OneProgramPerFolder, ACopyThatDiedBlocksNoStart)
{
    {
        DesktopProgram killed(app);
        ASSERT_TRUE(killed.started());
        ASSERT_TRUE(waitFor([&] { return holdsFolder(killed.pid(), app.path()); }));
        killed.process().kill();
        ASSERT_TRUE(killed.process().waitForFinished(120000));
    }
    const AppFolderHold next = holdFolderAtStart(app.path(), messages);
    EXPECT_TRUE(next.held());
    EXPECT_TRUE(messages.shown.empty()) << lastText();
}

}  // namespace
}  // namespace haldrix
