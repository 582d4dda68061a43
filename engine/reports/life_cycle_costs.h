#pragma once

namespace tarv {

struct RunState;

// Section VII of Sim$.out on a new page: the first costs of the building and the present worth of
// its energy and maintenance costs over the economic life, each as a total and per floor area,
// from run.yearEnd.costs (loads/year_close.h). Dollars are the same in SI and I-P runs.
void writeLifeCycleCosts(const RunState& run);

}  // namespace tarv
