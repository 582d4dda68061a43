#include "platform/qt/qt_engine_process.h"

#include "paths/file_path.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>
#include <utility>

namespace haldrix {

namespace {

// Ends the program and everything in its process group.
void endGroup(QProcess& process)
{
    const qint64 pid = process.processId();
    if (pid > 0)
        ::kill(static_cast<pid_t>(-pid), SIGKILL);
    process.kill();
}

// The engine started by its path and its working folder as the file system's bytes, so that an
// application folder named in any encoding (Latin-1 bytes included) starts it: the process enters
// the folder and runs the program itself, by those bytes, before the process starter would do it
// by a text. It leads a process group of its own (what it starts is stopped with it), and it is
// ended when the desktop program ends without stopping it. Why it could not start comes back
// through a pipe that a started program closes unwritten.
class ByteStart {
public:
    ByteStart(std::string program, std::string folder) : program_(std::move(program)), folder_(std::move(folder))
    {
        arguments_[0] = program_.data();
        opened_ = ::pipe2(report_, O_CLOEXEC) == 0;
    }
    ~ByteStart()
    {
        for (int end : report_)
            if (opened_ && end >= 0)
                ::close(end);
    }
    ByteStart(const ByteStart&) = delete;
    ByteStart& operator=(const ByteStart&) = delete;

    bool ready() const { return opened_; }
    // In the started process, before it runs: only calls the system allows between a fork and an exec.
    void inChild() const
    {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        Failure failure{Step::EnterFolder, 0};
        if (::chdir(folder_.c_str()) == 0) {
            ::execv(program_.c_str(), arguments_);
            failure.step = Step::RunProgram;
        }
        failure.code = errno;
        [[maybe_unused]] const ssize_t written = ::write(report_[1], &failure, sizeof failure);
        ::_exit(127);
    }
    // In this program once the process is started: only the process holds the pipe's writing end.
    void started()
    {
        ::close(report_[1]);
        report_[1] = -1;
    }
    // Once the process has ended: why it could not start, empty when it ran.
    std::string failure() const
    {
        Failure failure{};
        if (::read(report_[0], &failure, sizeof failure) != static_cast<ssize_t>(sizeof failure))
            return {};
        const std::string reason = std::strerror(failure.code);
        if (failure.step == Step::EnterFolder)
            return "cannot enter the folder " + paths::pathText(folder_) + ": " + reason;
        return "cannot run " + paths::pathText(program_) + ": " + reason;
    }

private:
    enum class Step : int { EnterFolder, RunProgram };
    struct Failure {
        Step step;
        int code;
    };
    std::string program_;
    std::string folder_;
    char* arguments_[2] = {nullptr, nullptr};
    int report_[2] = {-1, -1};
    bool opened_ = false;
};

}  // namespace

QtEngineProcess::~QtEngineProcess()
{
    stop();
}

ProcessEnd QtEngineProcess::runToEnd(const std::string& program, const std::string& workingFolder,
                                     const std::function<void()>& onTick, int tickMs)
{
    ProcessEnd end;
    ByteStart start(program, workingFolder);
    if (!start.ready()) {
        end.error = std::string("the process could not be prepared: ") + std::strerror(errno);
        return end;
    }
    QProcess process;
    // The process runs the program by its bytes (ByteStart); the starter's own text of it is never run.
    process.setProgram(QString::fromStdString(program));
    process.setChildProcessModifier([&start] { start.inChild(); });
    // The engine writes its reports to files; what it prints to the console (also in its progress log) is not kept.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setStandardInputFile(QProcess::nullDevice());

    QEventLoop loop;
    QTimer ticker;
    ticker.setInterval(tickMs);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (onTick)
            onTick();
    });
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            loop.quit();
    });

    stopRequested_ = false;
    process.start();
    if (!process.waitForStarted(10000)) {
        end.error = process.errorString().toStdString();
        return end;
    }
    start.started();
    end.started = true;
    process_ = &process;
    ticker.start();
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    ticker.stop();
    // The loop also ends when the program is leaving (every event loop is told to): the engine
    // does not outlive the wait.
    if (process.state() != QProcess::NotRunning) {
        stopRequested_ = true;
        endGroup(process);
        process.waitForFinished(5000);
    }
    process_ = nullptr;
    // A program that had ended by itself before the stop reached it keeps its own end.
    const bool killed = process.exitStatus() == QProcess::CrashExit;
    end.stopped = stopRequested_ && killed;
    end.crashed = killed && !end.stopped;
    end.exitStatus = process.exitCode();
    if (std::string failure = start.failure(); !failure.empty()) {
        end = ProcessEnd{};
        end.error = std::move(failure);
    }
    return end;
}

void QtEngineProcess::stop()
{
    if (!process_ || process_->state() == QProcess::NotRunning)
        return;
    stopRequested_ = true;
    endGroup(*process_);
}

}  // namespace haldrix
