#pragma once
#include <cstdint>
#include <string>

namespace tarv {

constexpr int kMaxAssemblies = 20;   // wall and roof assemblies, and window assemblies
constexpr int kProfileKinds = 7;     // occupancy, hot water, lights, receptacles, fans, cooling, heating
constexpr int kProfileSets = 12;     // numbered sets (and list positions) per kind: the editor's slots
constexpr int kDayTypes = 3;         // weekday, Saturday, Sunday
constexpr int kHoursPerDay = 24;
constexpr int kMaxZones = 98;
constexpr int kMaxSurfaces = 400;

// Profile kinds: the first index of PTITLE, PNUM, PROF and ZPROF. Kinds up to the receptacles
// hold fractions, the others values as read.
constexpr int kOccupancyProfile = 1;
constexpr int kHotWaterProfile = 2;
constexpr int kLightsProfile = 3;
constexpr int kReceptacleProfile = 4;
constexpr int kFanProfile = 5;
constexpr int kCoolingThermostatProfile = 6;
constexpr int kHeatingThermostatProfile = 7;

// A zone's uses: the first index of ZRATE (the rates as read) and ZLOAD (the loads derived from
// them).
constexpr int kPeopleUse = 1;       // ZRATE people; ZLOAD people
constexpr int kHotWaterUse = 2;     // ZRATE gal per person day; ZLOAD gal per day
constexpr int kOutdoorAirUse = 3;   // ZRATE as its basis ZOAB says; ZLOAD cfm (ZOAFLG 1) or a fraction of the supply air
constexpr int kLightingUse = 4;     // ZRATE W/ft2; ZLOAD kW
constexpr int kZoneUses = 4;

// BLDG: the building description: assemblies, use profiles, zones and surfaces.
// 1-based arrays; indices in the order the names use them (ZRATE(i, z) is ZRATE[i][z],
// PROF(k, n, h, d) is PROF[k][n][h][d]). Large: lives inside the heap-allocated RunState.
struct BLDG {
    int32_t NERR = 0;  // error count of the input section being read

    // Wall and roof assemblies.
    int16_t AID[kMaxAssemblies + 1] = {};  // I.D. number
    float AU[kMaxAssemblies + 1] = {};     // U-factor, Btu/h ft2 degF
    float AABS[kMaxAssemblies + 1] = {};   // solar absorptance
    float ALAG[kMaxAssemblies + 1] = {};   // time lag, whole hours
    float ADECR[kMaxAssemblies + 1] = {};  // decrement factor
    float ACOST[kMaxAssemblies + 1] = {};  // cost value
    int32_t NWALL = 0;

    // Window assemblies.
    int16_t GID[kMaxAssemblies + 1] = {};
    float GU[kMaxAssemblies + 1] = {};
    float GSHGC[kMaxAssemblies + 1] = {};
    float GEMIS[kMaxAssemblies + 1] = {};
    float GVT[kMaxAssemblies + 1] = {};
    float GCOST[kMaxAssemblies + 1] = {};
    int32_t NGLAS = 0;

    // Use profiles.
    std::string PTITLE[kProfileKinds + 1];                   // title of each kind (42)
    int16_t PNUM[kProfileKinds + 1][kProfileSets + 1] = {};  // profile numbers in file order
    float PROF[kProfileKinds + 1][kProfileSets + 1][kHoursPerDay + 1][kDayTypes + 1] = {};

    // Zones, 1..NZONE.
    int32_t NZONE = 0;
    std::string ZID[kMaxZones + 1];     // zone number text (132)
    int16_t ZLEV[kMaxZones + 1] = {};   // sketch level
    int16_t ZNUM[kMaxZones + 1] = {};   // zone number within the level
    std::string ZNAME[kMaxZones + 1];   // zone name (20)
    float ZAREA[kMaxZones + 1] = {};    // floor area, ft2
    float ZMASS[kMaxZones + 1] = {};    // internal mass, lb/ft2
    float ZRATE[kZoneUses + 1][kMaxZones + 1] = {}; // use rates as read, by kPeopleUse .. kLightingUse
    std::string ZOAB[kMaxZones + 1];    // outdoor-air basis code (3)
    int32_t ZOAFLG[kMaxZones + 1] = {}; // 1 when the outdoor air is an airflow
    float ZLOAD[kZoneUses + 1][kMaxZones + 1] = {}; // use loads, by kPeopleUse .. kLightingUse
    int16_t ZPROF[kProfileKinds + 1][kMaxZones + 1] = {};  // profile numbers by kind (kOccupancyProfile ..)
    int16_t ZLAMP[kMaxZones + 1] = {};  // lamp type
    float ZLCOST[kMaxZones + 1] = {};   // lighting cost, $/ft2
    float ZRECP[kMaxZones + 1] = {};    // receptacle power: read as W/ft2, stored as kW
    int16_t ZHVAC[kMaxZones + 1] = {};  // HVAC system type
    int16_t ZHTG[kMaxZones + 1] = {};   // heating type
    char ZNVENT[kMaxZones + 1] = {};    // natural ventilation answer letter
    char ZDAYL[kMaxZones + 1] = {};     // daylighting answer letter
    char ZECON[kMaxZones + 1] = {};     // economizer answer letter
    float ZNVCFM[kMaxZones + 1] = {};   // natural-ventilation airflow, cfm/ft2
    float ZINF[kMaxZones + 1] = {};     // infiltration, air changes per hour
    float ZDLDEP[kMaxZones + 1] = {};   // daylit depth, ft
    float ZTFC[kMaxZones + 1] = {};     // target illuminance, fc
    float ZSTATP[kMaxZones + 1] = {};   // fan static pressure, in. w.g.
    float ZSEER[kMaxZones + 1] = {};    // cooling SEER
    float ZCOP[kMaxZones + 1] = {};     // heating COP
    float ZCOST1[kMaxZones + 1] = {};   // first cost, $/ton
    float ZMAINT[kMaxZones + 1] = {};   // maintenance cost, $/ton
    int16_t ZLAST[kMaxZones + 1] = {};  // number of the zone's last surface; ZLAST[0] = 0
    int32_t ZMULT[kMaxZones + 1] = {};  // identical floors the zone stands for
    float ZHGT[kMaxZones + 1] = {};     // room height of the zone's sketch level, ft
    // The number of floors of the zone's sketch level as the building matrix writes it, and the
    // line it stands on ("Kcalc$.inp line 412"), for messages; empty while no zone line matches.
    std::string floorsWritten[kMaxZones + 1];
    std::string floorsAt[kMaxZones + 1];

    // Surfaces, 1..ZLAST[NZONE], numbered in one sequence across the zones.
    int16_t SASSM[kMaxSurfaces + 1] = {};    // wall or roof assembly I.D.
    float SAREA[kMaxSurfaces + 1] = {};      // surface area, ft2
    float SORIENT[kMaxSurfaces + 1] = {};    // orientation, degrees from north
    float SEXPO[kMaxSurfaces + 1] = {};      // exposure code
    char SSHADE[4][kMaxSurfaces + 1] = {};   // shading-device letters
    float SSHDIM[4][kMaxSurfaces + 1] = {};  // shading-device values
    int16_t SGLAS[kMaxSurfaces + 1] = {};    // window assembly I.D., 0 for none
    float SGAREA[kMaxSurfaces + 1] = {};     // glass area, ft2
    char SSWB[kMaxSurfaces + 1] = {};        // season letter
    int16_t SBLIND[kMaxSurfaces + 1] = {};   // venetian blind setting (0, 1 or 5)
    float SDIFT[kMaxSurfaces + 1] = {};      // diffuse transmittance of the window shade
    float SSILL[kMaxSurfaces + 1] = {};      // sill height, ft
    float SWTOP[kMaxSurfaces + 1] = {};      // height of the window top, ft
    float SGREF[kMaxSurfaces + 1] = {};      // ground reflectance
    float SSIN[kMaxSurfaces + 1] = {};       // sine of the slope
    float SCOS[kMaxSurfaces + 1] = {};       // cosine of the slope
    char SDLCOD[kMaxSurfaces + 1] = {};      // daylighting device: 'H' overhang, 'L' light shelf, ' ' none
    float SOHPRJ[kMaxSurfaces + 1] = {};     // overhang projection passed to daylighting (0 on light shelves)
    float SOHDL[kMaxSurfaces + 1] = {};      // overhang projection, kept also on light shelves
    float SLSREF[kMaxSurfaces + 1] = {};     // light-shelf reflectance
    float SLSVT[kMaxSurfaces + 1] = {};      // visible transmittance of the window (light shelves)
    float SLSPAR[kMaxSurfaces + 1] = {};     // light-shelf value from a diffuse transmittance above 1

    // Surfaces of zone z run from firstSurface(z) to ZLAST[z].
    int firstSurface(int z) const { return z <= 1 ? 1 : ZLAST[z - 1] + 1; }
};

}  // namespace tarv
