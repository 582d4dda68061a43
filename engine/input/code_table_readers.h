#pragma once

namespace tarv {

struct RunState;

// Reads the HVAC system table of the project's energy code ("..\Codes\HVAC-Eff-90.txt" for
// codes 0-2, "..\Codes\HVAC-Eff-gb.txt" for code 3) on channel 3 into HVACEF; a table of that
// name in the working folder (one the desktop program's HVAC catalog edited) is read instead.
void readHvacTable(RunState& run);

// Reads the heating type table "..\codes\HTfuel.txt" on channel 3 into FUELS.
void readHeatingFuels(RunState& run);

// Reads the light-shelf daylighting table "LTSHLF.DAT" on channel 3 into DAYLDB.
void readDaylightTable(RunState& run);

// The HVAC table's file name for an energy code number.
const char* hvacTableName(int energyCode);

}  // namespace tarv
