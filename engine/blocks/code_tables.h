#pragma once
#include <cstdint>
#include <string>

namespace tarv {

constexpr int kMaxHvacSystems = 20;
constexpr int kMaxHeatingTypes = 5;    // heating types with an efficiency (FUEFF)
constexpr int kFuelColumnTypes = 20;   // heating types of FUEL2 and FUEL3
constexpr int kFuelFileLines = 10;     // data lines read from the heating fuel file
constexpr int kDaylightEntries = 19;
constexpr int kDaylightBlocks = 3;
constexpr int kDaylightValues = 6;     // values 1-5 read, value 6 always 0

// HVACEF: the HVAC system table, by system number 1-20.
// The values of a record of the HVAC system table, and the places of those a zone may take.
inline constexpr int kHvacRecordValues = 15;
inline constexpr int kHvacStaticPressureValue = 5;
inline constexpr int kHvacSeerValue = 7;
inline constexpr int kHvacFirstCostValue = 11;
inline constexpr int kHvacMaintenanceCostValue = 12;
inline constexpr int kHvacHeatingCopValue = 15;

struct HVACEF {
    float HSTP[kMaxHvacSystems + 1] = {};    // fan static pressure, in. of water
    float HSEER[kMaxHvacSystems + 1] = {};   // seasonal cooling efficiency, SEER
    float HTSUP[kMaxHvacSystems + 1] = {};   // supply air temperature, degF
    float HFCOST[kMaxHvacSystems + 1] = {};  // first cost
    float HMCOST[kMaxHvacSystems + 1] = {};  // maintenance cost
    int32_t HHTYP[kMaxHvacSystems + 1] = {}; // heating type of the system's own heater
    float HHCOP[kMaxHvacSystems + 1] = {};   // heating COP of the system's own heater
    // Where the table was read, for the messages about a value a zone takes from it: the file as
    // opened ("..\Codes\HVAC-Eff-90.txt", or the table the HVAC catalog edited, in the working
    // folder) and the line on which each system's record begins.
    std::string file;
    bool edited = false;
    int32_t recordLine[kMaxHvacSystems + 1] = {};
    // Each number of a system's record (values 1 to 15) as the table writes it, for the messages
    // that quote it.
    std::string written[kMaxHvacSystems + 1][kHvacRecordValues + 1];
};

// FUELS: the heating type table, by heating type number.
struct FUELS {
    float FUEFF[kMaxHeatingTypes + 1] = {};   // heating efficiency, types 1-5
    float FUEL2[kFuelColumnTypes + 1] = {};   // number 2 of the type's line, types 1-20
    float FUEL3[kFuelColumnTypes + 1] = {};   // number 3 of the type's line, types 1-20
    int32_t typeLine[kFuelFileLines + 1] = {};  // the file's line of each type, for messages
    std::string efficiencyWritten[kMaxHeatingTypes + 1];  // FUEFF as the file writes it, for messages
};

// DAYLDB: the light-shelf daylighting table of 19 entries, indexed entry first.
struct DAYLDB {
    std::string DLNAME[kDaylightEntries + 1];                                  // entry name (8)
    float DLKEY[kDaylightEntries + 1][3] = {};                                 // DLKEY[i][1..2]
    float DLVAL[kDaylightEntries + 1][kDaylightValues + 1][kDaylightBlocks + 1] = {};  // DLVAL[i][v][b]
};

}  // namespace tarv
