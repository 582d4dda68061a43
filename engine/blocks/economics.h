#pragma once
#include <cstdint>

namespace tarv {

constexpr int kMaxDemandSteps = 30;

// ECON: the economics values and demand rate steps.
struct ECON {
    float ELIFE = 0.0f;   // economic life, years
    float MLIFE = 0.0f;   // mechanical equipment life, years
    float SLIFE = 0.0f;   // solar equipment life, years
    float DISCR = 0.0f;   // discount rate
    float COSTE = 0.0f;   // general cost escalation
    float ELCOST = 0.0f;  // electricity cost
    float ELESC = 0.0f;   // electricity escalation
    float GSCOST = 0.0f;  // gas cost
    float GSESC = 0.0f;   // gas escalation
    float WTCOST = 0.0f;  // water cost
    float WTESC = 0.0f;   // water escalation
    int32_t NDSTEP = 0;   // number of demand rate steps, 0 when demand charges are off
    float DSTEP[kMaxDemandSteps + 1] = {};  // per step: demand increment, kW
    float DRATE[kMaxDemandSteps + 1] = {};  // per step: charge per kW
};

}  // namespace tarv
