#include "model/project_file_writer.h"

#include "model/new_project.h"
#include "model/project_file_layout.h"
#include "model/project_model.h"
#include "model/sketch_file.h"
#include "model/text_layer.h"
#include "model/weather_statistics.h"
#include "model/model_views.h"
#include "model/zone_surface_file.h"

#include <algorithm>
#include <random>

namespace haldrix {

std::string projectHeaderLine(const std::string& tag, const std::string& seedText,
                              int formatNumber, int unitSystem)
{
    return padRight(tag, 10) + padRight(seedText, 10) + printForm(formatNumber) + " " +
           (unitSystem == UnitSystem::SI ? "SI" : "IP");
}

std::string newSeedText()
{
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_real_distribution<float> draw(0.0f, 1.0f);
    return signedText(draw(generator));
}

std::string profileSlotText(int slot)
{
    return slot < 10 ? " " + std::to_string(slot) : std::to_string(slot);
}

namespace {

std::string orZero(const std::string& value)
{
    return value.empty() ? "0.0" : value;
}

void writeKeyed(TextFileWriter& out, const char* key, const std::string& value)
{
    out.writeLine(std::string(key) + value);
}

bool hasOutdoorAirBasis(const std::string& value)
{
    const std::string code = leftText(value, 2);
    return code == OutdoorAirBasis::PerPerson || code == OutdoorAirBasis::PerFloorArea ||
           code == OutdoorAirBasis::PercentOfSupply;
}

void writeProjectBlock(const ProjectModel& model, TextFileWriter& out)
{
    for (int i = 0; i < projectBlockLines; ++i)
        writeKeyed(out, projectBlockKeys[static_cast<std::size_t>(i)],
                   orZero(model.projectInfo[static_cast<std::size_t>(i)]));
    writeKeyed(out, codeNumberKey, printForm(model.energyCode));
}

void writeWeather(ProjectModel& model, TextFileWriter& out)
{
    out.writeLine(padRight(weatherTitle, 10) + climateZoneKey + model.climateZone);
    for (int line = 1; line <= weatherBlockLines; ++line) {
        const std::string& held = model.weatherBlock[static_cast<std::size_t>(line)];
        out.writeLine(line <= 3 ? held : model.weatherStatLabels[static_cast<std::size_t>(line)] + held);
    }
    out.write(designTempsKey);
    if ((model.designTemps[1].empty() && model.projectFromFile == 1) || model.designTempsValid == 0) {
        ParseWeatherBlockIP(model);
        ComputeDesignTemperatures(model);
    }
    std::string temps;
    for (int i = 1; i <= 3; ++i)
        temps += model.designTemps[static_cast<std::size_t>(i)] + " ";
    out.writeLine(temps);
}

void writeEconomics(const ProjectModel& model, TextFileWriter& out)
{
    out.writeLine(economicsTitle);
    for (int i = 0; i < economicsLines; ++i)
        writeKeyed(out, economicsKeys[static_cast<std::size_t>(i)],
                   orZero(model.economics[static_cast<std::size_t>(i)]));
    if (model.demandStepCount <= 0) {
        writeKeyed(out, demandChargeKey, " N");
        return;
    }
    writeKeyed(out, demandChargeKey, model.demandChargeFlag);
    std::string rates;
    const int steps = std::min(model.demandStepCount, maxDemandSteps);
    for (int j = 1; j <= steps; ++j) {
        const DemandStep& step = model.demandSteps[static_cast<std::size_t>(j)];
        rates += " " + step.kwIncrement + " " + step.charge;
    }
    writeKeyed(out, demandRateKey, rates);
}

void writeTypeTables(const ProjectModel& model, TextFileWriter& out)
{
    out.writeLine(wallTitle);
    for (int slot = 1; slot <= fileTypeSlots; ++slot) {
        const WallType& wall = model.wallTypes[static_cast<std::size_t>(slot)];
        if (wall.inUse != 1)
            continue;
        const std::string values[] = {wall.id,      wall.description,     wall.uFactor, wall.solarAbsorptance,
                                      wall.timeLag, wall.decrementFactor, wall.cost};
        for (int k = 0; k < typeEntryLines; ++k)
            writeKeyed(out, wallKeys[static_cast<std::size_t>(k)], values[k]);
    }
    out.writeLine(listEnd);

    out.writeLine(windowTitle);
    for (int slot = 1; slot <= fileTypeSlots; ++slot) {
        const WindowType& window = model.windowTypes[static_cast<std::size_t>(slot)];
        if (window.inUse != 1)
            continue;
        const std::string values[] = {window.id,         window.description,
                                      window.uFactor,    window.shgc,
                                      window.emissivity, window.visibleTransmittance,
                                      window.cost};
        for (int k = 0; k < typeEntryLines; ++k)
            writeKeyed(out, windowKeys[static_cast<std::size_t>(k)], values[k]);
    }
    out.writeLine(listEnd);
}

void writeProfiles(const ProjectModel& model, TextFileWriter& out)
{
    out.writeLine(profileHeading);
    for (int kind = 1; kind <= profileKindCount; ++kind) {
        out.writeLine(model.profileKindTitles[static_cast<std::size_t>(kind)]);
        for (int slot = 1; slot <= profileSlotCount; ++slot) {
            const UseProfile& profile =
                model.projectProfiles[static_cast<std::size_t>(kind)][static_cast<std::size_t>(slot)];
            if (profile.slotNumber.empty())
                continue;
            out.writeLine(profileSlotText(slot) + "  \"" +
                          model.libraryProfiles[static_cast<std::size_t>(slot)].name + "\"");
            for (int day = 1; day <= dayTypeCount; ++day)
                out.writeLine(padRight(model.dayTypeLabels[static_cast<std::size_t>(day)], 10) +
                              profile.dayRows[static_cast<std::size_t>(day)]);
        }
        out.writeLine(profileKindEnd);
    }
}

void writeZone(ProjectModel& model, int z, TextFileWriter& out)
{
    ZoneRecord& zone = model.zones[static_cast<std::size_t>(z)];
    std::string& outdoorAir = zone.fields[ZoneField::OutdoorAir];
    if (!hasOutdoorAirBasis(outdoorAir))
        outdoorAir = OutdoorAirBasis::PerPerson + outdoorAir;
    for (const ZoneLine& line : zoneLines) {
        std::string value;
        if (line.field > 0)
            value = zone.fields[static_cast<std::size_t>(line.field)];
        else if (line.field == zoneNaturalVentilation)
            value = zone.naturalVentilation;
        else if (line.field == zoneDaylighting)
            value = zone.daylighting;
        else
            value = zone.economizer;
        writeKeyed(out, line.key, value);
        if (line.field == zoneDaylighting && isYes(zone.daylighting))
            model.daylightingUsed = 1;
    }
    const int surfaceCount = std::clamp(zone.surfaceCount, 0, maxSurfaces);
    for (int s = 1; s <= surfaceCount; ++s) {
        const SurfaceValues values =
            surfaceValuesOf(model.surfaces[static_cast<std::size_t>(z)][static_cast<std::size_t>(s)]);
        for (int k = 0; k < surfaceValueCount; ++k)
            writeKeyed(out, surfaceKeys[static_cast<std::size_t>(k)], values[static_cast<std::size_t>(k)]);
    }
    out.writeLine(listEnd);
}

}  // namespace

void WriteProjectFile(ProjectModel& model, TextFileWriter& out)
{
    writeProjectBlock(model, out);
    writeWeather(model, out);
    writeEconomics(model, out);
    writeTypeTables(model, out);
    writeProfiles(model, out);

    out.writeLine(zonesTitle);
    const int zoneCount = std::clamp(model.zoneCount, 0, maxZones);
    for (int z = 1; z <= zoneCount; ++z)
        if (!model.zones[static_cast<std::size_t>(z)].number.empty())
            writeZone(model, z, out);

    out.writeLine(sketchTitle);
    for (const std::string& line : readSketchFile(model))
        out.writeLine(line);
    out.commit();

    if (model.exitAfterSave == 1) {
        model.projectFromFile = 1;
        shellServices().restoreSaveDialogPointer();
        DiscardZoneFiles(model);
        shellServices().endProgram();
    }
}

void SaveProjectFile(ProjectModel& model, const std::string& path, const std::string& tag,
                     const std::string& seedText)
{
    TextFileWriter out(path);
    out.writeLine(projectHeaderLine(tag, seedText, model.inputFormatNumber, model.unitSystem));
    WriteProjectFile(model, out);
}

}  // namespace haldrix
