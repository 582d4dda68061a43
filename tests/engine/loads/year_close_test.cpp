// The year close: the values the year-end report prints, formed from the year's sums.
#include "blocks/run_state.h"
#include "loads/year_close.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numeric>
#include <string>

namespace tarv {
namespace {

// A year of 100000 kWh and 500 MBtu of gas in a building of 10000 sq.ft.
std::unique_ptr<RunState> yearOfSums(const char* units)
{
    auto run = std::make_unique<RunState>();
    run->runctl.UNITWD = units;
    run->proj.FLAREA = 10000.0f;
    LOADSV& s = run->loads;
    s.ZATOT = 10000.0f;
    s.YELKWH = 100000.0f;
    s.YGAS = 500.0f;
    s.YELCST = 9000.0f;
    s.GSRATE = 8.0f;
    s.ELRATE = 0.08f;
    s.YCLKWH = 20000.0f;
    s.YFNKWH = 10000.0f;
    s.YLTKWH = 40000.0f;
    s.YEQKWH = 30000.0f;
    s.YHTSRC = 300.0f;
    s.YHWSRC = 100.0f;
    s.EMFAC[1][1] = run->runctl.isSI() ? 0.061f * 0.9072f : 0.061f;
    return run;
}

TEST(YearClose, SiteSourceEnergyAndEmissions)
{
    auto ip = yearOfSums("IP");
    auto si = yearOfSums("SI");
    closeYearSummary(*ip);
    closeYearSummary(*si);
    const YearSummaryFigures& a = ip->yearEnd.summary;
    const YearSummaryFigures& b = si->yearEnd.summary;
    EXPECT_NEAR(a.siteEnergy, 841.3f, 0.01f);
    EXPECT_NEAR(b.siteEnergy, 841.3f * 1.055056f, 0.01f);
    EXPECT_FLOAT_EQ(b.sourceEnergy, a.sourceEnergy * 1.055056f);
    EXPECT_NEAR(a.sourceEnergy, 300.0f + 100.0f + 100000.0f * 0.003413f * 3.07647f, 0.05f);
    EXPECT_NEAR(*a.siteIntensity, 84.13f, 0.001f);
    EXPECT_NEAR(*b.siteIntensity, 84.13f * 11.35653f, 0.01f);
    EXPECT_FLOAT_EQ(a.heatingEmission[1][1], 500.0f * 0.061f);
    EXPECT_FLOAT_EQ(b.heatingEmission[1][1], 500.0f * 0.061f * 0.9072f);
    // Costs: gas at $8 per MBtu, the bill with the electricity cost, per sq.ft. and per sq.m.
    EXPECT_FLOAT_EQ(a.gasCost, 4000.0f);
    EXPECT_FLOAT_EQ(a.bill, 13000.0f);
    EXPECT_FLOAT_EQ(*a.billPerArea, 1.3f);
    EXPECT_NEAR(*b.billPerArea, 1.3f * 10.76391f, 1e-4f);
    EXPECT_FLOAT_EQ(a.lightsKwh, 70000.0f);
    EXPECT_FLOAT_EQ(a.coolingKwh, 20000.0f);  // the row keeps kWh
    EXPECT_NEAR(a.site[3], 20000.0f * 0.003413f, 1e-4f);
    EXPECT_NEAR(b.site[3], 20000.0f * 0.003413f * 1.055056f, 1e-4f);
}

TEST(YearClose, AreasOfZeroLeaveTheirValuesUndefined)
{
    auto run = yearOfSums("IP");
    run->proj.FLAREA = 0.0f;
    run->loads.ZATOT = 0.0f;
    closeYearSummary(*run);
    const YearSummaryFigures& f = run->yearEnd.summary;
    EXPECT_FALSE(f.billPerArea);
    EXPECT_FALSE(f.siteIntensity);
    EXPECT_FALSE(f.sourceIntensity);
    EXPECT_FALSE(f.areaPerTon);  // no cooling hour either
}

TEST(YearClose, LoadCategoriesAndTheirRemainder)
{
    auto run = yearOfSums("IP");
    LOADSV& s = run->loads;
    s.PKCLLD = 100000.0f;  // Btu/h
    s.PKCCMP[kRoof] = 20.0f;
    s.PKCCMP[kWindowSolar] = 30.0f;
    s.PKCCMP[kWalls] = -5.0f;
    s.PKHTLD = -80000.0f;
    s.PKHCMP[kRoof] = -30.0f;
    s.PKHCMP[kVentilationSensible] = -40.0f;
    s.YHTLD = 200.0f;
    s.YHTCMP[kRoof] = -60.0f;
    s.YHTCMP[kPeopleSensible] = 15.0f;  // no heating-peak value: its year shows all the same
    s.YCLLD = 150.0f;
    s.YCLCMP[kWindowSolar] = 100.0f;
    closeYearSummary(*run);
    const YearSummaryFigures& f = run->yearEnd.summary;
    EXPECT_FLOAT_EQ(f.peakCooling[kMassStorage], 100.0f - 45.0f);  // the walls' loss counts too
    float positive = 0.0f;
    for (int k = 1; k <= kLoadCategories; ++k)
        if (f.peakCoolingPercent[k] > 0.0f)
            positive += f.peakCoolingPercent[k];
    EXPECT_NEAR(positive, 100.0f, 1e-3f);
    EXPECT_NEAR(f.peakCoolingPercent[kWalls], -5.0f * 100.0f / 105.0f, 1e-3f);
    EXPECT_FLOAT_EQ(f.peakHeating[kMassStorage], 70.0f - 80.0f);
    EXPECT_NEAR(f.peakHeatingPercent[kRoof], -30.0f * 100.0f / 80.0f, 1e-3f);
    EXPECT_FLOAT_EQ(f.annualHeating[kPeopleSensible], 15.0f);
    EXPECT_NEAR(f.annualHeatingPercent[kPeopleSensible], 15.0f * 100.0f / 215.0f, 1e-3f);
    // The annual rows add up to the annual total.
    float annual = 0.0f;
    for (int k = 1; k <= kLoadCategories; ++k)
        annual += f.annualHeating[k];
    EXPECT_FLOAT_EQ(annual, f.annualHeatingTotal);
    EXPECT_FLOAT_EQ(f.annualHeating[kRoof], -60.0f);
    EXPECT_FLOAT_EQ(f.annualCooling[kMassStorage], 50.0f);
    EXPECT_FLOAT_EQ(f.annualHeatingTotal, -200.0f);
    EXPECT_FLOAT_EQ(f.plantPeakCooling, 100.0f);
    EXPECT_NEAR(f.tons, 100.0f / 12.0f, 1e-4f);
    EXPECT_NEAR(*f.areaPerTon, 1200.0f, 0.01f);
}

// Each column of the load categories adds up to its total, as printed to the hundredth: the mass
// storage remainder is the total less every category, the gains at a heating peak and the losses
// at a cooling peak among them.
TEST(YearClose, EveryColumnOfTheLoadCategoriesAddsUpToItsTotal)
{
    struct Case {
        const char* name;
        float peakHeating[kLoadComponents + 1];  // kBtu/h
        float peakCooling[kLoadComponents + 1];
        float heatingRemainder, coolingRemainder;  // kBtu/h, I-P
    };
    const Case cases[] = {
        {"sun and people at the heating peak",
         {0, -17.5f, -9.7f, -20.1f, 3.3f, 0, 2.3f, 0, -226.8f, 0, -64.9f, 0},
         {0, 13.0f, 3.1f, 3.4f, 14.6f, 28.3f, 32.1f, 25.7f, 32.8f, 72.2f, 2.7f, 5.9f},
         -27.8f, -10.8f},  // -361.2 less -333.4, 223.0 less 233.8
        {"a wall losing heat at the cooling peak",
         {0, -30.0f, -20.0f, -10.0f, 0, 0, 0, 0, -250.0f, 0, -40.0f, 0},
         {0, 13.0f, -6.0f, 3.4f, 14.6f, 28.3f, 32.1f, 25.7f, 32.8f, 72.2f, 2.7f, 5.9f},
         -11.2f, -1.7f},  // -361.2 less -350.0, 223.0 less 224.7
        {"every category of the total's sign",
         {0, -30.0f, -20.0f, -10.0f, 0, 0, 0, 0, -250.0f, 0, -40.0f, 0},
         {0, 13.0f, 3.1f, 3.4f, 14.6f, 28.3f, 32.1f, 25.7f, 32.8f, 72.2f, 2.7f, 5.9f},
         -11.2f, -10.8f},
    };
    for (const Case& c : cases) {
        for (const char* units : {"IP", "SI"}) {
            SCOPED_TRACE(std::string(c.name) + " " + units);
            auto run = yearOfSums(units);
            LOADSV& s = run->loads;
            s.PKHTLD = -361200.0f;  // Btu/h
            s.PKCLLD = 223000.0f;
            for (int k = 1; k <= kLoadComponents; ++k) {
                s.PKHCMP[k] = c.peakHeating[k];
                s.PKCCMP[k] = c.peakCooling[k];
            }
            s.YHTLD = 450.0f;
            s.YHTCMP[kRoof] = -500.0f;
            s.YHTCMP[kWindowSolar] = 90.0f;
            s.YCLLD = 350.0f;
            s.YCLCMP[kVentilationSensible] = -20.0f;
            s.YCLCMP[kLightsEquipment] = 300.0f;
            closeYearSummary(*run);
            const YearSummaryFigures& f = run->yearEnd.summary;
            // SI rows are converted one by one: the remainder takes their rounding.
            const float load = run->runctl.isSI() ? 0.2930711f : 1.0f;
            const float rounding = run->runctl.isSI() ? 0.05f : 1e-3f;
            EXPECT_NEAR(f.peakHeating[kMassStorage], c.heatingRemainder * load, rounding);
            EXPECT_NEAR(f.peakCooling[kMassStorage], c.coolingRemainder * load, rounding);
            const auto hundredths = [](float v) { return std::llround(static_cast<double>(v) * 100.0); };
            long long sums[4] = {};
            float lossShares = 0.0f, gainShares = 0.0f;  // the peak heating losses, the peak cooling gains
            for (int k = 1; k <= kLoadCategories; ++k) {
                sums[0] += hundredths(f.peakHeating[k]);
                sums[1] += hundredths(f.peakCooling[k]);
                sums[2] += hundredths(f.annualHeating[k]);
                sums[3] += hundredths(f.annualCooling[k]);
                lossShares += std::min(f.peakHeatingPercent[k], 0.0f);
                gainShares += std::max(f.peakCoolingPercent[k], 0.0f);
            }
            EXPECT_EQ(sums[0], hundredths(f.plantPeakHeating));
            EXPECT_EQ(sums[1], hundredths(f.plantPeakCooling));
            EXPECT_EQ(sums[2], hundredths(f.annualHeatingTotal));
            EXPECT_EQ(sums[3], hundredths(f.annualCoolingTotal));
            EXPECT_NEAR(lossShares, -100.0f, 1e-3f);
            EXPECT_NEAR(gainShares, 100.0f, 1e-3f);
        }
    }
}

TEST(YearClose, PlantSupplyAirAndHeatingTotal)
{
    struct Case {
        const char* name;
        const char* units;
        float PKHTLD, HTGDT, PKCLLD, CLGFAC;
        std::optional<float> heatingAir, coolingAir;
    };
    const Case cases[] = {
        {"both peaks", "IP", -46000.0f, 40.0f, 54000.0f, 21.6f, 1000.0f, 2000.0f},
        {"SI litres", "SI", -46000.0f, 40.0f, 54000.0f, 21.6f, 471.9f, 943.8f},
        {"no heating peak", "IP", 0.0f, 40.0f, 54000.0f, 21.6f, 0.0f, 2000.0f},
        {"no heating supply temperature", "IP", -46000.0f, 0.0f, 54000.0f, 21.6f, std::nullopt, 2000.0f},
        {"no cooling hour", "IP", -46000.0f, 40.0f, 0.0f, 0.0f, 1000.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        auto run = yearOfSums(c.units);
        LOADSV& s = run->loads;
        s.PKHTLD = c.PKHTLD;
        s.HTGDT = c.HTGDT;
        s.PKCLLD = c.PKCLLD;
        s.CLGFAC = c.CLGFAC;
        s.PKSHR = 0.8f;
        s.YHTLD = 321.0f;
        closeYearSummary(*run);
        const YearSummaryFigures& f = run->yearEnd.summary;
        ASSERT_EQ(f.heatingAir.has_value(), c.heatingAir.has_value()) << c.name;
        if (c.heatingAir) {
            EXPECT_NEAR(*f.heatingAir, *c.heatingAir, 0.05f) << c.name;
        }
        ASSERT_EQ(f.coolingAir.has_value(), c.coolingAir.has_value()) << c.name;
        if (c.coolingAir) {
            EXPECT_NEAR(*f.coolingAir, *c.coolingAir, 0.05f) << c.name;
        }
        // The accumulated heating load, whether or not a heating peak was recorded.
        EXPECT_NEAR(f.annualHeatingTotal, -321.0f * (run->runctl.isSI() ? 1.055056f : 1.0f), 1e-3f) << c.name;
    }
}

TEST(YearClose, ZoneDesignPerFloorAndFirstCosts)
{
    for (const char* units : {"IP", "SI"}) {
        auto run = std::make_unique<RunState>();
        run->runctl.UNITWD = units;
        const bool si = run->runctl.isSI();
        run->proj.FLAREA = 3500.0f;
        BLDG& b = run->bldg;
        LOADSV& s = run->loads;
        b.NZONE = 2;
        b.ZMULT[1] = 3;
        b.ZAREA[1] = 3000.0f;
        b.ZLCOST[1] = 2.0f;
        b.ZCOST1[1] = 1000.0f;
        b.ZMAINT[1] = 50.0f;
        s.PKCLG[1] = 36000.0f;
        s.PKHTG[1] = -30000.0f;
        s.HTGCFM[1] = 900.0f;
        s.CFMMAX[1] = 1200.0f;
        s.VENCFM[1] = 1500.0f;  // the outdoor air is more than the cooling supply air
        s.SHRRM[1] = 0.8f;
        s.SHRCL[1] = 0.75f;
        s.ZVOL[1] = 27000.0f;
        s.ECOHRS[1] = 120.0f;
        b.ZMULT[2] = 1;
        b.ZAREA[2] = 500.0f;  // a zone without volume or loads
        closeZoneDesign(*run);
        const ZoneDesignFigures& z = run->yearEnd.zones;
        const float kw = si ? 0.2930711f : 1.0f;
        EXPECT_NEAR(z.floorArea[1], si ? 1000.0f * 0.0929f : 1000.0f, 1e-3f) << units;
        EXPECT_NEAR(z.coolingLoad[1], 12.0f * kw, 1e-4f) << units;
        EXPECT_NEAR(z.heatingLoad[1], -10.0f * kw, 1e-4f) << units;
        EXPECT_NEAR(z.heatingSupplyAir[1], si ? 300.0f * 0.4719f : 300.0f, 1e-3f) << units;
        EXPECT_FLOAT_EQ(z.tons[1], 1.0f);
        EXPECT_NEAR(z.electricHeating[1], 10.0f / 3.413f, 1e-4f);
        EXPECT_NEAR(z.hotWaterFlow[1], si ? 0.0631f : 1.0f, 1e-5f);
        EXPECT_NEAR(z.supplyAir[1], si ? 500.0f * 0.4719f : 500.0f, 1e-3f);
        EXPECT_NEAR(*z.airChanges[1], 500.0f * 60.0f * 3.0f / 27000.0f, 1e-4f);
        EXPECT_FALSE(z.airChanges[2]) << units;
        EXPECT_NEAR(z.cooling, 36.0f * kw, 1e-3f);
        EXPECT_FLOAT_EQ(z.totalTons, 3.0f);
        EXPECT_NEAR(*z.roomRatio, 0.8f, 1e-6f);
        EXPECT_NEAR(z.coilLatentPart, 0.25f * 36.0f * kw, 1e-4f);
        EXPECT_NEAR(*z.airChangesTotal, 1500.0f * 60.0f / 27000.0f, 1e-4f);
        EXPECT_FLOAT_EQ(z.economizerHours, 120.0f);
        // First costs in dollars in every run: the HVAC cost counts 3 tons.
        EXPECT_FLOAT_EQ(z.hvacCost, 3000.0f);
        EXPECT_FLOAT_EQ(z.maintenanceCost, 150.0f);
        EXPECT_FLOAT_EQ(z.lightingCost, 6000.0f);
        // The load state keeps its own units.
        EXPECT_EQ(s.PKCLG[1], 36000.0f);
        EXPECT_EQ(s.PKHTG[1], -30000.0f);
        EXPECT_EQ(s.HTGCFM[1], 900.0f);
        EXPECT_EQ(s.CFMMAX[1], 1200.0f);
    }
}

// Every closing step reads the year's values and leaves them as they were: a value of the load
// state has one unit whenever it is read.
TEST(YearClose, LeavesTheLoadStateAsItIs)
{
    for (const char* units : {"IP", "SI"}) {
        auto run = yearOfSums(units);
        LOADSV& s = run->loads;
        run->bldg.NZONE = 1;
        run->bldg.ZMULT[1] = 2;
        s.PKCLG[1] = 24000.0f;
        s.PKHTG[1] = -12000.0f;
        s.CFMMAX[1] = 800.0f;
        s.PKCLLD = 50000.0f;
        s.PKHTLD = -40000.0f;
        s.YHTCMP[kRoof] = -30.0f;
        s.PKDGSS[12] = 40.0f;
        s.SEASPR[12][1][3] = 25.0f;
        const auto before = std::make_unique<LOADSV>(s);
        closeYearSummary(*run);
        closeZoneDesign(*run);
        closePeakDays(*run);
        closeSeasonProfiles(*run);
        closeLifeCycleCosts(*run);
        EXPECT_EQ(std::memcmp(before.get(), &s, sizeof(LOADSV)), 0) << units;
        EXPECT_NEAR(run->yearEnd.peakDays.summerGas[12], run->runctl.isSI() ? 40.0f * 1.055056f : 40.0f, 1e-4f);
        EXPECT_NEAR(run->yearEnd.seasons.profile[12][1][3], run->runctl.isSI() ? 25.0f * 0.2930711f : 25.0f, 1e-5f);
    }
}

TEST(YearClose, BuildingRatiosWithoutCoolingAreUndefined)
{
    auto run = std::make_unique<RunState>();
    run->bldg.NZONE = 1;
    run->bldg.ZMULT[1] = 1;
    closeZoneDesign(*run);
    EXPECT_FALSE(run->yearEnd.zones.roomRatio);
    EXPECT_FALSE(run->yearEnd.zones.coilRatio);
    EXPECT_FALSE(run->yearEnd.zones.airChangesTotal);
}

TEST(YearClose, LifeCycleCostsEscalateToTheConstructionYear)
{
    struct Case {
        const char* units;
        float yearsAhead;
        float factor;
    };
    // 1.04 to the 5th is 1.2167.
    const Case cases[] = {{"IP", 0.0f, 1.0f}, {"IP", 5.0f, 1.2166529f}, {"SI", 5.0f, 1.2166529f}};
    for (const Case& c : cases) {
        auto run = std::make_unique<RunState>();
        run->runctl.UNITWD = c.units;
        run->runctl.IRDATE[1] = 2026;
        run->proj.CONYR = 2026.0f + c.yearsAhead;
        run->proj.CCOST = 100.0f;
        run->proj.FLAREA = 1000.0f;
        run->econ.COSTE = 0.04f;
        run->econ.DISCR = 0.05f;
        run->econ.ELIFE = 20.0f;
        LOADSV& s = run->loads;
        ZoneDesignFigures& zones = run->yearEnd.zones;
        zones.lightingCost = 2000.0f;
        zones.hvacCost = 3000.0f;
        zones.maintenanceCost = 100.0f;
        s.WALCST = 4000.0f;
        s.WINCST = 5000.0f;
        run->yearEnd.summary.gasCost = 1000.0f;
        closeLifeCycleCosts(*run);
        const LifeCycleFigures& f = run->yearEnd.costs;
        EXPECT_NEAR(f.construction, 100000.0f * c.factor, 1.0f) << c.yearsAhead;
        EXPECT_NEAR(f.lighting, 2000.0f * c.factor, 0.05f);
        EXPECT_NEAR(f.hvac, 3000.0f * c.factor, 0.05f);
        EXPECT_EQ(f.walls, 4000.0f);
        EXPECT_EQ(f.windows, 5000.0f);
        EXPECT_NEAR(f.presentGas, 12.4622f * 1000.0f, 0.5f);  // gas does not escalate
        EXPECT_NEAR(f.totalPresentWorth, f.totalFirstCost + f.operation, 0.01f);
        EXPECT_NEAR(*f.area, run->runctl.isSI() ? 92.90304f : 1000.0f, 1e-3f);  // the true square metres
    }
}

}  // namespace
}  // namespace tarv
