#pragma once
#include <string>

namespace tarv {

// WXSTAT: site data, monthly weather statistics and design temperatures from the project input.
// Monthly arrays are indexed 1-12.
struct WXSTAT {
    std::string STNID = std::string(8, ' ');  // station identifier: 6 characters and 2 blanks
    float LAT = 0.0f;     // latitude, degrees north
    float LONG = 0.0f;    // longitude, degrees
    float TMER = 0.0f;    // standard time meridian, degrees
    float ELEVAT = 0.0f;  // elevation, ft
    float TAVG[13] = {};    // average daily dry bulb, degF
    float TSTD[13] = {};    // its standard deviation
    float TMAX[13] = {};    // average daily maximum dry bulb, degF
    float TMXSD[13] = {};   // its standard deviation
    float DPAVG[13] = {};   // average dew point, degF
    float DPSTD[13] = {};   // its standard deviation
    float SOLAVG[13] = {};  // average daily horizontal solar radiation
    float WNDAVG[13] = {};  // average wind speed
    float DESTMP[4] = {};   // [1] summer design dry bulb, [2] coincident wet bulb, [3] winter design dry bulb
    std::string WXLABL[9] = {"",
        std::string(16, ' '), std::string(16, ' '), std::string(16, ' '), std::string(16, ' '),
        std::string(16, ' '), std::string(16, ' '), std::string(16, ' '), std::string(16, ' ')};
                            // labels of the eight statistics lines (16 characters each)
};

}  // namespace tarv
