#include "loads/year_close.h"

#include <algorithm>

#include "blocks/run_state.h"
#include "loads/statement_functions.h"
#include "numerics/present_worth.h"
#include "numerics/units.h"

namespace tarv {
namespace {

constexpr float kSourcePerSite = 3.07647f;        // source energy of electricity per site energy
constexpr float kIntensityToSI = 11.35653f;       // kBtu/sq.ft. to MJ/sq.m.
constexpr float kSquareMetresPerSquareFootShort = 0.0929f;
constexpr float kLitresPerGallonMinute = 0.0631f;
constexpr float kSquareCmPerSquareInch = 6.4516f;

// A percent whose base is 0 has no share to show.
float percentOf(float value, float base) { return base != 0.0f ? value * 100.0f / base : 0.0f; }

float largestEconomizerHours(const RunState& run)
{
    float largest = 0.0f;
    for (int z = 1; z <= run.bldg.NZONE; ++z)
        largest = std::max(largest, run.loads.ECOHRS[z]);
    return largest;
}

// The mass storage remainder (category 12) and the percents of every category.
void loadCategories(LOADSV& s, YearSummaryFigures& f, bool si)
{
    float sumAc = 0.0f, gainAc = 0.0f, sumAh = 0.0f, lossAh = 0.0f, gainPc = 0.0f, lossPh = 0.0f;
    for (int k = 1; k <= kLoadComponents; ++k) {
        sumAc += s.YCLCMP[k];
        if (s.YCLCMP[k] > 0.0f)
            gainAc += s.YCLCMP[k];
        sumAh += s.YHTCMP[k];
        if (s.YHTCMP[k] < 0.0f)
            lossAh += -s.YHTCMP[k];
        if (s.PKCCMP[k] > 0.0f)
            gainPc += s.PKCCMP[k];
        if (s.PKHCMP[k] < 0.0f)
            lossPh += -s.PKHCMP[k];
    }
    s.YCLCMP[kMassStorage] = s.YCLLD - sumAc;
    if (s.YCLCMP[kMassStorage] > 0.0f)
        gainAc += s.YCLCMP[kMassStorage];
    s.PKCCMP[kMassStorage] = s.PKCLLD - gainPc;
    if (s.PKCCMP[kMassStorage] > 0.0f)
        gainPc += s.PKCCMP[kMassStorage];
    s.YHTCMP[kMassStorage] = -s.YHTLD - sumAh;
    if (s.YHTCMP[kMassStorage] < 0.0f)
        lossAh += -s.YHTCMP[kMassStorage];
    s.PKHCMP[kMassStorage] = lossPh + s.PKHTLD;
    if (s.PKHCMP[kMassStorage] < 0.0f)
        lossPh += -s.PKHCMP[kMassStorage];
    gainAc = std::max(gainAc, 0.01f);
    gainPc = std::max(gainPc, 0.01f);
    lossAh = std::max(lossAh, 0.01f);
    lossPh = std::max(lossPh, 0.01f);

    for (int k = 1; k <= kLoadCategories; ++k) {
        const float ac = s.YCLCMP[k];
        f.annualCoolingPercent[k] = ac >= 0.0f ? percentOf(ac, gainAc) : percentOf(ac, s.YCLLD - ac);
        const float pc = s.PKCCMP[k];
        f.peakCoolingPercent[k] = pc >= 0.0f ? percentOf(pc, gainPc) : percentOf(pc, s.PKCLLD - pc);
        const float ah = s.YHTCMP[k];
        f.annualHeatingPercent[k] = ah <= 0.0f ? percentOf(ah, lossAh) : percentOf(ah, s.YHTLD + ah);
        const float ph = s.PKHCMP[k];
        f.peakHeatingPercent[k] = ph <= 0.0f ? percentOf(ph, lossPh) : percentOf(ph, ph - s.PKHTLD);
    }
    for (int k = 1; k <= kLoadCategories; ++k) {
        if (si) {
            s.PKHCMP[k] *= kKilowattsPerKbtuh;
            s.PKCCMP[k] *= kKilowattsPerKbtuh;
            s.YHTCMP[k] *= kGigajoulesPerMBtu;
            s.YCLCMP[k] *= kGigajoulesPerMBtu;
        }
        f.peakHeating[k] = s.PKHCMP[k];
        f.peakCooling[k] = s.PKCCMP[k];
        f.annualHeating[k] = s.YHTCMP[k];
        f.annualCooling[k] = s.YCLCMP[k];
    }
}

// The central plant's peaks, annual totals, supply air and design conditions.
void plantValues(LOADSV& s, YearSummaryFigures& f, bool si)
{
    // The annual heating total is the year's accumulated heating load, whether or not an hour
    // set a heating peak.
    float annualHeating = -s.YHTLD;
    std::optional<float> coolingAir;
    if (s.PKCLLD > 0.0f && s.CLGFAC > 0.0f)
        coolingAir = s.PKSHR * s.PKCLLD * kBtuPerKbtu / s.CLGFAC;
    // Without a heating peak there is no heating air; without a heating supply warmer than the
    // room it has no value.
    std::optional<float> heatingAir = 0.0f;
    if (s.PKHTLD != 0.0f)
        heatingAir = s.HTGDT > 0.0f ? std::optional<float>(-(s.PKHTLD * kBtuPerKbtu) / (s.HTGDT * 1.15f))
                                    : std::nullopt;
    if (si) {
        s.PKHTLD *= kKilowattsPerKbtuh;
        s.PKCLLD *= kKilowattsPerKbtuh;
        annualHeating *= kGigajoulesPerMBtu;
        s.YCLLD *= kGigajoulesPerMBtu;
        if (f.areaPerTon)
            *f.areaPerTon *= kSquareMetresPerSquareFoot;
        if (heatingAir)
            *heatingAir *= kLitresPerSecondPerCfm;
        if (coolingAir)
            *coolingAir *= kLitresPerSecondPerCfm;
        s.PKHTDB = celsiusOf(s.PKHTDB);
        s.PKCLDB = celsiusOf(s.PKCLDB);
    }
    f.plantPeakHeating = s.PKHTLD;
    f.plantPeakCooling = s.PKCLLD;
    f.annualHeatingTotal = annualHeating;
    f.annualCoolingTotal = s.YCLLD;
    f.heatingAir = heatingAir;
    f.coolingAir = coolingAir;
    f.heatingDryBulb = s.PKHTDB;
    f.coolingDryBulb = s.PKCLDB;
    f.sensibleHeatRatio = s.PKSHR;
}

}  // namespace

void closeYearSummary(RunState& run)
{
    LOADSV& s = run.loads;
    YearSummaryFigures& f = run.yearEnd.summary;
    f = YearSummaryFigures{};
    const bool si = run.runctl.isSI();
    const float area = run.proj.FLAREA;

    const float lights = s.YLTKWH + s.MOLKWH + s.YEQKWH;
    s.YLTKWH = (s.YLTKWH + s.MOLKWH) * kSiteMBtuPerKwh;
    s.YEQKWH = s.YEQKWH * kSiteMBtuPerKwh;
    s.MSHF = s.YSOLHT > 0.0f && s.YHTLD > 0.0f ? s.YSOLHT / (s.YHTLD + s.YSOLHT) : 0.0f;
    if (si) {
        s.YHTEN *= kGigajoulesPerMBtu;
        s.YHWEN *= kGigajoulesPerMBtu;
    }
    f.heatingEnergy = s.YHTEN;
    f.solarFraction = s.MSHF;
    f.hotWaterEnergy = s.YHWEN;
    f.coolingKwh = s.YCLKWH;
    f.fanKwh = s.YFNKWH;
    f.lightsKwh = lights;
    f.compressorHours = s.YCMPHR;
    f.systemHours = s.YSYSHR;
    f.gas = si ? s.YGAS * kGigajoulesPerMBtu : s.YGAS;
    f.peakSum = s.YPKSUM;
    f.electricityKwh = s.YELKWH;
    f.economizerHours = largestEconomizerHours(run);

    f.lightsCost = lights * s.ELRATE;
    f.fanCost = s.YFNKWH * s.ELRATE;
    s.YGSCST = s.YGAS * s.GSRATE;
    f.daylightCost = s.YDLSAV * s.ELRATE;
    f.electricEnergyCost = s.YELKWH * s.ELRATE;
    s.YBILL = s.YGSCST + s.YELCST;
    if (area > 0.0f)
        f.billPerArea = s.YBILL / area * (si ? kSquareFeetPerSquareMetre : 1.0f);
    s.YCLKWH = s.YCLKWH * kSiteMBtuPerKwh;
    float fanSite = s.YFNKWH * kSiteMBtuPerKwh;
    f.heatingCost = s.YHTCST;
    f.hotWaterCost = s.YHWCST;
    f.coolingCost = s.YCLCST;
    f.gasCost = s.YGSCST;
    f.demandCharge = s.YDEMCH;
    f.electricityCost = s.YELCST;
    f.bill = s.YBILL;

    // Source energy is formed from the inch-pound site values.
    const float electricSite = s.YCLKWH + fanSite + s.YLTKWH + s.YEQKWH;
    if (si) {
        s.YHTSIT *= kGigajoulesPerMBtu;
        s.YHWSIT *= kGigajoulesPerMBtu;
        s.YCLKWH *= kGigajoulesPerMBtu;
        fanSite *= kGigajoulesPerMBtu;
        s.YLTKWH *= kGigajoulesPerMBtu;
        s.YEQKWH *= kGigajoulesPerMBtu;
    }
    const float site[7] = {0.0f, s.YHTSIT, s.YHWSIT, s.YCLKWH, fanSite, s.YLTKWH, s.YEQKWH};
    std::copy(site, site + 7, f.site);
    f.outdoorKwh = s.MOLKWH;
    f.daylightKwh = s.YDLSAV;

    float siteEnergy = s.YELKWH * kSiteMBtuPerKwh + s.YGAS;
    float sourceEnergy = s.YHTSRC + s.YHWSRC + electricSite * kSourcePerSite;
    std::optional<float> siteIntensity, sourceIntensity;
    if (s.ZATOT > 0.0f) {
        siteIntensity = siteEnergy / s.ZATOT * kKbtuPerMbtu;
        sourceIntensity = sourceEnergy / s.ZATOT * kKbtuPerMbtu;
    }
    if (si) {
        siteEnergy *= kGigajoulesPerMBtu;
        sourceEnergy *= kGigajoulesPerMBtu;
        if (siteIntensity) {
            *siteIntensity *= kIntensityToSI;
            *sourceIntensity *= kIntensityToSI;
        }
    }
    f.siteEnergy = siteEnergy;
    f.sourceEnergy = sourceEnergy;
    f.siteIntensity = siteIntensity;
    f.sourceIntensity = sourceIntensity;

    for (int o = 1; o <= kFuelOptions; ++o)
        for (int p = 1; p <= 3; ++p) {
            f.heatingEmission[o][p] = s.YGAS * s.EMFAC[p][o];
            f.plantEmission[o][p] = s.YELKWH * s.EMFAC[p + 3][o];
        }

    s.PKCLLD = s.PKCLLD / kBtuPerKbtu;
    s.PKHTLD = s.PKHTLD / kBtuPerKbtu;
    f.tons = s.PKCLLD / 12.0f;
    if (f.tons > 0.0f)
        f.areaPerTon = s.ZATOT / f.tons;
    loadCategories(s, f, si);
    plantValues(s, f, si);
}

void closeZoneDesign(RunState& run)
{
    LOADSV& s = run.loads;
    const BLDG& b = run.bldg;
    ZoneDesignFigures& z = run.yearEnd.zones;
    z = ZoneDesignFigures{};
    const bool si = run.runctl.isSI();
    s.BLTCST = s.BHVCST = s.BMTCST = 0.0f;
    float supplyTotal = 0.0f;
    float volumeTotal = 0.0f;
    for (int n = 1; n <= b.NZONE; ++n) {
        const float m = static_cast<float>(std::max(b.ZMULT[n], 1));
        float floorArea = b.ZAREA[n] / m;
        s.BLTCST += b.ZLCOST[n] * b.ZAREA[n];
        const float zoneTons = s.PKCLG[n] / 12000.0f;
        s.BHVCST += zoneTons * b.ZCOST1[n];
        s.BMTCST += zoneTons * b.ZMAINT[n];

        s.PKCLG[n] = s.PKCLG[n] / m / kBtuPerKbtu;
        const float tons = s.PKCLG[n] / 12.0f;
        s.PKHTG[n] = s.PKHTG[n] / m / kBtuPerKbtu;
        if (s.PKHTG[n] == 0.0f)
            s.HTGCFM[n] = 0.0f;
        s.HTGCFM[n] = s.HTGCFM[n] / m;
        const float electric = -s.PKHTG[n] / kKbtuPerKwh;
        float hotWater = -s.PKHTG[n] / 10.0f;

        if (s.CFMMAX[n] < s.VENCFM[n])
            s.CFMMAX[n] = s.VENCFM[n];
        supplyTotal += s.CFMMAX[n];
        s.CFMMAX[n] = s.CFMMAX[n] / m;
        if (s.ZVOL[n] > 0.0f)
            z.airChanges[n] = s.CFMMAX[n] * 60.0f * m / s.ZVOL[n];
        float duct = s.CFMMAX[n] * 144.0f / 700.0f;
        volumeTotal += s.ZVOL[n];

        if (si) {
            s.PKHTG[n] *= kKilowattsPerKbtuh;
            s.PKCLG[n] *= kKilowattsPerKbtuh;
            s.HTGCFM[n] *= kLitresPerSecondPerCfm;
            s.CFMMAX[n] *= kLitresPerSecondPerCfm;
            hotWater *= kLitresPerGallonMinute;
            duct *= kSquareCmPerSquareInch;
            floorArea *= kSquareMetresPerSquareFootShort;
        }
        z.heating += m * s.PKHTG[n];
        z.electric += m * electric;
        z.heatingAir += m * s.HTGCFM[n];
        z.hotWater += m * hotWater;
        z.cooling += m * s.PKCLG[n];
        z.roomSensible += m * (s.SHRRM[n] * s.PKCLG[n]);
        z.coilSensible += m * (s.SHRCL[n] * s.PKCLG[n]);
        z.totalTons += m * tons;
        z.coolingAir += m * s.CFMMAX[n];
        z.duct += m * duct;

        z.floorArea[n] = floorArea;
        z.electricHeating[n] = electric;
        z.hotWaterFlow[n] = hotWater;
        z.tons[n] = tons;
        z.ductArea[n] = duct;
    }
    if (volumeTotal > 0.0f)
        z.airChangesTotal = supplyTotal * 60.0f / volumeTotal;
    z.totalFloorArea = run.proj.FLAREA * (si ? kSquareMetresPerSquareFootShort : 1.0f);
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
    if (!run.runctl.isSI())
        return;
    LOADSV& s = run.loads;
    for (int h = 1; h <= kHoursPerDay; ++h) {
        s.PKDGSS[h] *= kGigajoulesPerMBtu;
        s.PKDGSW[h] *= kGigajoulesPerMBtu;
    }
}

void closeSeasonProfiles(RunState& run)
{
    if (!run.runctl.isSI())
        return;
    LOADSV& s = run.loads;
    for (int q = 1; q <= kSeasons; ++q)
        for (int k = 1; k <= 2; ++k)
            for (int h = 1; h <= kHoursPerDay; ++h)
                s.SEASPR[h][k][q] *= kKilowattsPerKbtuh;
}

void closeLifeCycleCosts(RunState& run)
{
    LOADSV& s = run.loads;
    const ECON& e = run.econ;
    LifeCycleFigures& c = run.yearEnd.costs;
    c = LifeCycleFigures{};
    c.runYear = static_cast<float>(run.runctl.IRDATE[1]);
    const float years = run.proj.CONYR - c.runYear;

    const float f = ESCFAC(e.COSTE, years);
    c.construction = run.proj.CCOST * run.proj.FLAREA * f;
    s.BLTCST *= f;
    s.BHVCST *= f;
    s.BMTCST *= f;
    c.presentMaintenance = PWIF(e.COSTE, e.DISCR, e.ELIFE) * s.BMTCST;
    s.YGSCST = s.YGSCST * ESCFAC(e.GSESC, years);
    s.YELCST = s.YELCST * ESCFAC(e.ELESC, years);
    c.presentGas = PWIF(e.GSESC, e.DISCR, e.ELIFE) * s.YGSCST;
    c.presentElectricity = PWIF(e.ELESC, e.DISCR, e.ELIFE) * s.YELCST;

    c.lighting = s.BLTCST;
    c.hvac = s.BHVCST;
    c.walls = s.WALCST;
    c.windows = s.WINCST;
    c.totalFirstCost = c.construction + s.BLTCST + s.BHVCST + s.WALCST + s.WINCST;
    c.operation = c.presentGas + c.presentElectricity + c.presentMaintenance;
    c.totalPresentWorth = c.totalFirstCost + c.operation;
    const float area = run.proj.FLAREA * (run.runctl.isSI() ? kSquareMetresPerSquareFootShort : 1.0f);
    if (area > 0.0f)
        c.area = area;
}

}  // namespace tarv
