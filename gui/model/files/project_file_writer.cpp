/*
 * Builds the header line and writes a project body in the project's own units. The sections go in
 * a fixed order: project block, weather, economics, type tables, profiles, zones, then the sketch.
 * WriteProjectFileAt writes the header and then picks this writer or a converting one by comparing
 * bodyUnits with the project's unit system. WriteProjectFile commits only after the whole body is
 * written, so a FileError thrown partway never reaches the commit. projectFileBody runs the same
 * body on a model copy and returns the text.
 */
#include "model/files/project_file_writer.h"

#include "model/files/new_project.h"
#include "model/files/project_file_layout.h"
#include "model/files/project_file_sections.h"
#include "model/files/project_value_rules.h"
#include "model/files/sketch_file.h"
#include "model/files/unit_converting_writers.h"
#include "model/files/zone_surface_file.h"
#include "model/project/project_model.h"
#include "model/project/weather_statistics.h"
#include "model/text/error_messages.h"
#include "model/text/text_layer.h"

#include <algorithm>
#include <random>

namespace haldrix {

std::string projectHeaderLine(const std::string& tag, const std::string& seedText,
                              int formatNumber, int unitSystem)
{
    // Any unitSystem other than SI is written as "IP".
    return padRight(tag, 10) + padRight(seedText, 10) + printForm(formatNumber) + " " +
           (unitSystem == UnitSystem::SI ? "SI" : "IP");
}

std::string newSeedText()
{
    // Seeded once per process; later calls continue the same sequence.
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_real_distribution<float> draw(0.0f, 1.0f);
    // A seed of 0 would make the engine seed itself from the clock, and a tiny one would print in
    // exponent form: draw again until the text is " ." and its digits.
    for (;;) {
        const std::string text = signedText(draw(generator));
        // Besides the leading " ." and a non-zero digit, at most 10 characters are allowed so the
        // seed fills columns 11 to 20 without being cut. " .5722871" passes.
        if (text.size() > 2 && text.size() <= 10 && text.compare(0, 2, " .") == 0 &&
            text.find_first_not_of(" .0") != std::string::npos)
            return text;
    }
}

std::string profileSlotText(int slot)
{
    // Slot 3 gives " 3" and slot 12 gives "12", so entry lines line up.
    return slot < 10 ? " " + std::to_string(slot) : std::to_string(slot);
}

namespace {

// Serves as the ValueForm wherever values are written in the project's own units.
std::string asHeld(const std::string& held)
{
    return held;
}

void writeProjectBlock(const ProjectModel& model, TextFileWriter& out)
{
    for (int i = 0; i < projectBlockLines; ++i) {
        writeKeyed(out, projectBlockKeys[static_cast<std::size_t>(i)],
                   projectBlockValue(i, model.identity.projectInfo[static_cast<std::size_t>(i)]));
    }
    writeKeyed(out, codeNumberKey, energyCodeValue(model.identity));
}

void writeWeather(ProjectModel& model, TextFileWriter& out)
{
    const ProjectWeather& weather = model.weather;
    out.writeLine(padRight(weatherTitle, 10) + climateZoneKey + weather.climateZone);
    for (std::size_t line = 1; line <= weatherBlockLines; ++line) {
        const std::string& held = weather.weatherBlock[line];
        out.writeLine(line <= 3 ? held : model.vocabulary.weatherStatLabels[line] + held);
    }
    out.write(designTempsKey);
    const SessionFlags& session = model.session;
    // This recomputes into the model itself, which is why the weather section takes a non-const
    // model.
    if ((weather.designTemps[1].empty() && session.projectFromFile == 1) || session.designTempsValid == 0) {
        ParseWeatherBlockIP(model);
        ComputeDesignTemperatures(model);
    }
    std::string temps;
    // The three temperatures are joined with a blank after each, trailing one included.
    for (std::size_t i = 1; i <= 3; ++i)
        temps += weather.designTemps[i] + " ";
    out.writeLine(valuesAsWritten(weather.designTempsAsRead,
                                  {weather.designTemps[1], weather.designTemps[2], weather.designTemps[3]}, temps));
}

void writeEconomics(const ProjectModel& model, TextFileWriter& out)
{
    out.writeLine(economicsTitle);
    for (int i = 0; i < economicsLines; ++i)
        writeKeyed(out, economicsKeys[static_cast<std::size_t>(i)],
                   blockNumber(economicsKeys[static_cast<std::size_t>(i)], model.economy.economics[static_cast<std::size_t>(i)]));
    writeDemandCharges(model, out);
}

void writeZone(ProjectModel& model, int z, TextFileWriter& out)
{
    // The outdoor air is written as held, as every other zone text: the engine reads a value
    // without a basis code per person, as "CP" in front of it would make it, and a value with
    // another code as none, which "CP" in front of it would not mend (input_rules/coded_values.h).
    const ZoneBlockForm asHeldForm{
        .field = [](int, const std::string& held) { return held; },
        .naturalVentilationKey = naturalVentilationKey,
        .surface = surfaceValuesOf,
        .keyAsRead = true,
    };
    writeZoneBlock(model, z, out, asHeldForm);
}

void writeProjectBody(ProjectModel& model, TextFileWriter& out)
{
    writeProjectBlock(model, out);
    writeWeather(model, out);
    writeEconomics(model, out);
    writeTypeTables(model, out, asHeld, asHeld);
    writeProfiles(model, out, profileHeading, asHeld);

    out.writeLine(zonesTitle);
    const int zoneCount = std::clamp(model.zoning.zoneCount, 0, maxZones);
    // Zones within the count but with an empty number are skipped.
    for (int z = 1; z <= zoneCount; ++z)
        if (!model.zoning.zones[static_cast<std::size_t>(z)].number.empty())
            writeZone(model, z, out);

    out.writeLine(sketchTitle);
    for (const std::string& line : readWholeSketchFile(model))
        out.writeLine(line);
}

}  // namespace

void WriteProjectFile(ProjectModel& model, TextFileWriter& out)
{
    writeProjectBody(model, out);
    out.commit();
}

std::string projectFileBody(const ProjectModel& model)
{
    // Writing the weather and zones can change the model, so they run on a copy and the caller's
    // model stays untouched.
    ProjectModel copy = model;
    TextFileWriter out({});
    writeProjectBody(copy, out);
    return out.content();
}

void WriteProjectFileAt(ProjectModel& model, const std::string& path, const std::string& tag,
                        const std::string& seedText, int headerUnits, int bodyUnits, StagedFileSet* set)
{
    TextFileWriter out(path, set);
    out.writeLine(projectHeaderLine(tag, seedText, model.identity.inputFormatNumber, headerUnits));
    // When the project is SI and bodyUnits is IP, a header of SI gives EngineInput and a header of
    // IP gives SavedFile. A body in the project's own units skips conversion entirely.
    if (bodyUnits == model.identity.unitSystem)
        WriteProjectFile(model, out);
    else if (bodyUnits == UnitSystem::SI)
        WriteProjectFileAsSi(model, out);
    else  // the engine input names the project's units; a saved file names its values' units
        WriteProjectFileAsIp(model, out, headerUnits != bodyUnits ? IpBodyFor::EngineInput : IpBodyFor::SavedFile);
}

}  // namespace haldrix
