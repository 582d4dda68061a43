#pragma once

namespace tarv {

struct DAYLDB;

// One window as the daylight calculation sees it (inch-pound; radiation in Btu/h ft2).
struct DaylightWindow {
    float Id0 = 0.0f;        // unshaded direct radiation on the window plane
    float DH = 0.0f;         // total horizontal radiation
    float DFH = 0.0f;        // diffuse horizontal radiation
    float rv = 0.0f;         // daylight ground reflectance
    float CC = 0.0f;         // cloud cover, fraction
    float Ff = 1.0f;         // diffuse shading factor of the window's devices
    float Fs = 0.0f;         // sky view factor
    float depth = 0.0f;      // daylit depth of the zone, ft
    float wallWidth = 0.0f;  // width of the wall, ft
    float SOVHG0 = 0.0f;     // overhang projection as first computed, ft
    float SDIFTR = 1.0f;     // diffuse transmittance of the window's shade
    float SHEAD = 0.0f;      // head height, ft
    float SSILL = 0.0f;      // sill height, ft
    float SGAREA = 0.0f;     // glass area, ft2
    float target = 0.0f;     // target illuminance, footcandles
    float GVT = 0.0f;        // visible transmittance of the glass
    float SOVHG = 0.0f;      // overhang projection, ft (0 on a light-shelf window)
    float SSHELF = 0.0f;     // light-shelf depth, ft
    float SSHREF = 0.0f;     // light-shelf reflectance
    float SSHVT = 0.0f;      // glass transmittance of a light-shelf window
    char SWKIND = ' ';       // 'H' overhang, 'L' light shelf, blank plain
};

// Mean daylight illuminance (footcandles) that the window brings to a row of points from the
// window to the back of the daylit depth.
float DALITE8(const DaylightWindow& window, const DAYLDB& table);

}  // namespace tarv
