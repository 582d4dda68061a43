#pragma once

#include "driver/building.h"
#include "driver/clock_state.h"
#include "driver/code_tables.h"
#include "driver/control_blocks.h"
#include "driver/economics.h"
#include "driver/random.h"
#include "driver/site_weather.h"
#include "driver/synthetic_weather_state.h"
#include "driver/weather_hour.h"
#include "io/channels.h"
#include "loads/load_state.h"

namespace tarv {

// Everything one engine run shares: the data blocks keep the names the routines use. No routine
// keeps mutable state elsewhere, so two runs can live in one process. Large: allocate on the heap.
struct RunState {
    RUNCTL runctl;
    TEXTS texts;
    PROJ proj;
    WXSTAT wxstat;
    ECON econ;
    HVACEF hvacef;
    FUELS fuels;
    DAYLDB dayldb;
    BLDG bldg;
    PEAKS peaks;
    WXHOUR wxhour;
    HourExtremes extremes;
    ClockState clock;
    SyntheticWeatherState synth;
    Random random;
    Channels files;
    LoadState loads;
};

}  // namespace tarv
