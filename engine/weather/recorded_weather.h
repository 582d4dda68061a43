#pragma once
#include <string>

#include "blocks/recorded_weather_state.h"

namespace tarv {

struct RunState;
class Channel;
struct WXHOUR;

// Layouts of the recorded weather file, by the run's weather source number.
enum WeatherLayout : int { kTmy2 = 1, kWyec2 = 2, kCustom = 3, kIwec = 4 };

// The site values carried by the first line of a TMY2 or IWEC file.
struct WeatherFileHeader {
    std::string station;   // 5 characters
    std::string location;  // 25 characters
    float TMER = 0.0f;     // standard time meridian, degrees (west positive)
    float LAT = 0.0f;      // degrees north
    float LONG = 0.0f;     // degrees, west positive
    float ELEVAT = 0.0f;   // feet
};

// One hourly record converted to the engine's inch-pound units.
struct WeatherRecord {
    RecordDate date;
    float DB = 0.0f, DP = 0.0f, PB = 0.0f, WV = 0.0f;
    float DN = 0.0f, DH = 0.0f, DFH = 0.0f, CC = 0.0f;
};

// Why a record could not be converted; the number is printed after " Error #".
enum RecordFault : int {
    kNoFault = 0,
    kNotANumber = 1,       // a numeric field holds other than its number between blanks (a letter, a
                           // blank between digits, a sign after a digit or alone, characters after a
                           // comma)
    kRecordCutShort = 2,   // the line ends before the last column the layout reads (custom layout:
                           // before the record's eighth value)
    kValueOutOfRange = 3,  // a value lies outside what weather on earth holds (a missing-value code)
};

// Reads the header line of a TMY2 (layout 1) or IWEC (layout 4) file. Returns false with a
// reason when the line is missing or a numeric field cannot be read.
bool parseWeatherFileHeader(const std::string& line, int layout, WeatherFileHeader& header,
                            std::string& reason);

// Converts one fixed-column record (TMY2, WYEC2 or IWEC). The date fields are stored into
// `record.date` as they are read, so a fault leaves the fields read so far. Returns the fault,
// and for a record cut short or a value out of range says which in `problem`. The values must
// lie within what weather on earth holds: dry bulb -90 to 60 C, dew point -90 to 35 C, station
// pressure 400 to 1100 mbar, wind 0 to 70 m/s, sky cover 0 to 10 tenths, each irradiance 0 to
// 1500 Wh/m2, month 1 to 12, day 1 to 31, hour 0 to 24.
RecordFault parseFixedRecord(const std::string& line, int layout, WeatherRecord& record, std::string& problem);

// The values of a custom-layout record as read (year, month, day, hour, dry bulb F, dew point F,
// global horizontal W/m2, wind mph), checked as the fixed layouts' are: kNoFault, or
// kValueOutOfRange with the value named in `problem`. A small negative global radiation, as
// measured data hold at night, is taken as darkness.
RecordFault checkCustomRecord(const double (&values)[8], std::string& problem);

// The custom layout's derived values: dew point limit, hhmm hours, station pressure, and the
// split of the global horizontal radiation (W/m2) by the sun's height (splitGlobalIrradiance:
// the beam within the extraterrestrial irradiance, the global kept). A global of at most
// 1 Btu/h ft2, or a sun lower than 2.9 degrees or down, gives no radiation. `previousCC` is the
// reader's kept cloud cover, updated in the hours whose sun stands higher.
void completeCustomRecord(WeatherRecord& record, float globalWm2, float PB0,
                          float extraterrestrial, float SINALT, float& previousCC);

enum class ReadOutcome { Record, EndOfFile };

// Reads the header of the run's recorded file into WXSTAT and LOCATN (layouts 1 and 4). An
// unreadable header, or a site off the globe (latitude beyond 90 degrees, longitude beyond 180,
// a time zone beyond 12 hours west or 14 east, an elevation outside -460 to 5500 m), ends the
// run with status 2500.
void readRecordedHeader(RunState& run, Channel& in, std::string& stationId);

// WTHRD: reads the next record, stores DB, DP, PB, WV, DN, DH, DFH and CC into WXHOUR and its
// date into `date`. At the end of the file nothing changes and EndOfFile is returned. A record
// that cannot be read, is cut short or holds a value out of range writes its two lines into the
// weather report and ends the run (2500) with a message naming the record's line and the value.
// A dew point above the dry bulb (a rounding of the file) is taken at the dry bulb.
ReadOutcome WTHRD(RunState& run, int layout, Channel& in, Channel& report, float PB0,
                  float extraterrestrial, RecordDate& date);

}  // namespace tarv
