// A surface written in any form the file format defines and the engine runs: its shading (a device
// the line does not give is none; a device of number 0 is none whatever its letters; the letters in
// either case) and its numbers left empty (0 to the engine). A project holding it opens, the zone
// editor's OK takes it unchanged and stores it as it was, the project saves as it was read in its
// own units, a copy into the zone is taken, the run's check lets it through and the engine runs it,
// in either units. A fourth device, which the engine would drop, and an empty exposure, which names
// no exposure, are refused by the run's check and the engine alike.
#include "gui/support/sample_in_engine.h"
#include "model/files/project_save.h"
#include "model/files/project_value_rules.h"
#include "model/files/zone_checks.h"
#include "support/scoped_services.h"
#include "zones/zone_copies.h"
#include "zones/zone_editor_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace haldrix::zones {
namespace {

// Where the line of the first zone's first surface that begins with `key` begins in `file`, after
// its line feed.
std::size_t firstSurfaceLine(const std::string& file, const std::string& key)
{
    const std::size_t at = file.find("\n" + key, file.find("\nWall ID.  "));
    EXPECT_NE(at, std::string::npos);
    return at;
}

// The sample with the line of its first zone's first surface that begins with `key` written as the
// key and `value`, saved as temp/edited.inp; returns the file's text.
std::string writeFirstSurfaceLine(test::SampleInEngine& sample, const char* name, const std::string& key,
                                  const std::string& value)
{
    std::string file = sample.app.read("sample/" + std::string(name));
    const std::size_t at = firstSurfaceLine(file, key);
    file.replace(at + 1, file.find('\n', at + 1) - at - 1, key + value);
    sample.app.write("temp/edited.inp", file);
    return file;
}

std::string writeShading(test::SampleInEngine& sample, const char* name, const std::string& shading)
{
    return writeFirstSurfaceLine(sample, name, "Ext. Shd. ", shading);
}

// The first line after the header (whose weather seed each session draws anew) in which two texts
// differ, with its number; empty when they are the same.
std::string firstDifference(const std::string& saved, const std::string& read)
{
    const std::vector<std::string> a = splitLines(saved), b = splitLines(read);
    for (std::size_t i = 1; i < std::max(a.size(), b.size()); ++i) {
        const std::string left = i < a.size() ? a[i] : "(none)", right = i < b.size() ? b[i] : "(none)";
        if (left != right)
            return "line " + std::to_string(i + 1) + ": \"" + left + "\" where the file read had \"" + right + "\"";
    }
    return a.size() == b.size() ? "" : "the line count";
}

std::vector<int> everyZone(const ProjectModel& model)
{
    std::vector<int> zones;
    for (int z = 1; z <= model.zoning.zoneCount; ++z)
        zones.push_back(z);
    return zones;
}

TEST(SurfaceFormsEngineRuns, EveryFormTheEngineRunsOpensConfirmsUnchangedAndRuns)
{
    for (const char* name : {test::officeSample, test::schoolSample}) {
        for (const std::string shading : {"0", "", "N0.", "N0. N0.", "T.5", "X0.", "n0. n0. t.5", "N", "0 0 0",
                                          "N0. N0. T.5 N0.", "  T.5  "}) {
            SCOPED_TRACE(std::string(name) + ": \"" + shading + "\"");
            test::ScopedServices services;
            test::SampleInEngine sample(name);
            const std::string written = writeShading(sample, name, shading);
            sample.expectRunOfFile("temp/edited.inp", "");
            ASSERT_EQ(sample.model->zoning.surfaces[1][1].shading, shading);

            // The zone editor's OK takes the zone unchanged and stores the shading as it was: the
            // project saves as it was read.
            ZoneEditorState editor;
            editor.open(*sample.model, 1);
            EXPECT_TRUE(editor.checkForCommit(*sample.model)) << services.lastShown();
            editor.commit(*sample.model);
            EXPECT_EQ(sample.model->zoning.surfaces[1][1].shading, shading);
            SaveProjectAs(*sample.model, sample.app.file("temp/saved.inp"), sample.model->identity.unitSystem);
            EXPECT_EQ(firstDifference(sample.app.read("temp/saved.inp"), written), "");

            // A value copied from another zone into every zone is taken.
            editor.open(*sample.model, 2);
            editor.editBox(ZoneField::Infiltration, " .4");
            const auto refused = copyEditsToZones(*sample.model, editor, everyZone(*sample.model));
            EXPECT_FALSE(refused) << refused->roadStatement;
            EXPECT_FALSE(projectZonesFault(*sample.model));
        }
    }
}

// Opens the edited sample, confirms its first zone unchanged in the zone editor and saves it in its
// own units (as read) and in the other (the line as empty); then copies a value into every zone.
void expectConfirmedUnchanged(test::SampleInEngine& sample, const test::ScopedServices& services,
                              const std::string& written, const std::string& emptyLine)
{
    ZoneEditorState editor;
    editor.open(*sample.model, 1);
    EXPECT_TRUE(editor.checkForCommit(*sample.model)) << services.lastShown();
    editor.commit(*sample.model);
    const int units = sample.model->identity.unitSystem;
    SaveProjectAs(*sample.model, sample.app.file("temp/saved.inp"), units);
    EXPECT_EQ(firstDifference(sample.app.read("temp/saved.inp"), written), "");
    if (!emptyLine.empty()) {
        const int other = units == UnitSystem::IP ? UnitSystem::SI : UnitSystem::IP;
        SaveProjectAs(*sample.model, sample.app.file("temp/other.inp"), other);
        const std::string converted = sample.app.read("temp/other.inp");
        EXPECT_NE(converted.find("\n" + emptyLine + "\r\n"), std::string::npos)
            << "kept empty in the other units: " << converted.substr(converted.find("Wall ID."), 300);
    }
    editor.open(*sample.model, 2);
    editor.editBox(ZoneField::Infiltration, " .4");
    const auto refused = copyEditsToZones(*sample.model, editor, everyZone(*sample.model));
    EXPECT_FALSE(refused) << refused->roadStatement;
}

TEST(SurfaceFormsEngineRuns, AnEmptyNumberOpensConfirmsUnchangedAndRuns)
{
    for (const char* name : {test::officeSample, test::schoolSample}) {
        // (An emptied area or orientation of this wall is judged as 0 by the zone editor's rules of
        // glass and doors, an emptied window top as a top below the sill, which the engine refuses.)
        for (const std::string key : {"Window ID ", "Win. Area ", "Rf/Wl Slp ", "Ven. Blnd ", "DiffTrans ",
                                      "Sill High ", "Grnd Refl "}) {
            SCOPED_TRACE(std::string(name) + ": \"" + key + "\"");
            test::ScopedServices services;
            test::SampleInEngine sample(name);
            const std::string written = writeFirstSurfaceLine(sample, name, key, "");
            sample.expectRunOfFile("temp/edited.inp", "");
            expectConfirmedUnchanged(sample, services, written, key);
            EXPECT_FALSE(projectZonesFault(*sample.model));
        }
    }
}

// A number written longer than the ten columns the engine reads of its line (" 2.000000E-01" from
// column 11) opens and is held as written: the zone editor confirms it unchanged and the project
// saves as it was read. In I-P units the run refuses it, as the engine on the file does; the run of
// an SI project writes the number converted, or as the same number, within the columns, and runs.
// One that fits them as written, whose print form would not ("1E-10", printed ".0000000001"), is
// held as written too, and runs.
TEST(SurfaceFormsEngineRuns, ANumberRunningPastItsColumnsIsHeldAsWrittenAndRefusedByTheRun)
{
    const struct {
        const char* key;
        const char* written;  // the value; "0" fills a whole number out to it
        const char* name;
    } numbers[] = {
        {"Grnd Refl ", " 2.000000E-01", "ground reflectance"}, {"Win. Area ", " 462.000e+00", "glass area"},
        {"Wall Area ", "1380.0000E0", "surface area"},         {"Sill High ", " 2.500000E+00", "sill height"},
        {"Wall ID.  ", "0", "wall ID"},                         {"Surf Exp. ", "0", "outdoor exposure"},
        {"DiffTrans ", "1E-10", ""},
    };
    for (const char* name : {test::officeSample, test::schoolSample}) {
        for (const auto& number : numbers) {
            SCOPED_TRACE(std::string(name) + ": \"" + number.key + number.written + "\"");
            test::ScopedServices services;
            test::SampleInEngine sample(name);
            std::string value = number.written;
            if (value == "0") {
                const std::string file = sample.app.read("sample/" + std::string(name));
                const std::size_t at = firstSurfaceLine(file, number.key) + 11;
                value = trimmed(file.substr(at, file.find('\r', at) - at));
                value.insert(0, 11 - value.size(), '0');  // "00000000006"
            }
            const std::string written = writeFirstSurfaceLine(sample, name, number.key, value);
            if (sample.si()) {
                // Judged by its value (the office's glass is larger than the school's wall).
                sample.reopen("temp/edited.inp");
                const test::SampleInEngine::RunFormCheck run = sample.checkThroughRunForm();
                EXPECT_EQ(run.refusal.find("longer than"), std::string::npos) << run.refusal;
                if (run.refusal.empty()) {
                    EXPECT_EQ(run.engine.status, 0) << run.engine.errors;
                    const std::string input = sample.app.read("temp/Kcalc$.inp");
                    const std::size_t at = firstSurfaceLine(input, number.key) + 1;
                    const std::string line = input.substr(at, input.find('\r', at) - at);
                    EXPECT_LE(keyedValueText(line.substr(10)).size(), 10u) << line;
                }
                expectConfirmedUnchanged(sample, services, written, "");
                continue;
            }
            const std::string refusal = *number.name == 0 ? ""
                                        : "In zone 1-1, the " + std::string(number.name) + " \"" + value +
                                              "\" of surface row 1 is longer than the 10 characters the simulation "
                                              "reads.  Please correct it in Zone Description before the run.";
            sample.expectRunOfFile("temp/edited.inp", refusal);
            if (refusal.empty()) {
                EXPECT_NE(sample.app.read("temp/Kcalc$.inp").find("\n" + std::string(number.key) + value + "\r"),
                          std::string::npos);
            }
            expectConfirmedUnchanged(sample, services, written, "");
        }
    }
}

// A number outside its range, given in another form than its print form, is quoted by the run's
// refusal as the file gives it ("1e+5", not "100000"), and shown so by the zone editor, whose OK
// takes it unchanged, in either units.
TEST(SurfaceFormsEngineRuns, TheRunQuotesANumberOutsideItsRangeAsTheFileGivesIt)
{
    const struct {
        const char* key;
        const char* written;
        int column;
        const char* name;
        EngineValue range;
    } numbers[] = {
        {"Rf/Wl Slp ", "1e+5", SlopeColumn, "slope", EngineValue::Slope},
        {"Grnd Refl ", "-0.18", ReflectanceColumn, "ground reflectance", EngineValue::GroundReflectance},
        {"Wall Area ", "1.001e+07", AreaColumn, "surface area", EngineValue::SurfaceArea},
        {"Sill High ", "0.5e4", SillColumn, "sill height", EngineValue::SillHeight},
    };
    for (const char* name : {test::officeSample, test::schoolSample}) {
        for (const auto& number : numbers) {
            SCOPED_TRACE(std::string(name) + ": \"" + number.key + number.written + "\"");
            test::ScopedServices services;
            test::SampleInEngine sample(name);
            writeFirstSurfaceLine(sample, name, number.key, number.written);
            const int units = sample.model->identity.unitSystem;
            sample.expectRunOfFile("temp/edited.inp",
                                   "In zone 1-1, the " + std::string(number.name) + " \"" + number.written +
                                       "\" of surface row 1 is outside " +
                                       engineRangeText(number.range, units, BoxSign::Unsigned) +
                                       ".  Please correct it in Zone Description before the run.");
            ZoneEditorState editor;
            editor.open(*sample.model, 1);
            EXPECT_EQ(editor.cell(1, number.column), number.written);
            EXPECT_TRUE(editor.checkForCommit(*sample.model)) << services.lastShown();
        }
    }
}

TEST(SurfaceFormsEngineRuns, AnEmptyExposureIsRefusedByTheRunAndTheEngine)
{
    for (const char* name : {test::officeSample, test::schoolSample}) {
        SCOPED_TRACE(name);
        test::ScopedServices services;
        test::SampleInEngine sample(name);
        writeFirstSurfaceLine(sample, name, "Surf Exp. ", "");
        sample.expectRunOfFile("temp/edited.inp", "In zone 1-1, the outdoor exposure of surface row 1 is blank.  "
                                                  "Please correct it in Zone Description before the run.");
        EXPECT_EQ(sample.check().status, 5);
    }
}

TEST(SurfaceFormsEngineRuns, AFourthDeviceIsRefusedByTheRunAndTheEngine)
{
    for (const char* name : {test::officeSample, test::schoolSample}) {
        SCOPED_TRACE(name);
        test::ScopedServices services;
        test::SampleInEngine sample(name);
        writeShading(sample, name, "N0. N0. T.5 F.2");
        sample.expectRunOfFile("temp/edited.inp",
                               "In zone 1-1, the shading \"N0. N0. T.5 F.2\" of surface row 1 has wrong values: a "
                               "surface takes three shading devices, and the simulation would drop \"F.2\".  Please "
                               "correct it in Zone Description before the run.");
        // The engine refuses it too.
        const test::EngineCheck engine = sample.check();
        EXPECT_EQ(engine.status, 5);
        EXPECT_NE(engine.errors.find("A SURFACE TAKES AT MOST THREE SHADING DEVICES"), std::string::npos);
    }
}

}  // namespace
}  // namespace haldrix::zones
