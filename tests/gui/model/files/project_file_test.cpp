/*
 * Checks the project file format end to end: a project model is written to bytes, read back into a
 * fresh model, and a second write must match the first byte for byte. The ProjectFileTest fixture
 * provides a temporary application folder (ProjectApp) holding a small project, plus scoped
 * services that record every message shown. FailedLoadTest builds on it by loading a project
 * first. It then checks that each refused file leaves that model, the sketch file and the zone
 * files exactly as they were. Most damaged-file cases take the written small project's lines,
 * replace or insert one line, rejoin them with CRLF ends and load them. Save failures are checked
 * through the FileError thrown, load failures through the single message shown.
 */
#include "gui/support/fixture_files.h"
#include "gui/support/full_disk.h"
#include "gui/support/project_fixture.h"
#include "model/data/code_assemblies.h"
#include "model/files/project_file_reader.h"
#include "model/files/project_file_writer.h"
#include "model/files/project_save.h"
#include "model/files/sketch_file.h"
#include "model/files/sketch_line_rules.h"
#include "model/sketch/sketch_level.h"
#include "model/files/zone_surface_file.h"
#include "model/project/weather_block.h"
#include "model/text/error_messages.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace haldrix {
namespace {

using test::ProjectApp;
using test::savedBytes;

// Forwards to splitLines. The result is indexed from 0, so lines[k] is file line k + 1, which is
// why the rejection messages below are matched with index + 1.
std::vector<std::string> linesOf(const std::string& bytes)
{
    return splitLines(bytes);
}

// Every line, the last one included, gets "\r\n", so N lines give N line breaks and the result
// compares directly with the writer's bytes. An empty vector gives an empty string, which the
// cut-file cases load as an empty file.
std::string joinCrLf(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// Returns the position of the first line that matches exactly, trailing blanks included, or
// lines.size() when none does. Callers compare the result with size() to test whether a line is
// present.
std::size_t indexOf(const std::vector<std::string>& lines, const std::string& line)
{
    const auto it = std::find(lines.begin(), lines.end(), line);
    return static_cast<std::size_t>(it - lines.begin());
}

// The fixture for writing and reading projects: app is the folder the models' appPath points at,
// and its sketch and temp subfolders receive the side files a save or load touches.
class ProjectFileTest : public ::testing::Test {
protected:
    // Writes the small project, returns the file's lines.
    std::vector<std::string> writtenSmallProject()
    {
        auto model = std::make_unique<ProjectModel>(app.smallProject());
        // Each call writes small.inp again, so callers get the current writer's layout rather than
        // a stored copy.
        return linesOf(savedBytes(*model, app.file("small.inp")));
    }

    ProjectApp app;
    // Records the messages shown during a case; messages.shown and lastShown() are what load
    // failures are checked against.
    test::ScopedServices services;
};

TEST(ProjectHeader, HeaderLineColumns)
{
    // Layout: the tag padded to 10 columns, the seed padded to 10 in columns 11 to 20, then " 4
    // IP". That gives 10 + 10 + 6 = 26 characters.
    const std::string line = projectHeaderLine(runInputTag, ".83766422", 4, UnitSystem::IP);
    EXPECT_EQ(line, "HALDRIX10 .83766422  4  IP");
    EXPECT_EQ(line.size(), 26u);
    // A seed given with its leading blank keeps it, so ".5" lands in columns 12 and 13, and the
    // rest of the ten columns are blanks.
    EXPECT_EQ(projectHeaderLine(projectFileTag, " .5", 4, UnitSystem::SI), "HALDRIX    .5        4  SI");
    // A seed longer than its ten columns is cut there, so the format number stays in 21 to 23.
    EXPECT_EQ(projectHeaderLine(projectFileTag, "0.123456789012", 4, UnitSystem::IP).substr(20), " 4  IP");
    // Every new seed fits its ten columns, small ones too (one draw in a hundred is below .01).
    for (int draw = 0; draw < 2000; ++draw) {
        // 2000 draws give the rare small seeds a chance to appear. Each must begin with a blank
        // and a point and fit in ten characters.
        const std::string seed = newSeedText();
        ASSERT_EQ(seed.substr(0, 2), " .") << seed;
        ASSERT_LE(seed.size(), 10u) << seed;
    }
}

TEST_F(ProjectFileTest, WriteReadWriteIsByteIdentical)
{
    auto model = std::make_unique<ProjectModel>(app.smallProject());
    // savedBytes writes the model to the named file and returns the bytes written; later cases
    // compare these strings directly.
    const std::string first = savedBytes(*model, app.file("first.inp"));

    auto loaded = std::make_unique<ProjectModel>();
    // The reader writes the zone and sketch side files under appPath, so it must point at the test
    // folder before any load.
    loaded->appPath = app.path();
    // On failure the reader returns false and shows a message, so the last one shown is printed to
    // explain the failure.
    ASSERT_TRUE(ReadProjectFile(*loaded, app.file("first.inp"))) << services.lastShown();
    EXPECT_TRUE(services.messages.shown.empty());
    // Writing to a second file keeps the comparison about the writer's output, not about reading
    // the first file again.
    const std::string second = savedBytes(*loaded, app.file("second.inp"));
    EXPECT_EQ(first, second);

    // What the reader made of it.
    const ProjectModel& m = *loaded;
    // The seed keeps its full ten columns, trailing blank included, which is what lets the header
    // be written back unchanged.
    EXPECT_EQ(m.identity.weatherSeedText, ".83766422 ");
    EXPECT_EQ(m.identity.buildingType, 2);
    EXPECT_EQ(m.identity.energyCode, 2);
    EXPECT_EQ(m.identity.locationCity, "Miami");
    EXPECT_EQ(m.identity.locationPlace, "Florida");
    EXPECT_EQ(m.identity.projectName, "Test Office, Miami, Florida");
    EXPECT_FLOAT_EQ(m.catalog.defaultAreaPerPerson, 33);
    EXPECT_FLOAT_EQ(m.weather.heatingDegreeDays, 149);
    EXPECT_FLOAT_EQ(m.weather.siteLatitude, 25.8f);
    // Design temperatures are kept as the file's text with its leading blank, not as numbers, so
    // they write back as read.
    EXPECT_EQ(m.weather.designTemps[1], " 91.6");
    EXPECT_EQ(m.weather.designTemps[3], " 47.3");
    EXPECT_EQ(m.economy.demandStepCount, 2);
    EXPECT_EQ(m.economy.demandSteps[2].charge, "6");
    // Type ids and profile slot numbers are also kept as two-column text (" 3", " 1", "10") for
    // the same reason.
    EXPECT_EQ(m.envelope.wallTypes[3].id, " 3");
    EXPECT_EQ(m.envelope.wallTypes[2].inUse, 0);
    EXPECT_EQ(m.profiles.projectProfiles[ProfileKind::Occupancy][10].slotNumber, "10");
    EXPECT_EQ(m.profiles.projectProfiles[ProfileKind::Occupancy][1].slotNumber, " 1");
    EXPECT_EQ(m.zoning.zoneCount, 2);
    EXPECT_EQ(m.sketch.levelCount, 1);
    EXPECT_EQ(m.session.daylightingUsed, 1);
    EXPECT_FLOAT_EQ(m.zoning.zones[1].areaPerPerson, 200);
    EXPECT_EQ(m.zoning.zones[1].surfaceCount, 2);
    // Zone 2 has no surfaces; its zone file holds only the "end" line checked below.
    EXPECT_EQ(m.zoning.zones[2].surfaceCount, 0);
    // The per-zone fraction .25 and the project-wide percentage 25 both come from zone 1's south
    // window.
    EXPECT_FLOAT_EQ(m.zoning.zones[1].windowFraction[Facade::South], .25f);
    EXPECT_EQ(m.zoning.windowPercentByFacade[Facade::South], 25);
    EXPECT_EQ(m.zoning.surfaces[1][1].shading, "N");
    EXPECT_EQ(m.session.projectFromFile, 1);
    EXPECT_EQ(m.session.workflowSteps[WorkflowStep::ZoneDescription], 0);
    EXPECT_EQ(m.profiles.profileKindTitles[7], ProjectApp::kindTitle(7));

    // The side files: one zone file per zone, and the sketch.
    EXPECT_EQ(app.tempFiles(), (std::vector<std::string>{"temp1-1.zon", "temp1-2.zon"}));
    EXPECT_EQ(splitLines(app.read("temp/temp1-1.zon")).size(), 29u);
    EXPECT_EQ(app.read("temp/temp1-2.zon"), "end\r\n");
    const auto firstLines = linesOf(first);
    // The sketch file holds exactly the project file's lines after the "BUILDING MATRIX" title, up
    // to the file's end.
    const std::size_t matrix = indexOf(firstLines, "BUILDING MATRIX");
    EXPECT_EQ(linesOf(app.read("sketch/bld_mtx.all")),
              std::vector<std::string>(firstLines.begin() + static_cast<std::ptrdiff_t>(matrix) + 1, firstLines.end()));
}

TEST_F(ProjectFileTest, TheClimateZoneKeepsItsMoistureLetterThroughSaveAndRead)
{
    auto model = std::make_unique<ProjectModel>(app.smallProject());
    model->weather.climateZone = "5B";
    const std::string saved = savedBytes(*model, app.file("zone.inp"));
    // The letter of "5B" must reach the WEATHER line; a zone number alone would lose it.
    EXPECT_NE(saved.find("\r\nWEATHER   CLzone=  5B\r\n"), std::string::npos);
    auto loaded = std::make_unique<ProjectModel>();
    loaded->appPath = app.path();
    ASSERT_TRUE(ReadProjectFile(*loaded, app.file("zone.inp"))) << services.lastShown();
    EXPECT_EQ(loaded->weather.climateZone, "5B");
    // The project info field mirrors the weather block's climate zone after a load.
    EXPECT_EQ(loaded->identity.projectInfo[ProjectInfoField::ClimateZone], "5B");
    // The code-default assemblies still come from the zone's number.
    EXPECT_EQ(codeAssemblyPath(*loaded), app.path() + "/Bldg-Prop/ENV-Clim-5.txt");
    EXPECT_EQ(savedBytes(*loaded, app.file("zone-again.inp")), saved);
}

TEST_F(ProjectFileTest, WriterLayoutDecisions)
{
    auto model = std::make_unique<ProjectModel>(app.smallProject());
    ProjectModel& m = *model;
    // Clearing these values shows how empty fields are written: the key alone, with its trailing
    // blank and no value.
    m.identity.projectInfo[ProjectInfoField::ProjectName].clear();
    m.economy.economics[EconomicsField::GasCost].clear();
    m.zoning.zones[2].fields[ZoneField::OutdoorAir] = "12";
    m.zoning.zones[2].fields[ZoneField::Infiltration].clear();
    // Zone 1 carries a coded outdoor air value ("PA20") and zone 2 a bare number; both must be
    // written unchanged.
    m.zoning.zones[1].fields[ZoneField::OutdoorAir] = "PA20";
    for (int slot = 1; slot <= 27; ++slot)
        m.envelope.wallTypes[static_cast<std::size_t>(slot)].inUse = slot < 19 || slot > 24 ? 1 : 0;
    // Slot 26's id uses three columns, " 26", so the last entry's id line can be checked by column
    // below.
    m.envelope.wallTypes[26].id = " 26";
    const auto lines = linesOf(savedBytes(m, app.file("layout.inp")));

    EXPECT_EQ(lines[2], "Proj.Name ");  // an empty value of the project block: the key alone
    EXPECT_EQ(lines[13], "Code Num   2 ");
    EXPECT_EQ(lines[14], "WEATHER   CLzone=  4");
    EXPECT_EQ(lines[26], "DesTemps:  91.6  77.2  47.3 ");
    EXPECT_EQ(lines[27], "ECONOMICS");
    EXPECT_EQ(lines[35], "Gas  Cost ");  // an empty value of the economics block: the key alone
    EXPECT_EQ(lines[39], "DemCharge Y");
    EXPECT_EQ(lines[40], "DemChgRate 100 5.5 200 6");
    // An outdoor air without its code is written as held: the engine takes it per person.
    EXPECT_EQ(m.zoning.zones[2].fields[ZoneField::OutdoorAir], "12");
    EXPECT_NE(indexOf(lines, "OA CFM    12"), lines.size());
    EXPECT_NE(indexOf(lines, "OA CFM    PA20"), lines.size());
    EXPECT_NE(indexOf(lines, "Inf. Rate "), lines.size());  // an empty zone field: the key alone
    EXPECT_NE(indexOf(lines, "Wall Area  1200 "), lines.size());
    EXPECT_NE(indexOf(lines, "10  \"Library profile 10\""), lines.size());
    EXPECT_NE(indexOf(lines, " 2  \"Library profile 2\""), lines.size());
    EXPECT_NE(indexOf(lines, "\"M-F\"     " + ProjectApp::dayRow("   0   5  10 100")), lines.size());
    EXPECT_EQ(indexOf(lines, "PROFILES    1a  2a  3a  4a  5a  6a  7a  8a  9a 10a 11a 12N  1p  2p  3p  4p  5p  "
                             "6p  7p  8p  9p 10p 11p 12M") == lines.size(), false);
    // Only type slots 1 to 26 are written: here 1 to 18, 25 and 26.
    const std::size_t walls = indexOf(lines, "WALL AND ROOF PROPERTIES");
    const std::size_t windows = indexOf(lines, "WINDOW PROPERTIES");
    // Each wall entry takes seven lines (the ID line and six keys). The two extra lines are the
    // section title and the list's end line. So 20 entries give 140 lines in between.
    EXPECT_EQ(windows - walls - 2, 20u * 7u);
    // The end line sits just before WINDOW PROPERTIES, so windows - 8 is the ID line of the last
    // entry written. Its number, read from column 11, must be 26 and not 27.
    EXPECT_EQ(lines[windows - 8].substr(0, 10), "ID. #     ");
    EXPECT_EQ(numberOf(fromColumn(lines[windows - 8], 11)), 26);
}

TEST_F(ProjectFileTest, ProjectWithoutZonesAndDemandSteps)
{
    auto model = std::make_unique<ProjectModel>(app.smallProject());
    // With no zones the ZONES title is followed at once by the building matrix title.
    model->zoning.zoneCount = 0;
    model->economy.demandStepCount = 0;
    model->economy.demandChargeFlag = " N";
    const auto lines = linesOf(savedBytes(*model, app.file("empty.inp")));
    const std::size_t zones = indexOf(lines, "ZONES");
    ASSERT_LT(zones + 1, lines.size());
    EXPECT_EQ(lines[zones + 1], "BUILDING MATRIX");
    EXPECT_EQ(lines[39], "DemCharge  N");
    EXPECT_EQ(lines[40], "WALL AND ROOF PROPERTIES");
    // Without a step the answer is written as held, a Yes too (which the run refuses): never as No.
    model->economy.demandChargeFlag = "Y";
    // The same file is written again, now with the flag changed.
    EXPECT_EQ(linesOf(savedBytes(*model, app.file("empty.inp")))[39], "DemCharge Y");

    auto loaded = std::make_unique<ProjectModel>();
    loaded->appPath = app.path();
    // Reading back the file written with no zones and no steps must also give no sketch levels and
    // no demand steps.
    ASSERT_TRUE(ReadProjectFile(*loaded, app.file("empty.inp")));
    EXPECT_EQ(loaded->zoning.zoneCount, 0);
    EXPECT_EQ(loaded->sketch.levelCount, 0);
    EXPECT_EQ(loaded->economy.demandStepCount, 0);
}

TEST_F(ProjectFileTest, AFailedSaveLeavesTheOldFileAndTheProjectAsTheyWere)
{
    auto model = std::make_unique<ProjectModel>(app.smallProject());
    const std::string old = savedBytes(*model, app.file("keep.inp"));
    // A successful save sets these flags, the seed and the path. Clearing the flags first lets
    // each failure show that none of this was changed.
    model->session.projectFromFile = false;
    model->session.inputSaved = false;
    const std::string seed = model->identity.weatherSeedText;
    const std::string path = model->identity.projectFilePath;
    // Each expected failure must throw a FileError with the given error number, a message text
    // containing `message`, and a what() that names the file. It must also leave keep.inp, the
    // temp folder, the app folder's entries and the model state as they were.
    const auto expectFailure = [&](int errorNumber, const std::string& message, const std::string& file) {
        try {
            SaveProjectAs(*model, app.file("keep.inp"), model->identity.unitSystem);
            ADD_FAILURE() << "saved";
        } catch (const FileError& e) {
            EXPECT_EQ(e.number, errorNumber);
            EXPECT_NE(errorMessageText(e.number).find(message), std::string::npos) << errorMessageText(e.number);
            EXPECT_NE(std::string(e.what()).find(app.file(file)), std::string::npos) << e.what();
        }
        EXPECT_EQ(app.read("keep.inp"), old);
        EXPECT_EQ(app.tempFiles(), std::vector<std::string>{});
        // Counting the folder's entries catches a temporary file that the checks above would miss.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(app.path()),
                                std::filesystem::directory_iterator()),
                  6);  // the five folders and keep.inp: no temporary file left behind
        EXPECT_FALSE(model->session.projectFromFile);
        EXPECT_FALSE(model->session.inputSaved);
        EXPECT_EQ(model->identity.weatherSeedText, seed);
        EXPECT_EQ(model->identity.projectFilePath, path);
    };

    // The disk fills up while the project is written.
    {
        // While disk is alive the save runs out of space; leaving the block ends that before the
        // next case.
        test::FullDisk disk(1000);
        expectFailure(error_number::diskFull, "Disk is full.  Save to another disk.", "keep.inp");
    }
    // No sketch file to copy.
    std::filesystem::remove(app.file("sketch/bld_mtx.all"));
    expectFailure(error_number::fileNotFound, "some files are missing", "sketch/bld_mtx.all");
}

// What a save in the other units writes, the program opens again: a level's section area of
// 972,000,000 sq.m fits the ten characters its line holds, but as 10,462,520,000 sq.ft it does not.
// The save in I-P units is refused naming the value, and the old file stays; in S-I units it saves.
TEST_F(ProjectFileTest, ASketchValueTooLongOnceConvertedIsNotSaved)
{
    auto model = std::make_unique<ProjectModel>(app.smallProject());
    // The project is held in S-I units, and the old file is written in them.
    model->identity.unitSystem = UnitSystem::SI;
    const std::string old = savedBytes(*model, app.file("keep.inp"));
    SketchLevel level = blankLevel(1, 3);
    // Two hundred floors and every cell set to 1 make the level's section area 972,000,000 sq.m.
    // That is nine digits, which fit; converted at about 10.764 sq.ft per sq.m it becomes eleven
    // digits, which do not.
    level.floorCount = 200;
    for (auto& row : level.cells)
        row.fill(1);
    // The level is written as the sketch file the save copies from, with CRLF line ends.
    app.write("sketch/bld_mtx.all", crLfJoined(sketchFileLines({level}, 30, 0)));
    try {
        SaveProjectAs(*model, app.file("keep.inp"), UnitSystem::IP);
        ADD_FAILURE() << "saved";
    } catch (const FileError& e) {
        // The overload taking the exception gives the general text; what() gives the detail: the
        // units, the level, the value and the columns.
        EXPECT_EQ(errorMessageText(e), "The building sketch, converted to the units chosen, holds a value the project "
                                       "file cannot hold.");
        EXPECT_EQ(std::string(e.what()), "Converted to I-P units, in level 1 of the building matrix, the section area "
                                         "\"10462520000\" does not fit the 10 characters read from column 14.");
    }
    EXPECT_EQ(app.read("keep.inp"), old);
    // Saved in the units it is held in, the area is not converted and fits, and the file then
    // reads back.
    SaveProjectAs(*model, app.file("keep.inp"), UnitSystem::SI);
    auto reread = std::make_unique<ProjectModel>();
    reread->appPath = app.path();
    EXPECT_TRUE(ReadProjectFile(*reread, app.file("keep.inp")));
}

// The run form's Year box gives the project its text at every key, as typed: "20 19" left there by
// Cancel was saved as "Con. Year 20 19", a file the reader then refused. A number of the project or
// economics block that is no number is not saved, in either units, and the old file stays.
TEST_F(ProjectFileTest, ABlockNumberThatIsNoNumberIsNotSaved)
{
    // Each case names a field, spoils it through a captureless lambda held as a function pointer,
    // and gives the expected what() text.
    const struct {
        const char* name;
        void (*spoil)(ProjectModel&);
        const char* says;
    } cases[] = {
        {"year", [](ProjectModel& m) { m.identity.projectInfo[ProjectInfoField::EvaluationYear] = "20 19"; },
         "the \"Con. Year\" value \"20 19\" is not a number"},
        {"holidays", [](ProjectModel& m) { m.identity.projectInfo[ProjectInfoField::Holidays] = "1e39"; },
         "the \"An Hldays\" value \"1e39\" is beyond the range of numbers the program holds"},
        {"electricity cost", [](ProjectModel& m) { m.economy.economics[EconomicsField::ElectricityCost] = ".1\t2"; },
         "the \"Elec.Cost\" value \".1\t2\" is not a number"},
    };
    // Every case runs in both unit systems, since the refusal must not depend on conversion.
    for (const int units : {UnitSystem::IP, UnitSystem::SI})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (units == UnitSystem::SI ? " saved as SI" : ""));
            auto model = std::make_unique<ProjectModel>(app.smallProject());
            // Each case starts from a fresh model and writes a fresh old file, so one case cannot
            // affect the next.
            const std::string old = savedBytes(*model, app.file("keep.inp"));
            c.spoil(*model);
            try {
                SaveProjectAs(*model, app.file("keep.inp"), units);
                ADD_FAILURE() << "saved";
            } catch (const FileError& e) {
                // All three faults (a blank inside the number, a value beyond the single-precision
                // range, a tab) are reported as typeMismatch.
                EXPECT_EQ(e.number, error_number::typeMismatch);
                EXPECT_EQ(std::string(e.what()), c.says);
            }
            EXPECT_EQ(app.read("keep.inp"), old);
        }
}

TEST_F(ProjectFileTest, ASavedProjectCountsAsReadFromItsFile)
{
    auto model = std::make_unique<ProjectModel>(app.smallProject());
    // The model is made to look like an unsaved sample that never came from a file, with the short
    // seed " .1".
    model->session.projectFromFile = false;
    model->session.projectFromSample = true;
    model->session.resultsUnsaved = false;
    model->identity.weatherSeedText = " .1";
    // A zone file is placed in temp so the save can be shown to leave it alone.
    app.write("temp/temp1-1.zon", "end\r\n");
    SaveProjectAs(*model, app.file("saved.inp"), model->identity.unitSystem);
    EXPECT_TRUE(model->session.projectFromFile);
    EXPECT_FALSE(model->session.projectFromSample);
    EXPECT_TRUE(model->session.inputSaved);
    EXPECT_TRUE(model->session.savedSinceEdit);
    EXPECT_EQ(model->identity.projectFilePath, app.file("saved.inp"));
    // A project that never came from a file gets a fresh seed, which the file carries.
    EXPECT_NE(model->identity.weatherSeedText, " .1");
    // Columns 11 to 20 of the saved header hold the new seed, padded to ten.
    EXPECT_EQ(app.read("saved.inp").substr(10, 10), padRight(model->identity.weatherSeedText, 10));
    // The zone files are the exit's business, not the save's.
    EXPECT_TRUE(app.exists("temp/temp1-1.zon"));

    // Saved again, it keeps its seed.
    const std::string seed = model->identity.weatherSeedText;
    SaveProjectAs(*model, app.file("saved.inp"), model->identity.unitSystem);
    EXPECT_EQ(model->identity.weatherSeedText, seed);
}

// ---- Damaged and foreign files ---------------------------------------------------------------

// A loaded project whose state must survive every failed load.
class FailedLoadTest : public ProjectFileTest {
protected:
    // Loads a project first, so that every failed load has real state to disturb.
    void SetUp() override
    {
        ProjectFileTest::SetUp();
        auto original = std::make_unique<ProjectModel>(app.smallProject());
        // The project name differs from the small project's, so a bad file that was partly read
        // into the model would change the written bytes.
        original->identity.projectInfo[ProjectInfoField::ProjectName] = "Loaded before";
        savedBytes(*original, app.file("before.inp"));
        model = std::make_unique<ProjectModel>();
        model->appPath = app.path();
        ASSERT_TRUE(ReadProjectFile(*model, app.file("before.inp")));
        // The model's bytes, written to check.inp, stand for its whole state; expectRejected
        // writes it again and compares.
        modelBytes = savedBytes(*model, app.file("check.inp"));
        sketchBytes = app.read("sketch/bld_mtx.all");
        // Snapshots of the side files a load rewrites; a refused file must leave them byte for
        // byte.
        zoneBytes = app.read("temp/temp1-1.zon");
        services.messages.shown.clear();
        // The good lines every case edits in a copy.
        good = writtenSmallProject();
    }

    // Loads `lines` as a project file; expects a clear error and nothing changed.
    void expectRejected(const std::vector<std::string>& lines, const std::string& reason)
    {
        SCOPED_TRACE(reason);
        // The case lines are written with CRLF ends, as the writer would write them.
        app.write("bad.inp", joinCrLf(lines));
        services.messages.shown.clear();
        EXPECT_FALSE(ReadProjectFile(*model, app.file("bad.inp")));
        // Exactly one message: the load must stop at the first fault, not report it and go on.
        ASSERT_EQ(services.messages.shown.size(), 1u);
        EXPECT_EQ(services.messages.shown[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(services.messages.shown[0].title, "Haldrix Error #  321");
        // The reason is matched as a substring of the shown text; an empty reason matches any
        // text.
        EXPECT_NE(services.messages.shown[0].text.find(reason), std::string::npos) << services.messages.shown[0].text;
        EXPECT_EQ(savedBytes(*model, app.file("check.inp")), modelBytes);
        EXPECT_EQ(app.read("sketch/bld_mtx.all"), sketchBytes);
        EXPECT_EQ(app.read("temp/temp1-1.zon"), zoneBytes);
        // The same two zone files and no others: a refused file must create none.
        EXPECT_EQ(app.tempFiles(), (std::vector<std::string>{"temp1-1.zon", "temp1-2.zon"}));
    }

    // A copy of the good lines with one line replaced; index must be below good.size(), which
    // callers check.
    std::vector<std::string> with(std::size_t index, const std::string& line) const
    {
        auto lines = good;
        lines[index] = line;
        return lines;
    }

    std::unique_ptr<ProjectModel> model;
    std::string modelBytes, sketchBytes, zoneBytes;
    std::vector<std::string> good;
};

TEST_F(FailedLoadTest, EveryCutBeforeTheBuildingMatrixIsRejected)
{
    const std::size_t matrix = indexOf(good, "BUILDING MATRIX");
    ASSERT_LT(matrix, good.size());
    // Every prefix shorter than the matrix title must be refused. keep = 0 is an empty file,
    // checked only for the one message, so its reason is empty.
    for (std::size_t keep = 0; keep < matrix; ++keep)
        expectRejected(std::vector<std::string>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(keep)),
                       keep == 0 ? "" : "the file ends");
}

TEST_F(FailedLoadTest, ForeignAndDamagedLinesAreRejected)
{
    // Line positions are looked up by content, so the cases follow the writer's layout rather than
    // fixed numbers.
    const std::size_t zone = indexOf(good, "Zone No.  1-1");
    const std::size_t wallArea = indexOf(good, "Wall Area  1200 ");
    struct Case {
        std::size_t index;
        const char* line;
        const char* reason;
    };
    // Each case swaps one line for a foreign or damaged one and names a phrase the error must
    // contain.
    const Case cases[] = {
        {1, "Loc. City Miami", "\"Bld. Type \" was expected"},
        {13, "Code Num   x", "energy code"},
        {13, "Code Num   7 ", "energy code"},
        {14, "CLIMATE", "WEATHER"},
        {indexOf(good, "WALL AND ROOF PROPERTIES"), "PROFILES", "WALL AND ROOF"},
        {indexOf(good, "ID. #      3"), "ID. #      27", "not one of 1 to 26"},
        {indexOf(good, " 2  \"Library profile 2\""), "13  \"x\"", "slot 1 to 12"},
        {zone, "Zone No.  ../x", "\"../x\" is not a level and zone number"},
        {zone, "Zone No.  1/2", "is not a level and zone number"},
        {zone, "Zone No.  1-1-1", "is not a level and zone number"},
        {zone, "Zone No.  1-", "is not a level and zone number"},
        {zone, "Zone No.  1.5-1", "is not a level and zone number"},
        {zone, "Zone No.  ", "is not a level and zone number"},
        {wallArea, "Wall Area  12x ", "is not a number"},
        {wallArea, "Area       1200 ", "\"Wall Area \" was expected"},
        {indexOf(good, "Zone No.  1-2"), "Zone No.  1-1", "used twice"},
    };
    for (const Case& c : cases) {
        ASSERT_LT(c.index, good.size()) << c.line;
        expectRejected(with(c.index, c.line), c.reason);
    }
    // The path-like zone numbers must not have created a zone file outside the temp folder.
    EXPECT_FALSE(std::filesystem::exists(app.file("x.zon")));
    EXPECT_FALSE(std::filesystem::exists(app.file("tempx.zon")));
}

TEST_F(FailedLoadTest, NumbersTheProgramCannotHoldAreRejectedWithTheirLineAndField)
{
    // A number beyond the single-precision range, or the words nan and inf, in a number field: the
    // engine would stop on its own input, and the value has no single-precision form.
    const std::size_t surface = indexOf(good, "Wall Area  1200 ") - 1;
    const std::string& stats = good[18];
    struct Case {
        std::size_t index;
        std::string line;
        std::string reason;
    };
    // 1e39 is past single precision's largest value of about 3.4e38. 1e308 fits a double but not a
    // float. The words nan and inf in any case are no number at all.
    const Case cases[] = {
        {9, "FloorArea  1e39", "the \"FloorArea\" value \"1e39\" is beyond the range of numbers the program holds"},
        {7, "Con. Year  nan", "the \"Con. Year\" value \"nan\" is not a number"},
        {15, "          HDD = " + padRight("1e39", 12) + "CDD = " + padRight(" 4361", 12) +
                 "    WMO#   Lat.  Long.  STM.  Elev",
         "the heating degree-days value \"1e39\" is beyond"},
        {16, padRight("Miami, Florida", 50) + "722020  25.8 -80.3    -5   inf", "the elevation value \"inf\" is not a number"},
        {18, stats.substr(0, 16) + "  -INF" + stats.substr(22), "the \"DB Ave:\" value \"-INF\" is not a number"},
        {26, "DesTemps:  91.6  NaN  47.3 ", "the \"DesTemps:\" value \"NaN\" is not a number"},
        {35, "Gas  Cost  1e308", "the \"Gas  Cost\" value \"1e308\" is beyond"},
        {40, "DemChgRate 100 5.5 200 inf", "the \"DemChgRate\" value \"inf\" is not a number"},
        {44, "U-Factor   1e40", "the \"U-Factor\" value \"1e40\" is beyond"},
        {indexOf(good, "\"M-F\"     " + ProjectApp::dayRow("   0   5  10 100")),
         "\"M-F\"     " + ProjectApp::dayRow("   0   5  10 100").substr(4) + " 1" + std::string(39, '0'),
         "the profile \"M-F\" value \"1" + std::string(39, '0') + "\" is beyond"},
        {indexOf(good, "Flr. Area  1200"), "Flr. Area  inf", "the \"Flr. Area\" value \"inf\" is not a number"},
        {indexOf(good, "OA CFM    CP15"), "OA CFM    CP1" + std::string(39, '0'),
         "the \"OA CFM\" value \"1" + std::string(39, '0') + "\" is beyond"},
        {surface, "Wall ID.   infinity",
         "the \"Wall ID.\" value \"infinity\" of surface 1 of zone 1-1 is not a whole number"},
        {surface + 6, "Win. Area  1e308",
         "the \"Win. Area\" value \"1e308\" of surface 1 of zone 1-1 is beyond the range of numbers the program holds"},
        {indexOf(good, "Room Height : 10 "), "Room Height : 1e39",
         "level 1 of the building matrix: the room height \"1e39\" is beyond the range of numbers the simulation "
         "reads"},
    };
    for (const Case& c : cases) {
        ASSERT_LT(c.index, good.size()) << c.line;
        // Each message names the file line, index + 1, before the reason.
        expectRejected(with(c.index, c.line), ", line " + std::to_string(c.index + 1) + ": " + c.reason);
    }
    // The largest single-precision numbers still load.
    auto lines = with(9, "FloorArea  3.4e38");
    lines[surface + 6] = "Win. Area  -3.4e38 ";
    app.write("large.inp", joinCrLf(lines));
    EXPECT_TRUE(ReadProjectFile(*model, app.file("large.inp"))) << services.lastShown();
}

// What is read is written back as read: a value its field cannot hold as read, or a line where the
// file holds none, would be changed or lost by the next save, so the file is refused naming the line
// and the field.
TEST_F(FailedLoadTest, ValuesTheWriterCannotWriteBackAsReadAreRejectedWithTheirLineAndField)
{
    const std::size_t zone = indexOf(good, "Zone No.  1-1");
    const std::size_t surface = indexOf(good, "Wall Area  1200 ") - 1;
    const std::size_t zones = indexOf(good, "ZONES");
    // The line before ZONES closes the last profile kind; inserting another such line below puts a
    // stray line there.
    ASSERT_EQ(good[zones - 1], "99");
    const std::size_t profile2 = indexOf(good, " 2  \"Library profile 2\"");
    const std::size_t wall3 = indexOf(good, "ID. #      3");
    struct Case {
        std::size_t index;
        std::string line;
        bool inserted;  // the line is put before `index` rather than in its place
        std::string reason;
    };
    // Each case replaces a line (or inserts one before `index`) with a value the reader could
    // take, but the writer would write back differently.
    const Case cases[] = {
        // Numbers held as Integer or single precision, written in their print form.
        {surface + 6, "Win. Area  4294967296", false,
         "the \"Win. Area\" value \"4294967296\" of surface 1 of zone 1-1 has more significant digits than the field "
         "keeps (7): it would be saved as 4294967000"},
        {surface + 1, "Wall Area  1200.0001 ", false,
         "the \"Wall Area\" value \"1200.0001\" of surface 1 of zone 1-1 has more significant digits than the field "
         "keeps (7): it would be saved as 1200"},
        {surface + 12, "Window Ht  16777217 ", false, "the \"Window Ht\" value \"16777217\" of surface 1"},
        {surface + 11, "Sill High  1e-50 ", false,
         "the \"Sill High\" value \"1e-50\" of surface 1 of zone 1-1 is beyond the range of numbers the program holds: "
         "it would be saved as 0"},
        {surface, "Wall ID.   1.5 ", false, "the \"Wall ID.\" value \"1.5\" of surface 1 of zone 1-1 is not a whole number"},
        {surface + 5, "Window ID  99999 ", false, "the \"Window ID\" value \"99999\" of surface 1 of zone 1-1 is out of range"},
        {surface + 2, "WallOrien  18O ", false, "the \"WallOrien\" value \"18O\" of surface 1 of zone 1-1 is not a number"},
        {surface + 3, "Surf Exp.  2.25 ", false, "the \"Surf Exp.\" value \"2.25\" of surface 1 of zone 1-1 is not a whole number"},
        {surface + 9, "Ven. Blnd  .5", false, "the \"Ven. Blnd\" value \".5\" of surface 1 of zone 1-1 is not a whole number"},
        {surface, "Wall ID.   1.0 ", false, "the \"Wall ID.\" value \"1.0\" of surface 1 of zone 1-1 is not a whole number"},
        // A zone number whose level no project holds (one without its hyphen is read as an older one).
        {zone, "Zone No.  22147483648", false,
         "the \"Zone No.\" value \"22147483648\" names level 221474836 (as 221474836-48); a project's levels are 1 to 98"},
        {zone, "Zone No.  99-1", false, "the \"Zone No.\" value \"99-1\" names level 99; a project's levels are 1 to 98"},
        {indexOf(good, "Code Num   2 "), "Code Num   2.4 ", false, "the energy code \" 2.4 \" is not one of 0 to 3"},
        {wall3, "ID. #      3.5", false, "the wall type number \" 3.5\" is not one of 1 to 26"},
        {wall3, "ID. #      1", false, "the wall type number 1 is given twice"},
        {profile2, " 1  \"Library profile 1\"", false, "profile kind 1: profile 1 is given twice"},
        // Values beyond the ones a line holds.
        {26, "DesTemps:  91.6  77.2  47.3  50.1 ", false, "the line holds more than three design temperatures"},
        {40, "DemChgRate 100 5.5 200 6 300 7 400 8", false,
         "the line holds more than three demand rate steps (kW and charge each)"},
        // A line between the last profile kind and the zones.
        {zones, "99", true, "the title \"ZONES\" was expected after the seventh profile kind, the line reads \"99\""},
        {zones, std::string(100000, 'x'), true,
         "the title \"ZONES\" was expected after the seventh profile kind, the line reads \"" + std::string(40, 'x') + "\""},
    };
    for (const Case& c : cases) {
        ASSERT_LT(c.index, good.size()) << c.reason;
        auto lines = good;
        if (c.inserted)
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(c.index), c.line);
        else
            lines[c.index] = c.line;
        expectRejected(lines, ", line " + std::to_string(c.index + 1) + ": " + c.reason);
    }

    // Values the writer writes back as the same number load, whatever their form (a whole number
    // written as one); an older zone number is repaired as ever, and blanks after the third design
    // temperature are no value. So does a value of seven digits that single precision gives back
    // one off in the last (as the program's own files may hold one).
    auto same = good;
    same[surface + 13] = "Grnd Refl  .0009765629 ";
    same[surface + 6] = "Win. Area  300.0";
    same[surface + 1] = "Wall Area  1.2e3 ";
    same[surface] = "Wall ID.   +1 ";
    same[surface + 10] = "DiffTrans  0.50 ";
    // The older zone number "103" is repaired to "1-03", as the check below shows.
    same[zone] = "Zone No.  103";
    same[26] = "DesTemps:  91.6  77.2  47.3   ";
    // Three demand steps are the most a line holds, so this loads with three.
    same[40] = "DemChgRate 100 5.5 200 6 300 7";
    app.write("same.inp", joinCrLf(same));
    ASSERT_TRUE(ReadProjectFile(*model, app.file("same.inp"))) << services.lastShown();
    EXPECT_FLOAT_EQ(model->zoning.surfaces[1][1].glassArea, 300);
    EXPECT_EQ(model->zoning.zones[1].number, "1-03");
    EXPECT_EQ(model->economy.demandStepCount, 3);
}

TEST_F(FailedLoadTest, ABuildingMatrixOutOfShapeIsRejected)
{
    // The matrix as the small project has it: six header lines, 25 zone lines, 60 rows.
    const std::size_t matrix = indexOf(good, "BUILDING MATRIX");
    // From the title to the end: 1 title line + 6 header lines + 25 zone lines + 60 rows = 92
    // lines.
    ASSERT_EQ(good.size(), matrix + 92);
    // Title plus six header lines puts the first zone line at matrix + 7, and 25 zone lines more
    // put the first row at matrix + 32.
    const std::size_t zone = matrix + 7;
    const std::size_t firstRow = matrix + 32;
    auto zoneAmongRows = good;
    zoneAmongRows.insert(zoneAmongRows.begin() + static_cast<std::ptrdiff_t>(firstRow + 1), good[zone]);
    auto tall = good;
    tall.push_back(good.back());
    // A whole level copied after a first level that lacks its last row: the second level's Grid
    // line arrives where row 60 was due.
    const std::vector<std::string> level(good.begin() + static_cast<std::ptrdiff_t>(matrix + 1), good.end());
    auto shortThenLevel = std::vector<std::string>(good.begin(), good.end() - 1);
    shortThenLevel.insert(shortThenLevel.end(), level.begin(), level.end());
    // Renaming zone 1-2 to 2-2 puts a zone on level 2 while the matrix has only level 1.
    auto secondLevelZone = with(indexOf(good, "Zone No.  1-2"), "Zone No.  2-2");
    struct Case {
        std::vector<std::string> lines;
        std::size_t index;
        const char* reason;
    };
    // Each case gives the full line list, the index of the line the error names, and the reason.
    const Case cases[] = {
        {with(firstRow, ""), firstRow, "level 1 of the building matrix: a matrix row is empty"},
        {with(firstRow, "   "), firstRow, "level 1 of the building matrix: a matrix row is empty"},
        {with(matrix + 2, "Rotation      0"), matrix + 2,
         "level 1 of the building matrix: header line 2 must hold \"Rotation\" and \":\" in columns 1 to 13"},
        {with(matrix + 1, "Rotation    : 0 "), matrix + 1,
         "level 1 of the building matrix must begin with its \"Grid Size\" line"},
        {std::vector<std::string>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(matrix + 5)),
         matrix + 4, "level 1 of the building matrix ends inside its six header lines"},
        {zoneAmongRows, firstRow + 1, "level 1 of the building matrix: a zone line stands among its matrix rows"},
        {with(zone, good[zone].substr(0, 48) + " nan    0      0      0      0 "), zone,
         "level 1 of the building matrix: the line of zone 1: its ceiling height \"nan\" is not a plain number"},
        {tall, tall.size() - 1, "level 1 of the building matrix has more than 60 matrix rows"},
        // Cut short: inside a level, or at its end while a zone stands on the next level.
        {std::vector<std::string>(good.begin(), good.end() - 1), good.size() - 2,
         "level 1 of the building matrix ends after 59 of its 60 matrix rows: the file is cut short"},
        {std::vector<std::string>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(zone + 1)), zone,
         "level 1 of the building matrix ends after 0 of its 60 matrix rows: the file is cut short"},
        {std::vector<std::string>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(matrix + 1)), matrix,
         "the building matrix ends after its title, but zones stand on level 1: the file is cut short"},
        {secondLevelZone, good.size() - 1,
         "the building matrix ends after level 1, but zones stand on level 2: the file is cut short"},
        {shortThenLevel, good.size() - 1, "level 1 of the building matrix has only 59 of its 60 matrix rows"},
    };
    for (const Case& c : cases)
        expectRejected(c.lines, ", line " + std::to_string(c.index + 1) + ": " + c.reason);

    // A second level: the rows of the first end where its "Grid" line begins.
    auto twoLevels = good;
    // A complete copy of the level appended after the first is a second level, and the file loads.
    twoLevels.insert(twoLevels.end(), good.begin() + static_cast<std::ptrdiff_t>(matrix + 1), good.end());
    app.write("two.inp", joinCrLf(twoLevels));
    EXPECT_TRUE(ReadProjectFile(*model, app.file("two.inp"))) << services.lastShown();
}

TEST_F(FailedLoadTest, ForeignFilesAreRejected)
{
    std::string weatherFile;
    // A weather file from the test data serves as a foreign file; its first line lacks the units
    // at the end that the header needs.
    ASSERT_TRUE(test::readRealData("12839.tm2", weatherFile));
    // A weather file's first line names no units.
    expectRejected(splitLines(weatherFile), "line 1: the header line ends with");
    // The explicit length of 10 keeps the NUL byte and the bytes after it, which a plain C string
    // would drop at the NUL.
    expectRejected({"HALDRIX   .5        4  IP", std::string("\0\x01\xFF binary", 10)}, "\"Bld. Type \" was expected");
    // A sample-like file whose sections come in the wrong order.
    auto lines = good;
    const std::size_t economics = indexOf(lines, "ECONOMICS");
    // Swapping the ECONOMICS title with the WEATHER line leaves the weather title missing where it
    // is due.
    std::swap(lines[economics], lines[14]);
    expectRejected(lines, "WEATHER");
}

TEST_F(FailedLoadTest, TooManyTypesProfilesSurfacesOrZonesAreRejected)
{
    // 21 wall entries.
    {
        auto lines = good;
        const std::size_t at = indexOf(lines, "WINDOW PROPERTIES") - 1;  // the wall list's "9999"
        std::vector<std::string> extra;
        // Nineteen entries of seven lines each, added before the list's end line, are joined by
        // the file's own entries to pass twenty.
        for (int i = 0; i < 19; ++i) {
            extra.push_back("ID. #      " + std::to_string(4 + i % 17));
            for (const char* key : {"Descript. x", "U-Factor   .1", "Solar Abs  .7", "Time Lag   8",
                                    "Dec. Fact  .3", "Ins. Cost  2"})
                extra.push_back(key);
        }
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), extra.begin(), extra.end());
        expectRejected(lines, "more than 20 wall types");
    }
    // 13 profiles of one kind.
    {
        auto lines = good;
        const std::size_t at = indexOf(lines, "10  \"Library profile 10\"");
        std::vector<std::string> extra;
        // Profiles are added for slots 3 to 13, each taking four lines: its number line and its
        // M-F, Sat and Sun rows.
        for (int slot = 3; slot <= 13; ++slot)
            for (const std::string& line : {std::string(" 3  \"x\""), "\"M-F\"     " + ProjectApp::dayRow("   1   1   1   1"),
                                            "\"Sat\"     " + ProjectApp::dayRow("   1   1   1   1"),
                                            "\"Sun\"     " + ProjectApp::dayRow("   1   1   1   1")})
                extra.push_back(line);
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), extra.begin(), extra.end());
        expectRejected(lines, "more than 12 profiles");
    }
    // 34 surfaces.
    {
        auto lines = good;
        const std::size_t at = indexOf(lines, "Wall ID.   1 ");
        // Surface 1's fourteen lines, inserted 32 times, join the two existing surfaces to make
        // 34.
        const std::vector<std::string> surface(lines.begin() + static_cast<std::ptrdiff_t>(at),
                                               lines.begin() + static_cast<std::ptrdiff_t>(at + 14));
        for (int s = 3; s <= 34; ++s)
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), surface.begin(), surface.end());
        expectRejected(lines, "more than 33 surfaces");
    }
    // 101 zones.
    {
        auto lines = good;
        const std::size_t first = indexOf(lines, "Zone No.  1-2");
        const std::size_t matrix = indexOf(lines, "BUILDING MATRIX");
        // The lines of zone 1-2, its last zone, run from its number line up to the matrix title.
        const std::vector<std::string> block(lines.begin() + static_cast<std::ptrdiff_t>(first),
                                             lines.begin() + static_cast<std::ptrdiff_t>(matrix));
        std::vector<std::string> extra;
        // 99 copies numbered 1-3 to 1-101 join the file's two zones to make 101.
        for (int z = 3; z <= 101; ++z) {
            auto copy = block;
            copy[0] = "Zone No.  1-" + std::to_string(z);
            extra.insert(extra.end(), copy.begin(), copy.end());
        }
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(matrix), extra.begin(), extra.end());
        expectRejected(lines, "more than 100 zones");
        // One block fewer is the largest project and loads, with nothing spilled into the sketch.
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(matrix + 98 * block.size()),
                    lines.begin() + static_cast<std::ptrdiff_t>(matrix + 99 * block.size()));
        app.write("hundred.inp", joinCrLf(lines));
        auto hundred = std::make_unique<ProjectModel>();
        hundred->appPath = app.path();
        ASSERT_TRUE(ReadProjectFile(*hundred, app.file("hundred.inp")));
        EXPECT_EQ(hundred->zoning.zoneCount, 100);
        EXPECT_EQ(hundred->zoning.zones[100].number, "1-100");
        // The matrix after the hundred zones is read as the same sketch, so no zone line was taken
        // into it.
        EXPECT_EQ(app.read("sketch/bld_mtx.all"), sketchBytes);
    }
}

TEST_F(ProjectFileTest, TwentyWallTypesAndTwelveProfilesLoad)
{
    auto model = std::make_unique<ProjectModel>(app.smallProject());
    // Twenty wall types and twelve profiles of one kind are the most a project file holds; both
    // must round-trip.
    for (int slot = 1; slot <= 20; ++slot)
        model->envelope.wallTypes[static_cast<std::size_t>(slot)] = ProjectApp::wallType(slot, "W");
    for (int slot = 1; slot <= 12; ++slot) {
        UseProfile& profile = model->profiles.projectProfiles[ProfileKind::Lights][static_cast<std::size_t>(slot)];
        profile.slotNumber = profileSlotText(slot);
        for (int day = 1; day <= 3; ++day)
            profile.dayRows[static_cast<std::size_t>(day)] = ProjectApp::dayRow("  10  50  90 100");
    }
    const std::string first = savedBytes(*model, app.file("full.inp"));
    auto loaded = std::make_unique<ProjectModel>();
    loaded->appPath = app.path();
    ASSERT_TRUE(ReadProjectFile(*loaded, app.file("full.inp")));
    EXPECT_EQ(loaded->envelope.wallTypes[20].inUse, 1);
    EXPECT_EQ(loaded->profiles.projectProfiles[ProfileKind::Lights][12].slotNumber, "12");
    EXPECT_EQ(loaded->profiles.projectProfiles[ProfileKind::Lights][11].slotNumber, "11");
    EXPECT_EQ(savedBytes(*loaded, app.file("full2.inp")), first);
}

TEST_F(ProjectFileTest, TypesInSlots21To26AreWrittenAndReadBack)
{
    auto model = std::make_unique<ProjectModel>(app.smallProject());
    EnvelopeTypes& envelope = model->envelope;
    // Slots 21, 23 and 26 are added to the small project's types, and window type 26 is a copy of
    // type 1.
    for (int slot : {21, 23, 26})
        envelope.wallTypes[static_cast<std::size_t>(slot)] = ProjectApp::wallType(slot, "Wall " + std::to_string(slot));
    envelope.windowTypes[26] = envelope.windowTypes[1];
    envelope.windowTypes[26].id = " 26";
    envelope.windowTypes[26].description = "Window 26";
    // Surface 1 of zone 1 is made to use the new types, so their ids must survive the round trip.
    model->zoning.surfaces[1][1].wallId = 23;
    model->zoning.surfaces[1][1].windowId = 26;
    const std::string first = savedBytes(*model, app.file("slots.inp"));

    // The project read before had other types in slots 1 to 26: only the file's stay in use;
    // slots beyond 26 are not the file's and keep what they held.
    auto loaded = std::make_unique<ProjectModel>(app.smallProject());
    // The model read into already holds types in slots 2, 24 and 27. Slots 2 and 24 are within 1
    // to 26, which the file decides, so they are dropped. Slot 27 is beyond them and stays.
    for (int slot : {2, 24, 27})
        loaded->envelope.wallTypes[static_cast<std::size_t>(slot)] = ProjectApp::wallType(slot, "Old");
    ASSERT_TRUE(ReadProjectFile(*loaded, app.file("slots.inp"))) << services.lastShown();
    for (int slot = 1; slot <= 27; ++slot) {
        const bool used = slot == 1 || slot == 3 || slot == 21 || slot == 23 || slot == 26 || slot == 27;
        EXPECT_EQ(loaded->envelope.wallTypes[static_cast<std::size_t>(slot)].inUse, used ? 1 : 0) << slot;
    }
    EXPECT_EQ(loaded->envelope.wallTypes[23].id, " 23");
    EXPECT_EQ(loaded->envelope.wallTypes[23].description, "Wall 23");
    EXPECT_EQ(loaded->envelope.windowTypes[26].inUse, 1);
    EXPECT_EQ(loaded->envelope.windowTypes[26].description, "Window 26");
    EXPECT_EQ(loaded->zoning.surfaces[1][1].wallId, 23);
    EXPECT_EQ(loaded->zoning.surfaces[1][1].windowId, 26);
    loaded->envelope.wallTypes[27].inUse = 0;
    EXPECT_EQ(savedBytes(*loaded, app.file("slots2.inp")), first);
}

TEST_F(ProjectFileTest, MoreThanTwentyTypesInUseAreNotSaved)
{
    // The file would hold 21 entries, which neither this program nor the engine reads.
    auto model = std::make_unique<ProjectModel>(app.smallProject());
    const std::string old = savedBytes(*model, app.file("keep.inp"));
    // Slots 1 to 18, then 21, 22 and 23: twenty-one types in use.
    for (int slot = 1; slot <= 21; ++slot)
        model->envelope.wallTypes[static_cast<std::size_t>(slot + (slot > 18 ? 2 : 0))] =
            ProjectApp::wallType(slot + (slot > 18 ? 2 : 0), "W");
    try {
        SaveProjectAs(*model, app.file("keep.inp"), model->identity.unitSystem);
        ADD_FAILURE() << "saved";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("21 wall and roof types are in use; a project file holds at most 20"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(app.read("keep.inp"), old);

    // Twenty of them, slot 26 among them, are saved.
    model->envelope.wallTypes[1].inUse = 0;
    const std::string saved = savedBytes(*model, app.file("twenty.inp"));
    EXPECT_NE(saved.find("\r\nID. #      23\r\n"), std::string::npos);
}

TEST_F(ProjectFileTest, DegreeDaysReadBackAsTheCitysChoiceGaveThem)
{
    // As the weather form commits a city: the box texts, and the line written from them.
    auto model = std::make_unique<ProjectModel>(app.smallProject());
    // The texts and the degree-day line are set together, the way the weather form commits a
    // chosen city.
    model->weather.heatingDegreeDaysText = "1438";
    model->weather.coolingDegreeDaysText = "2974.5";
    // The reader recovers both texts, the half-degree day of "2974.5" included, from the line
    // built here.
    model->weather.weatherBlock[1] = weatherDegreeDayLine("1438", "2974.5");
    savedBytes(*model, app.file("chosen.inp"));
    auto loaded = std::make_unique<ProjectModel>();
    loaded->appPath = app.path();
    ASSERT_TRUE(ReadProjectFile(*loaded, app.file("chosen.inp"))) << services.lastShown();
    EXPECT_EQ(loaded->weather.heatingDegreeDaysText, "1438");
    EXPECT_EQ(loaded->weather.coolingDegreeDaysText, "2974.5");
    EXPECT_FLOAT_EQ(loaded->weather.heatingDegreeDays, 1438);
}

TEST_F(ProjectFileTest, ReaderRulesForSingleLines)
{
    // One line of the good file is changed per case, and each case checks what the reader made of
    // it.
    const auto good = writtenSmallProject();
    struct Case {
        std::size_t index;
        const char* line;
        std::function<void(const ProjectModel&)> check;
    };
    const std::size_t zone = indexOf(good, "Zone No.  1-1");
    const std::size_t window = indexOf(good, "WallOrien  180 ");
    const Case cases[] = {
        {4, "Location  Miami", [](const ProjectModel& m) {
             EXPECT_EQ(m.identity.locationCity, "Miami");
             // With no comma the whole location is the city and the place stays empty; the other
             // project info fields are not moved.
             EXPECT_EQ(m.identity.locationPlace, "");
             EXPECT_EQ(m.identity.projectInfo[ProjectInfoField::Location], "Miami");
             EXPECT_EQ(m.identity.projectInfo[ProjectInfoField::DesignStage], "SD");  // nothing shifted
             EXPECT_EQ(m.identity.projectName, "Test Office, Miami, ");
         }},
        {4, "Location  Springfield,Illinois, USA", [](const ProjectModel& m) {
             EXPECT_EQ(m.identity.locationCity, "Springfield");
             EXPECT_EQ(m.identity.locationPlace, "Illinois, USA");
         }},
        // The name that titles show holds the whole location, however long.
        {4, "Location  Chicago-OHare Intl, Illinois", [](const ProjectModel& m) {
             EXPECT_EQ(m.identity.projectInfo[ProjectInfoField::Location], "Chicago-OHare Intl, Illinois");
             EXPECT_EQ(m.identity.projectName, "Test Office, Chicago-OHare Intl, Illinois");
         }},
        {1, "Bld. Type Office 12", [](const ProjectModel& m) { EXPECT_EQ(m.identity.buildingType, 12); }},
        {1, "Bld. Type Office A7", [](const ProjectModel& m) { EXPECT_EQ(m.identity.buildingType, 0); }},
        // The zone keeps its moisture letter; no zone stays none.
        {14, "WEATHER   CLzone=  4A", [](const ProjectModel& m) { EXPECT_EQ(m.weather.climateZone, "4A"); }},
        {14, "WEATHER   CLzone=   7", [](const ProjectModel& m) { EXPECT_EQ(m.weather.climateZone, "7"); }},
        {14, "WEATHER   CLzone=  0A", [](const ProjectModel& m) { EXPECT_EQ(m.weather.climateZone, "0A"); }},
        {14, "WEATHER   CLzone=  ", [](const ProjectModel& m) { EXPECT_EQ(m.weather.climateZone, ""); }},
        // (On level 1: the small project's building matrix has one level.)
        {zone, "Zone No.  103", [](const ProjectModel& m) {
             EXPECT_EQ(m.zoning.zones[1].number, "1-03");
             EXPECT_EQ(m.zoning.zones[1].fields[ZoneField::Number], "1-03");
         }},
        {zone, "Zone No.  5", [this](const ProjectModel& m) {
             EXPECT_EQ(m.zoning.zones[1].number, "-5");
             EXPECT_TRUE(std::filesystem::exists(app.file("temp/temp-5.zon")));
         }},
        {zone + 4, "No.People  0", [](const ProjectModel& m) { EXPECT_FLOAT_EQ(m.zoning.zones[1].areaPerPerson, 33); }},
        {window, "WallOrien  315 ", [](const ProjectModel& m) {
             EXPECT_FLOAT_EQ(m.zoning.zones[1].windowFraction[Facade::North], .25f);
         }},
        {window, "WallOrien  314 ", [](const ProjectModel& m) {
             EXPECT_FLOAT_EQ(m.zoning.zones[1].windowFraction[Facade::West], .25f);
         }},
        {window + 1, "Surf Exp.  76 ", [](const ProjectModel& m) {
             EXPECT_FLOAT_EQ(m.zoning.zones[1].windowFraction[Facade::South], 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        auto lines = good;
        // The replaced line must begin like the line it replaces, so a case that has drifted to
        // the wrong line fails here instead of testing something else.
        ASSERT_EQ(lines[c.index].substr(0, 4), std::string(c.line).substr(0, 4));
        lines[c.index] = c.line;
        app.write("case.inp", joinCrLf(lines));
        auto loaded = std::make_unique<ProjectModel>();
        loaded->appPath = app.path();
        ASSERT_TRUE(ReadProjectFile(*loaded, app.file("case.inp")))
            << services.lastShown();
        c.check(*loaded);
    }
}

TEST_F(ProjectFileTest, TheFilesUnitsDecideTheDecimalsOfAreasWhateverTheSessionsUnits)
{
    auto lines = writtenSmallProject();
    // The header's last two characters are the units; they are cut off so that each unit system
    // can be put in their place.
    const std::string header = lines[0].substr(0, lines[0].size() - 2);
    for (const char* units : {"IP", "SI"})
        for (int sessionDecimals : {0, 1}) {
            SCOPED_TRACE(std::string(units) + " file, session decimals " + std::to_string(sessionDecimals));
            lines[0] = header + units;
            app.write("case.inp", joinCrLf(lines));
            auto loaded = std::make_unique<ProjectModel>();
            loaded->appPath = app.path();
            loaded->identity.unitDecimals = sessionDecimals;
            ASSERT_TRUE(ReadProjectFile(*loaded, app.file("case.inp"))) << services.lastShown();
            // The decimals follow the file's units (0 for IP, 1 for SI), whatever the session held
            // before the load.
            EXPECT_EQ(loaded->identity.unitDecimals, std::string(units) == "SI" ? 1 : 0);
        }
}

TEST_F(ProjectFileTest, OptionalLinesAndOlderLayouts)
{
    auto lines = writtenSmallProject();
    // No design temperatures, no demand rates, fewer profile kinds, LF line ends.
    lines.erase(lines.begin() + 40);  // DemChgRate
    lines.erase(lines.begin() + 26);  // DesTemps
    const std::size_t kind2 = indexOf(lines, ProjectApp::kindTitle(2));
    const std::size_t zones = indexOf(lines, "ZONES");
    // Every profile kind from the second up to the ZONES title is removed, leaving only the first
    // kind.
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(kind2), lines.begin() + static_cast<std::ptrdiff_t>(zones));
    std::string text;
    // The lines are joined with bare LF ends, which the reader must accept.
    for (const auto& line : lines)
        text += line + "\n";
    app.write("older.inp", text);
    auto loaded = std::make_unique<ProjectModel>();
    loaded->appPath = app.path();
    ASSERT_TRUE(ReadProjectFile(*loaded, app.file("older.inp")));
    // With no design temperature line the temperatures are marked not valid and stay empty.
    EXPECT_EQ(loaded->session.designTempsValid, 0);
    EXPECT_TRUE(loaded->weather.designTemps[1].empty());
    EXPECT_EQ(loaded->economy.demandStepCount, 0);
    EXPECT_EQ(loaded->profiles.projectProfiles[ProfileKind::Occupancy][1].slotNumber, " 1");
    EXPECT_TRUE(loaded->profiles.projectProfiles[ProfileKind::HotWater][1].slotNumber.empty());
    EXPECT_EQ(loaded->zoning.zoneCount, 2);
}

TEST_F(ProjectFileTest, ZoneSurfaceFileRoundTrip)
{
    auto model = std::make_unique<ProjectModel>(app.smallProject());
    const std::vector<SurfaceValues> values = {surfaceValuesOf(model->zoning.surfaces[1][1]),
                                               surfaceValuesOf(model->zoning.surfaces[1][2])};
    // The surface values of zone 1's two surfaces are written to its zone file and read back.
    writeZoneSurfaceFile(*model, "1-1", values);
    const auto surfaces = readZoneSurfaceFile(*model, "1-1");
    ASSERT_EQ(surfaces.size(), 2u);
    EXPECT_EQ(surfaces[0].orientation, 180);
    EXPECT_FLOAT_EQ(surfaces[0].diffuseTransmittance, .5f);
    EXPECT_EQ(surfaces[1].exposure, 6);
    // Zone names that climb out of the temp folder must throw rather than name a path.
    EXPECT_THROW(zoneSurfaceFilePath(*model, "../x"), FileError);
    EXPECT_THROW(zoneSurfaceFilePath(*model, "1-1/.."), FileError);
    // A zone file holding only " 1 " must be refused with a FileError.
    app.write("temp/temp9-9.zon", " 1 \r\n");
    EXPECT_THROW(readZoneSurfaceFile(*model, "9-9"), FileError);
}

TEST_F(ProjectFileTest, SketchHeaderLines)
{
    // The label is padded to column 12 and the colon sits in column 13.
    const std::string line = sketchHeaderLine("Room Height", 10.5);
    EXPECT_EQ(line, "Room Height : 10.5");
    EXPECT_EQ(line[13], ' ');          // sign place in column 14
    EXPECT_EQ(line.find('1'), 14u);    // digits from column 15
    EXPECT_DOUBLE_EQ(sketchHeaderNumber(line), 10.5);
    // A header line with no value after the colon reads as 0.
    EXPECT_DOUBLE_EQ(sketchHeaderNumber("No. of Flrs :"), 0);
    EXPECT_TRUE(isSketchLevelStart("Grid Size   : 5 "));
    EXPECT_FALSE(isSketchLevelStart("ZoneName[1]"));
    auto model = std::make_unique<ProjectModel>();
    model->appPath = app.path();
    // The sketch file gets the given lines with CRLF ends, and reading it returns the same two
    // lines.
    writeSketchFile(*model, {"Grid Size   : 5 ", "Rotation    : 0 "});
    EXPECT_EQ(app.read("sketch/bld_mtx.all"), "Grid Size   : 5 \r\nRotation    : 0 \r\n");
    EXPECT_EQ(readSketchFile(*model).size(), 2u);
}

// A level header's value, held in single precision, is written within the 10 characters read from
// column 14: its signed text, or where that runs past them, the plain decimal of at most 10
// characters nearest to it that single precision reads back as the same number, so that a grid size
// typed 9999999999 (held as 1e10) is written as typed and read again; a value with no such text is
// written in its signed text, which the readers refuse.
TEST_F(ProjectFileTest, ASketchHeaderValueIsWrittenWithinItsColumnsWhereItFits)
{
    const struct {
        int header;  // 1 the grid size, 2 the rotation
        double value;
        const char* line;  // after the label and ":"
        bool readable;
    } cases[] = {
        {1, 2, " 2", true},
        {1, 10.5, " 10.5", true},
        {1, 99999999, " 100000000", true},   // single precision's 1e8, its print form
        {1, 999999999, "1000000000", true},  // single precision's 1e9
        {1, 9999999999.0, "9999999999", true},
        {1, 1234567891, "1234567936", true},  // single precision's 1234567936
        {2, -999999999, "-999999999", true},  // -1e9
        {1, 123456789012.0, " 123456800000", false},
    };
    for (const auto& c : cases) {
        const std::string label = c.header == 1 ? "Grid Size" : "Rotation";
        const std::string line = sketchHeaderLine(label, c.value);
        EXPECT_EQ(line, padRight(label, 12) + ":" + c.line) << c.value;
        // sketchHeaderFault returns empty for a readable line, or the fault's text otherwise.
        EXPECT_EQ(sketchHeaderFault(line, c.header).empty(), c.readable) << sketchHeaderFault(line, c.header);
        if (c.readable) {
            // The compare is done in single precision, since that is the precision the value is
            // held in.
            EXPECT_EQ(static_cast<float>(sketchHeaderNumber(line)), static_cast<float>(c.value)) << c.value;
        }
    }
}

TEST_F(ProjectFileTest, ZonesBeyondTheFileKeepTheirDataAndUnnumberedZonesAreSkipped)
{
    auto model = std::make_unique<ProjectModel>(app.smallProject());
    model->zoning.zoneCount = 3;
    model->zoning.zones[3] = model->zoning.zones[2];
    // Zone 2 stays inside zoneCount but has no number, so the writer skips it and writes two
    // zones.
    model->zoning.zones[2].number.clear();  // inside zoneCount but without a number: not written
    model->zoning.zones[3].fields[ZoneField::Number] = model->zoning.zones[3].number = "1-3";
    const auto lines = linesOf(savedBytes(*model, app.file("gap.inp")));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.rfind("Zone No.", 0) == 0; }),
              2);

    auto loaded = std::make_unique<ProjectModel>();
    loaded->appPath = app.path();
    // Zone 5 lies beyond the file's zones, so a load must leave its data as it was.
    loaded->zoning.zones[5].name = "From before";
    ASSERT_TRUE(ReadProjectFile(*loaded, app.file("gap.inp")));
    EXPECT_EQ(loaded->zoning.zoneCount, 2);
    // The skipped zone leaves no gap: zone 1-3 is read into slot 2.
    EXPECT_EQ(loaded->zoning.zones[2].number, "1-3");
    EXPECT_EQ(loaded->zoning.zones[5].name, "From before");
}

TEST_F(ProjectFileTest, ReadProjectHeaderTakesSeedAndFormatNumber)
{
    auto owner = std::make_unique<ProjectModel>();
    ProjectModel& m = *owner;
    // The header's seed sits in columns 11 to 20, so it is read with its leading and trailing
    // blank.
    app.write("header.inp", "HALDRIX    .1234567   4  IP\r\nBld. Type x\r\n");
    m.identity.projectFilePath = app.file("header.inp");
    ReadProjectHeader(m);
    EXPECT_EQ(m.identity.weatherSeedText, " .1234567 ");
    EXPECT_EQ(m.identity.inputFormatNumber, 4);
    // A missing file leaves a seed beginning "0.", resets the format number from 9 to 4, and shows
    // no message.
    m.identity.projectFilePath = app.file("missing.inp");
    m.identity.inputFormatNumber = 9;
    ReadProjectHeader(m);
    EXPECT_EQ(m.identity.weatherSeedText.substr(0, 2), "0.");
    EXPECT_EQ(m.identity.inputFormatNumber, 4);
    EXPECT_TRUE(services.messages.shown.empty());
}

// Every shipped sample project reads and writes back unchanged.
TEST_F(ProjectFileTest, ShippedSamplesReadAndWriteBackUnchanged)
{
    namespace fs = std::filesystem;
    // SOURCE_DIR is given at build time; the samples are the .inp files in data/sample.
    const fs::path samples = fs::path(SOURCE_DIR) / "data" / "sample";
    std::vector<fs::path> files;
    if (fs::is_directory(samples))
        for (const auto& entry : fs::directory_iterator(samples))
            if (entry.path().extension() == ".inp")
                files.push_back(entry.path());
    if (files.empty())
        GTEST_SKIP() << "no sample projects yet";
    // Read them against the shipped data files.
    const fs::path data = fs::path(SOURCE_DIR) / "data";
    // The shipped profile, code and property folders are copied into the test's app folder, which
    // the reader loads them from.
    for (const char* shipped : {"profiles", "Codes", "Bldg-Prop"})
        if (fs::is_directory(data / shipped))
            fs::copy(data / shipped, fs::path(app.path()) / shipped,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        auto model = std::make_unique<ProjectModel>();
        model->appPath = app.path();
        services.messages.shown.clear();
        ASSERT_TRUE(ReadProjectFile(*model, file.string()))
            << services.lastShown();
        std::vector<std::string> expected = splitLines(readFileBytes(file.string()));
        ASSERT_GT(expected.size(), 15u);
        // The reader keeps a climate zone's number only ("6A" comes back as "6").
        expected[14] = "WEATHER   CLzone=  " + decimalText(numberOf(rightText(expected[14], 3)));
        // The sample's own header line is written first and WriteProjectFile writes the rest. The
        // seed therefore comes from the sample, and the whole output must equal the sample's lines
        // with CRLF ends.
        TextFileWriter out(app.file("sample-copy.inp"));
        out.writeLine(expected.front());
        WriteProjectFile(*model, out);
        EXPECT_EQ(readFileBytes(app.file("sample-copy.inp")), joinCrLf(expected));
    }
}

}  // namespace
}  // namespace haldrix
