#include "run/result_guard.h"

#include "blocks/load_state_fields.h"
#include "blocks/run_state.h"
#include "input/value_ranges.h"
#include "io/engine_stop.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tarv {

namespace {

// The band of zone temperatures the engine allows: no zone is colder than the coldest outdoor
// air the engine reads (-130 F) less what a clear night sky takes from its roof, nor warmer than
// the passive run's upper limit, where water boils.
constexpr float kColdestZone = -150.0f;
constexpr float kWarmestZone = 212.0f;

constexpr int kTheYear = 0;        // a figure of the year's close, not of one month
constexpr int kWholeBuilding = 0;  // a figure of the building, not of one zone

class Checks {
public:
    Checks(RunState& run, int month) : run_(run), month_(month) {}

    // A value that must be a number.
    void number(std::string_view quantity, const char* unit, float value, int zone = kWholeBuilding)
    {
        if (!std::isfinite(value))
            record(quantity, unit, value, zone);
    }
    // An energy use, a cost or a running time: a number not below 0.
    void use(std::string_view quantity, const char* unit, float value, int zone = kWholeBuilding)
    {
        if (!(std::isfinite(value) && value >= 0.0f))
            record(quantity, unit, value, zone);
    }
    void within(std::string_view quantity, const char* unit, float value, float low, float high, int zone)
    {
        if (!(value >= low && value <= high))
            record(quantity, unit, value, zone);
    }
    void optionalNumber(std::string_view quantity, const char* unit, const std::optional<float>& value)
    {
        if (value)
            number(quantity, unit, *value);
    }
    // Every value of the load state.
    void loadState()
    {
        if (run_.impossible.found)
            return;
        const std::string bad = firstNonFinite(run_.loads);
        if (!bad.empty())
            record("load state value " + bad, "", NAN, kWholeBuilding);
    }

private:
    void record(std::string_view quantity, const char* unit, float value, int zone)
    {
        ImpossibleResult& r = run_.impossible;
        if (r.found)
            return;
        r.found = true;
        r.quantity = std::string(quantity);
        r.unit = unit;
        r.value = value;
        r.month = month_;
        r.zone = zone;
    }

    RunState& run_;
    int month_;
};

std::string zoneLabel(const BLDG& b, int z)
{
    std::string number(std::string_view(b.ZID[z]).substr(0, 6));
    number.erase(number.find_last_not_of(' ') + 1);
    std::string name = b.ZNAME[z];
    name.erase(name.find_last_not_of(' ') + 1);
    return "zone " + number + " \"" + name + "\"";
}

std::string monthLabel(int month)
{
    if (month == kTheYear)
        return "the year's close";
    if (month >= 1 && month <= 12)
        return std::string(TEXTS::MONTHS[month]);
    return "month " + std::to_string(month);
}

bool allFinite(std::initializer_list<float> values)
{
    for (float v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// The input behind a zone's result that is no number, where the state shows it: the first of the
// zone's surfaces whose wall or window assembly, or whose own values of the hour, are no number.
// Empty when every surface value of the zone is a number.
std::string surfaceAtFault(const RunState& run, int z)
{
    const BLDG& b = run.bldg;
    const LOADSV& s = run.loads;
    for (int n = b.firstSurface(z); n <= b.ZLAST[z]; ++n) {
        const int k = b.SASSM[n];
        const int g = b.SGLAS[n];
        const std::string wall = "wall no. " + std::to_string(n);
        if (!allFinite({b.AU[k], b.AABS[k], b.ALAG[k], b.ADECR[k]}))
            return "wall assembly I.D. " + std::to_string(b.AID[k]) + " of its " + wall +
                   " (U-factor, absorptance, time lag or decrement factor)";
        if (b.SGAREA[n] != 0.0f && !allFinite({b.GU[g], b.GSHGC[g], b.GEMIS[g], b.GVT[g]}))
            return "window assembly I.D. " + std::to_string(b.GID[g]) + " of its " + wall;
        const SurfaceHour& h = s.SHOUR[n];
        if (!allFinite({h.It, h.Tsi, h.Tgi, s.TSAAVG[n]}))
            return "its " + wall + " (wall assembly I.D. " + std::to_string(b.AID[k]) +
                   (b.SGAREA[n] != 0.0f ? ", window assembly I.D. " + std::to_string(b.GID[g]) : std::string()) + ")";
    }
    return {};
}

// The first zone whose load or temperature of the hour is no number; kWholeBuilding when none.
int zoneWithoutNumber(const RunState& run)
{
    for (int z = 1; z <= run.bldg.NZONE; ++z)
        if (!allFinite({run.loads.ZHOUR[z].L, run.loads.TZONE[z]}))
            return z;
    return kWholeBuilding;
}

// Where the stop can point into the input: "; it comes from wall assembly I.D. 1 of its wall no.
// 12 (...)". A figure of the whole building first names the zone it comes from.
std::string inputAtFault(const RunState& run, int zone)
{
    std::string zoneNamed;
    if (zone == kWholeBuilding) {
        zone = zoneWithoutNumber(run);
        if (zone == kWholeBuilding)
            return {};
        zoneNamed = zoneLabel(run.bldg, zone);
    }
    const std::string surface = surfaceAtFault(run, zone);
    if (zoneNamed.empty())
        return surface.empty() ? std::string() : "; it comes from " + surface;
    return "; it comes from " + zoneNamed + (surface.empty() ? std::string() : ", " + surface);
}

void checkYearSummary(Checks& c, const YearSummaryFigures& y)
{
    const struct {
        const char* quantity;
        const char* unit;
        float value;
    } uses[] = {
        {"annual heating energy", "MBtu", y.heatingEnergy},    {"annual hot water energy", "MBtu", y.hotWaterEnergy},
        {"annual cooling energy", "kWh", y.coolingKwh},        {"annual fan energy", "kWh", y.fanKwh},
        {"annual lights and equipment energy", "kWh", y.lightsKwh},
        {"annual compressor hours", "h", y.compressorHours},   {"annual system hours", "h", y.systemHours},
        {"annual gas use", "MBtu", y.gas},                     {"sum of the peak demands", "kW", y.peakSum},
        {"annual electricity use", "kWh", y.electricityKwh},   {"annual heating cost", "$", y.heatingCost},
        {"annual hot water cost", "$", y.hotWaterCost},        {"annual cooling cost", "$", y.coolingCost},
        {"annual fan cost", "$", y.fanCost},                   {"annual lights cost", "$", y.lightsCost},
        {"annual gas cost", "$", y.gasCost},                   {"annual demand charge", "$", y.demandCharge},
        {"annual electric energy cost", "$", y.electricEnergyCost},
        {"annual electricity cost", "$", y.electricityCost},   {"annual utility bill", "$", y.bill},
        {"annual outdoor lighting energy", "kWh", y.outdoorKwh}, {"annual daylighting savings", "kWh", y.daylightKwh},
        {"annual daylighting cost savings", "$", y.daylightCost}, {"annual site energy", "MBtu", y.siteEnergy},
        {"annual source energy", "MBtu", y.sourceEnergy},      {"economizer hours", "h", y.economizerHours},
    };
    for (const auto& u : uses)
        c.use(u.quantity, u.unit, u.value);
    for (int k = 1; k <= 6; ++k)
        c.use("annual site energy of an end use", "MBtu", y.site[k]);
    for (int f = 1; f <= kFuelOptions; ++f) {
        for (int p = 1; p <= 3; ++p) {
            c.use("annual emission of heating", "tons", y.heatingEmission[f][p]);
            c.use("annual emission of the plant", "tons", y.plantEmission[f][p]);
        }
    }
    for (int k = 1; k <= kLoadCategories; ++k) {
        c.number("peak heating load of a category", "kBtu/h", y.peakHeating[k]);
        c.number("peak cooling load of a category", "kBtu/h", y.peakCooling[k]);
        c.number("annual heating load of a category", "MBtu", y.annualHeating[k]);
        c.number("annual cooling load of a category", "MBtu", y.annualCooling[k]);
        c.number("share of a category", "%", y.peakHeatingPercent[k] + y.peakCoolingPercent[k] +
                                                 y.annualHeatingPercent[k] + y.annualCoolingPercent[k]);
    }
    const float figures[] = {y.solarFraction,      y.plantPeakHeating, y.plantPeakCooling, y.annualHeatingTotal,
                             y.annualCoolingTotal, y.tons,             y.heatingDryBulb,   y.coolingDryBulb,
                             y.sensibleHeatRatio};
    for (float f : figures)
        c.number("figure of the year summary", "", f);
    c.optionalNumber("utility bill per floor area", "$", y.billPerArea);
    c.optionalNumber("site energy intensity", "kBtu/sq.ft.", y.siteIntensity);
    c.optionalNumber("source energy intensity", "kBtu/sq.ft.", y.sourceIntensity);
    c.optionalNumber("floor area per ton", "sq.ft.", y.areaPerTon);
    c.optionalNumber("heating air flow", "cfm", y.heatingAir);
    c.optionalNumber("cooling air flow", "cfm", y.coolingAir);
}

void checkZoneDesign(Checks& c, const ZoneDesignFigures& d, int zones)
{
    for (int z = 1; z <= zones; ++z) {
        c.number("peak heating load", "kBtu/h", d.heatingLoad[z], z);
        c.number("heating supply air", "cfm", d.heatingSupplyAir[z], z);
        c.number("peak cooling load", "kBtu/h", d.coolingLoad[z], z);
        c.number("supply air", "cfm", d.supplyAir[z], z);
        c.number("floor area", "sq.ft.", d.floorArea[z], z);
        c.number("electric heating capacity", "kW", d.electricHeating[z], z);
        c.number("hot water flow", "GPM", d.hotWaterFlow[z], z);
        c.number("cooling capacity", "tons", d.tons[z], z);
        c.number("duct area", "sq.in.", d.ductArea[z], z);
        if (d.airChanges[z])
            c.number("air changes", "per hour", *d.airChanges[z], z);
    }
    const float totals[] = {d.totalFloorArea, d.heating,    d.electric,   d.heatingAir,  d.hotWater,
                            d.cooling,        d.roomSensible, d.coilSensible, d.totalTons, d.coolingAir,
                            d.duct,           d.economizerHours, d.roomSensiblePart, d.coilSensiblePart,
                            d.roomLatentPart, d.coilLatentPart};
    for (float t : totals)
        c.number("total of the zone design table", "", t);
    c.use("lighting first cost", "$", d.lightingCost);
    c.use("HVAC first cost", "$", d.hvacCost);
    c.use("yearly maintenance cost", "$", d.maintenanceCost);
    c.optionalNumber("air changes of the building", "per hour", d.airChangesTotal);
    c.optionalNumber("room sensible heat ratio", "", d.roomRatio);
    c.optionalNumber("coil sensible heat ratio", "", d.coilRatio);
}

void checkProfiles(Checks& c, const PeakDayFigures& peaks, const SeasonProfileFigures& seasons)
{
    for (int h = 1; h <= kHoursPerDay; ++h) {
        c.use("summer peak day's electric demand", "kW", peaks.summerElectric[h]);
        c.use("summer peak day's gas demand", "kBtu/h", peaks.summerGas[h]);
        c.use("winter peak day's electric demand", "kW", peaks.winterElectric[h]);
        c.use("winter peak day's gas demand", "kBtu/h", peaks.winterGas[h]);
        for (int k = 1; k <= kSeasonKinds; ++k)
            for (int q = 1; q <= kSeasons; ++q)
                c.number("seasonal profile value", "", seasons.profile[h][k][q]);
    }
}

void checkLifeCycleCosts(Checks& c, const LifeCycleFigures& l)
{
    const struct {
        const char* quantity;
        float value;
    } costs[] = {{"construction cost", l.construction},
                 {"lighting first cost", l.lighting},
                 {"HVAC first cost", l.hvac},
                 {"walls first cost", l.walls},
                 {"windows first cost", l.windows},
                 {"total first cost", l.totalFirstCost},
                 {"present worth of gas", l.presentGas},
                 {"present worth of electricity", l.presentElectricity},
                 {"present worth of maintenance", l.presentMaintenance},
                 {"present worth of operation and maintenance", l.operation},
                 {"total present worth", l.totalPresentWorth}};
    for (const auto& cost : costs)
        c.use(cost.quantity, "$", cost.value);
}

}  // namespace

void checkHourResults(RunState& run)
{
    if (run.impossible.found)
        return;
    const LOADSV& s = run.loads;
    Checks c(run, s.MONTH);
    for (int z = 1; z <= run.bldg.NZONE; ++z) {
        c.within("air temperature", "F", s.TZONE[z], kColdestZone, kWarmestZone, z);
        c.within("dew point", "F", s.DPZONE[z], -INFINITY, s.TZONE[z], z);
        c.within("relative humidity", "%", s.RHZONE[z], 0.0f, 100.0f, z);
        c.number("system load", "Btu/h", s.ZHOUR[z].L, z);
    }
    const struct {
        const char* quantity;
        const char* unit;
        float value;
    } uses[] = {{"electric demand", "kW", s.HRELEC},   {"fuel demand", "kBtu/h", s.HRGAS},
                {"fan power", "kW", s.HRFAN},          {"cooling electricity", "kW", s.HRCOOL},
                {"heating energy input", "kBtu", s.HRHEAT}, {"hot water energy input", "kBtu", s.HRHW},
                {"lights and equipment power", "kW", s.HRLTEQ}, {"supply air", "cfm", s.HRAIR}};
    for (const auto& u : uses)
        c.use(u.quantity, u.unit, u.value);
    c.number("cooling load", "Btu/h", s.HRCLLD);
    c.number("heating load", "Btu/h", s.HRHTLD);
}

void checkMonthResults(RunState& run, int month)
{
    if (run.impossible.found)
        return;
    const LOADSV& s = run.loads;
    Checks c(run, month);
    const struct {
        const char* quantity;
        const char* unit;
        float value;
    } uses[] = {{"heating energy", "MBtu", s.MHTEN},     {"hot water energy", "MBtu", s.MHWEN},
                {"cooling energy", "kWh", s.MCLKWH},     {"fan energy", "kWh", s.MFNKWH},
                {"lights and equipment energy", "kWh", s.MLAKWH},
                {"compressor hours", "h", s.MCMPHR},     {"system hours", "h", s.MSYSHR},
                {"gas use", "MBtu", s.MGAS},             {"gas cost", "$", s.MGSCST},
                {"peak electric demand", "kW", s.MPKEL}, {"electricity use", "kWh", s.MELKWH},
                {"electricity cost", "$", s.MELCST},     {"utility bill", "$", s.MBILL}};
    for (const auto& u : uses)
        c.use(u.quantity, u.unit, u.value);
    c.number("solar heating fraction", "", s.MSHF);
    c.number("cost per floor area", "$", s.MCSTPA);
    c.loadState();
}

void endRunOnImpossibleResults(RunState& run)
{
    Checks c(run, kTheYear);
    checkYearSummary(c, run.yearEnd.summary);
    checkZoneDesign(c, run.yearEnd.zones, run.bldg.NZONE);
    checkProfiles(c, run.yearEnd.peakDays, run.yearEnd.seasons);
    checkLifeCycleCosts(c, run.yearEnd.costs);
    c.loadState();

    const ImpossibleResult& r = run.impossible;
    if (!r.found)
        return;
    const std::string where = r.zone == kWholeBuilding ? "the whole building" : zoneLabel(run.bldg, r.zone);
    std::string value = shownValue(r.value);
    if (!r.unit.empty())
        value += " " + r.unit;
    throw EngineStop{kExitImpossibleResult, "the results cannot be: the " + r.quantity + " of " + where + " is " +
                                                value + " in " + monthLabel(r.month) + inputAtFault(run, r.zone) +
                                                "; the input holds values the engine cannot simulate."};
}

}  // namespace tarv
