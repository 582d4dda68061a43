/*
 * Writes the parts of a project file body that every writer shares: keyed lines, the economics
 * numbers and demand charges, the wall and window type tables, the profile section and each zone
 * block. The section code fixes the order and keys of the lines. The caller decides how each held
 * value becomes text by passing ValueForm functions or a ZoneBlockForm. Most values go out as
 * held, but blockNumber and checkTypeCount throw FileError partway through a body. writeZoneBlock
 * also sets session.daylightingUsed as a side effect, so it takes a non-const model.
 */
#include "model/files/project_file_sections.h"

#include "input_rules/number_rules.h"

#include "model/files/project_file_layout.h"
#include "model/files/project_file_writer.h"
#include "model/files/project_value_rules.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"

#include <algorithm>
#include <vector>

namespace haldrix {

namespace {

// Casts with no range check; callers pass slot, kind, day and zone numbers counted from 1, or
// block lines counted from 0.
std::size_t index(int i)
{
    return static_cast<std::size_t>(i);
}

// Pairs each key with the value at the same position, so one type entry is always typeEntryLines
// keyed lines.
void writeEntry(TextFileWriter& out, const std::array<const char*, typeEntryLines>& keys,
                const std::array<std::string, typeEntryLines>& values)
{
    for (std::size_t k = 0; k < keys.size(); ++k)
        writeKeyed(out, keys[k], values[k]);
}

// A table with more types in use than a project file holds would be written into a file that
// neither this program nor the engine reads: the save is refused before anything is written.
template <typename Types>
void checkTypeCount(const Types& types, const char* what)
{
    // Only slots 1 to writtenTypeSlots with inUse exactly 1 are counted; slot 0 is never looked
    // at. If maxTypeEntries is 20, a 21st type in use throws.
    int inUse = 0;
    for (int slot = 1; slot <= writtenTypeSlots; ++slot)
        if (types[index(slot)].inUse == 1)
            ++inUse;
    if (inUse > maxTypeEntries)
        throw FileError(error_number::subscriptOutOfRange,
                        std::to_string(inUse) + " " + what + " are in use; a project file holds at most " +
                            std::to_string(maxTypeEntries));
}

// Only these two kinds have their day rows passed through writeProfiles' thermostatRow; every
// other kind's rows go out as held.
bool isThermostat(int kind)
{
    return kind == ProfileKind::CoolingThermostat || kind == ProfileKind::HeatingThermostat;
}

}  // namespace

// The key is joined to the value unpadded, so the key's own length decides the column where the
// value begins.
void writeKeyed(TextFileWriter& out, const char* key, const std::string& value)
{
    out.writeLine(std::string(key) + value);
}

std::string blockNumber(const char* key, const std::string& held)
{
    // A value of blanks alone passes even when numberFault finds fault with it. Any other faulty
    // text, say "1x", throws typeMismatch naming the quoted key. The value is returned untrimmed.
    if (const std::string fault = numberFault(held); !trimmed(held).empty() && !fault.empty())
        throw FileError(error_number::typeMismatch, valueFaultMessage(quotedKey(key), held, fault));
    return held;
}

std::string projectBlockValue(int field, const std::string& held)
{
    // Fields before EvaluationYear are the text fields and go out as held. From the evaluation
    // year on, a non-empty value is checked under its own line's key.
    if (field < ProjectInfoField::EvaluationYear || trimmed(held).empty())
        return held;
    return blockNumber(projectBlockKeys[index(field)], held);
}

std::string energyCodeValue(const ProjectIdentity& identity)
{
    // The code text the file held is kept only while it still reads as a number equal to
    // energyCode, so a project read and saved keeps its spelling. An edited code or a non-numeric
    // text is written in printForm instead.
    const input_rules::KeyedWhole held = input_rules::keyedWhole(identity.energyCodeText);
    if (held.reading == input_rules::KeyedReading::Number && held.value == identity.energyCode)
        return identity.energyCodeText;
    return printForm(identity.energyCode);
}

void writeDemandCharges(const ProjectModel& model, TextFileWriter& out)
{
    // Without a step the answer is written as held too: a Yes the run refuses is not lost as a No.
    if (model.economy.demandStepCount <= 0) {
        // With no steps, the flag and any schedule line that was held are both written unchanged.
        writeKeyed(out, demandChargeKey, model.economy.demandChargeFlag);
        if (model.economy.emptyScheduleLine)
            writeKeyed(out, demandRateKey, *model.economy.emptyScheduleLine);
        return;
    }
    writeKeyed(out, demandChargeKey, model.economy.demandChargeFlag);
    // The steps after the key's blank, or from the key where the first begins there.
    std::string rates;
    std::vector<std::string> texts;
    // Steps beyond maxDemandSteps are dropped from the file.
    const int steps = std::min(model.economy.demandStepCount, maxDemandSteps);
    for (int j = 1; j <= steps; ++j) {
        const DemandStep& step = model.economy.demandSteps[index(j)];
        // For steps (100, 5.2) and (50, 6), rates becomes "100 5.2 50 6" and texts holds those
        // four values in the same order, both handed to valuesAsWritten with the line as read.
        rates += (j == 1 ? "" : " ") + step.kwIncrement + " " + step.charge;
        texts.insert(texts.end(), {step.kwIncrement, step.charge});
    }
    // The leading blank separates the key from the first step unless the first step began at the
    // key.
    writeKeyed(out, demandRateKey,
               (model.economy.firstRateAtKey ? "" : " ") +
                   valuesAsWritten(model.economy.demandRatesAsRead, texts, rates));
}

void writeTypeTables(const ProjectModel& model, TextFileWriter& out, const ValueForm& uFactor,
                     const ValueForm& cost, const ValueForm& number)
{
    // An empty ValueForm (the header's default {}) tests false, so `n` then returns the held text.
    const auto n = [&number](const std::string& held) { return number ? number(held) : held; };
    const EnvelopeTypes& envelope = model.envelope;
    // Both tables are counted before the wall title, so a window table that is too large stops the
    // write before either list is written.
    checkTypeCount(envelope.wallTypes, "wall and roof types");
    checkTypeCount(envelope.windowTypes, "window types");

    out.writeLine(wallTitle);
    for (int slot = 1; slot <= writtenTypeSlots; ++slot) {
        const WallType& wall = envelope.wallTypes[index(slot)];
        if (wall.inUse == 1)
            writeEntry(out, wallKeys,
                       {n(wall.id), wall.description, uFactor(wall.uFactor), n(wall.solarAbsorptance),
                        n(wall.timeLag), n(wall.decrementFactor), cost(wall.cost)});
    }
    // The end marker is written even when no type is in use.
    out.writeLine(listEnd);

    out.writeLine(windowTitle);
    for (int slot = 1; slot <= writtenTypeSlots; ++slot) {
        const WindowType& window = envelope.windowTypes[index(slot)];
        if (window.inUse == 1)
            writeEntry(out, windowKeys,
                       {n(window.id), window.description, uFactor(window.uFactor), n(window.shgc),
                        n(window.emissivity), n(window.visibleTransmittance), cost(window.cost)});
    }
    out.writeLine(listEnd);
}

void writeProfiles(const ProjectModel& model, TextFileWriter& out, const char* heading,
                   const ValueForm& thermostatRow)
{
    out.writeLine(heading);
    for (int kind = 1; kind <= profileKindCount; ++kind) {
        out.writeLine(model.profiles.profileKindTitles[index(kind)]);
        for (int slot = 1; slot <= profileSlotCount; ++slot) {
            const UseProfile& profile = model.profiles.projectProfiles[index(kind)][index(slot)];
            // A slot with an empty slotNumber is unused and leaves no entry.
            if (profile.slotNumber.empty())
                continue;
            // The quoted name comes from the library profile of the same slot number, not from the
            // project profile.
            out.writeLine(profileSlotText(slot) + "  \"" + model.profiles.libraryProfiles[index(slot)].name + "\"");
            for (int day = 1; day <= dayTypeCount; ++day) {
                const std::string& row = profile.dayRows[index(day)];
                // The day label is padded to keyWidth so that every row starts in the same column.
                out.writeLine(padRight(model.vocabulary.dayTypeLabels[index(day)], keyWidth) +
                              (isThermostat(kind) ? thermostatRow(row) : row));
            }
        }
        // Every kind is closed, including a kind with no entries.
        out.writeLine(profileKindEnd);
    }
}

void writeZoneBlock(ProjectModel& model, int z, TextFileWriter& out, const ZoneBlockForm& form)
{
    const ZoneRecord& zone = model.zoning.zones[index(z)];
    for (const ZoneLine& line : zoneLines) {
        const char* key = line.key;
        std::string value;
        // A positive field goes through form.field. The non-positive markers select the natural
        // ventilation, daylighting or economizer texts, which are written as held in every form.
        if (line.field > 0) {
            value = form.field(line.field, zone.fields[index(line.field)]);
            // The key the zone was read with is used only when the form asks for it and the zone
            // has one.
            if (line.field == ZoneField::NaturalVentilationRate)
                key = form.keyAsRead && !zone.naturalVentilationKey.empty() ? zone.naturalVentilationKey.c_str()
                                                                             : form.naturalVentilationKey;
        } else if (line.field == zoneNaturalVentilation) {
            value = zone.naturalVentilation;
        } else if (line.field == zoneDaylighting) {
            value = zone.daylighting;
            // The flag is only ever set here, never cleared, so a zone from an earlier call keeps
            // it at 1.
            if (isYes(zone.daylighting))
                model.session.daylightingUsed = 1;
        } else {
            value = zone.economizer;
        }
        writeKeyed(out, key, value);
    }
    // A count out of range writes 0 to maxSurfaces surfaces; a count of -1 writes none.
    const int surfaceCount = std::clamp(zone.surfaceCount, 0, maxSurfaces);
    for (int s = 1; s <= surfaceCount; ++s) {
        const SurfaceValues values = form.surface(model.zoning.surfaces[index(z)][index(s)]);
        for (std::size_t k = 0; k < values.size(); ++k)
            writeKeyed(out, surfaceKeys[k], values[k]);
    }
    out.writeLine(listEnd);
}

}  // namespace haldrix
