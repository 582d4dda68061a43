#pragma once
#include "platform/engine_process.h"

class QProcess;

namespace haldrix {

// Runs the engine as a QProcess and waits in a local event loop, so that windows repaint and
// timers run while the engine works. The engine leads a process group of its own, so that stop()
// (and the end of this object, however the program ends) leaves nothing it started running.
class QtEngineProcess : public EngineProcess {
public:
    ~QtEngineProcess() override;
    ProcessEnd runToEnd(const std::string& program, const std::string& workingFolder,
                        const std::function<void()>& onTick, int tickMs) override;
    void stop() override;

private:
    QProcess* process_ = nullptr;  // while runToEnd waits
    bool stopRequested_ = false;
};

}  // namespace haldrix
