#pragma once
#include "platform/engine_process.h"

namespace haldrix {

// Runs the engine as a QProcess and waits in a local event loop, so that windows repaint and
// timers run while the engine works.
class QtEngineProcess : public EngineProcess {
public:
    ProcessEnd runToEnd(const std::string& program, const std::string& workingFolder,
                        const std::function<void()>& onTick, int tickMs) override;
};

}  // namespace haldrix
