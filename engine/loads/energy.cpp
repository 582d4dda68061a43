#include "loads/energy.h"

#include "blocks/run_state.h"

namespace tarv {

void ENDDAY(RunState& /*run*/, int /*month*/)
{
}

void ENDMON(RunState& /*run*/, int /*month*/)
{
}

}  // namespace tarv
