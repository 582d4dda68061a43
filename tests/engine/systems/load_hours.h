#pragma once
// Whole simulated hours (ENERGY) of a project read and set up by the engine.
#include "engine/loads/load_hour_fixture.h"
#include "systems/energy.h"

namespace tarv::loadtest {

class LoadHours : public LoadProject {
protected:
    void hour(int month = 1, int dayType = 1) { ENERGY(run(), month, 1.0f, dayType); }
};

}  // namespace tarv::loadtest
