#include "platform/qt/qt_engine_process.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace haldrix {

namespace {

// In the started program, before it runs: it leads a process group of its own (what it starts
// is stopped with it), and it is ended when the desktop program ends without stopping it.
void detachIntoOwnGroup()
{
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
}

// Ends the program and everything in its process group.
void endGroup(QProcess& process)
{
    const qint64 pid = process.processId();
    if (pid > 0)
        ::kill(static_cast<pid_t>(-pid), SIGKILL);
    process.kill();
}

}  // namespace

QtEngineProcess::~QtEngineProcess()
{
    stop();
}

ProcessEnd QtEngineProcess::runToEnd(const std::string& program, const std::string& workingFolder,
                                     const std::function<void()>& onTick, int tickMs)
{
    ProcessEnd end;
    QProcess process;
    process.setProgram(QString::fromStdString(program));
    process.setWorkingDirectory(QString::fromStdString(workingFolder));
    process.setChildProcessModifier(detachIntoOwnGroup);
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
