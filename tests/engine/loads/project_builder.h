/*
 * Turns a Project value into engine input text and weather files for tests and benchmarks.
 * Assemblies, surfaces and zones are plain structs whose defaults describe a small office.
 * engineInput walks them in a fixed order and joins header, economics, profiles, zones and
 * building matrix into CR LF lines. The weather helpers write custom-layout text from a generator
 * or from TMY2 or TMY3 files, or WYEC2 records from TMY2. takeRealStatistics, takeClimate and
 * takeColdSunnyClimate fill a Project's site and monthly statistics. None of the functions keeps
 * state between calls, so callers only set a Project's fields before calling engineInput.
 */
#pragma once
// Engine inputs for the load calculation's tests and benchmarks: a project described by a few
// numbers (zones, surfaces, assemblies, one profile set, monthly weather statistics) written in
// the engine input layout, and custom-layout weather files.
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tarv::projecttest {

// A wall or roof construction written under WALL AND ROOF PROPERTIES; Surface::wall refers to it
// by `id`.
struct WallAssembly {
    int id = 6;
    float u = 0.1f;
    float absorptance = 0.7f;
    float lag = 3.0f;
    float decrement = 0.5f;
};

// A glazing type written under WINDOW PROPERTIES; Surface::window refers to it by `id`.
struct WindowAssembly {
    int id = 1;
    float u = 0.5f;
    float shgc = 0.4f;
    float emissivity = 0.84f;
    float transmittance = 0.6f;
};

// One zone surface, written as fourteen lines after its zone's keyed lines; the defaults make a
// 100 ft2 south-facing wall, exposure 3, with no glass.
struct Surface {
    int wall = 6;
    float area = 100.0f;         // gross area, ft2
    float orientation = 180.0f;  // degrees from north
    float exposure = 3.0f;       // 1-5 walls, 6 roof, 7 and 71-76 ground contact
    std::string shading = "N0. N0. N0.";
    int window = 1;
    float glass = 0.0f;          // ft2, or a fraction of the gross area when at most 1
    float slope = 90.0f;
    char season = 'B';
    float sill = 3.0f;
    float head = 7.0f;
};

// Written as Zone No., Zone Name, 30 keyed lines and then its surfaces; with no people, lights or
// receptacles by default, a zone has no internal gains unless a test sets them.
struct Zone {
    float area = 400.0f;
    float mass = 20.0f;          // internal mass, lb per ft2 of floor
    float people = 0.0f;
    float hotWaterPerPerson = 0.0f;
    std::string outdoorAir = "CP0";
    int lamp = 5;
    float lightsPerArea = 0.0f;  // W/ft2
    float receptaclesPerArea = 0.0f;
    int hvac = 4;
    int heating = 1;
    std::string naturalVentilation = "No";
    float naturalVentilationPerArea = 0.0f;
    float airChanges = 0.5f;
    std::string daylighting = "No";
    float daylitDepth = 0.0f;
    float targetIlluminance = 0.0f;
    std::string economizer = "No";
    float seer = 0.0f;           // 0: the system's default
    // Slot 0 is never written; slots 1-7 become the Occ., HW., Lite, Recep., Fan, Clg. and Htg.
    // profile numbers, and 1 names the only set engineInput writes.
    std::array<int, 8> profileNumbers{0, 1, 1, 1, 1, 1, 1, 1};  // by kind 1-7
    std::vector<Surface> surfaces;
};

// Hourly values 1-24 of one profile kind, the same on every day type.
using Hours = std::array<float, 24>;

// Used for the set-point kinds, which hold one temperature all day.
inline Hours constantHours(float v)
{
    Hours h;
    h.fill(v);
    return h;
}

// Office hours 8 to 18 at `day`, other hours at `night`.
inline Hours officeHours(float day, float night)
{
    Hours h;
    for (int k = 0; k < 24; ++k)
        h[static_cast<std::size_t>(k)] = (k + 1 >= 8 && k + 1 <= 18) ? day : night;
    return h;
}

// engineInput reads every field; the constructor gives flat monthly weather and an office
// schedule, so a test changes only what it checks.
struct Project {
    std::string units = "IP";
    float occupiedDays = 7.0f;
    float holidays = 0.0f;
    float floorArea = 0.0f;  // 0: the sum of the zone areas
    // Twelve values each, January first, written one statistics line per array.
    std::array<float, 12> tavg{}, tstd{}, tmax{}, tmxsd{}, dpavg{}, dpstd{}, solar{}, wind{};
    float latitude = 40.0f, longitude = 90.0f, meridian = 90.0f, elevation = 500.0f;
    std::array<float, 3> design{90.0f, 72.0f, 5.0f};  // summer dry bulb, its wet bulb, winter dry bulb
    std::vector<WallAssembly> walls{WallAssembly{}};
    std::vector<WindowAssembly> windows{WindowAssembly{}};
    // Profile kinds 1-7: occupancy, hot water, lights, receptacles (fractions), fans (1 on),
    // cooling and heating set points (degF).
    std::array<Hours, 8> profiles{};
    float roomHeight = 10.0f;
    int floors = 1;            // identical floors of each level
    // Must be positive: engineInput numbers zone n as level n / zonesPerLevel + 1 and counts
    // levels by dividing by it.
    int zonesPerLevel = 25;
    int sketchZoneLines = 25;  // zone lines of each level in the building matrix
    std::vector<Zone> zones;

    Project()
    {
        for (int m = 0; m < 12; ++m) {
            tavg[m] = 50.0f;
            tstd[m] = 5.0f;
            tmax[m] = 60.0f;
            tmxsd[m] = 4.0f;
            dpavg[m] = 40.0f;
            dpstd[m] = 5.0f;
            solar[m] = 1200.0f;
            wind[m] = 8.0f;
        }
        // Slot 0 stays empty; fractions such as 0.1 are written as the whole percentage 10.
        profiles[1] = officeHours(1.0f, 0.0f);
        profiles[2] = officeHours(0.5f, 0.1f);
        profiles[3] = officeHours(1.0f, 0.1f);
        profiles[4] = officeHours(1.0f, 0.3f);
        profiles[5] = officeHours(1.0f, 0.0f);
        profiles[6] = constantHours(76.0f);
        profiles[7] = constantHours(70.0f);
    }
};

namespace detail {

// Formats with %g, so at most six significant digits: 0.1f is written 0.1 and 1234567 becomes
// 1.23457e+06.
inline std::string number(float v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

// Pads or cuts the label to 10 characters, then writes each value 6 wide with one decimal (50 as "
// 50.0"), so every value ends under its month in the header line.
inline std::string statisticsLine(const char* label, const std::array<float, 12>& values)
{
    char text[16];
    std::string line = label;
    line.resize(10, ' ');
    for (float v : values) {
        std::snprintf(text, sizeof text, "%6.1f", static_cast<double>(v));
        line += text;
    }
    return line;
}

// Writes a title, profile set 1 named Test set, the same 24 hours for the M-F, Sat and Sun day
// types after a 9-character label, each value 4 wide and rounded to a whole number, and a closing
// 99.
inline void profileKind(std::vector<std::string>& out, const char* title, const Hours& hours)
{
    out.push_back(title);
    out.push_back(" 1  \"Test set\"");
    char text[16];
    for (const char* day : {"\"M-F\"", "\"Sat\"", "\"Sun\""}) {
        std::string line = day;
        line.resize(9, ' ');
        for (float v : hours) {
            std::snprintf(text, sizeof text, "%4.0f", static_cast<double>(v));
            line += text;
        }
        out.push_back(line);
    }
    out.push_back("99");
}

}  // namespace detail

// The engine input of the project (CR LF lines, as the desktop program writes it for a run).
inline std::string engineInput(const Project& p)
{
    using detail::number;
    // Lines are gathered in file order and joined at the end; zoneArea is reused for the header
    // floor area and for every level of the building matrix.
    std::vector<std::string> out;
    float zoneArea = 0.0f;
    for (const Zone& z : p.zones)
        zoneArea += z.area;
    out.push_back("HALDRIX10 .83766422  4  " + p.units);
    out.push_back("Bld. Type Office Building.. 26");
    out.push_back("Proj.Name Load test");
    out.push_back("Proj.Desc Generated for the load calculation's tests");
    out.push_back("Location  Test site");
    out.push_back("Dsgn. Stg Preliminary");
    out.push_back("Schm. Num Scheme A");
    out.push_back("Con. Year 2019");
    out.push_back("Orient.   0");
    out.push_back("FloorArea " + number(p.floorArea > 0.0f ? p.floorArea : zoneArea));
    out.push_back("Con. Cost 150");
    out.push_back("Occ. Days " + number(p.occupiedDays));
    out.push_back("An Hldays " + number(p.holidays));
    out.push_back("Code Num   2 ");
    out.push_back("WEATHER   CLzone=  5A");
    out.push_back("          HDD = 5000        CDD = 500             WMO#   Lat.  Long.  STM.  Elev");
    char station[160];
    // Fixed-width station line: the name in 50 columns, the station id in 6, then latitude,
    // longitude, meridian and elevation.
    std::snprintf(station, sizeof station, "%-50s%-6s %5.1f %5.1f %5.0f %6.0f", "Test site", "999999",
                  static_cast<double>(p.latitude), static_cast<double>(p.longitude),
                  static_cast<double>(p.meridian), static_cast<double>(p.elevation));
    out.push_back(station);
    out.push_back("             Jan   Feb   Mar   Apr   May   Jun   Jul   Aug   Sep   Oct   Nov   Dec");
    out.push_back(detail::statisticsLine("DB Ave:", p.tavg));
    out.push_back(detail::statisticsLine("Ave Std:", p.tstd));
    out.push_back(detail::statisticsLine("DB Max:", p.tmax));
    out.push_back(detail::statisticsLine("Max Std:", p.tmxsd));
    out.push_back(detail::statisticsLine("DP Ave:", p.dpavg));
    out.push_back(detail::statisticsLine("DP Std:", p.dpstd));
    out.push_back(detail::statisticsLine("Solar:", p.solar));
    out.push_back(detail::statisticsLine("Wind:", p.wind));
    out.push_back("DesTemps:  " + number(p.design[0]) + "  " + number(p.design[1]) + "  " + number(p.design[2]) + " ");
    // Fixed economics with no demand charge, followed by the wall section's title.
    for (const char* line : {"ECONOMICS", "Econ.Life 25", "Mech.Life 20", "SolarLife 20", "Disc.Rate .03",
                             "Cost Esc. .02", "Elec.Cost .12", "Elec.Esc. .02", "Gas  Cost 1.25", "Gas  Esc. .025",
                             "WaterCost 8.5", "WaterEsc. .03", "DemCharge  N", "WALL AND ROOF PROPERTIES"})
        out.push_back(line);
    for (const WallAssembly& w : p.walls) {
        out.push_back("ID. #      " + std::to_string(w.id));
        out.push_back("Descript. Test wall");
        out.push_back("U-Factor  " + number(w.u));
        out.push_back("Solar Abs " + number(w.absorptance));
        out.push_back("Time Lag  " + number(w.lag));
        out.push_back("Dec. Fact " + number(w.decrement));
        out.push_back("Ins. Cost 10");
    }
    // A 9999 line closes each assembly list.
    out.push_back("9999");
    out.push_back("WINDOW PROPERTIES");
    for (const WindowAssembly& w : p.windows) {
        out.push_back("ID. #      " + std::to_string(w.id));
        out.push_back("Descript. Test window");
        out.push_back("U-Factor  " + number(w.u));
        out.push_back("S.H.G.C.  " + number(w.shgc));
        out.push_back("Emissiv.  " + number(w.emissivity));
        out.push_back("DL. Trans " + number(w.transmittance));
        out.push_back("Ins. Cost 55");
    }
    out.push_back("9999");
    out.push_back("PROFILES    1a  2a  3a  4a  5a  6a  7a  8a  9a 10a 11a 12N  1p  2p  3p  4p  5p  6p  7p  8p  9p "
                  "10p 11p 12M");
    static const char* kTitles[8] = {"", "Occupancy - percent", "Hot water - percent", "Lights - percent",
                                     "Receptacles - percent", "Fans - 1 = on", "Cooling thermostat",
                                     "Heating thermostat"};
    for (int k = 1; k <= 7; ++k) {
        Hours hours = p.profiles[static_cast<std::size_t>(k)];
        // Only kinds 1-4 are scaled; fans stay 0 or 1 and the set points stay in degF. Scaling a
        // copy leaves the Project unchanged.
        if (k <= 4)
            for (float& v : hours)
                v *= 100.0f;  // the file holds percentages
        detail::profileKind(out, kTitles[k], hours);
    }
    out.push_back("ZONES");
    const int perLevel = p.zonesPerLevel;
    for (std::size_t n = 0; n < p.zones.size(); ++n) {
        const Zone& z = p.zones[n];
        // Level and position: with 25 a level, index 30 becomes 2-6. This name hides the `using`
        // of detail::number, so the lines below spell detail::number out.
        const std::string number = std::to_string(n / perLevel + 1) + "-" + std::to_string(n % perLevel + 1);
        out.push_back("Zone No.  " + number);
        out.push_back("Zone Name Zone " + number);
        // Each key is 10 characters and its value follows directly; costs, static pressure and
        // heat COP are written as fixed values.
        const std::vector<std::pair<const char*, std::string>> lines = {
            {"Flr. Area ", detail::number(z.area)}, {"Int. Mass ", detail::number(z.mass)},
            {"No.People ", detail::number(z.people)}, {"Occ. Prof ", std::to_string(z.profileNumbers[1])},
            {"HW/person ", detail::number(z.hotWaterPerPerson)}, {"HW.  Prof ", std::to_string(z.profileNumbers[2])},
            {"OA CFM    ", z.outdoorAir}, {"Lite Type ", std::to_string(z.lamp)}, {"Cost/sqft ", "2.5"},
            {"Watt/sqft ", detail::number(z.lightsPerArea)}, {"Lite Prof ", std::to_string(z.profileNumbers[3])},
            {"Receptacle", detail::number(z.receptaclesPerArea)},
            {"Recep.Prof", std::to_string(z.profileNumbers[4])}, {"Fan Prof  ", std::to_string(z.profileNumbers[5])},
            {"Clg. Stat ", std::to_string(z.profileNumbers[6])}, {"Htg. Stat ", std::to_string(z.profileNumbers[7])},
            {"HVAC Type ", std::to_string(z.hvac)},
            {"Htg. Type ", std::to_string(z.heating)}, {"Nat. Vent ", z.naturalVentilation},
            {"CFM/sqft. ", detail::number(z.naturalVentilationPerArea)}, {"Inf. Rate ", detail::number(z.airChanges)},
            {"Daylight  ", z.daylighting}, {"DL Depth  ", detail::number(z.daylitDepth)},
            {"Target FC ", detail::number(z.targetIlluminance)}, {"Econ.Cycle", z.economizer},
            {"Stat.Pres ", "0"}, {"Cool SEER ", detail::number(z.seer)}, {"Heat COP  ", "0"},
            {"1st Cost  ", "0"}, {"Maint Cost", "0"}};
        for (const auto& [key, value] : lines)
            out.push_back(std::string(key) + value);
        // Each surface's fourteen lines follow the zone's keys, and 9999 then closes the zone.
        for (const Surface& s : z.surfaces) {
            out.push_back("Wall ID.   " + std::to_string(s.wall) + " ");
            out.push_back("Wall Area  " + detail::number(s.area) + " ");
            out.push_back("WallOrien  " + detail::number(s.orientation) + " ");
            out.push_back("Surf Exp.  " + detail::number(s.exposure) + " ");
            out.push_back("Ext. Shd.  " + s.shading);
            out.push_back("Window ID  " + std::to_string(s.window) + " ");
            out.push_back("Win. Area  " + detail::number(s.glass) + " ");
            out.push_back("Rf/Wl Slp  " + detail::number(s.slope) + " ");
            out.push_back(std::string("S/W/B     ") + s.season);
            out.push_back("Ven. Blnd  0 ");
            out.push_back("DiffTrans  0 ");
            out.push_back("Sill High  " + detail::number(s.sill) + " ");
            out.push_back("Window Ht  " + detail::number(s.head) + " ");
            out.push_back("Grnd Refl  0 ");
        }
        out.push_back("9999");
    }
    out.push_back("BUILDING MATRIX");
    // Levels round up, e.g. 98 zones at 25 a level give 4.
    const int levels = static_cast<int>((p.zones.size() + perLevel - 1) / perLevel);
    for (int level = 1; level <= levels; ++level) {
        out.push_back("Grid Size   : 2");
        out.push_back("Rotation    : 0");
        out.push_back("No. of Flrs : " + std::to_string(p.floors));
        out.push_back("Room Height : " + detail::number(p.roomHeight));
        // Every level gets the whole project's zone area, not only its own.
        out.push_back("Floor Area  : " + detail::number(zoneArea));
        out.push_back("Section Area: " + detail::number(zoneArea));
        // Writes sketchZoneLines lines whatever the number of zones the level holds, naming zone
        // level-k with the room height.
        for (int k = 1; k <= p.sketchZoneLines; ++k) {
            char line[96];
            std::snprintf(line, sizeof line, "ZoneName[%-2d]: Zone %d-%-13d0      0      %-7.0f0      0      0      0 ",
                          k, level, k, static_cast<double>(p.roomHeight));
            out.push_back(line);
        }
        out.push_back(std::string(90, '0') + " ");
    }
    std::string text;
    // Every line, the last one included, ends in CR LF.
    for (const std::string& line : out)
        text += line + "\r\n";
    return text;
}

// A flat roof of `area` ft2 on assembly `wall`.
inline Surface roofOf(float area, int wall = 1)
{
    // Exposure 6 marks a roof and slope 0 makes it flat; the rest keeps the Surface defaults, so
    // it has no glass.
    Surface roof;
    roof.wall = wall;
    roof.area = area;
    roof.exposure = 6.0f;
    roof.slope = 0.0f;
    return roof;
}

// A closed box: four walls of `wallArea` each (south, east, north, west), a roof of the floor
// area and no floor losses; no gains, infiltration at `airChanges`.
inline Zone box(float floorArea, float wallArea, float airChanges)
{
    Zone z;
    z.area = floorArea;
    z.airChanges = airChanges;
    // Only the four walls are added, each at exposure 3 with no glass; oneZoneProject adds its
    // roof and slab itself.
    for (float orientation : {180.0f, 90.0f, 0.0f, 270.0f}) {
        Surface s;
        s.area = wallArea;
        s.orientation = orientation;
        z.surfaces.push_back(s);
    }
    return z;
}

// A custom-layout weather file: `days` days from 1 January of hourly records from `hour(d, h)`
// giving dry bulb, dew point, global horizontal (W/m2) and wind (mph).
struct CustomHour {
    float dryBulb = 0.0f, dewPoint = 0.0f, global = 0.0f, wind = 0.0f;
};

template <class HourOf>
std::string customWeather(int days, HourOf hourOf)
{
    // A 365-day calendar: there is no 29 February, and days past 365 are never written because the
    // month loop ends after December.
    static const int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::string text = "Generated custom weather\r\nYear Month Day Time DryBulb(F) DewPoint(F) Global(W/m2) Wind(mph)\r\n";
    int day = 0;
    char line[96];
    // `day` counts from 0 on 1 January across months, so days = 40 writes January and 9 days of
    // February with hourOf called for days 0 to 39, hours 1-24.
    for (int m = 1; m <= 12 && day < days; ++m) {
        for (int d = 1; d <= kMonthDays[m - 1] && day < days; ++d, ++day) {
            for (int h = 1; h <= 24; ++h) {
                const CustomHour v = hourOf(day, h);
                // Year 19, month, day and the hour times 100 (13 becomes 1300), then the values
                // with one decimal, global radiation as a whole number.
                std::snprintf(line, sizeof line, "19 %d %d %d %.1f %.1f %.0f %.1f\r\n", m, d, h * 100,
                              static_cast<double>(v.dryBulb), static_cast<double>(v.dewPoint),
                              static_cast<double>(v.global), static_cast<double>(v.wind));
                text += line;
            }
        }
    }
    return text;
}

// A real typical year in the TMY3 CSV layout as a custom-layout weather file, with the project's
// monthly statistics computed from it.
struct RealYear {
    std::string weather;
    // Holds no standard deviation of the mean or dew point temperatures, so takeClimate leaves the
    // Project's own values for those.
    std::array<float, 12> tavg{}, tmax{}, tmxsd{}, dpavg{}, solar{}, wind{};
};

// Splits at every comma with no quote handling; an empty field between commas is kept, but a
// trailing comma adds no empty last field because getline fails on the empty rest.
inline std::vector<std::string> csvFields(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, ','))
        fields.push_back(field);
    return fields;
}

// The site and monthly statistics of the real typical year whose file name begins with `file` in
// a statistics table of tests/fixtures/realdata (one line a year, named columns): false when the
// table has no such year or lacks a column.
inline bool takeRealStatistics(Project& p, const std::string& tablePath, const std::string& file)
{
    std::ifstream in(tablePath);
    std::string line;
    auto nextLine = [&] {
        const bool read = static_cast<bool>(std::getline(in, line));
        if (read && !line.empty() && line.back() == '\r')
            line.pop_back();
        return read;
    };
    // The first line holds the column names; a missing or empty table returns false with p
    // untouched.
    if (!nextLine())
        return false;
    const std::vector<std::string> names = csvFields(line);
    std::vector<std::string> values;
    // Each data line starting with `file` replaces the last one kept, so the last match wins; with
    // no match the sizes differ and the call returns false.
    while (nextLine())
        if (line.compare(0, file.size(), file) == 0)
            values = csvFields(line);
    if (values.size() != names.size())
        return false;
    bool complete = true;
    // A missing column marks the result incomplete and yields 0, so p is still filled before false
    // is returned; std::stof throws on a field with no number.
    auto number = [&](const std::string& name) {
        for (std::size_t k = 0; k < names.size(); ++k)
            if (names[k] == name)
                return std::stof(values[k]);
        complete = false;
        return 0.0f;
    };
    static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    p.latitude = number("lat");
    // The table's east longitude is negated, and the meridian is 15 degrees per hour of time zone
    // (tz -5 gives 75); metres become feet, so 1600 m gives about 5249 ft.
    p.longitude = -number("lon_east");
    p.meridian = -15.0f * number("tz");
    p.elevation = number("elev_m") * 3.28084f;
    p.design = {number("design_db_summer_F"), number("design_wb_coincident_F"), number("design_db_winter_F")};
    for (std::size_t m = 0; m < 12; ++m) {
        const std::string suffix = std::string("_") + kMonths[m];
        p.tavg[m] = number("dbave" + suffix);
        p.tstd[m] = number("avestd" + suffix);
        p.tmax[m] = number("dbmax" + suffix);
        p.tmxsd[m] = number("mxstd" + suffix);
        p.dpavg[m] = number("dpave" + suffix);
        p.dpstd[m] = number("dpstd" + suffix);
        p.solar[m] = number("solar" + suffix);
        p.wind[m] = number("wind" + suffix);
    }
    return complete;
}

inline RealYear realYearFromTmy3(const std::string& path)
{
    RealYear year;
    std::ifstream in(path);
    std::string line;
    // Two header lines are skipped before the hourly rows.
    std::getline(in, line);
    std::getline(in, line);
    // Same header as customWeather, so the text reads as a custom-layout file.
    std::string text = "Real year\r\nYear Month Day Time DryBulb(F) DewPoint(F) Global(W/m2) Wind(mph)\r\n";
    std::array<double, 12> sum{}, dewSum{}, solarSum{}, windSum{}, maxSum{}, maxSquares{};
    std::array<int, 12> hours{}, daysOf{};
    float dayMax = -999.0f;
    char out[96];
    while (std::getline(in, line)) {
        const std::vector<std::string> f = csvFields(line);
        // Short rows are skipped; 46 is the highest index read.
        if (f.size() < 48)
            continue;
        // Month, day and hour are taken by character position from the date and time fields.
        const int month = std::stoi(f[0].substr(0, 2));
        const int day = std::stoi(f[0].substr(3, 2));
        const int hour = std::stoi(f[1].substr(0, 2));
        // Degrees C to F by 1.8 and 32, wind from m/s to mph by 2.236936.
        const float db = std::stof(f[31]) * 1.8f + 32.0f;
        const float dp = std::stof(f[34]) * 1.8f + 32.0f;
        const float ghi = std::stof(f[4]);
        const float wind = std::stof(f[46]) * 2.236936f;
        std::snprintf(out, sizeof out, "%02d %d %d %d %.1f %.1f %.0f %.1f\r\n", 97, month, day, hour * 100,
                      static_cast<double>(db), static_cast<double>(dp), static_cast<double>(ghi),
                      static_cast<double>(wind));
        text += out;
        const std::size_t m = static_cast<std::size_t>(month - 1);
        sum[m] += db;
        dewSum[m] += dp;
        solarSum[m] += ghi * 0.317;  // W/m2 for an hour gives Wh/m2; 0.317 Btu/ft2 per Wh/m2
        windSum[m] += wind;
        ++hours[m];
        dayMax = std::max(dayMax, db);
        // Hour 24 closes the day: its maximum goes to the month and dayMax resets, so a day counts
        // only when its hour 24 is present.
        if (hour == 24) {
            maxSum[m] += dayMax;
            maxSquares[m] += static_cast<double>(dayMax) * dayMax;
            ++daysOf[m];
            dayMax = -999.0f;
        }
    }
    year.weather = text;
    for (std::size_t m = 0; m < 12; ++m) {
        // Months without records divide by 1 and stay at zero instead of dividing by zero.
        const double n = hours[m] > 0 ? hours[m] : 1;
        const double d = daysOf[m] > 0 ? daysOf[m] : 1;
        year.tavg[m] = static_cast<float>(sum[m] / n);
        year.dpavg[m] = static_cast<float>(dewSum[m] / n);
        // A daily total: one day whose hours sum to 4000 Wh/m2 gives 4000 x 0.317 = 1268 Btu/ft2.
        year.solar[m] = static_cast<float>(solarSum[m] / d);
        year.wind[m] = static_cast<float>(windSum[m] / n);
        year.tmax[m] = static_cast<float>(maxSum[m] / d);
        // Sample deviation from running sums: maxima 60, 62, 64 give (11540 - 3 x 62 x 62) / 2 =
        // 4, so 2; a small negative from rounding is clamped before the root.
        const double variance = (maxSquares[m] - d * year.tmax[m] * year.tmax[m]) / (d > 1 ? d - 1 : 1);
        year.tmxsd[m] = static_cast<float>(std::sqrt(std::max(variance, 0.0)));
    }
    return year;
}

// A TMY2 file's records in the custom layout (year, month, day, hour, dry bulb F, dew point F,
// global W/m2, wind mph) after the title `title`: a real year for a file that names no site.
inline std::string customYearFromTmy2(const std::string& path, const std::string& title)
{
    std::ifstream in(path, std::ios::binary);
    // Lines end in LF only, unlike the other generators, and the file's first line is skipped.
    std::string line, text = title + "\n";
    std::getline(in, line);
    while (std::getline(in, line)) {
        // Parses `width` characters from 1-based `column`; std::stoi throws when no number is
        // there, and substr throws when the line ends before the column.
        auto field = [&line](int column, int width) {
            return std::stoi(line.substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(width)));
        };
        // Tenths of a degree C become degF (250 gives 77) and wind in tenths divides by 4.47 (45
        // gives about 10.07 mph); std::to_string prints six decimals.
        text += std::to_string(field(2, 2)) + " " + std::to_string(field(4, 2)) + " " + std::to_string(field(6, 2)) + " " +
                std::to_string(field(8, 2)) + " " + std::to_string(field(68, 4) * 0.18 + 32.0) + " " +
                std::to_string(field(74, 4) * 0.18 + 32.0) + " " + std::to_string(field(18, 4)) + " " +
                std::to_string(field(96, 3) / 4.47) + "\n";
    }
    return text;
}

// A TMY2 file's records in the WYEC2 layout (irradiances in kJ/m2, pressure in hundredths of
// kPa): a real year for a file that names no site.
inline std::string wyec2YearFromTmy2(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string line, text;
    std::getline(in, line);
    while (std::getline(in, line)) {
        auto field = [&line](int column, int width) {
            return std::stoi(line.substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(width)));
        };
        char record[256];
        // Irradiances times 36 / 10 with integer truncation (123 gives 442), a 49-space gap,
        // pressure times 10 (1013 gives 10130), then temperatures, wind and one more field copied
        // as read.
        std::snprintf(record, sizeof record, "%5s %02d%2d%2d%2d%4d%4d  %4d  %4d%49s%5d %4d %4d     %4d %2d", "12839",
                      field(2, 2), field(4, 2), field(6, 2), field(8, 2), 0, field(18, 4) * 36 / 10,
                      field(24, 4) * 36 / 10, field(30, 4) * 36 / 10, "", field(85, 4) * 10, field(68, 4),
                      field(74, 4), field(96, 3), field(60, 2));
        text += std::string(record) + "\n";
    }
    return text;
}

// The project's site and monthly weather statistics from a real year.
inline void takeClimate(Project& p, const RealYear& year, float latitude, float longitude, float meridian)
{
    // The site comes from the caller; tstd, dpstd, elevation and the design temperatures keep
    // their current values.
    p.tavg = year.tavg;
    p.tmax = year.tmax;
    p.tmxsd = year.tmxsd;
    p.dpavg = year.dpavg;
    p.solar = year.solar;
    p.wind = year.wind;
    p.latitude = latitude;
    p.longitude = longitude;
    p.meridian = meridian;
}

// A cold sunny climate like Denver's: the site and the monthly statistics of a synthetic year.
inline void takeColdSunnyClimate(Project& p)
{
    // January first; every month's tmxsd is 8, and wind, tstd, dpstd and the design temperatures
    // are left as they were. Longitude and meridian are positive for west, as takeRealStatistics
    // writes them.
    const float mean[12] = {29.2f, 33.2f, 39.6f, 47.6f, 57.2f, 66.9f, 73.5f, 71.4f, 62.3f, 51.0f, 37.6f, 30.0f};
    const float high[12] = {43.2f, 46.6f, 52.2f, 61.0f, 70.7f, 81.6f, 88.0f, 85.8f, 77.5f, 66.0f, 52.2f, 44.1f};
    const float dew[12] = {15, 16, 19, 25, 35, 44, 49, 48, 39, 28, 20, 15};
    const float solar[12] = {760, 1020, 1400, 1790, 2030, 2260, 2200, 1980, 1650, 1250, 850, 680};
    for (std::size_t m = 0; m < 12; ++m) {
        p.tavg[m] = mean[m];
        p.tmax[m] = high[m];
        p.tmxsd[m] = 8.0f;
        p.dpavg[m] = dew[m];
        p.solar[m] = solar[m];
    }
    p.latitude = 39.7f;
    p.longitude = 105.0f;
    p.meridian = 105.0f;
    p.elevation = 5300.0f;
}

}  // namespace tarv::projecttest

namespace tarv::projecttest {

// The largest project the engine holds: 98 zones on four levels with 400 surfaces, perimeter
// zones with glass and shading devices, roofs on the top level, ground contact on the first,
// daylit zones and outdoor air, in a cold climate with a warm summer.
inline Project largestProject()
{
    Project p;
    // Maxima are 10 above the mean and dew points 10 below; the other statistics keep the Project
    // defaults.
    const float tavg[12] = {15, 20, 32, 46, 58, 68, 73, 70, 60, 47, 32, 19};
    for (int m = 0; m < 12; ++m) {
        p.tavg[m] = tavg[m];
        p.tmax[m] = tavg[m] + 10.0f;
        p.dpavg[m] = tavg[m] - 10.0f;
        // Half a sine over the year: January gets 600 + 1400 x sin(0.131), about 783, while June
        // and July reach about 1988.
        p.solar[m] = 600.0f + 1400.0f * std::sin(3.1416f * (static_cast<float>(m) + 0.5f) / 12.0f);
    }
    // Assembly 6 is the default wall, 1 takes the top-level roofs and 10 the ground-contact floors
    // below.
    p.walls = {WallAssembly{6, 0.064f, 0.7f, 5.0f, 0.4f}, WallAssembly{1, 0.048f, 0.6f, 3.0f, 0.6f},
               WallAssembly{10, 0.05f, 0.7f, 12.0f, 0.2f}};
    p.windows = {WindowAssembly{1, 0.45f, 0.38f, 0.84f, 0.6f}, WindowAssembly{2, 0.35f, 0.25f, 0.1f, 0.45f}};
    p.roomHeight = 12.0f;
    const char* shading[] = {"T.5 N0. N0.", "L.3 R.3 N0.", "F.2 N0. N0.", "N0. N0. N0."};
    int surfaces = 0;
    for (int n = 0; n < 98; ++n) {
        Zone z;
        // 25 zones a level, matching zonesPerLevel: zones 0-24 are level 1 and 75-97 level 4.
        const int level = n / 25 + 1;
        // Areas cycle through 1200-1440 ft2 in 40 ft2 steps; one person per 150 ft2, HVAC types
        // 1-14, heating types 1-3, an economizer on even zones and daylighting on every fifth (20
        // zones).
        z.area = 1200.0f + 40.0f * static_cast<float>(n % 7);
        z.mass = 15.0f + 5.0f * static_cast<float>(n % 4);
        z.people = z.area / 150.0f;
        z.hotWaterPerPerson = 1.0f;
        z.outdoorAir = "CP15";
        z.lightsPerArea = 0.9f;
        z.receptaclesPerArea = 0.75f;
        z.hvac = 1 + n % 14;
        z.heating = 1 + n % 3;
        z.economizer = n % 2 == 0 ? "Yes" : "No";
        z.airChanges = 0.3f;
        if (n % 5 == 0) {
            z.daylighting = "Yes";
            z.daylitDepth = 15.0f;
            z.targetIlluminance = 40.0f;
        }
        // Four surfaces a zone, and one more for the first eight: 400 in all.
        const int count = n < 8 ? 5 : 4;
        for (int k = 0; k < count; ++k, ++surfaces) {
            Surface s;
            // Orientation turns with n + k through 0, 90, 180 and 270 degrees.
            s.orientation = static_cast<float>((n + k) % 4) * 90.0f;
            s.area = 480.0f;
            // The first two surfaces are glazed walls of exposure 1-5 with window 1 then 2; glass
            // 0.3 is a fraction of the gross area, and shading cycles through four entries.
            if (k < 2) {
                s.exposure = static_cast<float>(1 + (n + k) % 5);
                s.window = 1 + k % 2;
                s.glass = 0.3f;
                s.shading = shading[(n + k) % 4];
            } else if (k == 2 && level == 4) {
                s.wall = 1;
                s.exposure = 6.0f;
                s.slope = 0.0f;
                s.area = z.area;
            } else if (k == 2 && level == 1) {
                s.wall = 10;
                s.exposure = 71.0f + static_cast<float>(n % 6);
                s.area = z.area;
            } else {
                // Unglazed walls: k = 2, 3 and 4 give exposures 3, 4 and 5, and the fifth surface,
                // present only on zones 0-7, is marked W.
                s.exposure = static_cast<float>(1 + k % 5);
                s.season = k == 4 ? 'W' : 'B';
            }
            z.surfaces.push_back(s);
        }
        p.zones.push_back(z);
    }
    return p;
}

// A one-zone office of 2,000 ft2: four walls with glass, a roof and a slab on grade.
inline Project oneZoneProject()
{
    // Starts from largestProject for its climate and assemblies, then replaces its 98 zones with
    // one.
    Project p = largestProject();
    p.zones.clear();
    Zone z = box(2000.0f, 540.0f, 0.3f);
    z.people = 12.0f;
    z.outdoorAir = "CP15";
    z.lightsPerArea = 0.9f;
    z.receptaclesPerArea = 0.75f;
    for (Surface& s : z.surfaces)
        s.glass = 0.3f;
    const Surface roof = roofOf(2000.0f);
    z.surfaces.push_back(roof);
    // The slab copies the roof, then becomes ground contact on assembly 10 at exposure 7 and slope
    // 90.
    Surface slab = roof;
    slab.wall = 10;
    slab.exposure = 7.0f;
    slab.slope = 90.0f;
    z.surfaces.push_back(slab);
    p.zones.push_back(z);
    return p;
}

}  // namespace tarv::projecttest
