#include "loads/energy.h"

#include "blocks/run_state.h"

namespace tarv {

void ENDYR(RunState& /*run*/)
{
}

}  // namespace tarv
