#pragma once

#include "blocks/building.h"
#include "blocks/channels.h"
#include "blocks/clock_state.h"
#include "blocks/code_tables.h"
#include "blocks/control_blocks.h"
#include "blocks/economics.h"
#include "blocks/impossible_result.h"
#include "blocks/load_state.h"
#include "blocks/peaks.h"
#include "blocks/random_state.h"
#include "blocks/site_weather.h"
#include "blocks/synthetic_weather_state.h"
#include "blocks/weather_hour.h"
#include "blocks/year_end.h"

namespace tarv {

// Everything one engine run shares: the data blocks keep the names the routines use. No routine
// keeps mutable state elsewhere, so two runs can live in one process. Large: allocate on the heap.
// The report writers take the run state as const: they read it and never change it. Writing a
// line to a file does not change the state of the run, so the table of files stays writable
// through a const run state.
struct RunState;

// A function the clock calls after every simulated hour when it is set (tests check the saved
// state of the load calculation with it); nothing is called when it is not.
struct HourObserver {
    void (*call)(const RunState& run, void* context) = nullptr;
    void* context = nullptr;
};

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
    mutable Channels files;
    LOADSV loads;
    YearEnd yearEnd;
    HourObserver afterHour;
    ImpossibleResult impossible;
};

}  // namespace tarv
