#include "platform/qt/qt_engine_process.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

namespace haldrix {

ProcessEnd QtEngineProcess::runToEnd(const std::string& program, const std::string& workingFolder,
                                     const std::function<void()>& onTick, int tickMs)
{
    ProcessEnd end;
    QProcess process;
    process.setProgram(QString::fromStdString(program));
    process.setWorkingDirectory(QString::fromStdString(workingFolder));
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

    process.start();
    if (!process.waitForStarted(10000)) {
        end.error = process.errorString().toStdString();
        return end;
    }
    end.started = true;
    ticker.start();
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    ticker.stop();
    end.crashed = process.exitStatus() == QProcess::CrashExit;
    end.exitStatus = process.exitCode();
    return end;
}

}  // namespace haldrix
