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

// A whole number of kWh as the report prints it, without its point: "( 17221 )".
std::string kwhText(double kwh)
{
    return "(" + signedText(kwh, Precision::Double) + " )";
}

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
    chart.location = readReportLocation(report);

    // The year's electricity in kWh (in both units): cooling, fans, and lights with receptacles.
    const std::string& total = report.nextStartingWith("TOT");
    const double coolingKwh = numberOf(columns(total, 31, 39));
    const double fanKwh = numberOf(columns(total, 40, 48));
    const double lightsAndReceptaclesKwh = numberOf(columns(total, 49, 57));

    const std::string& site = report.nextStartingWith("Site");
    for (std::size_t i = 1; i <= 6; ++i) {
        chart.endUseTexts[i] = siteEnergyText(site, i);
        chart.endUseValues[i] = numberOf(chart.endUseTexts[i]);
    }
    const std::string& whole = report.next();
    chart.siteEuiPrinted = trimmed(columns(whole, 50, 56));
    chart.sourceEuiPrinted = trimmed(columns(whole, 104, 110));
    chart.siteEui = static_cast<float>(numberOf(chart.siteEuiPrinted));
    chart.sourceEui = static_cast<float>(numberOf(chart.sourceEuiPrinted));

    // The electricity of the electric end uses as the report prints it: cooling and fans from
    // the annual row; lights and receptacles share their kWh in the ratio of their site energy,
    // so that the two add up to the report's figure.
    const double lighting = chart.endUseValues[5], equipment = chart.endUseValues[6];
    const double lightingKwh =
        lighting + equipment > 0 ? std::round(lightsAndReceptaclesKwh * lighting / (lighting + equipment)) : 0;
    chart.electricTexts[3] = kwhText(coolingKwh);
    chart.electricTexts[4] = kwhText(fanKwh);
    chart.electricTexts[5] = kwhText(lightingKwh);
    chart.electricTexts[6] = kwhText(lightsAndReceptaclesKwh - lightingKwh);
    chart.electricUnit = "kWh";

    double largest = 0;
    for (std::size_t i = 1; i <= 6; ++i)
        if (chart.endUseValues[i] > largest)
            largest = chart.endUseValues[i];
    chart.chartScale = breakdownScale(static_cast<float>(largest));
    const float step = chart.chartScale / 4;
    for (int j = 1; j <= 4; ++j)
        chart.axisLabels[static_cast<std::size_t>(j)] = signedText(j * step);
    chart.energyUnit = si ? "GJoules" : "MBtu";
    chart.sourceEuiText = " " + chart.sourceEuiPrinted + (si ? " MJ/sq.m." : " kBtu/sq.ft.");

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

// "Bank/Financial Buildings", "Office Buildings": a name that already says "Building" is not
// followed by the word again.
std::string buildingsOf(const std::string& name)
{
    if (name.ends_with("Buildings"))
        return name;
    if (name.ends_with("Building"))
        return name + "s";
    return name + " Buildings";
}

}  // namespace

EuiComparison compareEui(const ProjectModel& model, int buildingType, int unitSystem, const std::string& siteEuiText,
                         const std::string& sourceEuiText)
{
    const bool si = unitSystem == UnitSystem::SI;
    const std::string unit = si ? "MJ/sq.m." : "kBtu/sq.ft.";
    const double factor = si ? 11.36 : 1;
    const bool known = buildingType >= BuildingType::First && buildingType <= BuildingType::Last;
    const std::string name = known ? model.catalog.buildingTypeNames[static_cast<std::size_t>(buildingType)] : "building";

    EuiComparison result;
    std::string& text = result.text;
    text = "Your " + name + " performance is:\n";
    text += "**Site Line EUI = " + siteEuiText + " " + unit + "\n";
    text += "**Source Line EUI = " + sourceEuiText + " " + unit + "\n";
    if (!known) {
        text += "\nThe building type of these results is not one of the program's building types, "
                "so typical values cannot be shown.";
        return result;
    }

    const BuildingTypeRecord& record = model.catalog.buildingTypes[static_cast<std::size_t>(buildingType)];
    const float typicalSite = RoundTo(record.siteEuiBenchmark * factor, 0);
    const float typicalSource = RoundTo(record.sourceEuiBenchmark * factor, 0);
    const std::string typeText = " (Type " + std::to_string(buildingType) + "):";
    text += "\nTypical EUI values in the 2012 CBECS buildings survey were:\n";
    const SubType* sub = nullptr;
    for (const SubType& s : subTypes)
        if (s.buildingType == buildingType)
            sub = &s;
    double secondSite = 0;
    if (!sub) {
        text += "**For " + buildingsOf(name) + typeText + "\n  Site Line EUI = " + shown(typicalSite) + " " + unit +
                " or \n  Source Line EUI = " + shown(typicalSource) + " " + unit;
    } else {
        const float site = si ? RoundTo(sub->site * 11.36, 0) : sub->site;
        const float source = si ? RoundTo(sub->source * 11.36, 0) : sub->source;
        secondSite = site;
        text += "**For " + buildingsOf(sub->first) + typeText + "\n  Site Line EUI = " + shown(typicalSite) +
                " " + unit + " or \n  Source Line EUI = " + shown(typicalSource) + " " + unit + "\n";
        text += "**For " + buildingsOf(sub->second) + typeText + "\n  Site Line EUI = " + shown(site) + " " +
                unit + " or Source Line EUI = " + shown(source) + " " + unit + "\n";
    }
    const double reference = MaxOf(typicalSite, secondSite);
    const float siteEui = static_cast<float>(numberOf(siteEuiText));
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
