#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarv {

// Arrays throughout the engine's blocks are 1-based: an array of N entries is declared with N + 1
// slots and slot 0 is unused. Several indices are written in the order the names use them, so
// ZRATE(i, z) is ZRATE[i][z]. Fixed-width texts are std::string values kept blank-padded to
// their width (the width is given beside each field).

// The run type of the passive comfort run: no HVAC system holds the zones.
constexpr int kPassiveRun = 4;

// RUNCTL: the run control block, one for the whole run.
struct RUNCTL {
    int32_t IRUN = 0;    // run type: 1 input check only, 3 energy run, 4 passive comfort run
    int32_t IPAGE = 1;   // page counter of the report pages
    int32_t IWTYPE = 0;  // weather source: 0 synthetic, 1 TMY2, 2 WYEC2, 3 custom, 4 IWEC
    int32_t IDAY1 = 0;   // weekday of 1 January of IYEAR, 1 = Sunday
    int32_t IBEGIN = 0;  // first simulated day of the year
    int32_t IEND = 0;    // last simulated day of the year
    int32_t IYEAR = 0;   // evaluation year
    int32_t IHRLY = 0;   // 1 = write the hourly files
    int32_t IDOW = 0;    // weekday of the day being simulated, 1 = Sunday
    int16_t IRDATE[4] = {0, 0, 0, 0};  // run date: [1] year, [2] month 1-12, [3] day
    char TAB = '\t';     // column separator of the hourly spreadsheet files
    int16_t ICODE = 0;   // energy code number 0-3
    std::string UNITWD = std::string(2, '\0');  // units word "IP" or "SI" (2 characters)
    float TLOW = 0.0f;   // lower comfort limit
    float THIGH = 0.0f;  // upper comfort limit
    std::string comfortWritten[2];  // TLOW and THIGH as the run parameters write them, for messages
    int16_t MONUSE[13] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};  // 1 normal, 0 use gains off
    int32_t NDAYPM = 0;  // days simulated per month

    bool isSI() const { return UNITWD == "SI"; }
};

// TEXTS: the engine's constant words.
struct TEXTS {
    // Section keywords, compared with columns 1-4 of a keyword line.
    static constexpr std::string_view WALL = "WALL";
    static constexpr std::string_view WIND = "WIND";
    static constexpr std::string_view PROFKW = "PROF";
    static constexpr std::string_view ZONEKW = "ZONE";
    // Day halves, index 1 "A.M.", 2 "P.M.".
    static constexpr std::array<std::string_view, 3> AMPM = {"", "A.M.", "P.M."};
    // Day halves of the summer and the winter peak hour, set by the load calculation.
    std::string_view AMPMS = AMPM[2];
    std::string_view AMPMW = AMPM[1];
    // Month abbreviations, index 1-12.
    static constexpr std::array<std::string_view, 13> MONTHS = {
        "", "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    // Shade letters: a blank, then R, L, F, T, S, W (7 characters).
    static constexpr std::string_view SHADES = " RLFTSW";
    // Peak units, 8 characters each, index 1-3.
    static constexpr std::array<std::string_view, 4> PKUNIT = {"", "kBtuh   ", "kW      ", "kW      "};
};

// PROJ: the project header texts and values of every report page.
struct PROJ {
    std::string BTYPE = std::string(54, ' ');   // building type with its number (54)
    std::string PNAME = std::string(54, ' ');   // project name (54)
    std::string PDESC = std::string(54, ' ');   // description (54)
    std::string LOCATN = std::string(50, ' ');  // location (50)
    std::string PHASE = std::string(54, ' ');   // design phase (54; reports show 20)
    std::string SCHEME = std::string(50, ' ');  // scheme (50)
    float CONYR = 0.0f;   // evaluation year as written
    float FLAREA = 0.0f;  // building floor area, ft2
    float CCOST = 0.0f;   // construction cost
    float OCCDAY = 0.0f;  // occupied days per week
    float HOLDAY = 0.0f;  // holidays per year
    std::string holidaysWritten;  // HOLDAY as the input writes it, for messages
    float RUNYR = 0.0f;   // year of the run date
};

}  // namespace tarv
