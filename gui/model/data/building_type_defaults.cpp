#include "model/data/building_type_defaults.h"

#include "model/project/project_model.h"
#include "model/text/rounding.h"
#include "model/text/text_layer.h"

#include <algorithm>
#include <cmath>

namespace haldrix {

namespace {

constexpr int headingLines = 3;
constexpr int linesBeforeLampTypes = 3;

// The values held as whole numbers: the profile set, the lamp type and the HVAC system.
bool isWholeDefault(int value)
{
    return value == 2 || value == 12 || value == 19;
}

int wholeValue(const ShippedTextReader& reader, double value)
{
    const auto whole = integerOf(value);
    if (!whole)
        throw refusedFile(error_number::typeMismatch, reader.name(),
                          reader.name() + ", line " + std::to_string(reader.lineNumber()) + ": " +
                              decimalText(value) + " is not a whole number in range");
    return *whole;
}

}  // namespace

std::string buildingTypeDefaultsPath(const ProjectModel& model)
{
    return model.appPath + "/Codes/BType10.8-Defaults.txt";
}

void ReadBuildingTypeDefaults(ProjectModel& model, int lastType, bool withLampTypes)
{
    lastType = std::clamp(lastType, 0, buildingTypeCount);
    ShippedTextReader reader = ShippedTextReader::open(buildingTypeDefaultsPath(model));

    // Read into copies so that a failure part way leaves the model as it was.
    auto names = model.catalog.buildingTypeNames;
    auto types = model.catalog.buildingTypes;
    auto defaults = model.catalog.typeDefaults;
    auto lamps = model.catalog.lampTypes;

    for (int i = 0; i < headingLines; ++i)
        reader.readLine();

    for (int b = 1; b <= lastType; ++b) {
        names[b] = reader.readField();
        for (int v = 1; v <= typeDefaultCount; ++v)
            defaults[v] = static_cast<float>(isWholeDefault(v) ? reader.readTableInteger() : reader.readTableNumber());
        BuildingTypeRecord& type = types[b];
        type.naturalVentilation = reader.readField();
        type.daylighting = reader.readField();
        type.siteEuiBenchmark = static_cast<float>(reader.readTableNumber());
        type.sourceEuiBenchmark = static_cast<float>(reader.readTableNumber());
        type.maxWindowWallPercent = static_cast<float>(reader.readTableNumber());
        type.defaultProfileSlot = wholeValue(reader, defaults[2]);
        type.codeOutdoorAir = wholeValue(reader, defaults[10]);
        type.lampType = wholeValue(reader, defaults[12]);
        for (int code = 1; code <= 3; ++code)
            type.lightingPower[code] = defaults[12 + code];
    }

    if (withLampTypes) {
        for (int i = 0; i < linesBeforeLampTypes; ++i)
            reader.readLine();
        for (int l = 1; l <= lampTypeCount; ++l) {
            lamps[l].name = reader.readField();
            lamps[l].typeCode = reader.readTableInteger();
            lamps[l].efficacy = static_cast<float>(reader.readTableNumber());
        }
    }

    model.catalog.buildingTypeNames = names;
    model.catalog.buildingTypes = types;
    model.catalog.typeDefaults = defaults;
    model.catalog.lampTypes = lamps;
}

std::optional<float> areaPerPersonFromDensity(double density, int unitSystem)
{
    if (!(density > 0) || !std::isfinite(density))
        return std::nullopt;
    float area = RoundTo(1000 / density, 0);
    if (unitSystem == UnitSystem::SI)
        area = RoundTo(static_cast<double>(area) * 0.0929, 0);
    return static_cast<float>(MaxOf(area, 1));
}

}  // namespace haldrix
