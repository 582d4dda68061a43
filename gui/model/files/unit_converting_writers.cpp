#include "model/files/unit_converting_writers.h"

#include "input_rules/coded_values.h"
#include "input_rules/number_rules.h"
#include "input_rules/words.h"

#include "model/files/new_project.h"
#include "model/files/project_file_layout.h"
#include "model/files/project_file_sections.h"
#include "model/files/project_file_writer.h"
#include "model/files/project_value_rules.h"
#include "model/files/sketch_file.h"
#include "model/files/sketch_line_rules.h"
#include "model/files/zone_surface_file.h"
#include "model/project/project_model.h"
#include "model/project/weather_block.h"
#include "model/project/surface_glass.h"
#include "model/project/weather_statistics.h"
#include "model/text/rounding.h"
#include "model/text/text_layer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace haldrix {

namespace {

// ---- Conversion table --------------------------------------------------------------------------

enum class Op { Multiply, Divide, CelsiusToFahrenheit, FahrenheitToCelsius };

// A converted value rounded to `decimals`. A value that leaves the single-precision range is
// refused (Overflow) rather than written as "inf".
float converted(double value, double x, int decimals)
{
    const float rounded = RoundTo(x, decimals);
    if (!std::isfinite(rounded))
        throw FileError(error_number::overflow,
                        "the value " + decimalText(value) + " is beyond the range of numbers once converted");
    return rounded;
}

// The number of a held value that a writer converts: 0 for an empty one, as the engine reads an
// empty field. A value that is no number by the files' rule (`fault`: numberFault for a keyed
// line's value, wordNumberFault for a word among others) is refused, naming it, rather than
// converted from its leading digits into a number the project does not hold ("4.2.4" as 4.2).
double heldNumber(const std::string& held, const std::string& field, const std::string& owner = {},
                  std::string (*fault)(std::string_view) = numberFault)
{
    if (trimmed(held).empty())
        return 0;
    if (const std::string why = fault(held); !why.empty())
        throw FileError(error_number::typeMismatch, valueFaultMessage(field, held, why, owner));
    // A keyed line's number may end with a comma the engine takes ("1920,"); a word holds none.
    return (fault == numberFault ? keyedNumberOf(held) : wellFormedNumberOf(held)).value_or(0);
}

double heldWord(const std::string& held, const std::string& field, const std::string& owner = {})
{
    return heldNumber(held, field, owner, wordNumberFault);
}

// Whether a held value is empty (or blanks alone): a writer keeps it as held, never a number the
// user did not type; every reader reads it back empty, and the engine's fixed field as 0.
bool heldEmpty(const std::string& held)
{
    return trimmed(held).empty();
}

constexpr std::size_t engineFieldWidth = 10;  // a real value of the engine input, columns 11-20

// A number with as many decimals as fit the engine's field, without trailing zeros ("204.388466",
// "25187.5494"); a number whose whole part alone fills the field is written whole.
std::string engineFieldText(double x)
{
    char buffer[400];
    std::string text;
    for (int decimals = 9; decimals >= 0; --decimals) {
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals).ptr;
        text.assign(buffer, end);
        if (text.find('.') != std::string::npos) {
            text.erase(text.find_last_not_of('0') + 1);
            if (text.back() == '.')
                text.pop_back();
        }
        if (text.size() <= engineFieldWidth)
            break;
    }
    return text == "-0" ? "0" : text;
}

struct Factor {
    Op op;
    double k;
    int decimals;
    // The engine input's factors keep as many of the converted value's digits as the engine's
    // ten-column field takes, where the engine turns the value back into the project's units:
    // rounded to `decimals`, a construction cost of 2200 $/sq.m. came back as 2200.22.
    bool keepDigits = false;

    // The converted value before rounding.
    double exact(double v) const
    {
        switch (op) {
        case Op::Multiply: return v * k;
        case Op::Divide: return v / k;
        case Op::CelsiusToFahrenheit: return v * 1.8 + 32;
        case Op::FahrenheitToCelsius: return (v - 32) / 1.8;
        }
        return 0;
    }
    // The converted value of a number, rounded.
    float of(double v) const { return converted(v, exact(v), decimals); }
    // The converted number text: its signed text (no blank behind).
    std::string text(double v) const
    {
        if (!keepDigits)
            return signedText(of(v));
        const double x = exact(v);
        converted(v, x, 0);  // refuses a value beyond the engine's single precision
        return engineFieldText(x);
    }
};

constexpr Factor times(double k, int d) { return {Op::Multiply, k, d}; }
constexpr Factor per(double k, int d) { return {Op::Divide, k, d}; }
constexpr Factor withItsDigits(Factor f)
{
    f.keepDigits = true;
    return f;
}

// The factors of one direction and the few layout details in which the two writers differ.
struct Conversion {
    bool toSi;
    Factor floorArea, constructionCost, gasCost, waterCost, uFactor, typeCost;
    Factor zoneFloorArea, internalMass, hotWater, outdoorAirPerPerson, outdoorAirPerArea;
    Factor lightingCost, lightingPower, receptacle, naturalVentilation, daylitDepth;
    Factor targetIlluminance, staticPressure, coolingEfficiency;
    Factor surfaceArea, windowHeights;
    Factor sketchLength, sketchArea, ceilingHeight;
    Factor designTemperature, thermostat;
    Factor degreeDays;
    bool typeValueExtraBlank;            // a blank before converted type-table values
    std::size_t designTemperatureWidth;
    const char* naturalVentilationKey;
};

// SI project to inch-pound values. Areas keep one decimal (the SI project's unitDecimals).
constexpr Conversion siToIp{
    .toSi = false,
    .floorArea = times(10.76391, 1),
    .constructionCost = per(10.76391, 1),
    .gasCost = per(9.478181, 2),
    .waterCost = per(0.264172, 2),
    .uFactor = times(0.1761102, 3),
    .typeCost = per(10.76391, 2),
    .zoneFloorArea = times(10.76391, 1),
    .internalMass = times(0.2048161, 1),
    .hotWater = times(0.264172, 1),
    .outdoorAirPerPerson = per(0.47194744, 1),
    .outdoorAirPerArea = per(5.0799972, 3),
    .lightingCost = per(10.76391, 2),
    .lightingPower = per(10.76391, 2),
    .receptacle = per(10.76391, 2),
    .naturalVentilation = per(5.0799972, 1),
    .daylitDepth = times(3.28084, 1),
    .targetIlluminance = times(0.09290304, 0),
    .staticPressure = per(248.8, 1),
    .coolingEfficiency = times(3.412141, 1),
    .surfaceArea = times(10.76391, 1),
    .windowHeights = times(3.28084, 1),
    .sketchLength = per(0.3048, 1),
    .sketchArea = per(0.09290304, 1),
    .ceilingHeight = times(3.28084, 1),
    .designTemperature = {Op::CelsiusToFahrenheit, 0, 1},
    .thermostat = {Op::CelsiusToFahrenheit, 0, 0},
    .degreeDays = times(1.8, 0),
    .typeValueExtraBlank = true,
    .designTemperatureWidth = 6,
    .naturalVentilationKey = naturalVentilationKey};

// The engine input of an SI project: as above, but the building's floor area and construction
// cost, which the cost analysis divides back into a cost per square metre, keep their digits.
constexpr Conversion siToIpForEngine = [] {
    Conversion c = siToIp;
    c.floorArea = withItsDigits(c.floorArea);
    c.constructionCost = withItsDigits(c.constructionCost);
    return c;
}();

// I-P project to SI values. Areas are whole square metres (the I-P project's unitDecimals).
constexpr Conversion ipToSi{
    .toSi = true,
    .floorArea = times(0.09290304, 0),
    .constructionCost = per(0.09290304, 0),
    .gasCost = per(0.1055054762, 2),
    .waterCost = per(3.7854125, 2),
    .uFactor = times(5.6782628, 3),
    .typeCost = per(0.09290304, 2),
    .zoneFloorArea = times(0.09290304, 0),
    .internalMass = times(4.882428, 1),
    .hotWater = times(3.7854125, 1),
    .outdoorAirPerPerson = times(0.47194744, 1),
    .outdoorAirPerArea = times(5.0799972, 2),
    .lightingCost = times(10.76391, 2),
    .lightingPower = times(10.76391, 2),
    .receptacle = times(10.76391, 2),
    .naturalVentilation = times(5.0799972, 1),
    .daylitDepth = times(0.3048, 1),
    .targetIlluminance = times(10.7639104, 0),
    .staticPressure = times(248.8, 1),
    .coolingEfficiency = per(3.412141, 1),
    .surfaceArea = times(0.09290304, 0),
    .windowHeights = times(0.3048, 1),
    .sketchLength = times(0.3048, 1),
    .sketchArea = times(0.09290304, 1),
    .ceilingHeight = times(0.3048, 1),
    .designTemperature = {Op::FahrenheitToCelsius, 0, 1},
    .thermostat = {Op::FahrenheitToCelsius, 0, 0},
    .degreeDays = per(1.8, 0),
    .typeValueExtraBlank = false,
    .designTemperatureWidth = 5,
    .naturalVentilationKey = naturalVentilationKeySi};

// A number of an SI project that has no unit to convert ("Disc.Rate ", "Solar Abs ", a surface's
// orientation), as the run writes it (runWrittenNumber): within the ten columns the engine reads of
// its line, whatever the length of its SI text. Written into an SI file, a value keeps its text.
std::string unconvertedNumber(const std::string& held, const Conversion& c)
{
    return c.toSi ? held : runWrittenNumber(held, UnitSystem::SI);
}

// A small SI window, written as an area with decimals, keeps 2 (or as many as give it at all).
constexpr int glassAreaDecimals = 2;
constexpr int glassAreaMostDecimals = glassFractionDecimals;
constexpr std::size_t stationFieldWidth = 6;   // latitude, longitude, time zone and elevation
constexpr std::size_t elevationColumn = 75;
constexpr std::size_t sketchLabelWidth = 13;   // label and ":"

std::size_t index(int i)
{
    return static_cast<std::size_t>(i);
}

// Converted values of the project and economics blocks (an empty one, kept empty, never comes
// here): the converted value after an extra blank; a value that keeps its digits fills the
// engine's field from its first column.
std::string blockValue(const std::string& held, const Factor& factor, const char* key)
{
    const std::string text = factor.text(heldNumber(held, quotedKey(key)));
    return factor.keepDigits ? text : " " + text;
}

// ---- Sections ----------------------------------------------------------------------------------

void writeProjectBlock(const ProjectModel& model, const Conversion& c, TextFileWriter& out)
{
    for (int i = 0; i < projectBlockLines; ++i) {
        const std::string& held = model.identity.projectInfo[index(i)];
        std::string value = projectBlockValue(i, held);  // an empty value stays empty in either units
        const bool given = !trimmed(held).empty();
        if (given && i == ProjectInfoField::FloorArea)
            value = blockValue(held, c.floorArea, projectBlockKeys[index(i)]);
        else if (given && i == ProjectInfoField::ConstructionCost)
            value = blockValue(held, c.constructionCost, projectBlockKeys[index(i)]);
        else if (given && i >= ProjectInfoField::EvaluationYear)
            value = unconvertedNumber(value, c);
        writeKeyed(out, projectBlockKeys[index(i)], value);
    }
    writeKeyed(out, codeNumberKey, unconvertedNumber(energyCodeValue(model.identity), c));
}

// Weather line 1 with converted degree-days: "HDD =" from column 11, "CDD =" from column 29 and
// the station heading from column 51, each number in print form.
std::string degreeDayLine(const ProjectModel& model, const Conversion& c)
{
    const double heating = heldNumber(model.weather.heatingDegreeDaysText, "heating degree-days");
    const double cooling = heldNumber(model.weather.coolingDegreeDaysText, "cooling degree-days");
    std::string line = std::string(10, ' ') + "HDD =" + printForm(c.degreeDays.of(heating));
    line = padRight(line, std::max<std::size_t>(line.size(), 28)) + "CDD =" + printForm(c.degreeDays.of(cooling));
    return padRight(line, std::max<std::size_t>(line.size(), 50)) +
           "WMO#   Lat.  Long.  STM.  Elev";
}

// Weather line 2 with the converted elevation in place of the held one: the line up to the end of
// the time zone, the value before the elevation (stationValueWords), then the converted elevation
// right-aligned in columns 75 to 80 as the weather dialog writes it, at least a blank after the
// time zone.
std::string stationLine(const ProjectModel& model, const Conversion& c)
{
    const std::string& held = model.weather.weatherBlock[2];
    const std::vector<std::string_view> words = stationValueWords(held);
    std::string line = words.size() >= 4 ? held.substr(0, static_cast<std::size_t>(words[2].data() - held.data()) +
                                                           words[2].size())
                                         : held;
    if (line.size() < elevationColumn - 1)
        line.resize(elevationColumn - 1, ' ');
    const int decimals = c.toSi ? 1 : 0;
    std::string elevation = atPicture(signedText(RoundTo(model.weather.stationElevation, decimals)), stationFieldWidth);
    if (elevation.front() != ' ')
        elevation.insert(0, " ");
    return line + elevation;
}

bool designTemperaturesNeeded(const ProjectModel& model)
{
    const SessionFlags& session = model.session;
    if ((model.weather.designTemps[1].empty() && session.projectFromFile == 1) || session.designTempsValid == 0)
        return true;
    // An empty value would be written as a temperature of 0 converted.
    for (int i = 1; i <= 3; ++i)
        if (trimmed(model.weather.designTemps[index(i)]).empty())
            return true;
    return false;
}

// The weather lines the writer converts are what the file says: a statistics line of other than
// twelve values, or station values out of their place, are refused, not converted as parsed.
void checkWeatherLines(const ProjectModel& model)
{
    const auto refuse = [](const std::string& fault) {
        if (!fault.empty())
            throw FileError(error_number::typeMismatch, "weather: " + fault);
    };
    refuse(stationValuesFault(model.weather.weatherBlock[2]));
    for (int line = 4; line <= weatherBlockLines; ++line)
        refuse(monthRowFault(model.weather.weatherBlock[index(line)],
                             quotedKey(model.vocabulary.weatherStatLabels[index(line)])));
}

void writeWeather(ProjectModel& model, const Conversion& c, TextFileWriter& out)
{
    checkWeatherLines(model);
    out.writeLine(padRight(weatherTitle, 10) + climateZoneKey + model.weather.climateZone);

    if (c.toSi) {
        // Design temperatures are always recomputed from the statistics in degrees F, then the
        // statistics are turned into SI for the lines below.
        ParseWeatherBlockIP(model);
        ComputeDesignTemperatures(model);
        ParseWeatherBlockSI(model);
    } else {
        if (designTemperaturesNeeded(model)) {
            ParseWeatherBlockIP(model);
            ComputeDesignTemperatures(model);
        }
        ParseWeatherBlockIP(model);
    }

    out.writeLine(degreeDayLine(model, c));
    // An I-P line written is the engine's input, or a project file that must open again.
    const std::string station = stationLine(model, c);
    if (const std::string fault = c.toSi ? std::string() : stationColumnsFault(station); !fault.empty())
        throw FileError(error_number::typeMismatch, "weather: converted to I-P units, " + fault);
    out.writeLine(station);
    out.writeLine(model.weather.weatherBlock[3]);
    for (int line = 4; line <= weatherBlockLines; ++line) {
        const int decimals = line == 10 ? 0 : 1;
        std::string text = model.vocabulary.weatherStatLabels[index(line)];
        for (int m = 1; m <= 12; ++m) {
            const double v = numberOf(monthlyStatistic(model.weather.monthlyWeather[index(m)], line));
            text += atPicture(signedText(converted(v, v, decimals)), 6);
        }
        out.writeLine(text);
    }

    std::string temps = designTempsKey;
    for (int i = 1; i <= 3; ++i) {
        const double held = heldWord(model.weather.designTemps[index(i)], quotedKey(designTempsKey));
        temps += atPicture(c.designTemperature.text(held), c.designTemperatureWidth) + " ";
    }
    out.writeLine(temps);
}

void writeEconomics(const ProjectModel& model, const Conversion& c, TextFileWriter& out)
{
    out.writeLine(economicsTitle);
    for (int i = 0; i < economicsLines; ++i) {
        const std::string& held = model.economy.economics[index(i)];
        std::string value = blockNumber(economicsKeys[index(i)], held);  // an empty value stays empty
        const bool given = !trimmed(held).empty();
        if (given && i == EconomicsField::GasCost)
            value = blockValue(held, c.gasCost, economicsKeys[index(i)]);
        else if (given && i == EconomicsField::WaterCost)
            value = blockValue(held, c.waterCost, economicsKeys[index(i)]);
        else if (given)
            value = unconvertedNumber(value, c);
        writeKeyed(out, economicsKeys[index(i)], value);
    }
    writeDemandCharges(model, out);
}

// The outdoor-air value: its basis code followed by the converted rate without its sign blank. The
// code is the letters the engine reads (blanks before them skipped); a value without one is per
// person; one with a code the engine takes for none is written as held, for the run to refuse.
std::string outdoorAirValue(const std::string& held, const Conversion& c, const std::string& owner)
{
    const std::string_view code = outdoorAirCodeOf(held);
    const bool perArea = code == OutdoorAirBasis::PerFloorArea;
    const std::string rate = held.substr(code.empty() ? 0 : held.find(code) + code.size());
    if (!code.empty() && code != OutdoorAirBasis::PerPerson && !perArea) {
        // A percentage of the supply air has no unit; a rate the engine cannot read is refused.
        if (!input_rules::readOutdoorAirValue(held).readable())
            heldWord(rate, quotedKey(zoneFieldKey(ZoneField::OutdoorAir)), owner);
        return held;
    }
    if (heldEmpty(rate))
        return held;
    const double number = heldWord(rate, quotedKey(zoneFieldKey(ZoneField::OutdoorAir)), owner);
    std::string text = (perArea ? c.outdoorAirPerArea : c.outdoorAirPerPerson).text(number);
    if (!text.empty() && text.front() == ' ')
        text.erase(0, 1);
    return std::string(perArea ? OutdoorAirBasis::PerFloorArea : OutdoorAirBasis::PerPerson) + text;
}

// The factor of a zone field the writers convert; none for the others, written as held.
const Factor* zoneFieldFactor(int field, const Conversion& c)
{
    switch (field) {
    case ZoneField::FloorArea: return &c.zoneFloorArea;
    case ZoneField::InternalMass: return &c.internalMass;
    case ZoneField::HotWaterPerPerson: return &c.hotWater;
    case ZoneField::LightingCost: return &c.lightingCost;
    case ZoneField::LightingPower: return &c.lightingPower;
    case ZoneField::ReceptaclePower: return &c.receptacle;
    case ZoneField::NaturalVentilationRate: return &c.naturalVentilation;
    case ZoneField::DaylitDepth: return &c.daylitDepth;
    case ZoneField::TargetIlluminance: return &c.targetIlluminance;
    case ZoneField::StaticPressure: return &c.staticPressure;
    case ZoneField::CoolingEfficiency: return &c.coolingEfficiency;
    default: return nullptr;
    }
}

// A zone field as the writers write it; `zone` names the zone in a refusal.
std::string zoneFieldValue(int field, const std::string& held, const Conversion& c, const std::string& zone)
{
    const std::string owner = " of zone " + zone;
    if (field == ZoneField::OutdoorAir)
        return outdoorAirValue(held, c, owner);
    const Factor* factor = zoneFieldFactor(field, c);
    if (heldEmpty(held) || field < ZoneField::FloorArea || field == ZoneField::Spare)
        return held;
    if (!factor)
        return unconvertedNumber(held, c);
    return factor->text(heldNumber(held, quotedKey(zoneFieldKey(field)), owner));
}

// The glass of a surface in the other units, written so that every reader (this program's and the
// engine's) takes the glass the project holds (surface_glass.h): an SI file's glass is an area; in an
// I-P file a value of 1 or less on a surface with an area is that fraction of it, a larger one an
// area.
std::string convertedGlassArea(const SurfaceRecord& surface, float writtenArea, const Conversion& c)
{
    const int from = c.toSi ? UnitSystem::IP : UnitSystem::SI;
    const double glass = glassAreaOf(surface, from);
    const float rounded = c.surfaceArea.of(glass);
    const double exact = c.surfaceArea.exact(glass);
    if (c.toSi) {
        // Whole square metres would make a small window none or twice as large: it keeps decimals.
        if (rounded > 1 || glass == 0)
            return signedText(rounded);
        int decimals = glassAreaDecimals;
        while (RoundTo(exact, decimals) == 0 && decimals < glassAreaMostDecimals)
            ++decimals;
        return signedText(RoundTo(exact, decimals));
    }
    // In square feet a glass of 1 or less would read as a fraction of its wall (a window of 0.09
    // sq.m as the whole wall): it is written as the fraction of the written surface area that gives
    // its area, or, on a surface without area, where every value is an area, with decimals.
    if (rounded > 1 || glass == 0)
        return signedText(rounded);
    if (writtenArea > 0 && exact <= writtenArea)
        return signedText(RoundTo(exact / writtenArea, glassFractionDecimals));
    return signedText(RoundTo(exact, glassAreaDecimals));
}

// The 14 values of a surface with its two areas and two heights converted.
SurfaceValues convertedSurfaceValues(const SurfaceRecord& surface, const Conversion& c)
{
    SurfaceValues values = surfaceValuesOf(surface);
    for (std::size_t k = 0; k < values.size(); ++k)
        if (k != surfaceShadingValue && k != surfaceSeasonValue)
            values[k] = unconvertedNumber(values[k], c);
    const float area = c.surfaceArea.of(surface.area);
    // A number held empty is 0 in either units and stays empty.
    const auto convert = [&values](std::size_t k, std::string text) {
        if (!values[k].empty())
            values[k] = std::move(text);
    };
    convert(surfaceAreaValue, signedText(area));
    convert(surfaceGlassValue, convertedGlassArea(surface, area, c));
    convert(surfaceSillValue, signedText(c.windowHeights.of(surface.sillHeight)));
    convert(surfaceTopValue, signedText(c.windowHeights.of(surface.windowHeight)));
    return values;
}

// A zone block with its converted fields; every surface, opaque ones included.
void writeZone(ProjectModel& model, int z, const Conversion& c, TextFileWriter& out)
{
    const std::string& zone = model.zoning.zones[index(z)].number;
    const ZoneBlockForm form{
        .field = [&c, &zone](int field, const std::string& held) { return zoneFieldValue(field, held, c, zone); },
        .naturalVentilationKey = c.naturalVentilationKey,
        .surface = [&c](const SurfaceRecord& surface) { return convertedSurfaceValues(surface, c); },
    };
    writeZoneBlock(model, z, out, form);
}

// ---- Building matrix ---------------------------------------------------------------------------

std::string convertedSketchHeader(const std::string& line, int headerLine, const Conversion& c)
{
    const Factor* factor = nullptr;
    if (headerLine == 1 || headerLine == 4)
        factor = &c.sketchLength;
    else if (headerLine == 5 || headerLine == 6)
        factor = &c.sketchArea;
    if (!factor)
        return line;
    // The value from column 14, where the reader and the engine take it.
    const double value = sketchHeaderNumber(line);
    const float converted = factor->of(value);
    return padRight(line, sketchLabelWidth) + sketchHeaderValueText(converted).value_or(signedText(converted)) + " ";
}

// A zone line with its ceiling height converted: the height the reader takes (the third number
// after the name, its digits from column 50 as the sketch writes it), wherever a long height before
// it or a line out of its columns has put it. The number after it stays in its column (sign place
// 56 as written), and at least one blank apart from the height.
std::string convertedZoneLine(const std::string& line, const Conversion& c)
{
    const std::optional<ZoneLineWord> ceiling = zoneLineCeiling(line);
    if (!ceiling)
        return line;  // the sketch's shape is checked before any writer copies it
    const std::size_t start = ceiling->column - 1;
    const std::size_t end = start + ceiling->length;
    const double height = plainDecimalOf(line.substr(start, ceiling->length)).value_or(0);
    // A height joined to the number before it by its sign ("140+12") stays apart from it.
    const bool joined = start > 0 && !input_rules::isWordSeparator(line[start - 1]);
    std::string text = line.substr(0, start) + (joined ? " " : "") + decimalText(c.ceilingHeight.of(height));
    const std::size_t next = line.find_first_not_of(' ', end);
    if (next == std::string::npos)
        return text + line.substr(end);
    text.resize(std::max(next, text.size() + 1), ' ');
    return text + line.substr(next);
}

// Copies the sketch (whole levels, readWholeSketchFile) level by level: six header lines (lengths
// and areas converted), the zone lines (ceiling heights converted) and the level's matrix rows
// unchanged. A converted value the reader would refuse (an area grown past the ten characters read
// from column 14) stops the save, naming it: the project written must open again.
void writeBuildingMatrix(const Conversion& c, const std::vector<std::string>& sketch, int sketchRows,
                         TextFileWriter& out)
{
    std::vector<std::string> converted;
    converted.reserve(sketch.size());
    const std::size_t total = sketch.size();
    std::size_t i = 0;
    while (i < total) {
        for (int header = 1; header <= sketchHeaderLines && i < total; ++header, ++i)
            converted.push_back(convertedSketchHeader(sketch[i], header, c));
        for (; i < total && isSketchZoneLine(sketch[i]); ++i)
            converted.push_back(convertedZoneLine(sketch[i], c));
        for (; i < total && !isSketchLevelStart(sketch[i]); ++i)
            converted.push_back(sketch[i]);
    }
    if (const std::string fault = sketchRereadFault(converted, "the building matrix", sketchRows); !fault.empty()) {
        FileError refused(error_number::overflow,
                          std::string("Converted to ") + (c.toSi ? "S-I" : "I-P") + " units, " + fault + ".");
        refused.refusal = "The building sketch, converted to the units chosen, holds a value the project file cannot "
                          "hold.";
        throw refused;
    }
    out.writeLine(sketchTitle);
    for (const std::string& line : converted)
        out.writeLine(line);
}

// ---- The writer --------------------------------------------------------------------------------

void writeConverted(ProjectModel& model, const Conversion& c, TextFileWriter& out)
{
    // The sketch is read first, so that a missing sketch fails before anything is written.
    const std::vector<std::string> sketch = readWholeSketchFile(model);

    writeProjectBlock(model, c, out);
    writeWeather(model, c, out);
    writeEconomics(model, c, out);
    const std::string typeLead = c.typeValueExtraBlank ? " " : "";
    const std::string ofAType = " of a wall or window type";
    writeTypeTables(
        model, out,
        [&](const std::string& held) {
            return heldEmpty(held) ? held : typeLead + c.uFactor.text(heldNumber(held, quotedKey(wallKeys[2]), ofAType));
        },
        [&](const std::string& held) {
            return heldEmpty(held) ? held : typeLead + c.typeCost.text(heldNumber(held, quotedKey(wallKeys[6]), ofAType));
        },
        [&](const std::string& held) { return unconvertedNumber(held, c); });
    // A thermostat day is its 24 hours: a row of other than 24 numbers is refused, not converted.
    // The SI file takes the reference heading: the converted one in an SI file tells a file of an
    // earlier version, whose small windows were fractions of their walls.
    writeProfiles(model, out, c.toSi ? profileHeading : convertedProfileHeading, [&](const std::string& row) {
        if (const std::string fault = dayHoursFault(row, "thermostat profile"); !fault.empty())
            throw FileError(error_number::typeMismatch, fault);
        return convertedThermostatRow(row, c.toSi);
    });

    out.writeLine(zonesTitle);
    const int zoneCount = std::clamp(model.zoning.zoneCount, 0, maxZones);
    for (int z = 1; z <= zoneCount; ++z)
        if (!model.zoning.zones[index(z)].number.empty())
            writeZone(model, z, c, out);

    writeBuildingMatrix(c, sketch, model.sketch.sketchRows, out);
    out.commit();
}

}  // namespace

std::string convertedThermostatRow(const std::string& row, bool toSi)
{
    const Factor& factor = toSi ? ipToSi.thermostat : siToIp.thermostat;
    std::string result;
    for (const std::string_view word : input_rules::freeValues(row)) {
        const double v = heldWord(std::string(word), "thermostat profile");
        // 0 and 99 are markers, not temperatures.
        double r = v == 0 || v == 99 ? v : factor.of(v);
        if (r < 0)
            r = 0;
        result += atPicture(signedText(r), 4);
    }
    return result;
}

float engineInputValueOfSi(SiQuantity quantity, double value)
{
    const Conversion& c = siToIpForEngine;
    const Factor* factor = nullptr;
    switch (quantity) {
    case SiQuantity::FloorArea: factor = &c.floorArea; break;
    case SiQuantity::ConstructionCost: factor = &c.constructionCost; break;
    case SiQuantity::GasCost: factor = &c.gasCost; break;
    case SiQuantity::WaterCost: factor = &c.waterCost; break;
    case SiQuantity::UFactor: factor = &c.uFactor; break;
    case SiQuantity::TypeCost: factor = &c.typeCost; break;
    case SiQuantity::ZoneFloorArea: factor = &c.zoneFloorArea; break;
    case SiQuantity::InternalMass: factor = &c.internalMass; break;
    case SiQuantity::HotWater: factor = &c.hotWater; break;
    case SiQuantity::OutdoorAirPerPerson: factor = &c.outdoorAirPerPerson; break;
    case SiQuantity::OutdoorAirPerArea: factor = &c.outdoorAirPerArea; break;
    case SiQuantity::LightingCost: factor = &c.lightingCost; break;
    case SiQuantity::LightingPower: factor = &c.lightingPower; break;
    case SiQuantity::Receptacle: factor = &c.receptacle; break;
    case SiQuantity::NaturalVentilation: factor = &c.naturalVentilation; break;
    case SiQuantity::DaylitDepth: factor = &c.daylitDepth; break;
    case SiQuantity::TargetIlluminance: factor = &c.targetIlluminance; break;
    case SiQuantity::StaticPressure: factor = &c.staticPressure; break;
    case SiQuantity::CoolingEfficiency: factor = &c.coolingEfficiency; break;
    case SiQuantity::SurfaceArea: factor = &c.surfaceArea; break;
    case SiQuantity::WindowHeights: factor = &c.windowHeights; break;
    case SiQuantity::SketchLength: factor = &c.sketchLength; break;
    case SiQuantity::CeilingHeight: factor = &c.ceilingHeight; break;
    case SiQuantity::DesignTemperature: factor = &c.designTemperature; break;
    case SiQuantity::Thermostat:
        return static_cast<float>(numberOf(convertedThermostatRow(decimalText(value), false)));
    }
    if (!factor->keepDigits)
        return factor->of(value);
    return static_cast<float>(numberOf(factor->text(value)));
}

void WriteProjectFileAsIp(ProjectModel& model, TextFileWriter& out, IpBodyFor use)
{
    if (model.identity.unitSystem != UnitSystem::SI)
        return WriteProjectFile(model, out);
    return writeConverted(model, use == IpBodyFor::EngineInput ? siToIpForEngine : siToIp, out);
}

void WriteProjectFileAsSi(ProjectModel& model, TextFileWriter& out)
{
    if (model.identity.unitSystem == UnitSystem::SI)
        return WriteProjectFile(model, out);
    return writeConverted(model, ipToSi, out);
}

}  // namespace haldrix
