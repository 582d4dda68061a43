// The shipped samples with one line changed, as a hand or another program may damage a project
// file: every number follows the rule the engine reads by, a row holds exactly its values, a
// whole-number field a whole number and a code field one of its codes. Anything else is refused
// naming the file, the line and the field, and nothing is loaded; what is read is what is saved.
#include "gui/support/temp_app_folder.h"
#include "model/files/project_file_layout.h"
#include "model/files/project_file_reader.h"
#include "model/files/project_file_writer.h"
#include "model/project/project_model.h"
#include "model/project/weather_block.h"
#include "model/project/weather_statistics.h"
#include "model/text/text_layer.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace haldrix {
namespace {

namespace fs = std::filesystem;

constexpr const char* office = "Office-Miami.inp";
constexpr const char* school = "School-Minneapolis.inp";

// One line of a sample changed: the first line that begins with `begins` after the first line
// that begins with `after` (from the file's start when empty) becomes `change` of it.
struct OneLine {
    const char* sample;
    std::string after;
    std::string begins;
    std::function<std::string(const std::string&)> change;
};

// A changed line and what its refusal says.
struct Refusal {
    OneLine line;
    std::string says;
};

// The line as `text` whatever it was.
std::function<std::string(const std::string&)> to(const std::string& text)
{
    return [text](const std::string&) { return text; };
}

// The line with its first occurrence of `from` replaced by `into`.
std::function<std::string(const std::string&)> replacing(const std::string& from, const std::string& into)
{
    return [from, into](const std::string& line) {
        std::string changed = line;
        const std::size_t at = changed.find(from);
        EXPECT_NE(at, std::string::npos) << line;
        if (at != std::string::npos)
            changed.replace(at, from.size(), into);
        return changed;
    };
}

class OneLineChanged : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::copy(APP_DIR, app.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

    std::vector<std::string> sampleLines(const char* sample) const
    {
        return readTextLines(app.file("sample/" + std::string(sample)));
    }

    // Writes the sample with its line changed as "changed.inp"; returns the 1-based number of the
    // line changed.
    std::size_t writeChanged(const OneLine& c) const
    {
        std::vector<std::string> lines = sampleLines(c.sample);
        auto at = lines.begin();
        if (!c.after.empty())
            at = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(c.after, 0) == 0; });
        EXPECT_NE(at, lines.end()) << c.after;
        at = std::find_if(at, lines.end(), [&](const std::string& l) { return l.rfind(c.begins, 0) == 0; });
        EXPECT_NE(at, lines.end()) << c.begins;
        if (at == lines.end())
            return 0;
        *at = c.change(*at);
        std::string text;
        for (const std::string& line : lines)
            text += line + "\r\n";
        app.write("changed.inp", text);
        return static_cast<std::size_t>(at - lines.begin()) + 1;
    }

    // Expects the changed sample refused naming its line and `says`, with nothing loaded.
    void expectRefused(const OneLine& c, const std::string& says)
    {
        SCOPED_TRACE(says);
        const std::size_t line = writeChanged(c);
        auto model = std::make_unique<ProjectModel>();
        model->appPath = app.path();
        EXPECT_FALSE(ReadProjectFile(*model, app.file("changed.inp")));
        EXPECT_NE(services.lastShown().find("changed.inp, line " + std::to_string(line) + ": " + says + "."),
                  std::string::npos)
            << services.lastShown();
        EXPECT_EQ(model->zoning.zoneCount, 0);
    }

    void expectEachRefused(const std::vector<Refusal>& refusals)
    {
        for (const Refusal& r : refusals)
            expectRefused(r.line, r.says);
    }

    // Expects the changed sample read, and saved again as it was read; returns the model.
    std::unique_ptr<ProjectModel> expectReadAndSavedAsRead(const OneLine& c)
    {
        writeChanged(c);
        auto model = std::make_unique<ProjectModel>();
        model->appPath = app.path();
        EXPECT_TRUE(ReadProjectFile(*model, app.file("changed.inp"))) << services.lastShown();
        const std::string read = readFileBytes(app.file("changed.inp"));
        const int units = model->identity.unitSystem;
        WriteProjectFileAt(*model, app.file("again.inp"), read.substr(0, 10), model->identity.weatherSeedText, units,
                           units);
        EXPECT_EQ(app.read("again.inp"), read);
        return model;
    }

    test::TempAppFolder app;
    test::ScopedServices services;
};

// A day row of the sample's kind 7 (heating thermostat), whose first hour is 60.
const std::string heating = "Heating thermostat";

// 1. An SI project's values were converted for the engine from their leading digits ("4.2.4" as
// 4.2 square metres), while the engine refused the same text in an I-P project: such a project is
// now refused when it is opened, as an I-P one is.
TEST_F(OneLineChanged, AnSiProjectsValuesAreNumbersAsTheEngineReadsThem)
{
    expectEachRefused({
        {{school, "", "FloorArea ", to("FloorArea 4.2.4")}, "the \"FloorArea\" value \"4.2.4\" is not a number"},
        {{school, "", "U-Factor  ", to("U-Factor  a5")}, "the \"U-Factor\" value \"a5\" is not a number"},
        {{school, "", "OA CFM    ", to("OA CFM    CS.3+1")}, "the \"OA CFM\" value \".3+1\" is not a number"},
        {{school, "", "Flr. Area ", to("Flr. Area 4.2.4")}, "the \"Flr. Area\" value \"4.2.4\" is not a number"},
        {{school, "", "Gas  Cost ", to("Gas  Cost 8,5")}, "the \"Gas  Cost\" value \"8,5\" is not a number"},
        {{school, "", "Watt/sqft ", to("Watt/sqft 7.7.5")}, "the \"Watt/sqft\" value \"7.7.5\" is not a number"},
        {{school, "", "          HDD = ", replacing("HDD = 4083", "HDD = 40 3")},
         "the heating degree-days value \"40 3\" is not a number"},
        {{school, "", "Solar:", replacing(" 10440 14760", " 1.4.4 14760")},
         "the \"Solar:\" value \"1.4.4\" is not a number (February, columns 17 to 22)"},
        {{school, "", "DesTemps: ", to("DesTemps:  33.5  2.1.9 -26.1 ")},
         "the \"DesTemps:\" value \"2.1.9\" is not a number"},
        {{school, "Cooling thermostat", "\"M-F\"", replacing("\"M-F\"     ", "\"M-F\"     46 2")},
         "the profile \"M-F\" line holds 26 values where 24 belong (one an hour)"},
    });
}

// 2. A blank inside a number: "46 2" was saved as 462, "1 0" as window type 10.
TEST_F(OneLineChanged, ABlankInsideANumberIsRefused)
{
    expectEachRefused({
        {{office, "Zone No.  1-1", "Win. Area ", to("Win. Area  46 2")},
         "the \"Win. Area\" value \"46 2\" of surface 1 of zone 1-1 is not a number"},
        {{office, "Zone No.  1-1", "Window ID ", to("Window ID  1 0")},
         "the \"Window ID\" value \"1 0\" of surface 1 of zone 1-1 is not a whole number"},
        {{office, "Zone No.  1-1", "Wall Area ", to("Wall Area  1380  0")},
         "the \"Wall Area\" value \"1380  0\" of surface 1 of zone 1-1 is not a number"},
        {{office, "", "Con. Cost ", to("Con. Cost 22 0")}, "the \"Con. Cost\" value \"22 0\" is not a number"},
    });
}

// 3. A monthly weather row of a value too many read every month after January one place late (and
// lost December). A row is read by its six-column fields, as the engine reads it: a blank field is
// 0 and a value may fill its field, and such a row opens and is saved as read.
TEST_F(OneLineChanged, AMonthlyWeatherRowHoldsTwelveValuesInTheirColumns)
{
    expectEachRefused({
        {{office, "", "DB Ave:", replacing("    68", "  46 2")},
         "the \"DB Ave:\" value \"46 2\" is not a number (January, columns 11 to 16)"},
        {{office, "", "DB Ave:", replacing("  69.1", "  69.1  70.1")},
         "the \"DB Ave:\" line holds \"70.1\" from column 83, after December's value, where the simulation reads "
         "nothing"},
        {{office, "", "Wind:", replacing("Wind:        9.7", "Wind:          9.7")},
         "the \"Wind:\" value \".7  10\" is not a number (February, columns 17 to 22)"},
        {{school, "", "DP Ave:", replacing(" -12.2", " -1-22")},
         "the \"DP Ave:\" value \"-1-22\" is not a number (December, columns 77 to 82)"},
    });
    const OneLine opened[] = {
        {office, "", "DB Ave:", replacing("    68", "      ")},
        {office, "", "Wind:", replacing("  10.7", ".00001")},
        {school, "", "DB Ave:", replacing("  -6.5", "-16.55")},
        {school, "", "Wind:", [](const std::string& line) { return line.substr(0, 70); }},
    };
    for (const OneLine& c : opened) {
        SCOPED_TRACE(c.begins);
        expectReadAndSavedAsRead(c);
    }
}

// 4. Demand steps come in pairs: an odd value regrouped the steps and lost the last one. The
// engine reads them from column 11: values that begin there open and are saved so.
TEST_F(OneLineChanged, DemandStepsArePairs)
{
    expectRefused({office, "", "DemChgRate", to("DemChgRate 46 2 8.5 400 10.25")},
                  "the line holds 5 numbers where pairs belong (each demand step's kW and its charge)");
    expectRefused({office, "", "DemChgRate", to("DemChgRate 100 8.5 400")},
                  "the line holds 3 numbers where pairs belong (each demand step's kW and its charge)");
    expectRefused({office, "", "DemChgRate", to("DemChgRate 100 8.5 400 1.0.25")},
                  "the \"DemChgRate\" value \"1.0.25\" is not a number");
    expectRefused({office, "", "DemChgRate", to("DemChgRate100 8.5 400 1.0.25")},
                  "the \"DemChgRate\" value \"1.0.25\" is not a number");
    const auto model = expectReadAndSavedAsRead({office, "", "DemChgRate", to("DemChgRate100 8.5 400 10.25")});
    EXPECT_EQ(model->economy.demandStepCount, 2);
    EXPECT_EQ(model->economy.demandSteps[1].kwIncrement, "100");
    EXPECT_EQ(model->economy.demandSteps[2].charge, "10.25");
    expectReadAndSavedAsRead({office, "", "DemChgRate", to("DemChgRate   100 8.5")});
}

// 5. The values the program computes with were their leading digits: a floor area "4.2.4" of 4.2,
// "a5" of 0, "1.#INF" of 1; degree-days "46 2" of 462; "1,5" people of 1.
TEST_F(OneLineChanged, AValueTheProgramComputesWithIsTheNumberWritten)
{
    expectEachRefused({
        {{office, "", "FloorArea ", to("FloorArea 4.2.4")}, "the \"FloorArea\" value \"4.2.4\" is not a number"},
        {{office, "", "FloorArea ", to("FloorArea a5")}, "the \"FloorArea\" value \"a5\" is not a number"},
        {{office, "", "FloorArea ", to("FloorArea 1.#INF")}, "the \"FloorArea\" value \"1.#INF\" is not a number"},
        {{office, "", "          HDD = ", replacing("HDD = 130 ", "HDD = 46 2")},
         "the heating degree-days value \"46 2\" is not a number"},
        {{office, "", "          HDD = ", replacing("CDD = 4059", "CDD = 4O59")},
         "the cooling degree-days value \"4O59\" is not a number"},
        {{office, "Zone No.  1-1", "No.People ", to("No.People 1,5")}, "the \"No.People\" value \"1,5\" is not a number"},
        {{office, "", "Miami, Florida  ", replacing("  25.8", "25.8.8")}, "the latitude value \"25.8.8\" is not a number"},
    });

    // What is shown and used is the number written, in any form the engine reads.
    auto model = expectReadAndSavedAsRead({office, "", "FloorArea ", to("FloorArea 1.92E4")});
    EXPECT_EQ(model->identity.totalFloorArea, 19200.0f);
    model = expectReadAndSavedAsRead({office, "Zone No.  1-1", "No.People ", to("No.People 9.6e0")});
    EXPECT_EQ(model->zoning.zones[1].areaPerPerson, 200.0f);
    model = expectReadAndSavedAsRead({office, "", "          HDD = ", replacing("HDD = 130    ", "HDD = +1.3e2 ")});
    EXPECT_EQ(model->weather.heatingDegreeDays, 130.0f);
    EXPECT_EQ(model->weather.siteLatitude, 25.8f);
}

// 6. More digits than single precision keeps: "99999999999999999999" was saved as 1e20 written
// out, the two being one number in double precision.
TEST_F(OneLineChanged, MoreDigitsThanTheFieldKeepsAreRefused)
{
    expectRefused({office, "Zone No.  1-1", "Win. Area ", to("Win. Area  99999999999999999999")},
                  "the \"Win. Area\" value \"99999999999999999999\" of surface 1 of zone 1-1 has more significant "
                  "digits than the field keeps (7): it would be saved as 100000000000000000000");
    expectRefused({office, "Zone No.  1-1", "Sill High ", to("Sill High  2.5000000000000001")},
                  "the \"Sill High\" value \"2.5000000000000001\" of surface 1 of zone 1-1 has more significant "
                  "digits than the field keeps (7): it would be saved as 2.5");
}

// 7. The outdoor-air value is read as the engine reads it: the letters of its code (blanks before
// them skipped; a value without a code is per person, one with a code the engine takes for none is
// the run's check to refuse), then one rate or none. A value the engine cannot read is refused; any
// other is saved as it was read.
TEST_F(OneLineChanged, TheOutdoorAirValueIsReadAsTheEngineReadsIt)
{
    const struct {
        const char* value;
        std::string says;
    } cases[] = {
        {"CS .085 .1", "the \"OA CFM\" value \".085 .1\" is not a number"},
        {"CS 8.5E-2", "the \"OA CFM\" value \"8.5E-2\" is not a number"},
        {"C S .085", "the \"OA CFM\" value \"S .085\" is not a number"},
        {"CS 5-3", "the \"OA CFM\" value \"5-3\" is not a number"},
        {"CS .085,", "the \"OA CFM\" value \".085,\" is not a number"},
    };
    for (const auto& c : cases)
        expectRefused({office, "Zone No.  1-1", "OA CFM    ", to(std::string("OA CFM    ") + c.value)}, c.says);
    for (const char* value : {"PA 20", "CX .085", ".085", "cs .085", "", " CS .085", "CS.085", "CP15", "CS-.085"}) {
        SCOPED_TRACE(value);
        expectReadAndSavedAsRead({office, "Zone No.  1-1", "OA CFM    ", to(std::string("OA CFM    ") + value)});
    }
}

// A code read loosely: the climate zone "46 2" was saved as 62 and chose the code assemblies of
// zone 62, "4.2.4" became 2.4 and "4AB" 4. A building type that is no type was named on the line of
// the energy code, twelve lines below its own.
TEST_F(OneLineChanged, TheClimateZoneAndTheBuildingTypeHoldTheirCodes)
{
    const std::string notAZone = "\" is not one of 0 to 8 with or without its letter A, B or C";
    std::vector<Refusal> refusals;
    for (const char* zone : {"46 2", "4.2.4", "1,5", "a5", "1e400", "2.5", "4AB", "NaN"})
        refusals.push_back({{office, "", "WEATHER", to("WEATHER   CLzone=  " + std::string(zone))},
                            "the climate zone \"" + std::string(zone) + notAZone});
    refusals.push_back({{office, "", "Bld. Type ", to("Bld. Type Office Building.. +-5")},
                        "the building type \"Office Building.. +-5\" is not one of 1 to 40"});
    expectEachRefused(refusals);

    for (const char* zone : {"WEATHER   CLzone=  4A", "WEATHER   CLzone=  0", "WEATHER   CLzone=  ", "WEATHER   CLzone=  12",
                             "WEATHER   CLzone=  07"})
        expectReadAndSavedAsRead({school, "", "WEATHER", to(zone)});
}

// A surface's shading devices were held as text the reader never looked at: "T4.2.4" or "R1,5" was
// opened and saved without a word, and the run stopped on it. Each device is its letter and a number
// as the engine reads it, or the file is refused naming the device.
TEST_F(OneLineChanged, AShadingDeviceIsALetterAndANumber)
{
    const std::string ofSurface = " of surface 1 of zone 1-1 is not a letter and a number";
    std::vector<Refusal> refusals;
    for (const char* device : {"T4.2.4", "R1,5", "T.", "4.2.4", "T1e1", "T5\xB0"})
        refusals.push_back({{office, "Zone No.  1-1", "Ext. Shd. ", to("Ext. Shd. N0. N0. " + std::string(device))},
                            "the \"Ext. Shd.\" value \"" + std::string(device) + "\"" + ofSurface});
    expectEachRefused(refusals);

    for (const char* devices : {"N0. N0. T+.5", "N N0. T.5", "R1. L2 T.25", ""})
        expectReadAndSavedAsRead({office, "Zone No.  1-1", "Ext. Shd. ", to("Ext. Shd. " + std::string(devices))});
}

// 8. A whole-number field takes a whole number: a profile slot "2.5" was slot 2, saved with the
// library's name of slot 2; "4.2.4", "1-2" and "5a" took their leading digits.
TEST_F(OneLineChanged, AWholeNumberFieldTakesAWholeNumber)
{
    const std::string entry = "a profile entry (slot 1 to 12) or \"99\" was expected, the line reads ";
    expectEachRefused({
        {{office, "", " 1  \"Office", replacing(" 1  ", "2.5  ")}, entry + "\"2.5  \"Office 5-day (8a-5p)\"\""},
        {{office, "", " 1  \"Office", replacing(" 1  ", " 1.0  ")}, entry + "\" 1.0  \"Office 5-day (8a-5p)\"\""},
        {{office, "Occupancy", "99", to(" 99")}, entry + "\" 99\""},
        {{office, "Zone No.  1-1", "Occ. Prof ", to("Occ. Prof 4.2.4")}, "the \"Occ. Prof\" value \"4.2.4\" is not a whole number"},
        {{office, "Zone No.  1-1", "Occ. Prof ", to("Occ. Prof 1-2")}, "the \"Occ. Prof\" value \"1-2\" is not a whole number"},
        {{office, "Zone No.  1-1", "Clg. Stat ", to("Clg. Stat 5a")}, "the \"Clg. Stat\" value \"5a\" is not a whole number"},
        {{office, "Zone No.  1-1", "HVAC Type ", to("HVAC Type 4.0")}, "the \"HVAC Type\" value \"4.0\" is not a whole number"},
        {{office, "Zone No.  1-1", "Lite Type ", to("Lite Type 99999")}, "the \"Lite Type\" value \"99999\" is out of range"},
        {{office, "Zone No.  1-1", "Surf Exp. ", to("Surf Exp.  2.5 ")},
         "the \"Surf Exp.\" value \"2.5\" of surface 1 of zone 1-1 is not a whole number"},
        {{office, "", "Code Num  ", to("Code Num   2.0 ")}, "the energy code \" 2.0 \" is not one of 0 to 3"},
        {{office, "", "ID. #     ", to("ID. #      1.")}, "the wall type number \" 1.\" is not one of 1 to 26"},
    });
    // The engine reads an exposure as a real: "2.0" is the exposure 2.
    writeChanged({office, "Zone No.  1-1", "Surf Exp. ", to("Surf Exp.  2.0 ")});
    auto model = std::make_unique<ProjectModel>();
    model->appPath = app.path();
    ASSERT_TRUE(ReadProjectFile(*model, app.file("changed.inp"))) << services.lastShown();
    EXPECT_EQ(model->zoning.surfaces[1][1].exposure, 2);
}

// 9. A profile day's 24 hours begin in column 11: a row whose label lost three blanks read its
// first hour's 60 as 0.
TEST_F(OneLineChanged, AProfileDayHoldsItsTwentyFourHoursFromColumnEleven)
{
    expectRefused({office, heating, "\"M-F\"", replacing("\"M-F\"       60", "\"M-F\"    60")},
                  "the profile \"M-F\" line holds \"60\" before column 11, where its hours begin");
    expectRefused({office, heating, "\"Sun\"", replacing("  60  60  60", "  60  60")},
                  "the profile \"Sun\" line holds 23 values where 24 belong (one an hour)");
    expectRefused({office, heating, "\"Sat\"", replacing("  70", "  7.0.")},
                  "the profile \"Sat\" value \"7.0.\" is not a number");
}

// 10. An empty number of a surface, which the engine reads as 0, was refused, or saved as 0. It is
// read and saved empty, in either units; a surface without its wall type, which the simulation
// cannot look up, is refused.
TEST_F(OneLineChanged, AnEmptyNumberIsReadAsZeroAndSavedEmpty)
{
    expectEachRefused({
        {{school, "Zone No.  1-1", "Wall ID.  ", to("Wall ID.  ")},
         "the \"Wall ID.\" value \"\" of surface 1 of zone 1-1 is empty: a surface names its wall type"},
    });
    for (const char* key : {"Wall Area ", "WallOrien ", "Surf Exp. ", "Window ID ", "Win. Area ", "Rf/Wl Slp ",
                            "Ven. Blnd ", "DiffTrans ", "Sill High ", "Window Ht ", "Grnd Refl "})
        for (const char* sample : {office, school}) {
            SCOPED_TRACE(std::string(sample) + " " + key);
            const auto model = expectReadAndSavedAsRead({sample, "Zone No.  1-1", key, to(key)});
            EXPECT_NE(model->zoning.surfaces[1][1].emptyValues, 0);
        }

    // Empty values the writer writes back as they are read stay readable: a zone field, a type's
    // value, design temperatures left to the next save, a project without weather yet.
    expectReadAndSavedAsRead({office, "Zone No.  1-1", "DL Depth  ", to("DL Depth  ")});
    // The project block's values are saved as Project Information holds them, an empty one empty,
    // and read back so: the texts, and the numbers the project has not given yet or leaves empty.
    for (const char* sample : {office, school})
        for (std::size_t i = 0; i < projectBlockKeys.size(); ++i) {
            const auto model = expectReadAndSavedAsRead({sample, "", projectBlockKeys[i], to(projectBlockKeys[i])});
            EXPECT_EQ(model->identity.projectInfo[i], "") << sample << " " << projectBlockKeys[i];
        }
    expectReadAndSavedAsRead({office, "", "Occ. Days ", to("Occ. Days    ")});
    // So are the economics block's, an emptied box's key alone.
    for (const char* sample : {office, school})
        for (std::size_t i = 0; i < economicsKeys.size(); ++i) {
            const auto model = expectReadAndSavedAsRead({sample, "", economicsKeys[i], to(economicsKeys[i])});
            EXPECT_EQ(model->economy.economics[i], "") << sample << " " << economicsKeys[i];
        }
    expectReadAndSavedAsRead({office, "", "Solar Abs ", to("Solar Abs ")});
    for (const char* begins : {"DB Ave:", "Ave Std:", "Wind:"})
        expectReadAndSavedAsRead({office, "", begins, [](const std::string& line) { return line.substr(0, 10); }});
}

// 11. Values parted by tabs were refused with a false count ("holds 1 value where 3 belong"): the
// engine reads a tab as it reads a blank. Each such line opens with the values the blanks give and
// is saved to the byte, its tabs where they stood.
std::function<std::string(const std::string&)> blanksAsTabs(std::size_t from)
{
    return [from](const std::string& line) {
        std::string changed = line;
        for (std::size_t i = from; i < changed.size(); ++i)
            if (changed[i] == ' ' && changed[i - 1] != ' ' && changed[i - 1] != '\t')
                changed[i] = '\t';
        return changed;
    };
}

TEST_F(OneLineChanged, ValuesPartedByTabsAreReadAsTheBlanksGiveThem)
{
    auto model = expectReadAndSavedAsRead({office, "", "DesTemps:", to("DesTemps:  92.7\t70.8\t42.4")});
    EXPECT_EQ(numberOf(model->weather.designTemps[2]), 70.8);
    model = expectReadAndSavedAsRead({office, "", "DesTemps:", to("DesTemps: \t92.7 \t70.8\t\t42.4\t")});
    EXPECT_EQ(numberOf(model->weather.designTemps[3]), 42.4);
    model = expectReadAndSavedAsRead({office, "", "DemChgRate", to("DemChgRate 100\t8.5\t400\t10.25")});
    EXPECT_EQ(model->economy.demandStepCount, 2);
    EXPECT_EQ(numberOf(model->economy.demandSteps[2].charge), 10.25);
    model = expectReadAndSavedAsRead({office, "", "DemChgRate", to("DemChgRate\t100 8.5")});
    EXPECT_EQ(model->economy.demandStepCount, 1);
    expectReadAndSavedAsRead({office, "PROFILES", "\"M-F\"", blanksAsTabs(10)});
    expectReadAndSavedAsRead({school, heating, "\"Sun\"", blanksAsTabs(10)});
    model = expectReadAndSavedAsRead({office, "", "Miami, Florida  ", replacing("25.8 80.27", "25.8\t80.27")});
    EXPECT_EQ(model->weather.siteLatitude, 25.8f);
    // The station values are its words, wherever they stand, as the engine reads them.
    model = expectReadAndSavedAsRead({school, "", "Minneapolis", replacing(" 44.88 93.23    90   256", "\t44.88\t93.23\t90\t256")});
    EXPECT_EQ(model->weather.siteLatitude, 44.88f);
    ParseWeatherBlockIP(*model);
    EXPECT_EQ(model->weather.stationElevation, std::floor(256 * 3.28084f));

    expectEachRefused({
        {{office, "", "DesTemps:", to("DesTemps:  92.7\t70.8\t42.4\t1")},
         "the line holds more than three design temperatures"},
        {{office, "", "DesTemps:", to("DesTemps:  92.7\t70.8")},
         "the \"DesTemps:\" line holds 2 values where 3 belong (the summer design dry bulb, its coincident wet bulb "
         "and the winter design dry bulb)"},
        {{office, "", "DemChgRate", to("DemChgRate 100\t8.5\t400")},
         "the line holds 3 numbers where pairs belong (each demand step's kW and its charge)"},
    });
}

// 12. A zone's number written with a blank or tab around it, or as the engine reads it otherwise,
// was refused ("is not a level and zone number such as 1-2"); so were the sketch header's values
// written "1E1", "2," or "1.". Each opens as the engine reads it and is saved as written; what the
// engine refuses, or reads otherwise than written ("2,5" as 2), is refused naming the line.
TEST_F(OneLineChanged, AZoneNumberAndALevelsValuesOpenAsTheEngineReadsThem)
{
    const struct {
        const char* value;
        const char* number;
    } numbers[] = {{" 1-1", "1-1"}, {"1-1 ", "1-1"}, {"\t1-1\t", "1-1"}, {"1 1", "1-1"}, {"+1-1", "1-1"},
                   {"1.-1", "1-1"}, {"01-01", "01-01"}};
    for (const auto& n : numbers) {
        SCOPED_TRACE(n.value);
        const auto model = expectReadAndSavedAsRead({office, "", "Zone No.  1-1", to(std::string("Zone No.  ") + n.value)});
        EXPECT_EQ(model->zoning.zones[1].number, n.number);
    }
    for (const char* value : {"1-", "1.5-1", "1e0-1", "1 - 1", "1-99999"})
        expectRefused({office, "", "Zone No.  1-1", to(std::string("Zone No.  ") + value)},
                      "the zone number \"" + std::string(value) + "\" is not a level and zone number such as 1-2");

    auto model = expectReadAndSavedAsRead({office, "BUILDING MATRIX", "Grid Size", to("Grid Size   : 2E0")});
    model = expectReadAndSavedAsRead({office, "BUILDING MATRIX", "No. of Flrs", to("No. of Flrs : 1.")});
    model = expectReadAndSavedAsRead({office, "BUILDING MATRIX", "No. of Flrs", to("No. of Flrs :\t1,")});
    model = expectReadAndSavedAsRead({school, "BUILDING MATRIX", "Room Height", to("Room Height : 3.5E0")});
    const std::string level = "level 1 of the building matrix: ";
    expectEachRefused({
        {{office, "BUILDING MATRIX", "No. of Flrs", to("No. of Flrs : 1,5")},
         level + "the number of floors \"1,5\" is not a number"},
        {{office, "BUILDING MATRIX", "No. of Flrs", to("No. of Flrs : 1.5")},
         level + "the number of floors \"1.5\" is not a count of floors (0 to 32767)"},
        {{office, "BUILDING MATRIX", "Room Height", to("Room Height : 12" + std::string(10, ' ') + "5")},
         level + "the room height \"12          5\" does not fit the 10 characters read from column 14"},
    });
}

// 13. Values joined by a sign were refused with a false count ("holds 2 values where 3 belong"):
// the engine reads "92.7-70.8" as 92.7 and -70.8, a sign after a digit starting the next number.
// Each such line opens with the values the engine reads and is saved to the byte; a design
// temperature line under another key than the engine's ten columns "DesTemps: " is refused, as the
// engine refuses it, where the program read its values from column 11 all the same.
TEST_F(OneLineChanged, ValuesJoinedByASignAreReadAsTheEngineReadsThem)
{
    auto model = expectReadAndSavedAsRead({office, "", "DesTemps:", to("DesTemps:  92.7+70.8-42.4 ")});
    EXPECT_EQ(numberOf(model->weather.designTemps[2]), 70.8);
    EXPECT_EQ(numberOf(model->weather.designTemps[3]), -42.4);
    model = expectReadAndSavedAsRead({school, "", "DesTemps:", to("DesTemps:  33.5+21.9-26.1")});
    EXPECT_EQ(numberOf(model->weather.designTemps[3]), -26.1);
    model = expectReadAndSavedAsRead({office, "", "DemChgRate", to("DemChgRate 100+8.5 400+10.25")});
    EXPECT_EQ(model->economy.demandStepCount, 2);
    EXPECT_EQ(numberOf(model->economy.demandSteps[2].charge), 10.25);
    model = expectReadAndSavedAsRead({office, "", "Miami, Florida  ", replacing("25.8 80.27", "25.8-80.27")});
    EXPECT_EQ(model->weather.siteLatitude, 25.8f);
    EXPECT_EQ(readWeatherStationLine(model->weather.weatherBlock[2]).longitude, -80.27);
    model = expectReadAndSavedAsRead({school, "", "Minneapolis", replacing("    90   256", "    90+256")});
    ParseWeatherBlockIP(*model);
    EXPECT_EQ(model->weather.stationElevation, std::floor(256 * 3.28084f));
    expectReadAndSavedAsRead({office, "PROFILES", "\"M-F\"", replacing("95  95  50", "95+95+50")});
    expectReadAndSavedAsRead({school, heating, "\"Sun\"", replacing("16  16  16", "16+16-16")});
    expectReadAndSavedAsRead({office, "BUILDING MATRIX", "ZoneName[1 ]", replacing("380    140", "380+140")});

    const std::string designKey = "\"DesTemps: \" was expected in columns 1 to 10, the line reads ";
    expectEachRefused({
        {{office, "", "DesTemps:", to("DesTemps:  92.7- 70.8  42.4")},
         "the \"DesTemps:\" value \"92.7-\" is not a number"},
        {{office, "", "DesTemps:", to("DesTemps:  92.7+70.8")},
         "the \"DesTemps:\" line holds 2 values where 3 belong (the summer design dry bulb, its coincident wet bulb "
         "and the winter design dry bulb)"},
        {{office, "", "DemChgRate", to("DemChgRate 100+8.5+400")},
         "the line holds 3 numbers where pairs belong (each demand step's kW and its charge)"},
        {{office, "", "DesTemps:", to("DesTemps:\t92.7  70.8  42.4")}, designKey + "\"DesTemps:\t92.7  70.8  42.4\""},
        {{office, "", "DesTemps:", to("DesTemps  92.7  70.8  42.4")}, designKey + "\"DesTemps  92.7  70.8  42.4\""},
        {{office, "", "DesTemps:", to("DesTemps:92.7 70.8 42.4")}, designKey + "\"DesTemps:92.7 70.8 42.4\""},
        {{office, "BUILDING MATRIX", "ZoneName[1 ]", replacing("380    140", "380+140+")},
         "level 1 of the building matrix: the line of zone 1: 7 numbers belong after its name, but it holds 6"},
    });
}

// 14. An inch-pound project's natural ventilation rate under the SI key was opened and saved under
// the inch-pound one, where the engine, which reads the project as it stands, refuses it; an SI
// project's under the SI key the converting writer gives it was saved under the other key.
TEST_F(OneLineChanged, TheNaturalVentilationRateKeepsTheKeyItWasReadUnder)
{
    expectRefused({office, "", "CFM/sqft. ", replacing("CFM/sqft. ", "Litre/sec ")},
                  "\"CFM/sqft. \" was expected, the line reads \"Litre/sec 4\"");
    const auto model = expectReadAndSavedAsRead({school, "", "CFM/sqft. ", replacing("CFM/sqft. ", "Litre/sec ")});
    EXPECT_EQ(model->zoning.zones[1].naturalVentilationKey, "Litre/sec ");
    EXPECT_EQ(model->zoning.zones[2].naturalVentilationKey, "CFM/sqft. ");
}

// 15. A value reaching past the last column the engine reads of its line was read cut, or lost:
// the elevation 12345 in columns 95 to 99 as 12, a demand step after column 142 dropped. A line the
// run writes as read (an I-P project's, and the demand steps in either units) is refused naming
// it; an SI project's station line is judged as the run writes it, its elevation converted in
// columns 75 to 80, and a value the conversion leaves past column 96 stops the run.
TEST_F(OneLineChanged, AValuePastTheColumnsTheEngineReadsOfItsLineIsRefused)
{
    const std::string pastStation = "\" past column 96, where the simulation reads its values to";
    expectEachRefused({
        {{office, "", "Miami, Florida  ", replacing("    75     7", "    75" + std::string(20, ' ') + "12345")},
         "the station line holds \"12345" + pastStation},
        {{office, "", "Miami, Florida  ", replacing("80.27    75", "80.27" + std::string(30, ' ') + "75")},
         "the station line holds \"75" + pastStation},
        {{office, "", "DemChgRate", to("DemChgRate 100 8.5 400" + std::string(118, ' ') + "10.25")},
         "the \"DemChgRate\" line holds \"10.25\" past column 142, where the simulation reads its values to"},
    });
    // The school's demand answer followed by a schedule: the line after it is refused.
    const std::string steps = "DemChgRate 100 8.5" + std::string(130, ' ') + "400 10.25";
    const std::size_t answer = writeChanged({school, "", "DemCharge ", to("DemCharge  Y\r\n" + steps)});
    ProjectModel refused;
    refused.appPath = app.path();
    EXPECT_FALSE(ReadProjectFile(refused, app.file("changed.inp")));
    EXPECT_NE(services.lastShown().find("changed.inp, line " + std::to_string(answer + 1) +
                                        ": the \"DemChgRate\" line holds \"400\" past column 142"),
              std::string::npos)
        << services.lastShown();

    auto model = expectReadAndSavedAsRead(
        {school, "", "Minneapolis", replacing("    90   256", "    90" + std::string(20, ' ') + "256")});
    WriteProjectFileAt(*model, app.file("run.inp"), runInputTag, model->identity.weatherSeedText, UnitSystem::SI,
                       UnitSystem::IP);
    const std::vector<std::string> run = readTextLines(app.file("run.inp"));
    ASSERT_GT(run.size(), 16u);
    EXPECT_EQ(run[16].substr(56), " 44.88 93.23    90   839");

    model = expectReadAndSavedAsRead(
        {school, "", "Minneapolis", replacing("93.23    90", "93.23" + std::string(30, ' ') + "90")});
    try {
        WriteProjectFileAt(*model, app.file("run.inp"), runInputTag, model->identity.weatherSeedText, UnitSystem::SI,
                           UnitSystem::IP);
        ADD_FAILURE() << "the run's input was written with the time meridian past column 96";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "weather: converted to I-P units, the station line holds \"90" + pastStation);
    }
}

}  // namespace
}  // namespace haldrix
