#pragma once

#include <string>

namespace tarv {

struct FUELS;
struct HVACEF;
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

// Where system `system`'s record begins in the HVAC table read, as messages name it:
// "..\Codes\HVAC-Eff-90.txt line 7", or "HVAC-Eff-90.txt line 7 (the table the HVAC catalog
// edited, in the temp folder)"; the file alone for a system the table does not hold.
std::string hvacRecordWhere(const HVACEF& table, int system);

// Where heating type `type` stands in the heating fuel table: "..\codes\HTfuel.txt line 4"; the
// file alone for a type it does not hold.
std::string heatingTypeWhere(const FUELS& fuels, int type);

}  // namespace tarv
