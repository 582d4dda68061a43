// Second and third passes of the set-up over the zones: systems and heating with their table
// checks, then the zone air state, profile and lamp checks, design estimates and year values.
#include "numerics/psychrometrics.h"
#include "blocks/run_state.h"
#include "input/code_table_readers.h"
#include "input/value_ranges.h"
#include "io/fortran_line.h"
#include "loads/design_estimate.h"
#include "loads/mass_exchange.h"
#include "loads/setup_scratch.h"
#include "loads/setup_steps.h"
#include "numerics/units.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace tarv {

namespace {

constexpr float kLowestHeatingSupplyAir = 72.0f;  // the heating supply air must be warmer
constexpr const char* kKindNames[] = {"", "OCCUPANCY", "HOT WATER", "LIGHTS", "RECEPTACLE", "FAN",
                                      "COOLING THERMOSTAT", "HEATING THERMOSTAT"};

// "    ** ERROR **  ZONE1-5  ", the start of an error about a whole zone.
FortranLine& zoneErrorStart(FortranLine& line, const RunState& run, int z)
{
    return line.tab(5).a("** ERROR **  ZONE").a(zoneLabel(run, z), 5);
}

FortranLine& zoneError(FortranLine& line, const RunState& run, int z, std::string_view what)
{
    return line.tab(5).a("** ERROR **  ").a(what).a(" OF ZONE").a(zoneLabel(run, z), 5);
}

// A zone's own values were checked with the input; a value it takes from a code table (an edited
// table among them) is judged by the same range here, naming the table's file and line:
// "** ERROR **  FAN STATIC PRESSURE OF ZONE1-1   IS 25 IN. W.G., THAT OF HVAC SYSTEM TYPE  4 IN
// ..\Codes\HVAC-Eff-90.txt line 7; IT IS OUTSIDE 0 TO 20."
void checkTableValue(RunState& run, int z, std::string_view what, const ValueRange& range, float value,
                     const std::string& source, std::string_view written)
{
    if (range.within(value))
        return;
    FortranLine line;
    zoneError(line, run, z, what).a(" IS ").a(shownValue(value, written));
    if (!range.unit.empty())
        line.a(" ").a(range.unit);
    setUpError(run, line.a(", THAT OF ").a(source).a("; IT ").a(withinRule(range)).a("."));
}

// The zone's HVAC system, and whether the HVAC table holds it.
struct ZoneSystem {
    int number = 1;
    bool listed = false;
};

// A zone value of 0 takes the default of the zone's system from the HVAC table, judged as the
// zone's own value would be. A system the table does not hold is an error of its own.
void takeSystemDefault(RunState& run, int z, const ZoneSystem& system, float& value, float tableValue,
                       const ValueRange& range, int item)
{
    if (value != 0.0f)
        return;
    value = tableValue;
    if (!system.listed)
        return;
    FortranLine source;
    source.a("HVAC SYSTEM TYPE").i(3, system.number).a(" IN ").a(hvacRecordWhere(run.hvacef, system.number));
    checkTableValue(run, z, range.name, range, value, source.str(), run.hvacef.written[system.number][item]);
}

// The zone's HVAC system must have a line in the HVAC efficiency table; a zone's static pressure
// and cooling SEER of 0 take the system's defaults.
ZoneSystem setUpHvacSystem(RunState& run, int z)
{
    BLDG& b = run.bldg;
    LOADSV& s = run.loads;
    const HVACEF& table = run.hvacef;
    const std::string zone = zoneLabel(run, z);
    ZoneSystem system{b.ZHVAC[z], true};
    const int h = system.number;
    if (h < 1 || h > kMaxHvacSystems) {
        FortranLine line;
        setUpError(run, line.tab(5).a("** ERROR **  HVAC SYSTEM TYPE").i(4, h).a(" IN ZONE").a(zone, 5)
                                  .a(" IS OUTSIDE 1 TO ").i(2, kMaxHvacSystems).a("."));
        system = {1, false};
        b.ZHVAC[z] = 1;
    } else if (table.HSEER[h] == 0.0f && table.HTSUP[h] == 0.0f) {
        system.listed = false;
        FortranLine line;
        setUpError(run, line.tab(5).a("** ERROR **  HVAC SYSTEM TYPE").i(4, h).a(" IN ZONE").a(zone, 5)
                                  .a(" HAS NO LINE IN THE HVAC EFFICIENCY TABLE."));
    }
    takeSystemDefault(run, z, system, b.ZSTATP[z], table.HSTP[system.number], ranges::kStaticPressure,
                      kHvacStaticPressureValue);
    takeSystemDefault(run, z, system, b.ZSEER[z], table.HSEER[system.number], ranges::kCoolingEfficiency,
                      kHvacSeerValue);
    s.ZTSUP[z] = table.HTSUP[system.number];
    return system;
}

// Heating efficiency, fuel conversion and supply air of the zone's heating type. The system's
// own heater gives the efficiency when the zone uses it.
void setUpHeating(RunState& run, int z, int h)
{
    BLDG& b = run.bldg;
    LOADSV& s = run.loads;
    const FUELS& fuels = run.fuels;
    const std::string zone = zoneLabel(run, z);
    int t = b.ZHTG[z];
    if (t < 1 || t > kMaxHeatingTypes) {
        FortranLine line;
        setUpError(run, line.tab(5).a("** ERROR **  HEATING TYPE").i(4, t).a(" IN ZONE").a(zone, 5)
                                  .a(" IS OUTSIDE 1 TO ").i(1, kMaxHeatingTypes).a("."));
        t = 1;
        b.ZHTG[z] = 1;
    } else if (fuels.FUEL2[t] <= 0.0f) {
        FortranLine line;
        setUpError(run, line.tab(5).a("** ERROR **  HEATING TYPE").i(4, t).a(" IN ZONE").a(zone, 5)
                                  .a(" HAS NO LINE IN THE HEATING FUEL TABLE."));
    }
    const bool systemHeater = t == run.hvacef.HHTYP[h];
    b.ZCOP[z] = systemHeater ? run.hvacef.HHCOP[h] : fuels.FUEFF[t];
    FortranLine source;
    source.a("HEATING TYPE").i(2, t);
    if (systemHeater)
        source.a(" OF HVAC SYSTEM TYPE").i(3, h).a(" IN ").a(hvacRecordWhere(run.hvacef, h));
    else
        source.a(" IN ").a(heatingTypeWhere(fuels, t));
    checkTableValue(run, z, "HEATING EFFICIENCY", ranges::kHeatingEfficiency, b.ZCOP[z], source.str(),
                    systemHeater ? std::string_view(run.hvacef.written[h][kHvacHeatingCopValue])
                                 : std::string_view(fuels.efficiencyWritten[t]));
    s.ZTSUPH[z] = fuels.FUEL3[t];
    if (fuels.FUEL2[t] > 0.0f && s.ZTSUPH[z] <= kLowestHeatingSupplyAir) {
        FortranLine line;
        setUpError(run, zoneError(line, run, z, "HEATING SUPPLY AIR").a(" IS").f(6, 1, s.ZTSUPH[z])
                                  .a(" F (HEATING TYPE").i(2, t).a("); IT MUST BE ABOVE 72 F."));
    }
    s.ZHCONV[z] = fuels.FUEL2[t] * b.ZCOP[z];
    s.ZSHCNV[z] = s.ZHCONV[z];
}

bool listed(const BLDG& b, int kind, int number)
{
    if (number < 1 || number > kProfileSets)
        return false;  // no set outside 1-9 (the kind's closing 99 among them)
    for (int j = 1; j <= kProfileSets; ++j)
        if (b.PNUM[kind][j] == number)
            return true;
    return false;
}

// A profile number must be among its kind's list; an unlisted one is an error and becomes 1.
// Number 0 names no profile: its hourly values are 0 (gains, hot water and fans off). The
// thermostats of a run with HVAC cannot do without one, so there 0 is an error too.
void checkProfiles(RunState& run, int z)
{
    BLDG& b = run.bldg;
    const bool passive = run.runctl.IRUN == kPassiveRun;
    for (int k = 1; k <= kProfileKinds; ++k) {
        const int number = b.ZPROF[k][z];
        const bool thermostat = k >= kCoolingThermostatProfile;
        if (number == 0 && (!thermostat || passive)) {
            if (!thermostat) {
                FortranLine line;
                FortranLine consequence;
                setUpWarning(run, line.tab(5).a("*** WARNING **  ZONE").a(zoneLabel(run, z), 5).a(" HAS NO ")
                                      .a(kKindNames[k]).a(" PROFILE (NO. 0)."),
                             consequence.tab(5).a("*** Its hourly values are taken as 0."));
            }
            continue;
        }
        if (listed(b, k, number))
            continue;
        FortranLine line;
        setUpError(run, line.tab(5).a("** ERROR **  PROFILE NO.").i(3, number).a(" IN ZONE")
                                  .a(zoneLabel(run, z), 5).a(" IS").a(" NOT AMONG THE LIST OF PROFILE NUMBERS, WHICH ARE:"));
        line.clear().tab(30);
        for (int j = 1; j <= kProfileSets; ++j)
            line.i(3, b.PNUM[k][j]);
        run.files.monitor().writeLine(line);
        b.ZPROF[k][z] = 1;
    }
}

// Without an HVAC system a zone's gains leave only through its surfaces, its infiltration, its
// outdoor air and its natural ventilation: a zone with none of them would warm without end. A
// path too small to carry heat is no path either: the paths together must carry at least what one
// change of the zone's air a year carries for each degree between the zone and the outdoors (an
// infiltration of 1e-30 air changes or a wall of 1e-30 sq.ft. held a zone at the 212 F cap for a
// year). Real paths carry thousands of times more: the tightest zones leak a twentieth of their
// air an hour, and one square foot of the best wall built carries a year's air change of a
// 2,400 cu.ft. room.
void checkLossPath(RunState& run, int z)
{
    constexpr float kAirHeatPerCubicFoot = 0.018f;  // Btu per cu.ft. and degF
    constexpr float kAirSensiblePerCfm = 1.08f;     // Btu/h per cfm and degF
    constexpr float kHoursOfAYear = 8760.0f;
    const BLDG& b = run.bldg;
    const LOADSV& s = run.loads;
    if (run.runctl.IRUN != kPassiveRun)
        return;  // the zone's system takes its gains
    float surfaces = 0.0f;  // Btu/h F
    for (int n = b.firstSurface(z); n <= b.ZLAST[z]; ++n)
        if (s.SCLASS[n] != 0)  // a surface with an area, its assemblies found
            surfaces += std::max(b.SAREA[n], 0.0f) * b.AU[b.SASSM[n]] + b.SGAREA[n] * b.GU[b.SGLAS[n]];
    const float outdoorAir = b.ZOAFLG[z] == 1 ? b.ZLOAD[kOutdoorAirUse][z] : b.ZLOAD[kOutdoorAirUse][z] * s.CFMMAX[z];
    const float ventilation = b.ZNVENT[z] == 'Y' ? b.ZNVCFM[z] : 0.0f;
    const float conductance =
        surfaces + kAirSensiblePerCfm * (s.ZINFC[z] + std::max(outdoorAir, 0.0f) + std::max(ventilation, 0.0f));
    FortranLine line;
    zoneErrorStart(line, run, z);
    if (!(conductance > 0.0f))
        setUpError(run, line.a(" HAS NO PATH FOR ITS HEAT IN A RUN WITHOUT HVAC: NO SURFACE, NO INFILTRATION,")
                            .a(" NO OUTDOOR AIR AND NO NATURAL VENTILATION."));
    else if (conductance < kAirHeatPerCubicFoot * s.ZVOL[z] / kHoursOfAYear)
        setUpError(run, line.a(" HAS NO PATH FOR ITS HEAT IN A RUN WITHOUT HVAC: ITS SURFACES, INFILTRATION, OUTDOOR")
                            .a(" AIR AND NATURAL VENTILATION TOGETHER CARRY LESS HEAT THAN ONE CHANGE OF ITS AIR A YEAR."));
}

// Lamp type 1 gives its heat 0.33 convective and 0.67 radiant, types 2 to 8 give 0.2 and 0.8;
// any other type takes the split of types 2 to 8.
void setLampSplit(RunState& run, int z)
{
    LOADSV& s = run.loads;
    const int lamp = run.bldg.ZLAMP[z];
    if (lamp == 1) {
        s.SPLCNV[z] = 0.33f;
        s.SPLRAD[z] = 0.67f;
        return;
    }
    s.SPLCNV[z] = 0.2f;
    s.SPLRAD[z] = 0.8f;
    if (lamp < 1 || lamp > 8) {
        FortranLine line;
        FortranLine consequence;
        setUpWarning(run, line.tab(5).a("*** WARNING **  LAMP TYPE").i(4, lamp).a(" OF ZONE").a(zoneLabel(run, z), 5)
                              .a(" HAS NO HEAT SPLIT OF ITS OWN."),
                     consequence.tab(5).a("*** Its heat is taken as 0.2 convective and 0.8 radiant."));
    }
}

// The design cooling estimate: people, lights and receptacles at full use and the envelope on
// the warmest design day of the year. A zone without glass counts no envelope.
float designCoolingEstimate(const RunState& run, int z, float glassArea)
{
    const LOADSV& s = run.loads;
    const BLDG& b = run.bldg;
    const WXSTAT& w = run.wxstat;
    float envelope = 0.0f;
    if (glassArea > 0.0f) {
        for (int m = 1; m <= 12; ++m) {
            const float design = w.TMAX[m] + kDesignDayDeviations * w.TMXSD[m];
            envelope = std::max(envelope, (design - s.TZMEAN) * (s.ZUAOP[z] + s.ZUAGL[z]) +
                                              s.ZSHGCM[z] * kDesignSolarShare * w.SOLAVG[m]);
        }
    }
    return b.ZLOAD[kPeopleUse][z] * s.QPSEN + (b.ZLOAD[kLightingUse][z] + b.ZRECP[z]) * kBtuPerKwh + envelope;
}

void setUpZoneState(RunState& run, int z, const SetUpScratch& scratch)
{
    LOADSV& s = run.loads;
    BLDG& b = run.bldg;
    Channel& monitor = run.files.monitor();

    s.TZONE[z] = s.TZMEAN;
    s.TMASS[z] = s.TZMEAN;
    s.DPZONE[z] = s.TZMEAN - 20.0f;
    float db = s.TZMEAN, wb = 0.0f, pressure = 29.0f, dp = s.DPZONE[z];
    float pv = 0.0f, w = 0.0f, h = 0.0f, v = 0.0f, rh = 0.0f;
    PSY2(db, wb, pressure, dp, pv, w, h, v, rh);
    s.WZONE[z] = w * s.ZVOL[z] / v;
    s.ZMCAP[z] = std::max(b.ZMASS[z] * 0.21f * b.ZAREA[z] / 2.0f, 100.0f);
    s.ZCAP[z] = 0.018f * s.ZVOL[z] + 0.1f * s.ZMCAP[z];
    s.ZMFAC[z] = massExchangeFactor(HMASS * s.ZAMASS[z], s.ZMCAP[z]);
    checkProfiles(run, z);
    s.ZINFC[z] = s.ZVOL[z] * b.ZINF[z] / 60.0f;

    const float multiplier = static_cast<float>(b.ZMULT[z]);
    b.ZLOAD[kPeopleUse][z] = b.ZLOAD[kPeopleUse][z] * multiplier;
    b.ZLOAD[kHotWaterUse][z] = b.ZLOAD[kHotWaterUse][z] * multiplier;
    b.ZRECP[z] = b.ZRECP[z] * multiplier;
    b.ZLOAD[kLightingUse][z] = b.ZLOAD[kLightingUse][z] * multiplier;
    if (b.ZOAFLG[z] == 1)
        b.ZLOAD[kOutdoorAirUse][z] = b.ZLOAD[kOutdoorAirUse][z] * multiplier;
    setLampSplit(run, z);

    s.SCLMAX[z] = designCoolingEstimate(run, z, scratch.glassArea[z]);
    s.CFMMAX[z] = std::max(s.SCLMAX[z] / kDesignSupplyDifference, b.ZLOAD[kOutdoorAirUse][z]);
    checkLossPath(run, z);
    FortranLine line;
    monitor.writeLine(line.a(" Zone").i(3, z).a(" Supply temp = ").f(6, 1, s.ZTSUP[z]).a(" CFM-max = ")
                          .f(9, 0, s.CFMMAX[z]));
    const float peopleLoad = s.QPLAT * b.ZLOAD[kPeopleUse][z];
    s.SYSCAP = s.SYSCAP + s.SCLMAX[z] + peopleLoad;
    s.HTGDES[z] = -1.0f;
    monitor.writeLine(line.clear().a("  Zone = ").i(3, z).a(" sclmax(nz),TempSys,PeopleLoad = ")
                          .f(11, 1, s.SCLMAX[z]).separatedFitF(11, 1, s.SYSCAP).separatedFitF(11, 1, peopleLoad));
    s.ECONLT[z] = b.ZECON[z] == 'Y' ? 55.0f : 0.0f;
}

void checkBuildingArea(RunState& run)
{
    const LOADSV& s = run.loads;
    PROJ& p = run.proj;
    if (!(0.99f * s.ZATOT > p.FLAREA))
        return;
    float zones = s.ZATOT;
    float building = p.FLAREA;
    if (run.runctl.isSI()) {
        zones *= kSquareMetresPerSquareFoot;
        building *= kSquareMetresPerSquareFoot;
    }
    FortranLine line;
    FortranLine consequence;
    setUpWarning(run, line.tab(5).a("** WARNING **  THE TOTAL ZONE AREAS OF").f(10, 0, zones)
                          .a(" EXCEED THE BUILDING AREA OF").f(10, 0, building),
                 consequence.tab(20).a("BUILDING FLOOR AREA").a(" WILL BE RESET TO TOTAL ZONE AREA."));
    p.FLAREA = s.ZATOT;
}

}  // namespace

void setUpZoneSystems(RunState& run)
{
    LOADSV& s = run.loads;
    BLDG& b = run.bldg;
    for (int z = 1; z <= b.NZONE; ++z) {
        s.ZAENCL[z] = 2.0f * b.ZAREA[z] + 4.0f * std::sqrt(std::max(b.ZAREA[z], 0.0f)) * b.ZHGT[z];
        s.ZAMASS[z] = std::max(s.ZAENCL[z] - s.ZAEXT[z], 0.1f);
        s.ZPERIM[z] = b.ZHGT[z] > 0.0f ? s.ZAWALL[z] / b.ZHGT[z] : 0.0f;
        if (b.ZDAYL[z] == 'N')
            b.ZDLDEP[z] = 0.0f;
        s.ZDLFR[z] = b.ZAREA[z] > 0.0f ? std::min(s.ZPERIM[z] * b.ZDLDEP[z] / b.ZAREA[z], 1.0f) : 0.0f;
        const ZoneSystem system = setUpHvacSystem(run, z);
        setUpHeating(run, z, system.number);
        takeSystemDefault(run, z, system, b.ZCOST1[z], run.hvacef.HFCOST[system.number], ranges::kFirstCost,
                          kHvacFirstCostValue);
        takeSystemDefault(run, z, system, b.ZMAINT[z], run.hvacef.HMCOST[system.number], ranges::kMaintenanceCost,
                          kHvacMaintenanceCostValue);
    }
    s.OLTKWH = 0.0f;  // the run has no outdoor lighting loads
    s.OLTKW = s.OLTKWH / 24.0f;
    s.TZMEAN = run.wxstat.TAVG[s.MSTART] > 65.0f ? 76.0f : 72.0f;
    s.PKCLLD = 0.0f;
    s.SYSCAP = 0.0f;
}

void setUpZoneStates(RunState& run, const SetUpScratch& scratch)
{
    LOADSV& s = run.loads;
    const BLDG& b = run.bldg;
    for (int z = 1; z <= b.NZONE; ++z)
        setUpZoneState(run, z, scratch);
    checkBuildingArea(run);
    for (int z = 1; z <= b.NZONE; ++z)
        s.HTGCFM[z] = s.ECOHRS[z] = s.PKHTG[z] = s.PKCLG[z] = 0.0f;
    s.YPKEL = s.YPKGAS = s.PKHTLD = 0.0f;
    s.NEWSPK = 1;
    s.NEWWPK = 1;
    s.YHTLD = s.YHTEN = s.YHWEN = s.YCLLD = s.YSOLHT = s.YFNKWH = s.YGAS = s.YELKWH = 0.0f;
    s.YELCST = s.YDEMCH = s.YCMPHR = s.YSYSHR = s.YPKSUM = s.YLTKWH = s.YEQKWH = 0.0f;
    for (int h = 1; h <= kHoursPerDay; ++h) {
        s.DAYELS[h] = s.DAYGSS[h] = s.DAYELW[h] = s.DAYGSW[h] = 0.0f;
        for (int k = 1; k <= kSeasonKinds; ++k)
            for (int q = 1; q <= kSeasons; ++q)
                s.SEASPR[h][k][q] = 0.0f;
    }
}

}  // namespace tarv
