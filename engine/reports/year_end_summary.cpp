#include "reports/year_end_summary.h"

#include <string_view>

#include "blocks/run_state.h"
#include "io/fortran_line.h"
#include "reports/section_page.h"

namespace tarv {
namespace {

constexpr std::string_view kCategoryNames[kLoadCategories + 1] = {
    "",
    "ROOF",
    "WALLS",
    "WINDOWS TRANSMISSION",
    "WINDOWS SOLAR",
    "LIGHTS AND EQUIPMENT",
    "PEOPLE SENSIBLE",
    "PEOPLE LATENT",
    "VENTILATION (SENSIBLE)",
    "VENTILATION (LATENT)",
    "INFILTRATION (SENSIBLE)",
    "INFILTRATION (LATENT)",
    "MASS STORAGE LAG EFFECT"};
constexpr std::string_view kFuelOptionNames[kFuelOptions + 1] = {"", "GAS ", "OIL ", "COAL"};

std::string_view monthName(int month)
{
    return month >= 1 && month <= 12 ? TEXTS::MONTHS[static_cast<std::size_t>(month)] : "   ";
}

void annualRows(const RunState& run, Channel& out)
{
    const YearSummaryFigures& f = run.yearEnd.summary;
    FortranLine line;
    out.writeLine(line.fill('=', 132));
    // A field directly after another keeps its first column blank; one after the blank columns
    // of the layout uses its whole width.
    out.writeLine(line.clear().a("TOT").separatedF(9, 1, f.heatingEnergy).separatedF(9, 2, f.solarFraction)
                      .separatedF(9, 1, f.hotWaterEnergy).separatedF(9, 0, f.coolingKwh)
                      .separatedF(9, 0, f.fanKwh).separatedF(9, 0, f.lightsKwh)
                      .separatedF(7, 0, f.compressorHours).separatedF(7, 0, f.systemHours)
                      .separatedF(8, 1, f.gas).tab(88).f(7, 1, f.peakSum).separatedF(9, 0, f.electricityKwh));
    line.clear().a("($)").separatedF(9, 0, f.heatingCost).tab(22).f(9, 0, f.hotWaterCost)
        .separatedF(9, 0, f.coolingCost).separatedF(9, 0, f.fanCost).separatedF(9, 0, f.lightsCost)
        .tab(80).f(8, 0, f.gasCost).separatedF(7, 0, f.demandCharge)
        .separatedF(9, 0, f.electricEnergyCost).separatedF(9, 0, f.electricityCost)
        .separatedF(9, 0, f.bill);
    out.writeLine(separatedFieldOrUndefined(line, 7, 2, f.billPerArea));
}

void energyLines(const RunState& run, Channel& out)
{
    const YearSummaryFigures& f = run.yearEnd.summary;
    const bool si = run.runctl.isSI();
    FortranLine line;
    out.writeLine("");
    out.writeLine(line.a("DISAGGREGATION:").tab(19).a("Heating").tab(28).a("H. Water").tab(39)
                      .a("Cooling").tab(52).a("Fans").tab(60).a("Lights  Receptacles").tab(86)
                      .a("| Outdoor Light kWh=").separatedF(9, 0, f.outdoorKwh));
    line.clear().a(si ? "Site GJoules =" : "Site MBtus =").tab(16);
    for (int k = 1; k <= 6; ++k)
        line.separatedF(10, 1, f.site[k]);
    out.writeLine(line.tab(86).a("| Daylight Savings =").separatedF(9, 0, f.daylightKwh).a(" kWh or $")
                      .separatedF(8, 0, f.daylightCost));

    line.clear().a("WHOLE-BLDG PERFORMANCE:  Site Line").separatedF(8, 0, f.siteEnergy)
        .a(si ? " GJ   (" : " MBtu (");
    fieldOrUndefined(line, 7, 1, f.siteIntensity)
        .a(si ? " MJ/sq.m.)    ...... Source Line" : " kBtu/sq.ft.) ...... Source Line")
        .separatedF(8, 0, f.sourceEnergy).a(si ? " GJ   (" : " MBtu (");
    fieldOrUndefined(line, 7, 1, f.sourceIntensity).a(si ? " MJ/sq.m.)" : " kBtu/sq.ft.)");
    out.writeLine(line);
    out.writeLine(line.clear().fill('=', 132));
    if (!si)
        out.writeLine("");
}

void emissionLines(const RunState& run, Channel& out)
{
    const YearSummaryFigures& f = run.yearEnd.summary;
    const std::string_view unit = run.runctl.isSI() ? "METRIC TONNES OF:   " : "SHORT TONS OF:      ";
    const std::string_view columns = "     CO-2         SO-2         NOx";
    FortranLine line;
    out.writeLine("");
    out.writeLine("E N V I R O N M E N T A L   I M P A C T S   *** ");
    out.writeLine("ANNUAL Greenhouse Gas Emissions in TONS of Carbon Dioxide (CO-2), Sulphur Dioxide "
                  "(SO-2), and Nitrous Oxides (NOx):");
    out.writeLine(line.a("ON-SITE HEATING (FOSSIL FUEL):").tab(72).a("ELECTRIC POWER PLANT EMISSIONS:"));
    FortranLine dashes;
    dashes.fill('-', 59).tab(72).fill('-', 60);
    out.writeLine(dashes);
    out.writeLine(line.clear().a("HEATING FUEL").tab(35).a(unit.substr(0, 18)).tab(72).a("PLANT FUEL")
                      .tab(106).a(unit.substr(0, 18)));
    out.writeLine(line.clear().a("OPTION*").tab(23).a(columns).tab(72).a("OPTION*").tab(94).a(columns));
    out.writeLine(dashes);
    for (int o = 1; o <= kFuelOptions; ++o) {
        line.clear().a(kFuelOptionNames[o]).tab(21);
        for (int p = 1; p <= 3; ++p)
            line.separatedF(13, 5, f.heatingEmission[o][p]);
        line.tab(72).a(kFuelOptionNames[o]).tab(92);
        for (int p = 1; p <= 3; ++p)
            line.separatedF(13, 5, f.plantEmission[o][p]);
        out.writeLine(line);
    }
    out.writeLine(line.clear().a("* Use only one fuel.  These are options.").tab(72)
                      .a("Hydro/Nuclear/Other .........Zero Emissions........."));
    out.writeLine(line.clear().fill('=', 131));
}

void categoryTable(const RunState& run, Channel& out)
{
    const YearSummaryFigures& f = run.yearEnd.summary;
    const bool si = run.runctl.isSI();
    FortranLine line;
    out.writeLine("");
    out.writeLine(line.a("P E A K   A N D   A N N U A L   H E A T I N G /")
                      .a(" C O O L I N G   L O A D S  (For CENTRAL PLANT):"));
    out.writeLine(line.clear().fill('-', 95));
    out.writeLine(line.clear().a("P E A K   G A I N / L O S S").tab(72).a("A N N U A L   G A I N / L O S S"));
    out.writeLine(line.clear().fill('-', 59).tab(72).fill('-', 59));
    out.writeLine(line.clear().a("LOAD CATEGORIES").tab(30)
                      .a(si ? "GAIN/LOSS at Design Temp. (kW)" : "GAIN/LOSS at Design Temp.(kBtuh)")
                      .tab(72).a("LOAD CATEGORIES").tab(101)
                      .a(si ? "ANNUAL GAIN/LOSS (GJ)" : "ANNUAL GAIN/LOSS       (MBtu)"));
    out.writeLine(line.clear().fill('-', 24).tab(30).fill('-', 30).tab(72).fill('-', 24).tab(101)
                      .fill('-', 30));
    const std::string_view columns = "HEATING  %TOT    COOLING  %TOT";
    out.writeLine(line.clear().tab(30).a(columns).tab(101).a(columns));
    out.writeLine("");
    // A load after a percent keeps its first column blank, and so does a percent after its load:
    // a percent lies within -100 and 100, and -100.0 (one category holds every loss) prints
    // without its decimal.
    for (int k = 1; k <= kLoadCategories; ++k)
        out.writeLine(line.clear().a(kCategoryNames[k]).tab(26).f(11, 2, f.peakHeating[k])
                          .separatedFitF(6, 1, f.peakHeatingPercent[k]).separatedF(11, 2, f.peakCooling[k])
                          .separatedFitF(6, 1, f.peakCoolingPercent[k]).tab(72).a(kCategoryNames[k]).tab(97)
                          .f(11, 2, f.annualHeating[k]).separatedFitF(6, 1, f.annualHeatingPercent[k])
                          .separatedF(11, 2, f.annualCooling[k]).separatedFitF(6, 1, f.annualCoolingPercent[k]));
    out.writeLine(line.clear().fill('-', 24).tab(30).fill('-', 13).tab(45).fill('-', 15).tab(72)
                      .fill('-', 24).tab(101).fill('-', 13).tab(116).fill('-', 15));
    const std::string_view peakUnit = si ? " kW   " : " kBtuh";
    const std::string_view annualUnit = si ? " GJ   " : " MBtu ";
    out.writeLine(line.clear().a("CENTRAL PLANT LOAD(**)").tab(26).f(11, 2, f.plantPeakHeating)
                      .a(peakUnit).separatedF(11, 2, f.plantPeakCooling).a(peakUnit).tab(72)
                      .a("TOTAL ANNUAL LOADS").tab(97).f(11, 2, f.annualHeatingTotal).a(annualUnit)
                      .f(11, 2, f.annualCoolingTotal).a(annualUnit));
}

void peakLoadDateLine(const RunState& run, Channel& out)
{
    const PEAKS& p = run.peaks;
    const TEXTS& t = run.texts;
    FortranLine line;
    line.a("  PEAK LOAD DATE/TIME");
    if (run.runctl.isSI())
        line.tab(29).i(3, p.DTMIN).tab(33).a(monthName(p.MTMIN)).x(1).i(3, p.HTMIN).tab(41).a(t.AMPMW)
            .tab(46).i(3, p.DPKS).tab(50).a(monthName(p.MPKS)).x(1).i(3, p.HPKS).tab(58).a(t.AMPMS);
    else
        line.tab(30).i(3, p.DTMIN).tab(34).a(monthName(p.MTMIN)).i(3, p.HTMIN).tab(41).a(t.AMPMW)
            .tab(47).i(3, p.DPKS).tab(51).a(monthName(p.MPKS)).i(3, p.HPKS).tab(58).a(t.AMPMS);
    out.writeLine(line);
}

void plantBlock(const RunState& run, Channel& out)
{
    const YearSummaryFigures& f = run.yearEnd.summary;
    const bool si = run.runctl.isSI();
    FortranLine line;
    out.writeLine(line.tab(43).a("(").f(9, 1, f.tons).a("  TONS)").tab(72).a("VENT (ECONOMIZER) COOLING")
                      .tab(114).f(9, 0, f.economizerHours).tab(128).a("HRS"));
    line.clear().tab(43).a("(");
    out.writeLine(fieldOrUndefined(line, 8, 0, f.areaPerTon).a(si ? " Sq.m./TON )" : " Sq.ft./TON)"));
    out.writeLine(line.clear().a("** NOTE: Central Plant Heating and Cooling")
                      .a(" Peak load and supply air will not equal the sum of the loads of")
                      .a(" the individual zone"));
    out.writeLine(line.clear().tab(10).a("air handlers, since the peak loads ")
                      .a("in the individual zones do not all occur simultaneously."));
    out.writeLine(line.clear().fill('-', 130));
    out.writeLine("");
    out.writeLine(line.clear().a("PEAK LOAD CONDITIONS: For Central Plant Only (not ")
                      .a("for Air Side Room loads):"));
    out.writeLine(line.clear().tab(34).a("HEATING").tab(50).a("COOLING"));
    const std::string_view airUnit = si ? "L/S  " : "CFM  ";
    line.clear().a("  TOTAL AIR SUPPLY").tab(27);
    fieldOrUndefined(line, 10, 1, f.heatingAir).tab(39).a(airUnit).tab(44);
    out.writeLine(fieldOrUndefined(line, 10, 1, f.coolingAir).tab(56).a(airUnit));
    const std::string_view degrees = si ? "DEG C" : "DEG F";
    out.writeLine(line.clear().a("  OUTDOOR DESIGN DB").tab(31).f(6, 1, f.heatingDryBulb).tab(39)
                      .a(degrees).tab(48).f(6, 1, f.coolingDryBulb).tab(56).a(degrees));
    peakLoadDateLine(run, out);
    out.writeLine(line.clear().a("  NOMINAL ").a("COOLING SHR:").tab(49).a("SHR = ")
                      .f(4, 2, f.sensibleHeatRatio));
    out.writeLine(line.clear().fill('-', 130));
}

}  // namespace

void writeYearEndSummary(const RunState& run)
{
    Channel& out = run.files.simReport();
    annualRows(run, out);
    energyLines(run, out);
    emissionLines(run, out);
    categoryTable(run, out);
    plantBlock(run, out);
}

}  // namespace tarv
