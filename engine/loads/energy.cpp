#include "loads/energy.h"

#include "blocks/run_state.h"

namespace tarv {

void ENERGY(RunState& /*run*/, int /*month*/, float /*dayFactor*/, int /*dayType*/)
{
    // The simulated hour is added with the load calculation.
}

void ENDDAY(RunState& /*run*/, int /*month*/)
{
}

void ENDMON(RunState& /*run*/, int /*month*/)
{
}

void ENDYR(RunState& /*run*/)
{
}

}  // namespace tarv
