#include "loads/year_close.h"

#include <algorithm>
#include <cmath>

#include "blocks/run_state.h"
#include "loads/statement_functions.h"
#include "numerics/present_worth.h"
#include "numerics/units.h"

namespace tarv {
namespace {

constexpr float kSourcePerSite = 3.07647f;        // source energy of electricity per site energy

// A percent whose base is 0 has no share to show.
float percentOf(float value, float base) { return base != 0.0f ? value * 100.0f / base : 0.0f; }

float largestEconomizerHours(const RunState& run)
{
    float largest = 0.0f;
    for (int z = 1; z <= run.bldg.NZONE; ++z)
        largest = std::max(largest, run.loads.ECOHRS[z]);
    return largest;
}

// The load categories of the year: the components at the two peaks (kBtu/h) and over the
// heating and cooling hours (MBtu), with the mass storage remainder as category 12.
struct Categories {
    float peakHeating[kLoadCategories + 1] = {}, peakCooling[kLoadCategories + 1] = {};
    float annualHeating[kLoadCategories + 1] = {}, annualCooling[kLoadCategories + 1] = {};
};

// The printed remainder of a column of the load category table, which prints hundredths: the
// printed total less the printed categories, so that the rows as printed add up to the total as
// printed (to the hundredth while the values stay within single precision's hundredths, below
// about 100000).
float printedRemainder(float total, const float (&column)[kLoadCategories + 1])
{
    const auto hundredths = [](float v) { return std::llround(static_cast<double>(v) * 100.0); };
    long long remainder = hundredths(total);
    for (int k = 1; k <= kLoadComponents; ++k)
        remainder -= hundredths(column[k]);
    return static_cast<float>(static_cast<double>(remainder) / 100.0);
}

// The mass storage remainder (category 12) and the percents of every category, after the plant
// values (the column totals). The peak loads are in kBtu/h. Each remainder is its total less every
// category, gains and losses alike, so that the rows of each column add up to its total; the sums
// of the gains (cooling) and of the losses (heating) are the bases of the percents.
void loadCategories(const LOADSV& s, float peakCooling, float peakHeating, YearSummaryFigures& f,
                    const ReportUnits& u)
{
    Categories c;
    for (int k = 1; k <= kLoadComponents; ++k) {
        c.peakHeating[k] = s.PKHCMP[k];
        c.peakCooling[k] = s.PKCCMP[k];
        c.annualHeating[k] = s.YHTCMP[k];
        c.annualCooling[k] = s.YCLCMP[k];
    }
    float sumAc = 0.0f, gainAc = 0.0f, sumAh = 0.0f, lossAh = 0.0f;
    float sumPc = 0.0f, gainPc = 0.0f, sumPh = 0.0f, lossPh = 0.0f;
    for (int k = 1; k <= kLoadComponents; ++k) {
        sumAc += c.annualCooling[k];
        if (c.annualCooling[k] > 0.0f)
            gainAc += c.annualCooling[k];
        sumAh += c.annualHeating[k];
        if (c.annualHeating[k] < 0.0f)
            lossAh += -c.annualHeating[k];
        sumPc += c.peakCooling[k];
        if (c.peakCooling[k] > 0.0f)
            gainPc += c.peakCooling[k];
        sumPh += c.peakHeating[k];
        if (c.peakHeating[k] < 0.0f)
            lossPh += -c.peakHeating[k];
    }
    c.annualCooling[kMassStorage] = s.YCLLD - sumAc;
    if (c.annualCooling[kMassStorage] > 0.0f)
        gainAc += c.annualCooling[kMassStorage];
    c.peakCooling[kMassStorage] = peakCooling - sumPc;
    if (c.peakCooling[kMassStorage] > 0.0f)
        gainPc += c.peakCooling[kMassStorage];
    c.annualHeating[kMassStorage] = -s.YHTLD - sumAh;
    if (c.annualHeating[kMassStorage] < 0.0f)
        lossAh += -c.annualHeating[kMassStorage];
    c.peakHeating[kMassStorage] = peakHeating - sumPh;
    if (c.peakHeating[kMassStorage] < 0.0f)
        lossPh += -c.peakHeating[kMassStorage];
    gainAc = std::max(gainAc, 0.01f);
    gainPc = std::max(gainPc, 0.01f);
    lossAh = std::max(lossAh, 0.01f);
    lossPh = std::max(lossPh, 0.01f);

    for (int k = 1; k <= kLoadCategories; ++k) {
        const float ac = c.annualCooling[k];
        f.annualCoolingPercent[k] = ac >= 0.0f ? percentOf(ac, gainAc) : percentOf(ac, s.YCLLD - ac);
        const float pc = c.peakCooling[k];
        f.peakCoolingPercent[k] = pc >= 0.0f ? percentOf(pc, gainPc) : percentOf(pc, peakCooling - pc);
        const float ah = c.annualHeating[k];
        f.annualHeatingPercent[k] = ah <= 0.0f ? percentOf(ah, lossAh) : percentOf(ah, s.YHTLD + ah);
        const float ph = c.peakHeating[k];
        f.peakHeatingPercent[k] = ph <= 0.0f ? percentOf(ph, lossPh) : percentOf(ph, ph - peakHeating);
    }
    for (int k = 1; k <= kLoadCategories; ++k) {
        f.peakHeating[k] = u.load(c.peakHeating[k]);
        f.peakCooling[k] = u.load(c.peakCooling[k]);
        f.annualHeating[k] = u.energy(c.annualHeating[k]);
        f.annualCooling[k] = u.energy(c.annualCooling[k]);
    }
    f.peakHeating[kMassStorage] = printedRemainder(f.plantPeakHeating, f.peakHeating);
    f.peakCooling[kMassStorage] = printedRemainder(f.plantPeakCooling, f.peakCooling);
    f.annualHeating[kMassStorage] = printedRemainder(f.annualHeatingTotal, f.annualHeating);
    f.annualCooling[kMassStorage] = printedRemainder(f.annualCoolingTotal, f.annualCooling);
}

// The central plant's peaks (kBtu/h), annual totals, supply air and design conditions.
void plantValues(const LOADSV& s, float peakCooling, float peakHeating, YearSummaryFigures& f,
                 const ReportUnits& u)
{
    // The annual heating total is the year's accumulated heating load, whether or not an hour
    // set a heating peak.
    std::optional<float> coolingAir;
    if (peakCooling > 0.0f && s.CLGFAC > 0.0f)
        coolingAir = s.PKSHR * peakCooling * kBtuPerKbtu / s.CLGFAC;
    // Without a heating peak there is no heating air; without a heating supply warmer than the
    // room it has no value.
    std::optional<float> heatingAir = 0.0f;
    if (peakHeating != 0.0f)
        heatingAir = s.HTGDT > 0.0f ? std::optional<float>(-(peakHeating * kBtuPerKbtu) / (s.HTGDT * 1.15f))
                                    : std::nullopt;
    if (heatingAir)
        *heatingAir = u.airFlow(*heatingAir);
    if (coolingAir)
        *coolingAir = u.airFlow(*coolingAir);
    f.plantPeakHeating = u.load(peakHeating);
    f.plantPeakCooling = u.load(peakCooling);
    f.annualHeatingTotal = u.energy(-s.YHTLD);
    f.annualCoolingTotal = u.energy(s.YCLLD);
    f.heatingAir = heatingAir;
    f.coolingAir = coolingAir;
    f.heatingDryBulb = u.temperature(s.PKHTDB);
    f.coolingDryBulb = u.temperature(s.PKCLDB);
    f.sensibleHeatRatio = s.PKSHR;
}

}  // namespace

void closeYearSummary(RunState& run)
{
    const LOADSV& s = run.loads;
    YearSummaryFigures& f = run.yearEnd.summary;
    f = YearSummaryFigures{};
    const ReportUnits u{run.runctl.isSI()};
    const float area = run.proj.FLAREA;

    const float lights = s.YLTKWH + s.MOLKWH + s.YEQKWH;
    const float lightsSite = (s.YLTKWH + s.MOLKWH) * kSiteMBtuPerKwh;
    const float equipmentSite = s.YEQKWH * kSiteMBtuPerKwh;
    f.heatingEnergy = u.energy(s.YHTEN);
    f.solarFraction = s.YSOLHT > 0.0f && s.YHTLD > 0.0f ? s.YSOLHT / (s.YHTLD + s.YSOLHT) : 0.0f;
    f.hotWaterEnergy = u.energy(s.YHWEN);
    f.coolingKwh = s.YCLKWH;
    f.fanKwh = s.YFNKWH;
    f.lightsKwh = lights;
    f.compressorHours = s.YCMPHR;
    f.systemHours = s.YSYSHR;
    f.gas = u.energy(s.YGAS);
    f.peakSum = s.YPKSUM;
    f.electricityKwh = s.YELKWH;
    f.economizerHours = largestEconomizerHours(run);

    f.lightsCost = lights * s.ELRATE;
    f.fanCost = s.YFNKWH * s.ELRATE;
    f.gasCost = s.YGAS * s.GSRATE;
    f.daylightCost = s.YDLSAV * s.ELRATE;
    f.electricEnergyCost = s.YELKWH * s.ELRATE;
    f.bill = f.gasCost + s.YELCST;
    if (area > 0.0f)
        f.billPerArea = u.perArea(f.bill / area);
    f.heatingCost = s.YHTCST;
    f.hotWaterCost = s.YHWCST;
    f.coolingCost = s.YCLCST;
    f.demandCharge = s.YDEMCH;
    f.electricityCost = s.YELCST;

    // Source energy is formed from the inch-pound site values.
    const float coolingSite = s.YCLKWH * kSiteMBtuPerKwh;
    const float fanSite = s.YFNKWH * kSiteMBtuPerKwh;
    const float electricSite = coolingSite + fanSite + lightsSite + equipmentSite;
    const float site[7] = {0.0f, s.YHTSIT, s.YHWSIT, coolingSite, fanSite, lightsSite, equipmentSite};
    for (int k = 1; k <= 6; ++k)
        f.site[k] = u.energy(site[k]);
    f.outdoorKwh = s.MOLKWH;
    f.daylightKwh = s.YDLSAV;

    const float siteEnergy = s.YELKWH * kSiteMBtuPerKwh + s.YGAS;
    const float sourceEnergy = s.YHTSRC + s.YHWSRC + electricSite * kSourcePerSite;
    if (s.ZATOT > 0.0f) {
        f.siteIntensity = u.intensity(siteEnergy / s.ZATOT * kKbtuPerMbtu);
        f.sourceIntensity = u.intensity(sourceEnergy / s.ZATOT * kKbtuPerMbtu);
    }
    f.siteEnergy = u.energy(siteEnergy);
    f.sourceEnergy = u.energy(sourceEnergy);

    for (int o = 1; o <= kFuelOptions; ++o)
        for (int p = 1; p <= 3; ++p) {
            f.heatingEmission[o][p] = s.YGAS * s.EMFAC[p][o];
            f.plantEmission[o][p] = s.YELKWH * s.EMFAC[p + 3][o];
        }

    const float peakCooling = s.PKCLLD / kBtuPerKbtu;
    const float peakHeating = s.PKHTLD / kBtuPerKbtu;
    f.tons = peakCooling / 12.0f;
    if (f.tons > 0.0f)
        f.areaPerTon = u.area(s.ZATOT / f.tons);
    plantValues(s, peakCooling, peakHeating, f, u);
    loadCategories(s, peakCooling, peakHeating, f, u);
}

void closeZoneDesign(RunState& run)
{
    const LOADSV& s = run.loads;
    const BLDG& b = run.bldg;
    ZoneDesignFigures& z = run.yearEnd.zones;
    z = ZoneDesignFigures{};
    const ReportUnits u{run.runctl.isSI()};
    float supplyTotal = 0.0f;
    float volumeTotal = 0.0f;
    for (int n = 1; n <= b.NZONE; ++n) {
        const float m = static_cast<float>(std::max(b.ZMULT[n], 1));
        z.lightingCost += b.ZLCOST[n] * b.ZAREA[n];
        const float zoneTons = s.PKCLG[n] / 12000.0f;
        z.hvacCost += zoneTons * b.ZCOST1[n];
        z.maintenanceCost += zoneTons * b.ZMAINT[n];

        const float cooling = s.PKCLG[n] / m / kBtuPerKbtu;
        const float tons = cooling / 12.0f;
        const float heating = s.PKHTG[n] / m / kBtuPerKbtu;
        const float heatingAir = (heating == 0.0f ? 0.0f : s.HTGCFM[n]) / m;
        const float electric = -heating / kKbtuPerKwh;
        const float hotWater = -heating / 10.0f;

        const float supply = std::max(s.CFMMAX[n], s.VENCFM[n]);
        supplyTotal += supply;
        const float supplyPerFloor = supply / m;
        if (s.ZVOL[n] > 0.0f)
            z.airChanges[n] = supplyPerFloor * 60.0f * m / s.ZVOL[n];
        const float duct = supplyPerFloor * 144.0f / 700.0f;
        volumeTotal += s.ZVOL[n];

        z.heatingLoad[n] = u.load(heating);
        z.coolingLoad[n] = u.load(cooling);
        z.heatingSupplyAir[n] = u.airFlow(heatingAir);
        z.supplyAir[n] = u.airFlow(supplyPerFloor);
        z.hotWaterFlow[n] = u.waterFlow(hotWater);
        z.ductArea[n] = u.ductArea(duct);
        z.floorArea[n] = u.tableArea(b.ZAREA[n] / m);
        z.electricHeating[n] = electric;
        z.tons[n] = tons;

        z.heating += m * z.heatingLoad[n];
        z.electric += m * electric;
        z.heatingAir += m * z.heatingSupplyAir[n];
        z.hotWater += m * z.hotWaterFlow[n];
        z.cooling += m * z.coolingLoad[n];
        z.roomSensible += m * (s.SHRRM[n] * z.coolingLoad[n]);
        z.coilSensible += m * (s.SHRCL[n] * z.coolingLoad[n]);
        z.totalTons += m * tons;
        z.coolingAir += m * z.supplyAir[n];
        z.duct += m * z.ductArea[n];
    }
    if (volumeTotal > 0.0f)
        z.airChangesTotal = supplyTotal * 60.0f / volumeTotal;
    z.totalFloorArea = u.tableArea(run.proj.FLAREA);
    z.economizerHours = largestEconomizerHours(run);
    if (z.cooling != 0.0f) {
        z.roomRatio = z.roomSensible / z.cooling;
        z.coilRatio = z.coilSensible / z.cooling;
        z.roomSensiblePart = *z.roomRatio * z.cooling;
        z.coilSensiblePart = *z.coilRatio * z.cooling;
    }
    z.roomLatentPart = z.cooling - z.roomSensiblePart;
    z.coilLatentPart = z.cooling - z.coilSensiblePart;
}

void closePeakDays(RunState& run)
{
    const LOADSV& s = run.loads;
    PeakDayFigures& d = run.yearEnd.peakDays;
    const ReportUnits u{run.runctl.isSI()};
    for (int h = 1; h <= kHoursPerDay; ++h) {
        d.summerElectric[h] = s.PKDELS[h];
        d.summerGas[h] = u.energy(s.PKDGSS[h]);
        d.winterElectric[h] = s.PKDELW[h];
        d.winterGas[h] = u.energy(s.PKDGSW[h]);
    }
}

void closeSeasonProfiles(RunState& run)
{
    const LOADSV& s = run.loads;
    SeasonProfileFigures& f = run.yearEnd.seasons;
    const ReportUnits u{run.runctl.isSI()};
    for (int q = 1; q <= kSeasons; ++q)
        for (int k = 1; k <= kSeasonKinds; ++k)
            for (int h = 1; h <= kHoursPerDay; ++h)
                f.profile[h][k][q] = k <= 2 ? u.load(s.SEASPR[h][k][q]) : s.SEASPR[h][k][q];
}

void closeLifeCycleCosts(RunState& run)
{
    const LOADSV& s = run.loads;
    const ECON& e = run.econ;
    const ZoneDesignFigures& zones = run.yearEnd.zones;
    LifeCycleFigures& c = run.yearEnd.costs;
    c = LifeCycleFigures{};
    const ReportUnits u{run.runctl.isSI()};
    c.runYear = static_cast<float>(run.runctl.IRDATE[1]);
    const float years = run.proj.CONYR - c.runYear;

    const float f = ESCFAC(e.COSTE, years);
    c.construction = run.proj.CCOST * run.proj.FLAREA * f;
    c.lighting = zones.lightingCost * f;
    c.hvac = zones.hvacCost * f;
    c.presentMaintenance = PWIF(e.COSTE, e.DISCR, e.ELIFE) * (zones.maintenanceCost * f);
    const float gas = run.yearEnd.summary.gasCost * ESCFAC(e.GSESC, years);
    const float electricity = s.YELCST * ESCFAC(e.ELESC, years);
    c.presentGas = PWIF(e.GSESC, e.DISCR, e.ELIFE) * gas;
    c.presentElectricity = PWIF(e.ELESC, e.DISCR, e.ELIFE) * electricity;

    c.walls = s.WALCST;
    c.windows = s.WINCST;
    c.totalFirstCost = c.construction + c.lighting + c.hvac + s.WALCST + s.WINCST;
    c.operation = c.presentGas + c.presentElectricity + c.presentMaintenance;
    c.totalPresentWorth = c.totalFirstCost + c.operation;
    // The costs per square metre divide by the building's true area, so that a construction cost
    // typed per square metre comes back as typed (the short factor 0.0929 made 2200 read 2200.07).
    const float area = u.area(run.proj.FLAREA);
    if (area > 0.0f)
        c.area = area;
}

}  // namespace tarv
