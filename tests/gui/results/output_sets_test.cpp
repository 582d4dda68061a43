// Saving a run's outputs as an output set and copying a set back.
#include "gui/results/results_fixture.h"
#include "results/output_sets.h"
#include "results/results_state.h"
#include "model/text/error_messages.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace haldrix::test {
namespace {

namespace fs = std::filesystem;

TEST(OutputSets, NameChecks)
{
    struct Case {
        const char* typed;
        const char* set;  // the set's name: the whole text, ".ot1" added unless it ends in ".ot" and a digit
    };
    const Case cases[] = {
        {"trial.ot1", "trial.ot1"},         {"trial.OT1", "trial.OT1"},         {"trial.Ot1", "trial.Ot1"},
        {"trial.fl3", "trial.fl3.ot1"},     {"trial.otx", "trial.otx.ot1"},     {"trial.ot_", "trial.ot_.ot1"},
        {"trial-ot1.flt", "trial-ot1.flt.ot1"}, {"trialot1", "trialot1.ot1"},   {"trial v1.2", "trial v1.2.ot1"},
        {"t1", "t1.ot1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(results::outputSetFileName(c.typed), c.set) << c.typed;
        EXPECT_TRUE(results::isOutputSetName(c.set)) << c.set;
    }
    // Every member takes the set's base and tag as its name spells them.
    const auto upper = results::outputSetMembers("/runs/TRIAL.OT3");
    EXPECT_EQ(upper.results, "/runs/TRIAL.OT3");
    EXPECT_EQ(upper.comfort, "/runs/TRIAL-OT3.flt");
    EXPECT_EQ(upper.energy, "/runs/TRIAL-OT3-Energy.hry");
    EXPECT_EQ(upper.temperature, "/runs/TRIAL-OT3-Temp.hry");
    EXPECT_EQ(upper.weather, "/runs/TRIAL-OT3-Weth.hry");
    EXPECT_EQ(results::outputSetMembers("/runs/trial.Ot2").comfort, "/runs/trial-Ot2.flt");
    EXPECT_EQ(results::outputSetMembers("/runs/trial.ot2").energy, "/runs/trial-ot2-Energy.hry");
    EXPECT_EQ(results::outputSetMembers("/runs/  lead.ot1").weather, "/runs/  lead-ot1-Weth.hry");
}

// The output-set lists show only the files their dialog opens as a set: a set's results report,
// or after a passive run a set's comfort report, which stands for its set.
TEST(OutputSets, WhatTheListsShowAndTheSetAPickNames)
{
    const struct {
        const char* file;
        const char* byResults;  // the set it stands for in a list of results reports; "" none
        const char* byComfort;  // ... in a list of comfort reports
    } cases[] = {
        {"y.ot1", "y.ot1", ""},
        {"TRIAL.OT2", "TRIAL.OT2", ""},
        {"x.ot.ot1", "x.ot.ot1", ""},
        {"x.ot.inp", "", ""},
        {"y.ot1.inp", "", ""},
        {"x.ot", "", ""},
        {"x.otx", "", ""},
        {"y-ot1.flt", "", "y.ot1"},
        {"TRIAL-OT2.FLT", "", "TRIAL.OT2"},
        {"x.ot-ot1.flt", "", "x.ot.ot1"},
        {"y-ot1-Energy.hry", "", ""},
        {"y.flt", "", ""},
        {"-ot1.flt", "", ""},
        {"y_ot1.flt", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(results::listedOutputSet(c.file, false).value_or(""), c.byResults) << c.file;
        EXPECT_EQ(results::listedOutputSet(c.file, true).value_or(""), c.byComfort) << c.file;
    }
    EXPECT_TRUE(results::listsByComfortReport("*.fl*"));
    EXPECT_FALSE(results::listsByComfortReport("*.ot*"));
}

struct SetApp : ResultsApp {
    std::string folder;
    SetApp()
    {
        folder = file("sets");
        fs::create_directories(folder);
        write("temp/kcalc$.out", "results\r\n");
        write("temp/Kcalc$.flt", "comfort\r\n");  // as the engine spells it
        write("temp/Kcalc$.hry", "energy\r\n");
        write("temp/Ktemp$.hry", "temperatures\r\n");
        write("temp/Kweth$.hry", "weather\r\n");
    }
    std::vector<std::string> setFiles() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// What retrieving a set of `lines` tells: the message of its refusal (damagedOutputSetError), or
// "retrieved".
std::string retrievalOf(const SetApp& app, const std::vector<std::string>& lines, const ProjectModel& open)
{
    app.write("sets/damaged.ot1", crLfJoined(lines));
    try {
        results::retrieveOutputSet(app.path(), app.folder + "/damaged.ot1", open);
        return "retrieved";
    } catch (const FileError& error) {
        EXPECT_EQ(error.number, damagedOutputSetError);
        return error.what();
    }
}

TEST(OutputSets, TheSaveDialogOffersANameAfterTheProjectElseTheLastSet)
{
    struct Case {
        bool fromFile;
        const char* project;
        const char* saved;
        bool retrieved;
        const char* offered;
    };
    const Case cases[] = {
        {true, "/runs/clinic.inp", results::outputNotSavedText, false, "clinic.ot1"},
        {true, "/runs/clinic.inp", "/sets/last.ot4", false, "clinic.ot1"},
        {false, "NewProject.inp", "/sets/last.ot4", false, "last.ot4"},
        {false, "NewProject.inp", "", false, "New_Project.ot1"},
        {false, "NewProject.inp", results::outputNotSavedText, false, "New_Project.ot1"},
        // A retrieved set is offered under its own name, never under the open project's.
        {true, "/runs/clinic.inp", "/sets/school.ot2", true, "school.ot2"},
        {false, "NewProject.inp", "/sets/school.ot2", true, "school.ot2"},
    };
    ProjectModel m;
    for (const Case& c : cases) {
        m.session.projectFromFile = c.fromFile;
        m.identity.projectFilePath = c.project;
        EXPECT_EQ(results::defaultSaveName(m, c.saved, c.retrieved), c.offered) << c.project << " " << c.saved;
    }
    // The name box says whose output it saves.
    EXPECT_EQ(results::saveNameCaption(false), "Save the Last Run's Output As :");
    EXPECT_EQ(results::saveNameCaption(true), "Save the Retrieved Output As :");
}

TEST(OutputSets, TheDialogsOpenBesideTheProjectsOwnFileElseInTheProjectsFolder)
{
    EXPECT_EQ(results::folderOf("/runs/clinic.inp"), "/runs");
    EXPECT_EQ(results::folderOf("/clinic.inp"), "/");
    EXPECT_EQ(results::folderOf("clinic.inp"), "");
    test::TempAppFolder app;
    ProjectModel m;
    m.appPath = app.path();
    m.identity.projectFilePath = "/runs/clinic.inp";
    EXPECT_EQ(results::outputFolder(m), app.file("projects"));
    EXPECT_TRUE(std::filesystem::is_directory(app.file("projects")));
    m.session.projectFromFile = true;
    EXPECT_EQ(results::outputFolder(m), "/runs");
    // A sample's results never go beside the sample.
    m.session.projectFromSample = true;
    m.identity.projectFilePath = app.file("sample/Office-Miami.inp");
    EXPECT_EQ(results::outputFolder(m), app.file("projects"));
}

// A whole results report of a real run of a sample, saved earlier.
std::string savedRun(const char* name)
{
    return testsupport::readFile(std::string(FIXTURE_DIR) + "/gui-readers/saved-before-layouts/" + name);
}

TEST(OutputSets, SavesTwoOrFiveFilesAndReplacesTheWholeSet)
{
    SetApp app;
    app.write("temp/kcalc$.out", savedRun("Office-Miami.ot1"));
    const auto members = results::outputSetMembers(app.folder + "/trial.ot1");
    EXPECT_TRUE(results::existingMembers(members).empty());
    results::saveOutputSet(app.path(), members, true);
    EXPECT_EQ(app.setFiles(), (std::vector<std::string>{"trial-ot1-Energy.hry", "trial-ot1-Temp.hry", "trial-ot1-Weth.hry",
                                                        "trial-ot1.flt", "trial.ot1"}));
    EXPECT_EQ(app.read("sets/trial-ot1-Temp.hry"), "temperatures\r\n");
    EXPECT_EQ(results::existingMembers(members).size(), 5u);

    // Saved again without hourly files: the set of that name has none any more.
    app.write("temp/kcalc$.out", savedRun("School-Minneapolis.ot1"));
    results::saveOutputSet(app.path(), members, false);
    EXPECT_EQ(app.setFiles(), (std::vector<std::string>{"trial-ot1.flt", "trial.ot1"}));
    EXPECT_EQ(app.read("sets/trial.ot1"), savedRun("School-Minneapolis.ot1"));
}

// A save that cannot be whole leaves the set as it was: a file of the run missing, or results
// that end before their end (as before Review Results has joined the engine's reports to them).
TEST(OutputSets, AFailedSaveLeavesNoPartOfASet)
{
    const std::string whole = savedRun("Office-Miami.ot1");
    const std::string frontPages = whole.substr(0, whole.find("\r\nIII.") + 2);
    const struct {
        const char* why;
        std::string results;
        bool temperaturesMissing;
        int error;
        std::string detail;
    } failures[] = {
        {"a file of the run missing", savedRun("School-Minneapolis.ot1"), true, error_number::fileNotFound, ""},
        {"the results before Review Results", frontPages, false, incompleteResultsError,
         ", line " + std::to_string(splitLines(frontPages).size()) +
             ": the file ends where the space temperature report (section IX) was expected."},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.why);
        SetApp app;
        app.write("temp/kcalc$.out", whole);
        const auto members = results::outputSetMembers(app.folder + "/trial.ot1");
        results::saveOutputSet(app.path(), members, false);
        if (f.temperaturesMissing)
            fs::remove(app.file("temp/Ktemp$.hry"));
        app.write("temp/kcalc$.out", f.results);
        try {
            results::saveOutputSet(app.path(), members, true);
            ADD_FAILURE() << "saved";
        } catch (const FileError& error) {
            EXPECT_EQ(error.number, f.error);
            if (!f.detail.empty()) {
                EXPECT_EQ(error.what(), app.file("temp/kcalc$.out") + f.detail);
            }
        }
        EXPECT_EQ(app.setFiles(), (std::vector<std::string>{"trial-ot1.flt", "trial.ot1"}));
        EXPECT_EQ(app.read("sets/trial.ot1"), whole);
    }
}

TEST(OutputSets, RetrievesTheReportHourlyFilesAndComfortReport)
{
    SetApp app;
    ProjectModel m = reportableProject(app);
    m.identity.energyCode = EnergyCode::Ashrae189_2017;
    m.identity.energyCodeCaption = m.vocabulary.energyCodeNames[3];
    m.identity.projectInfo[ProjectInfoField::BuildingType] = "Healthcare/ Clinic/ Nursing Home.. 16";
    const std::vector<std::string> report = app.writeResults(m, sampleYear());
    const auto members = results::outputSetMembers(app.folder + "/clinic.ot4");
    results::saveOutputSet(app.path(), members, true);

    // Another run in temp, then the set comes back.
    app.write("temp/kcalc$.out", "another run\r\n");
    app.write("temp/Kcalc$.hry", "another energy\r\n");
    ProjectModel open = reportableProject(app);
    const auto retrieved = results::retrieveOutputSet(app.path(), app.folder + "/clinic.ot4", open);
    EXPECT_EQ(retrieved.identity.energyCode, EnergyCode::Ashrae189_2017);
    EXPECT_EQ(retrieved.identity.energyCodeCaption, ".. Energy Code= 189.1-2017 (Green Buildings)");
    EXPECT_EQ(retrieved.identity.buildingType, 16);
    EXPECT_TRUE(retrieved.hourlyFiles);
    EXPECT_EQ(app.read("temp/kcalc$.out"), crLfJoined(report));
    EXPECT_EQ(app.read("temp/Kcalc$.hry"), "energy\r\n");
    // The comfort report is section IX of the report, line for line.
    const auto ix = std::find_if(report.begin(), report.end(), [](const std::string& l) { return l.rfind("IX.", 0) == 0; });
    EXPECT_EQ(app.read("temp/Kcalc$.flt"), crLfJoined(std::vector<std::string>(ix, report.end())));

    // A set without hourly files.
    fs::remove(members.temperature);
    EXPECT_FALSE(results::retrieveOutputSet(app.path(), app.folder + "/clinic.ot4", open).hourlyFiles);

    // A set whose hourly file is there but cannot be read (a folder of its name) is refused naming
    // it, and temp keeps what it holds.
    fs::create_directories(members.temperature);
    app.write("temp/kcalc$.out", "another run\r\n");
    app.write("temp/Kcalc$.hry", "another energy\r\n");
    try {
        results::retrieveOutputSet(app.path(), app.folder + "/clinic.ot4", open);
        ADD_FAILURE() << "retrieved";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()), members.temperature + " is a folder, not a file. Every file of the "
                                                                   "results in the temp folder was left as it was.");
    }
    EXPECT_EQ(app.read("temp/kcalc$.out"), "another run\r\n");
    EXPECT_EQ(app.read("temp/Kcalc$.hry"), "another energy\r\n");
}

TEST(OutputSets, AReportThatIsNotOneChangesNothing)
{
    SetApp app;
    app.write("sets/other.ot1", "not a results report\r\n");
    ProjectModel open = reportableProject(app);
    for (const char* name : {"/other.ot1", "/missing.ot1"}) {
        EXPECT_THROW(results::retrieveOutputSet(app.path(), app.folder + name, open), FileError) << name;
        EXPECT_EQ(app.read("temp/kcalc$.out"), "results\r\n") << name;
        EXPECT_EQ(app.read("temp/Kcalc$.hry"), "energy\r\n") << name;
    }
}

// A set whose results report is cut short anywhere before its end (the comfort averages of the
// run's last month, which close the space temperature report) is refused with the file and the
// line it ends on, and the results in temp stay as they were. The sets are two real runs' of the
// samples, saved earlier.
TEST(OutputSets, ASetCutShortIsRefusedWithItsLineAndTempKeepsItsResults)
{
    SetApp app;
    const ProjectModel open = reportableProject(app);
    const std::string sectionIx = "the space temperature report (section IX) was expected";
    const std::string lastAverages =
        "the closing block of the space temperature report (section IX), its comfort averages through DEC, was expected";
    for (const char* name : {"Office-Miami.ot1", "School-Minneapolis.ot1"}) {
        SCOPED_TRACE(name);
        const std::string whole =
            testsupport::readFile(std::string(FIXTURE_DIR) + "/gui-readers/saved-before-layouts/" + name);
        const std::size_t ix = whole.find("\r\nIX.") + 2;
        const std::size_t december = whole.rfind(" AVERAGE Indoor Comfort Conditions For All Zones ThroughDEC:");
        const std::size_t figures = whole.rfind("\r\n", whole.size() - 3) + 2;
        ASSERT_LT(ix, december);
        // Every 37th part of the file, and the places around the report's end.
        std::vector<std::size_t> kept;
        for (std::size_t k = 1; k <= 36; ++k)
            kept.push_back(whole.size() * k / 37);
        for (std::size_t at : {ix, ix + 3, ix + 200, december - 60, december, december + 10, figures - 2, figures,
                               figures + 40, whole.size() - 3})
            kept.push_back(at);

        const std::string before[] = {app.read("temp/kcalc$.out"), app.read("temp/Kcalc$.flt"),
                                      app.read("temp/Kcalc$.hry")};
        for (std::size_t keep : kept) {
            SCOPED_TRACE(keep);
            const std::string cut = whole.substr(0, keep);
            app.write("sets/cut.ot1", cut);
            try {
                results::retrieveOutputSet(app.path(), app.folder + "/cut.ot1", open);
                ADD_FAILURE() << "retrieved";
            } catch (const FileError& error) {
                EXPECT_EQ(error.number, damagedOutputSetError);
                const std::string expected = app.folder + "/cut.ot1, line " + std::to_string(splitLines(cut).size()) +
                                             ": the file ends where " + (keep >= ix + 3 ? lastAverages : sectionIx) +
                                             ": the output set is cut short.";
                EXPECT_EQ(error.what(), expected);
            }
            EXPECT_EQ(app.read("temp/kcalc$.out"), before[0]);
            EXPECT_EQ(app.read("temp/Kcalc$.flt"), before[1]);
            EXPECT_EQ(app.read("temp/Kcalc$.hry"), before[2]);
        }
        // Whole, or without only its last line end (nothing is lost): retrieved.
        for (std::size_t keep : {whole.size(), whole.size() - 2}) {
            app.write("sets/whole.ot1", whole.substr(0, keep));
            EXPECT_NO_THROW(results::retrieveOutputSet(app.path(), app.folder + "/whole.ot1", open)) << keep;
            EXPECT_EQ(app.read("temp/kcalc$.out"), whole.substr(0, keep));
        }
        app.write("temp/kcalc$.out", "results\r\n");
        app.write("temp/Kcalc$.flt", "comfort\r\n");
    }
}

// The monthly charts take section III's month rows by their place. A set of a real run with one
// row missing, doubled, out of place or with a blank line among them would draw March's figures at
// February and leave December empty; it is refused naming the row where another month was
// expected, and the results in temp stay as they were.
TEST(OutputSets, ASetWithAMonthRowMissingDoubledOrOutOfPlaceIsRefusedNamingTheRow)
{
    SetApp app;
    const ProjectModel open = reportableProject(app);
    using Lines = std::vector<std::string>;
    const struct {
        const char* damage;
        void (*apply)(Lines& lines, std::size_t jan);
        std::size_t row;  // the row named, from January's
        const char* expected;
        const char* found;  // the month of the row as it reads, empty for a blank line
    } cases[] = {
        {"FEB deleted", [](Lines& l, std::size_t jan) { l.erase(l.begin() + jan + 1); }, 1, "the month row of FEB", "MAR"},
        {"FEB doubled", [](Lines& l, std::size_t jan) { l.insert(l.begin() + jan + 1, l[jan + 1]); }, 2,
         "the month row of MAR", "FEB"},
        {"FEB and MAR swapped", [](Lines& l, std::size_t jan) { std::swap(l[jan + 1], l[jan + 2]); }, 1,
         "the month row of FEB", "MAR"},
        {"JAN deleted", [](Lines& l, std::size_t jan) { l.erase(l.begin() + jan); }, 0, "the month row of JAN", "FEB"},
        {"DEC doubled", [](Lines& l, std::size_t jan) { l.insert(l.begin() + jan + 11, l[jan + 11]); }, 12,
         "the rule under the month rows of the monthly summaries (section III), after DEC,", "DEC"},
        {"a blank line after FEB", [](Lines& l, std::size_t jan) { l.insert(l.begin() + jan + 2, ""); }, 2,
         "the month row of MAR", ""},
    };
    for (const char* name : {"Office-Miami.ot1", "School-Minneapolis.ot1"}) {
        SCOPED_TRACE(name);
        const Lines whole =
            splitLines(testsupport::readFile(std::string(FIXTURE_DIR) + "/gui-readers/saved-before-layouts/" + name));
        const auto jan = static_cast<std::size_t>(
            std::find_if(whole.begin(), whole.end(), [](const std::string& l) { return l.rfind("JAN ", 0) == 0; }) - whole.begin());
        ASSERT_LT(jan + 12, whole.size());
        ASSERT_EQ(whole[jan + 11].substr(0, 3), "DEC");
        const std::string before[] = {app.read("temp/kcalc$.out"), app.read("temp/Kcalc$.flt")};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.damage);
            Lines damaged = whole;
            c.apply(damaged, jan);
            const std::string& row = damaged[jan + c.row];
            ASSERT_EQ(row.substr(0, 3), c.found);
            const std::string where = std::string(c.expected).find("(section III)") == std::string::npos
                                          ? " of the monthly summaries (section III)"
                                          : "";
            EXPECT_EQ(retrievalOf(app, damaged, open),
                      app.folder + "/damaged.ot1, line " + std::to_string(jan + c.row + 1) + ": " + c.expected + where +
                          " was expected, the line reads \"" + row.substr(0, 40) + "\".");
            EXPECT_EQ(app.read("temp/kcalc$.out"), before[0]);
            EXPECT_EQ(app.read("temp/Kcalc$.flt"), before[1]);
        }
    }
}

// The comfort averages of section IX tell the run's first month, and their last block the report's
// end. A set of a real run whose first or last heading of them is damaged (a word, its month, the
// month and colon gone, the line emptied) was refused naming an intact month row of section III, or
// as cut short; it is refused naming the damaged heading, quoting it through its damage, and the
// results in temp stay as they were. A heading between them, which the program does not read,
// leaves the set retrieved as before.
TEST(OutputSets, ASetWithADamagedComfortHeadingIsRefusedNamingThatLine)
{
    SetApp app;
    const ProjectModel open = reportableProject(app);
    const std::string heading = " AVERAGE Indoor Comfort Conditions For All Zones Through";
    const struct {
        const char* month;
        const char* damaged;
        const char* quoted;  // the line as the message quotes it: through 20 characters past the damage
    } cases[] = {
        {"JAN", " AVERAGE Indoor Comfort Conditions Xor All Zones ThroughJAN:",
         " AVERAGE Indoor Comfort Conditions Xor All Zones Throug"},
        {"JAN", " AVERAGE Indoor Comfort Conditions For All Zones ThroughJAX:",
         " AVERAGE Indoor Comfort Conditions For All Zones ThroughJAX:"},
        {"JAN", " AVERAGE Indoor Comfort Conditions For All Zones Through",
         " AVERAGE Indoor Comfort Conditions For All Zones Through"},
        {"DEC", " AVERAGE Indoor Comfort Conditions For All Zones ThroughDEC",
         " AVERAGE Indoor Comfort Conditions For All Zones ThroughDEC"},
        {"DEC", " AVERAGE Indoor Comfort Conditions For All Zones ThroughDEC: and more words after the colon",
         " AVERAGE Indoor Comfort Conditions For All Zones ThroughDEC: and more words afte"},
        {"DEC", "", ""},
    };
    for (const char* name : {"Office-Miami.ot1", "School-Minneapolis.ot1"}) {
        const std::vector<std::string> whole =
            splitLines(testsupport::readFile(std::string(FIXTURE_DIR) + "/gui-readers/saved-before-layouts/" + name));
        const std::string before[] = {app.read("temp/kcalc$.out"), app.read("temp/Kcalc$.flt")};
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(name) + ": " + c.damaged);
            std::vector<std::string> damaged = whole;
            const auto at = std::find(damaged.begin(), damaged.end(), heading + c.month + ":");
            ASSERT_NE(at, damaged.end());
            *at = c.damaged;
            EXPECT_EQ(retrievalOf(app, damaged, open),
                      app.folder + "/damaged.ot1, line " + std::to_string(at - damaged.begin() + 1) +
                          ": the heading of the comfort averages of the space temperature report (section IX) was "
                          "expected, the line reads \"" + c.quoted + "\".");
            EXPECT_EQ(app.read("temp/kcalc$.out"), before[0]);
            EXPECT_EQ(app.read("temp/Kcalc$.flt"), before[1]);
        }
        std::vector<std::string> between = whole;
        *std::find(between.begin(), between.end(), heading + "MAR:") = "";
        EXPECT_EQ(retrievalOf(app, between, open), "retrieved");
    }
}

// The charts take each figure of section III's month rows, annual rows and site-energy row from
// the columns its writer gives it. A set of a real run whose figures ran together or are no
// numbers charted other figures without a word (JUL's hours run together shifted the costs, a
// doubled annual row moved every annual cost, "46 2" site MBtu was 462, "4.2.4" 4.2, NaN 0 and
// 1e400 an infinite scale); it is refused naming the row and what it holds, and temp keeps its
// results.
TEST(OutputSets, ASetWhoseSummaryFiguresAreNotInTheirColumnsIsRefusedNamingTheRow)
{
    SetApp app;
    const ProjectModel open = reportableProject(app);
    using Lines = std::vector<std::string>;
    const auto lineOf = [](const Lines& lines, const char* start) {
        return static_cast<std::size_t>(
            std::find_if(lines.begin(), lines.end(), [start](const std::string& l) { return l.rfind(start, 0) == 0; }) -
            lines.begin());
    };
    const std::string section = " of the monthly summaries (section III)";
    // Where a message quotes the damaged row ("%"), the columns it quotes (1 to 40: the line as it
    // reads).
    struct Quoted {
        std::size_t first = 0, last = 0;
    };
    const struct {
        const char* damage;
        const char* row;  // the first line beginning so is damaged
        std::string (*apply)(const std::string& row);
        std::size_t lineAfter;  // the line named, after the damaged one
        std::string told;
        Quoted quoted;
    } cases[] = {
        {"JUL's hours run together", "JUL ", [](const std::string& r) { return std::string(r).erase(64, 4); }, 0,
         "the JUL row" + section + " holds \"%\" in columns 80 to 87, where its gas cost was expected", {80, 87}},
        {"JAN's heating of two points", "JAN ", [](const std::string& r) { return std::string(r).replace(3, 9, "    4.2.4"); },
         0, "the JAN row" + section + " holds \"4.2.4\" in columns 4 to 12, where its space heating energy was expected",
         {}},
        {"JAN's heating NaN", "JAN ", [](const std::string& r) { return std::string(r).replace(3, 9, "      NaN"); }, 0,
         "the JAN row" + section + " holds \"NaN\" in columns 4 to 12, where its space heating energy was expected", {}},
        {"FEB's heating infinite", "FEB ", [](const std::string& r) { return std::string(r).replace(3, 9, "    1e400"); },
         0, "the FEB row" + section + " holds \"1e400\" in columns 4 to 12, where its space heating energy was expected",
         {}},
        {"DEC's hours with a point", "DEC ", [](const std::string& r) { return std::string(r).replace(57, 7, "  115.5"); },
         0, "the DEC row" + section + " holds \"115.5\" in columns 58 to 64, where its A/C compressor hours was expected",
         {}},
        {"a figure after MAR's last", "MAR ", [](const std::string& r) { return r + "   7."; }, 0,
         "the MAR row" + section + " holds \"7.\" after its last figure (column 128)", {}},
        {"a doubled annual row", "TOT", [](const std::string& r) { return r + "\n" + r; }, 1,
         "the annual costs row \"($)\"" + section + " was expected, the line reads \"%\"", {1, 40}},
        {"a figure where the annual row has none", "TOT",
         [](const std::string& r) { return std::string(r).replace(79, 8, "     12."); }, 0,
         "the annual row \"TOT\"" + section + " holds \"12.\" in columns 80 to 87, which its writer leaves blank", {}},
        {"an annual cost with a blank in it", "($)",
         [](const std::string& r) { return std::string(r).replace(103, 9, "  308 94."); }, 0,
         "the annual costs row \"($)\"" + section + " holds \"308 94.\" in columns 104 to 112, where its electricity "
         "cost was expected", {}},
        {"site heating energy with a blank in it", "Site",
         [](const std::string& r) { return std::string(r).replace(15, 10, "      46 2"); }, 0,
         "the site-energy row" + section + " holds \"46 2\" in columns 16 to 25, where its site energy of space "
         "heating was expected", {}},
        // The breakdown chart and the comparison with typical buildings take the energy per floor
        // area from the line after the site-energy row; the load category charts take the table's
        // rows by their place.
        {"a site energy per floor area that is no number", "WHOLE-BLDG",
         [](const std::string& r) { return std::string(r).replace(49, 7, "    NaN"); }, 0,
         "the whole-building row" + section + " holds \"NaN\" in columns 50 to 56, where its site energy per floor "
         "area was expected", {}},
        {"a source energy per floor area of two points", "WHOLE-BLDG",
         [](const std::string& r) { return std::string(r).replace(103, 7, "  4.2.4"); }, 0,
         "the whole-building row" + section + " holds \"4.2.4\" in columns 104 to 110, where its source energy per "
         "floor area was expected", {}},
        {"a load with a blank in it", "WALLS",
         [](const std::string& r) { return std::string(r).replace(25, 11, "       46 2"); }, 0,
         "the load category row \"WALLS\"" + section + " holds \"46 2\" in columns 26 to 36, where its peak heating "
         "load was expected", {}},
        {"an annual load infinite", "ROOF",
         [](const std::string& r) { return std::string(r).replace(113, 11, "      1e400"); }, 0,
         "the load category row \"ROOF\"" + section + " holds \"1e400\" in columns 114 to 124, where its annual "
         "cooling load was expected", {}},
        {"a doubled load category row", "WALLS", [](const std::string& r) { return r + "\n" + r; }, 11,
         "the rule under the load categories" + section + " was expected, the line reads \"%\"", {1, 40}},
        {"a plant load of two points", "CENTRAL PLANT",
         [](const std::string& r) { return std::string(r).replace(42, 11, "      1.2.3"); }, 0,
         "the central plant row" + section + " holds \"1.2.3\" in columns 43 to 53, where its peak cooling load was "
         "expected", {}},
    };
    for (const char* name : {"Office-Miami.ot1", "School-Minneapolis.ot1"}) {
        SCOPED_TRACE(name);
        const Lines whole =
            splitLines(testsupport::readFile(std::string(FIXTURE_DIR) + "/gui-readers/saved-before-layouts/" + name));
        const std::string before[] = {app.read("temp/kcalc$.out"), app.read("temp/Kcalc$.flt")};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.damage);
            const std::size_t at = lineOf(whole, c.row);
            ASSERT_LT(at, whole.size());
            Lines damaged = whole;
            damaged[at] = c.apply(whole[at]);
            damaged = splitLines(crLfJoined(damaged));  // a doubled row is two lines
            const std::size_t named = at + c.lineAfter;
            std::string told = c.told;
            if (const std::size_t mark = told.find('%'); mark != std::string::npos) {
                const std::string found = columns(damaged[named], c.quoted.first, c.quoted.last);
                told.replace(mark, 1, c.quoted.first == 1 ? found : trimmed(found));
            }
            EXPECT_EQ(retrievalOf(app, damaged, open),
                      app.folder + "/damaged.ot1, line " + std::to_string(named + 1) + ": " + told + ".");
            EXPECT_EQ(app.read("temp/kcalc$.out"), before[0]);
            EXPECT_EQ(app.read("temp/Kcalc$.flt"), before[1]);
        }
    }
}

// Figures that fill their whole field, figures too wide for theirs (asterisks) and a cost per
// floor area without a value are what the engine writes: such a set is retrieved.
TEST(OutputSets, FiguresFillingTheirFieldsAreRetrieved)
{
    SetApp app;
    ProjectModel m = reportableProject(app);
    EngineReport year = sampleYear();
    year.months[0].electricKwh = 123456789;    // fills its nine columns
    year.months[1].electricKwh = 1234567890;   // too wide: asterisks
    year.months[2].heating = 1234567.8;        // fills its nine columns
    year.months[3].compressorHours = 9999999;  // fills its seven columns
    year.totals.fanKwh = 123456789;
    year.siteEndUses[1] = 12345678.9;          // fills its ten columns
    std::vector<std::string> lines = app.writeResults(m, year);
    const auto feb = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("FEB ", 0) == 0; });
    ASSERT_NE(feb, lines.end());
    EXPECT_EQ(columns(*feb, 95, 103), "*********");
    feb->replace(121, 7, "    n/a");
    app.write("sets/full.ot1", crLfJoined(lines));
    EXPECT_NO_THROW(results::retrieveOutputSet(app.path(), app.folder + "/full.ot1", m));
}

// The end of a whole report: the comfort averages of the last month section III lists, with their
// five lines, or after an input check the rule under section IX's title; blank lines after it.
TEST(OutputSets, WhereAWholeReportEnds)
{
    const std::string averages = " AVERAGE Indoor Comfort Conditions For All Zones Through";
    const std::string rule = std::string(6, ' ') + std::string(48, '-');
    const std::vector<std::string> monthRows = {"III.  M O N T H L Y", "MON   SPACE", "JAN      2.6", "FEB      1.3", "TOT      3.9"};
    const auto block = [&](const char* month, const char* figures) {
        return std::vector<std::string>{averages + month + ":", "  Cumulative Hours This Year:   Cold(<68)",
                                        "         25.(  1%)   ( 4807. Occupied Hours)", "",
                                        "  Cumulative Degree-Hours:      Too Cold(<68)", figures};
    };
    const auto report = [&](std::vector<std::vector<std::string>> parts) {
        std::vector<std::string> lines = {" ENERGY CODE:  90.1-2016"};
        for (const auto& part : parts)
            lines.insert(lines.end(), part.begin(), part.end());
        return lines;
    };
    const std::vector<std::string> ix = {"IX.   S P A C E   T E M P E R A T U R E S  & RH:", rule};
    const std::string figures = "         87.            1748.            1836.";
    std::vector<std::string> withoutFigures = block("FEB", "");
    withoutFigures.pop_back();
    const struct {
        const char* name;
        std::vector<std::string> lines;
        const char* expected;  // empty: whole
    } cases[] = {
        {"a year through February", report({monthRows, ix, block("JAN", figures.c_str()), block("FEB", figures.c_str())}), ""},
        {"blank lines after the end", report({monthRows, ix, block("FEB", figures.c_str()), {"", "  "}}), ""},
        {"an input check", report({{"** END OF INPUT DATA INTEGRITY PREPROCESSING **"}, ix}), ""},
        {"an input check cut in its rule", report({{ix[0], rule.substr(0, 30)}}), "the rule under the title of"},
        {"no section IX", report({monthRows}), "the space temperature report (section IX)"},
        {"the averages of a month before the last", report({monthRows, ix, block("JAN", figures.c_str())}),
         "comfort averages through FEB"},
        {"a figure cut short", report({monthRows, ix, block("FEB", "         87.            1748.            18")}),
         "comfort averages through FEB"},
        {"two figures", report({monthRows, ix, block("FEB", "         87.            1748.")}),
         "comfort averages through FEB"},
        {"the averages' last line missing", report({monthRows, ix, withoutFigures}), "comfort averages through FEB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto cut = results::reportCutShort(c.lines);
        if (*c.expected == '\0') {
            EXPECT_FALSE(cut) << cut->expected;
            continue;
        }
        ASSERT_TRUE(cut);
        EXPECT_EQ(cut->line, c.lines.size());
        EXPECT_NE(cut->expected.find(c.expected), std::string::npos) << cut->expected;
    }
}

TEST(OutputSets, ReportIdentity)
{
    ProjectModel m;
    struct Case {
        const char* code;
        const char* type;
        int energyCode, buildingType;
    };
    const Case cases[] = {
        {"90.1-2010 (Basic Version)", "Office Building.. 26", 1, 26},
        {"90.1-2016 (Latest Version)", "Bank/Financial..  3", 2, 3},
        {"189.1-2017 (Green Buildings)", "Healthcare/ Clinic/ Nursing Home.. 16", 3, 16},
        {"Energy code not selected.", "Motel 6 Lodging.. 22", 0, 22},
        {"Energy code not selected.", "No type", 0, 0},
        {"Energy code not selected.", "Unknown.. 99", 0, 0},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> report = {
            "x", std::string(" ENERGY CODE:  ") + c.code, "y",
            FixedLine().text(1, "    TYPE:        ").text(18, c.type).text(75, "SCHEME:        1").str()};
        const auto identity = results::readReportIdentity(report, m);
        EXPECT_EQ(identity.energyCode, c.energyCode) << c.code;
        EXPECT_EQ(identity.buildingType, c.buildingType) << c.type;
        EXPECT_EQ(identity.projectName, "") << "a report without a page header names no project";
    }
}

// The project a report belongs to is named by its first page header after the energy code line;
// a name too long for its place has pushed the location onto a line of its own.
TEST(OutputSets, ReportProjectName)
{
    const std::string longName(60, 'N');
    const struct {
        std::vector<std::string> header;
        std::string name;
    } cases[] = {
        {{FixedLine().text(1, "*** PROJECT:     ").text(18, "SI School").text(75, "LOCATION:     ").text(89, "Berlin, Germany").str()},
         "SI School, Berlin, Germany"},
        {{FixedLine().text(1, "*** PROJECT:     ").text(18, longName).str(),
          FixedLine().text(75, "LOCATION:     ").text(89, "Berlin, Germany").str()},
         longName + ", Berlin, Germany"},
        {{"*** PROJECT:     "}, ""},
    };
    ProjectModel m;
    for (const auto& c : cases) {
        std::vector<std::string> report = {
            FixedLine().text(1, "*** PROJECT:     ").text(18, "The page before").str(), " ENERGY CODE:  90.1-2016", "\f"};
        report.insert(report.end(), c.header.begin(), c.header.end());
        report.push_back(FixedLine().text(1, "    TYPE:        ").text(18, "School/University.. 35").str());
        const auto identity = results::readReportIdentity(report, m);
        EXPECT_EQ(identity.projectName, c.name);
        EXPECT_EQ(identity.buildingType, 35);
    }
}

}  // namespace
}  // namespace haldrix::test
