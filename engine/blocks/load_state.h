#pragma once
#include <cstdint>

#include "blocks/building.h"

namespace tarv {

// LOADSV: the saved state of the load calculation. It lives for the whole run inside the
// heap-allocated RunState and is never allocated, freed or resized during the run. Every field
// starts at zero; the set-up (the first ENERGY call) gives the fields that need one their first
// value. Arrays are 1-based like the engine's other blocks (slot 0 unused) and indexed in the
// order the names use them: HOTTZ(zone, hour) is HOTTZ[zone][hour], SEASPR(hour, kind, season) is
// SEASPR[hour][kind][season], TSAHIS(slot, surface) is TSAHIS[slot][surface].
//
// Only 4-byte fields (float or int32_t) are kept here, so that the finite-value check of the
// tests can walk every value (see load_state_fields.h).

constexpr int kLoadComponents = 11;   // roof .. infiltration latent
constexpr int kLoadCategories = 12;   // the components and the mass storage remainder
constexpr int kFacades = 4;
constexpr int kSeasons = 4;           // quarters of the year
constexpr int kSeasonKinds = 4;       // heating, hot water, cooling, other electricity
constexpr int kEmissionTables = 6;    // heating CO-2, SO-2, NOx; plant CO-2, SO-2, NOx
constexpr int kFuelOptions = 3;       // gas, oil, coal
constexpr int kHistorySlots = 24;     // sol-air history ring of each wall and roof

// Load components, in their fixed order (ZCOMP, HRCOMP, PKCCMP, PKHCMP, YHTCMP, YCLCMP).
enum LoadComponent {
    kRoof = 1, kWalls, kWindowTransmission, kWindowSolar, kLightsEquipment, kPeopleSensible,
    kPeopleLatent, kVentilationSensible, kVentilationLatent, kInfiltrationSensible,
    kInfiltrationLatent, kMassStorage
};

// One zone's values of the simulated hour: the working values of the zone step, kept so that
// the hourly files and the debug trace can be written from them after the hour. All Btu/h,
// degF, cfm and kW unless noted.
struct ZoneHour {
    float tup = 0.0f;           // cooling set point of the hour
    float tbot = 0.0f;          // heating set point of the hour
    float N = 0.0f;             // people present
    float PL = 0.0f;            // lighting power after daylight dimming, kW
    float PE = 0.0f;            // receptacle power, kW
    float QLE = 0.0f;           // (PL + PE) x 3413
    float QPS = 0.0f;           // people sensible heat
    float QPL = 0.0f;           // people latent heat (0 once the zone needs no cooling)
    float CFMi = 0.0f;          // infiltration air flow
    float QIS = 0.0f;           // infiltration sensible heat
    float QIL = 0.0f;           // infiltration latent heat
    float QLAT = 0.0f;          // QPL + QIL as first computed
    float Qconv = 0.0f;         // convective gain reaching the air directly
    float Qrad = 0.0f;          // radiant gain
    float Qair = 0.0f;          // air gain
    float Qtot = 0.0f;          // total sensible gain
    float Told = 0.0f;          // TZONE at the start of the zone step
    float Tbal = 0.0f;          // balance temperature of the zone air
    float G = 0.0f;             // fall of the sensible load per degF of zone temperature (the
                                // load change per degree of the hourly zone line)
    float As = 0.0f;            // seasonal exterior opaque area (shown in the debug trace)
    float Qm = 0.0f;            // heat passed from the internal mass to the air over the hour
    float Q0 = 0.0f;            // sensible load as first computed (at the held temperature, or
                                // at the start temperature while the zone floats)
    float Q = 0.0f;             // sensible load at the zone temperature, G (Tbal - TZONE)
    float Vn = 0.0f;            // natural ventilation flow
    float L = 0.0f;             // system load: above 0 cooling, below 0 heating
    float QVS = 0.0f;           // outdoor air sensible heat
    float QVT = 0.0f;           // outdoor air total heat
    float QVL = 0.0f;           // outdoor air latent heat
    float Hint = 0.0f;          // zone air enthalpy last computed, Btu/lb
    float Tm0 = 0.0f;           // TMASS before the mass step
    float pf = 0.0f;            // fan part-load fraction
    float SUP = 0.0f;           // supply air flow
    float fanKW = 0.0f;         // fan power, kW
    float F = 0.0f;             // air flow shown in the hourly zone line
    float cz = 0.0f;            // water of the zone air per ft3, lb/ft3
    float Mi = 0.0f;            // infiltration moisture, lb
    float Mp = 0.0f;            // people moisture, lb
    float Ms = 0.0f;            // supply air moisture, lb
    float Ma = 0.0f;            // mass of the zone air, lb
    float w = 0.0f;             // humidity ratio of the trace, lb/lb
    float evapDewPoint = 0.0f;  // dew point of the evaporative supply air (0 when none)
    float Wz = 0.0f;            // humidity ratio of the zone air after the dew point step
    float Vz = 0.0f;            // specific volume of the zone air after the dew point step
    float ZCOMP[kLoadComponents + 1] = {};  // the zone's load by component
    int32_t freeCooling = 0;    // 1 when the zone took the free-cooling outcome
};

// One surface's values of the simulated hour, for the debug trace.
struct SurfaceHour {
    float It = 0.0f;    // total incident solar, Btu/h ft2
    float Tsi = 0.0f;   // inside surface temperature of the opaque part
    float Tgi = 0.0f;   // inside glass temperature (of the last window processed)
    int32_t processed = 0;  // 1 when the surface block processed the surface this hour
};

struct LOADSV {
    // The detail level of the hourly files (detail.hry; 0 when it is missing).
    int32_t DetailLevel = 0;

    // Building constants derived at set-up, per zone.
    float ZVOL[kMaxZones + 1] = {};     // air volume, ft3
    float ZCAP[kMaxZones + 1] = {};     // capacity of the air node, Btu/degF
    float ZMCAP[kMaxZones + 1] = {};    // capacity of the internal mass, Btu/degF
    float ZMFAC[kMaxZones + 1] = {};    // the internal mass's mean share of its difference to the air
                                        // over an hour (loads/mass_exchange.h)
    float ZINFC[kMaxZones + 1] = {};    // infiltration flow before the hourly factor, cfm
    float ZAENCL[kMaxZones + 1] = {};   // enclosure area of the zone as a square room, ft2
    float ZAMASS[kMaxZones + 1] = {};   // internal surface area, ft2
    float ZASUMR[kMaxZones + 1] = {};   // net opaque area present in summer months, ft2
    float ZAWINT[kMaxZones + 1] = {};   // net opaque area present in winter months, ft2
    float ZAWALL[kMaxZones + 1] = {};   // gross wall area (exposures below 6), ft2
    float ZAEXT[kMaxZones + 1] = {};    // exterior area (gross area of surfaces not marked S), ft2
    float ZUAGL[kMaxZones + 1] = {};    // glass conductance, Btu/h degF
    float ZUAOP[kMaxZones + 1] = {};    // opaque conductance, Btu/h degF
    float ZSHGCM[kMaxZones + 1] = {};   // mean SHGC of the glass (0 without glass)
    float ZPERIM[kMaxZones + 1] = {};   // perimeter, ft
    float ZDLFR[kMaxZones + 1] = {};    // daylit share of the floor
    float ZTSUP[kMaxZones + 1] = {};    // cooling supply air temperature, degF
    float ZTSUPH[kMaxZones + 1] = {};   // heating supply air temperature, degF
    float ZHCONV[kMaxZones + 1] = {};   // fuel conversion of heat (hot water)
    float ZSHCNV[kMaxZones + 1] = {};   // fuel conversion of heat (space heating)
    float ECONLT[kMaxZones + 1] = {};   // outdoor dry bulb below which outdoor air cools, degF
    float SPLCNV[kMaxZones + 1] = {};   // convective share of the lighting and equipment heat
    float SPLRAD[kMaxZones + 1] = {};   // radiant share of the lighting and equipment heat

    // Building constants derived at set-up, per surface.
    float SCOSAZ[kMaxSurfaces + 1] = {};  // cosine of the azimuth
    float SSINAZ[kMaxSurfaces + 1] = {};  // sine of the azimuth
    float SGNDSR[kMaxSurfaces + 1] = {};  // solar ground reflectance of the exposure
    float SGNDVR[kMaxSurfaces + 1] = {};  // daylight ground reflectance of the exposure
    float SGABS[kMaxSurfaces + 1] = {};   // absorbed fraction of the window glass
    int32_t SCLASS[kMaxSurfaces + 1] = {};  // exposure class: 1-5 walls, 6 roofs, 7 ground contact
    int32_t SLAG[kMaxSurfaces + 1] = {};    // whole hours of the assembly's time lag, 0-24

    // Building constants derived at set-up.
    float SEERAV = 0.0f;   // area-weighted SEER as read
    float ZATOT = 0.0f;    // sum of the zone floor areas of all floors, ft2
    float TGMEAN = 0.0f;   // mean ground temperature, degF
    float TGAMP = 0.0f;    // amplitude of the ground temperature, degF
    int32_t MCOLD = 0;     // coldest month
    int32_t MSTART = 0;    // first simulated month
    float WKDFR = 0.0f;    // share of the year's days that are not holidays
    float OLTKWH = 0.0f;   // outdoor lighting energy per day, kWh
    float OLTKW = 0.0f;    // mean outdoor lighting power, kW
    float ELRATE = 0.0f;   // electricity price, $ per kWh
    float GSRATE = 0.0f;   // fuel price, $ per 1000 fuel units (MBtu)
    float TCOMLO = 0.0f;   // comfort band, degF
    float TCOMHI = 0.0f;
    int32_t ICOMLO = 0;    // comfort band as printed (degC in SI runs)
    int32_t ICOMHI = 0;
    float QPSEN = 0.0f;    // people sensible heat, Btu/h per person
    float QPLAT = 0.0f;    // people latent heat, Btu/h per person
    float FANDIV = 0.0f;   // fan power divisor
    float WALCST = 0.0f;   // first cost of the opaque envelope, $
    float WINCST = 0.0f;   // first cost of the glass, $
    int32_t RUNHR = 0;     // time of day of the set-up
    int32_t RUNMIN = 0;
    float FACAZ[kFacades + 1] = {};  // the four facade azimuths, ascending
    float EMFAC[kEmissionTables + 1][kFuelOptions + 1] = {};  // emission factors of the year-end report

    // Zone design values that the hours may change.
    float SCLMAX[kMaxZones + 1] = {};   // sensible cooling capacity, Btu/h (never falls)
    float CFMMAX[kMaxZones + 1] = {};   // design supply air, cfm
    float HTGDES[kMaxZones + 1] = {};   // design heating load without gains, Btu/h (negative)
    float SHRRM[kMaxZones + 1] = {};    // room sensible ratio at the zone's cooling peak
    float SHRCL[kMaxZones + 1] = {};    // coil sensible ratio at the zone's cooling peak
    float PKCLG[kMaxZones + 1] = {};    // highest cooling load of the zone, Btu/h
    float PKHTG[kMaxZones + 1] = {};    // most negative heating load with outdoor air, Btu/h
    float HTGCFM[kMaxZones + 1] = {};   // heating supply air at HTGDES, cfm
    float ECOHRS[kMaxZones + 1] = {};   // weighted hours of free cooling
    float SYSCAP = 0.0f;                // building cooling capacity, Btu/h

    // Zone air and mass state, carried from hour to hour.
    float TZONE[kMaxZones + 1] = {};    // zone air temperature
    float TZPREV[kMaxZones + 1] = {};   // zone air temperature of the previous hour
    float TMASS[kMaxZones + 1] = {};    // internal mass temperature
    float DPZONE[kMaxZones + 1] = {};   // zone dew point
    float WZONE[kMaxZones + 1] = {};    // water carried by the zone air, lb
    float RHZONE[kMaxZones + 1] = {};   // zone relative humidity, percent
    float TMRT[kMaxZones + 1] = {};     // mean radiant temperature
    float TOPER[kMaxZones + 1] = {};    // operative temperature
    float VENCFM[kMaxZones + 1] = {};   // outdoor air brought into the zone, cfm
    float TZMEAN = 0.0f;                // mean zone temperature (a sum during the zone block)

    // Surface histories: sol-air temperatures of the last 24 hours and their running mean.
    float TSAHIS[kHistorySlots + 1][kMaxSurfaces + 1] = {};
    float TSAAVG[kMaxSurfaces + 1] = {};
    int32_t IHIS = 0;  // slot of the current hour, 1-24

    // Values of the hour.
    int32_t MONTH = 0;     // month of the hour
    int32_t DAYTYP = 0;    // day type of the hour (1 weekday, 2 Saturday, 3 Sunday)
    int32_t IHR = 0;       // hour of the day 1-24
    int32_t IDM = 0;       // day of the month
    float DAYCLD = 0.0f;   // days since the start of the coldest month
    int32_t NOUSE = 0;     // 1 in a month whose use gains are off
    float RHOW = 0.0f;     // outdoor water per ft3 of air
    float FINF = 0.0f;     // infiltration factor
    float TEVAP = 0.0f;    // evaporative cooler supply temperature
    float TMAIN = 0.0f;    // water mains temperature
    float DTHW = 0.0f;     // hot water temperature rise
    float ROUTO = 0.0f;    // outside film resistance, opaque
    float ROUTG = 0.0f;    // outside film resistance, glass
    float GINFR = 0.0f;    // inward fraction of the solar absorbed in glass
    float HINT = 0.0f;     // zone air enthalpy last computed, Btu/lb
    float TGI = 0.0f;      // inside glass temperature last computed

    // Building sums of the hour.
    float HRHEAT = 0.0f;   // space heating energy input, kBtu
    float HRCOOL = 0.0f;   // cooling electricity, kWh
    float HRLITE = 0.0f;   // lighting power, kW
    float HRRECP = 0.0f;   // receptacle power, kW
    float HRHW = 0.0f;     // hot water energy input, kBtu
    float HRLTEQ = 0.0f;   // lighting plus receptacle power, kW
    float HRCOMP[kLoadComponents + 1] = {};  // building load by component, Btu/h
    float HRCLLD = 0.0f;   // cooling load, Btu/h
    float HRHTLD = 0.0f;   // heating load, Btu/h (negative)
    float HRHTIN = 0.0f;   // heating energy input, Btu/h (negative)
    float HRHTDS = 0.0f;   // heating load without gains, with outdoor air, Btu/h (negative)
    float HRAIR = 0.0f;    // supply air, cfm
    float HRFAN = 0.0f;    // fan power, kW
    float HRELEC = 0.0f;   // electric demand, kW
    float HRGAS = 0.0f;    // fuel demand, kBtu/h

    // Zone sums of the hour from the surface block.
    float ZQTRAN[kMaxZones + 1] = {};   // window solar gain (by the solar heat gain coefficient)
    float ZQGLAS[kMaxZones + 1] = {};   // glass conduction
    float ZQWSOL[kMaxZones + 1] = {};   // window solar gain, the load component
    float ZQOPQ[kMaxZones + 1] = {};    // opaque conduction
    float ZQROOF[kMaxZones + 1] = {};   // roof conduction
    float ZATSI[kMaxZones + 1] = {};    // area x inside temperature, opaque and glass
    float ZATSO[kMaxZones + 1] = {};    // area x inside temperature, opaque only
    float ZUAOPH[kMaxZones + 1] = {};   // opaque conductance of the hour: the opaque conduction's
                                        // fall per degF of zone temperature, Btu/h degF
    float ZUAGLH[kMaxZones + 1] = {};   // glass conductance of the hour, Btu/h degF
    float ZDAYIL[kMaxZones + 1] = {};   // daylight illuminance, footcandles
    int32_t FACDIR[kFacades + 1] = {};  // highest unshaded direct solar on each facade
    int32_t FACDIF[kFacades + 1] = {};  // highest shaded diffuse solar on each facade

    // Values of the month.
    int32_t MONPRV = 0;    // month of the previous hour
    float HRWGHT = 0.0f;   // weight of each hour of the month in energy and cost sums
    float HRWGTM = 0.0f;   // HRWGHT / 1,000,000
    int32_t ISEASN = 0;    // quarter of the year

    // Month accumulators (zeroed in the month's first hour; ENDMON leaves report units).
    float MHTLD = 0.0f, MHTEN = 0.0f, MHWEN = 0.0f, MCLLD = 0.0f, MCLKWH = 0.0f, MOLKWH = 0.0f;
    float MLAKWH = 0.0f, MFNKWH = 0.0f, MSOLHT = 0.0f, MPKGAS = 0.0f, MPKEL = 0.0f;
    float MSYSHR = 0.0f, MCMPHR = 0.0f, MELKWH = 0.0f, MGAS = 0.0f, MELCST = 0.0f;
    float EERSUM = 0.0f;   // sum of afternoon cooling efficiencies (the month's mean after ENDMON)
    int32_t EERCNT = 0;
    // Month results of ENDMON.
    float MDEMCH = 0.0f, MGSCST = 0.0f, MBILL = 0.0f, MCSTPA = 0.0f, MSHF = 0.0f;

    // Zone comfort counters of the month.
    float ZCOLDH[kMaxZones + 1] = {};
    float ZCOMFH[kMaxZones + 1] = {};
    float ZHOTH[kMaxZones + 1] = {};
    float ZCOLDD[kMaxZones + 1] = {};
    float ZHOTD[kMaxZones + 1] = {};

    // Hot-day and cold-day records of the month, by zone and hour of the day.
    float HOTTZ[kMaxZones + 1][kHoursPerDay + 1] = {};
    float HOTMRT[kMaxZones + 1][kHoursPerDay + 1] = {};
    float HOTOP[kMaxZones + 1][kHoursPerDay + 1] = {};
    float HOTRH[kMaxZones + 1][kHoursPerDay + 1] = {};
    float COLDTZ[kMaxZones + 1][kHoursPerDay + 1] = {};
    float COLDMR[kMaxZones + 1][kHoursPerDay + 1] = {};
    float COLDOP[kMaxZones + 1][kHoursPerDay + 1] = {};
    float COLDRH[kMaxZones + 1][kHoursPerDay + 1] = {};
    float HOTDB[kHoursPerDay + 1] = {};
    float COLDDB[kHoursPerDay + 1] = {};

    // Year accumulators, peaks and profiles.
    float YPKEL = 0.0f, YPKGAS = 0.0f;
    float PKCLLD = 0.0f, PKCLDB = 0.0f, PKSHR = 0.0f;
    float PKCCMP[kLoadCategories + 1] = {};  // components at the cooling peak, kBtu/h
    float PKHTLD = 0.0f, PKHTDB = 0.0f;
    float PKHCMP[kLoadCategories + 1] = {};  // components at the heating peak, kBtu/h
    float YHTCMP[kLoadCategories + 1] = {};  // components of the heating hours, MBtu
    float YCLCMP[kLoadCategories + 1] = {};  // components of the cooling hours, MBtu
    float YHTCST = 0.0f, YHTSIT = 0.0f, YHTSRC = 0.0f;
    float YCLCST = 0.0f, YCLKWH = 0.0f;
    float YHWCST = 0.0f, YHWSIT = 0.0f, YHWSRC = 0.0f;
    float YLTKWH = 0.0f, YEQKWH = 0.0f, YDLSAV = 0.0f;
    float CLGFAC = 0.0f;   // 1.08 x (75 - cooling supply temperature) of the last cooled zone
    float HTGDT = 0.0f;    // heating supply temperature - 72 of the last zone that set HTGDES
    float SEASPR[kHoursPerDay + 1][kSeasonKinds + 1][kSeasons + 1] = {};
    int32_t NHSEAS = 0;
    float DAYELS[kHoursPerDay + 1] = {}, DAYGSS[kHoursPerDay + 1] = {};
    float DAYELW[kHoursPerDay + 1] = {}, DAYGSW[kHoursPerDay + 1] = {};
    float PKDELS[kHoursPerDay + 1] = {}, PKDGSS[kHoursPerDay + 1] = {};
    float PKDELW[kHoursPerDay + 1] = {}, PKDGSW[kHoursPerDay + 1] = {};
    int32_t NEWSPK = 0, NEWWPK = 0;

    // Annual sums that ENDMON adds each month.
    float YHTLD = 0.0f, YHTEN = 0.0f, YHWEN = 0.0f, YCLLD = 0.0f, YSOLHT = 0.0f, YFNKWH = 0.0f;
    float YGAS = 0.0f, YELKWH = 0.0f, YELCST = 0.0f, YDEMCH = 0.0f, YCMPHR = 0.0f;
    float YSYSHR = 0.0f, YPKSUM = 0.0f;
    // Cumulative zone comfort averages of the year.
    float AVCLDH = 0.0f, AVCMFH = 0.0f, AVHOTH = 0.0f, AVCLDD = 0.0f, AVHOTD = 0.0f, AVDISD = 0.0f;

    // Each zone's and surface's values of the latest hour.
    ZoneHour ZHOUR[kMaxZones + 1] = {};
    SurfaceHour SHOUR[kMaxSurfaces + 1] = {};
};

}  // namespace tarv
