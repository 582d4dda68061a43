#include "results/breakdown_chart.h"

#include "model/text/rounding.h"
#include "model/text/error_messages.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "results/chart_scale.h"
#include "results/report_reader.h"

#include <cmath>

namespace haldrix::results {

const std::array<const char*, 6> endUseNames = {"Space Heating", "Water Heating", "Space Cooling",
                                                "Fan Motors",    "Lighting",      "Equipment"};
const std::array<unsigned, 6> endUseColours = {0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000};

namespace {

// The whole part of each end use's field of the "Site" line (the decimal digit is left out;
// lighting also leaves out its point).
struct Field {
    std::size_t first, last;
};
constexpr std::array<Field, 7> endUseFields = {
    Field{0, 0}, Field{16, 24}, Field{26, 34}, Field{36, 44}, Field{46, 54}, Field{56, 63}, Field{66, 74}};

}  // namespace

BreakdownChart readBreakdownChart(const std::string& resultsPath)
{
    BreakdownChart chart;
    ReportCursor report = ReportCursor::open(resultsPath);
    chart.unitSystem = readReportUnits(report);
    const bool si = chart.unitSystem != UnitSystem::IP;
    if (!report.hasAhead("III."))
        return chart;
    chart.hasSimulation = true;
    report.nextStartingWith("III.");
    chart.location = columns(report.skip(2), 89, 132);

    const std::string& site = report.nextStartingWith("Site");
    for (std::size_t i = 1; i <= 6; ++i) {
        chart.endUseTexts[i] = columns(site, endUseFields[i].first, endUseFields[i].last);
        chart.endUseValues[i] = numberOf(chart.endUseTexts[i]);
    }
    const std::string& whole = report.next();
    chart.siteEui = static_cast<float>(numberOf(columns(whole, 50, 56)));
    chart.sourceEui = static_cast<float>(numberOf(columns(whole, 104, 110)));

    // Electricity of the electric end uses: kWh in I-P; in SI kWh, or MWh for the whole row when
    // one of them passes 1000 kWh.
    std::array<double, 7> kwh{};
    bool megawattHours = false;
    for (std::size_t i = 3; i <= 6; ++i) {
        kwh[i] = si ? chart.endUseValues[i] * 277.7778 : chart.endUseValues[i] * 1e6 / 3413;
        megawattHours = megawattHours || (si && kwh[i] > 1000);
    }
    chart.electricUnit = megawattHours ? "MWh" : "kWh";
    for (std::size_t i = 3; i <= 6; ++i) {
        const double shown = std::floor(megawattHours ? kwh[i] / 1000 : kwh[i]);
        chart.electricTexts[i] = "(" + signedText(shown, Precision::Double) + " )";
    }

    double largest = 0;
    for (std::size_t i = 1; i <= 6; ++i)
        if (chart.endUseValues[i] > largest)
            largest = chart.endUseValues[i];
    chart.chartScale = breakdownScale(static_cast<float>(largest));
    const float step = chart.chartScale / 4;
    for (int j = 1; j <= 4; ++j)
        chart.axisLabels[static_cast<std::size_t>(j)] = signedText(j * step);
    chart.energyUnit = si ? "GJoules" : "MBtu";
    chart.sourceEuiText = signedText(chart.sourceEui) + (si ? " MJ/sq.m." : " kBtu/sq.ft.");

    const double k = 3500 / static_cast<double>(chart.chartScale);
    int x = breakdown_chart::firstBarLeft;
    for (std::size_t i = 1; i <= 6; ++i) {
        const int top = breakdown_chart::baseline - static_cast<int>(std::lround(chart.endUseValues[i] * k));
        chart.bars[i] = {x, std::min(top, breakdown_chart::baseline), x + breakdown_chart::barWidth,
                         std::max(top, breakdown_chart::baseline)};
        x += breakdown_chart::barPitch;
    }
    return chart;
}

namespace {

struct SubType {
    int buildingType;
    const char* first;
    const char* second;
    float site, source;  // kBtu per sq.ft. of the second sub-type
};
constexpr SubType subTypes[] = {
    {3, "Main bank", "Branch bank", 87, 252},
    {16, "Clinic", "Doctor's office", 44, 117},
    {33, "Single family home", "Mobile home", 80, 151},
    {34, "Retail store", "Shopping mall", 94, 237},
    {35, "K-12 school", "University", 131, 263},
};

std::string shown(double value)
{
    return generalForm(value, Precision::Single);
}

}  // namespace

EuiComparison compareEui(const ProjectModel& model, int buildingType, int unitSystem, float siteEui,
                         float sourceEui)
{
    const bool si = unitSystem == UnitSystem::SI;
    const std::string unit = si ? "MJ/sq.m." : "kBtu/sq.ft.";
    const double factor = si ? 11.36 : 1;
    const bool known = buildingType >= BuildingType::First && buildingType <= BuildingType::Last;
    const std::string name = known ? model.catalog.buildingTypeNames[static_cast<std::size_t>(buildingType)] : "building";

    EuiComparison result;
    std::string& text = result.text;
    text = "Your " + name + " performance is:\n";
    text += "**Site Line EUI = " + shown(siteEui) + " " + unit + "\n";
    text += "**Source Line EUI = " + shown(sourceEui) + " " + unit + "\n";
    if (!known) {
        text += "\nThe building type of these results is not one of the program's building types, "
                "so typical values cannot be shown.";
        return result;
    }

    const BuildingTypeRecord& record = model.catalog.buildingTypes[static_cast<std::size_t>(buildingType)];
    const float typicalSite = RoundTo(record.siteEuiBenchmark * factor, 0);
    const float typicalSource = RoundTo(record.sourceEuiBenchmark * factor, 0);
    const std::string typeText = " Buildings (Type " + std::to_string(buildingType) + "):";
    text += "\nTypical EUI values in the 2012 CBECS buildings survey were:\n";
    const SubType* sub = nullptr;
    for (const SubType& s : subTypes)
        if (s.buildingType == buildingType)
            sub = &s;
    double secondSite = 0;
    if (!sub) {
        text += "**For " + name + typeText + "\n  Site Line EUI = " + shown(typicalSite) + " " + unit +
                " or \n  Source Line EUI = " + shown(typicalSource) + " " + unit;
    } else {
        const float site = si ? RoundTo(sub->site * 11.36, 0) : sub->site;
        const float source = si ? RoundTo(sub->source * 11.36, 0) : sub->source;
        secondSite = site;
        text += "**For " + std::string(sub->first) + typeText + "\n  Site Line EUI = " + shown(typicalSite) +
                " " + unit + " or \n  Source Line EUI = " + shown(typicalSource) + " " + unit + "\n";
        text += "**For " + std::string(sub->second) + typeText + "\n  Site Line EUI = " + shown(site) + " " +
                unit + " or Source Line EUI = " + shown(source) + " " + unit + "\n";
    }
    const double reference = MaxOf(typicalSite, secondSite);
    if (siteEui < reference) {
        const float percent = RoundTo((reference - siteEui) * 100 / reference, 0);
        text += "\n\nCongratulations!\n[Site Line Consumption is " + shown(percent) + " % less than typical.]";
        result.verdict = EuiComparison::Verdict::BelowTypical;
    } else {
        text += "\n\nNOTE: Site Line EUI above typical group!\n[Consider some improvements or check for simple "
                "errors, possibly large skylights or very high occupancy.]";
        result.verdict = EuiComparison::Verdict::AboveTypical;
    }
    return result;
}

}  // namespace haldrix::results
