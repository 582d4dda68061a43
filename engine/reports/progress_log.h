#pragma once
#include <string_view>

namespace tarv {

class Channel;
struct BLDG;

// The input sections as the progress log frames them.
enum InputSection : int {
    kWeatherSection = 1,
    kEconomicsSection = 2,
    kDemandSection = 3,
    kWallSection = 4,
    kWindowSection = 5,
    kProfileSection = 6,
    kZoneSection = 7,
    kDaylightSection = 8,
};

// The two kinds of frame line that FORM writes.
enum FrameKind : int { kOpenFrame = 1, kCloseFrame = 2 };

// Writes the frame lines of input section 1-8 into the progress log: kCloseFrame closes the
// section with its error count, any other kind opens it.
void FORM(Channel& monitor, int kind, int section, int count);

// "WEATHER DATA READ FOR " and the first 42 characters of the location, between the weather
// section's closing frame and the next opening one.
void writeWeatherDataRead(Channel& monitor, std::string_view location);

// The end of the input: "***END OF INPUT PROCESSING FOR " with a name, and the error total.
void writeInputResult(Channel& out, std::string_view name, int errors);

// "** END OF INPUT DATA INTEGRITY PREPROCESSING **" between empty lines.
void writeIntegrityLines(Channel& out);

// One "  *** PREPROCESSING ZONE " line for every zone, after the load calculation's set-up.
void writeZonePreprocessing(Channel& monitor, const BLDG& bldg);

// The notice that the hourly simulation begins.
void writeSimulationStart(Channel& monitor);

// The reason and the exit status of a run that stopped.
void writeEngineStopped(Channel& monitor, std::string_view message, int status);

}  // namespace tarv
