// Saving a run's outputs as an output set and copying a set back.
#include "gui/results/results_fixture.h"
#include "results/output_sets.h"
#include "results/results_state.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace haldrix::test {
namespace {

namespace fs = std::filesystem;

TEST(OutputSets, NameChecks)
{
    struct Case {
        const char* name;
        bool save, retrieve;
    };
    const Case cases[] = {
        {"trial.ot1", true, true},   {"trial.OT1", true, true},    {"trial.fl3", true, false},
        {"trial.FL3", true, false},  {"trial.Ot1", false, false},  {"trial.otx", false, false},
        {"trial.ot_", false, false}, {"trial-ot1.flt", false, false}, {"trialot1", false, true},
        {"ot1", false, true},        {"t1", false, false},         {"", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(results::isSaveName(c.name), c.save) << c.name;
        EXPECT_EQ(results::isRetrieveName(c.name), c.retrieve) << c.name;
    }
    const auto saved = results::saveMembers("/runs/trial.fl3");
    EXPECT_EQ(saved.results, "/runs/trial.ot3");
    EXPECT_EQ(saved.comfort, "/runs/trial-ot3.flt");
    EXPECT_EQ(saved.energy, "/runs/trial-ot3-Energy.hry");
    EXPECT_EQ(saved.temperature, "/runs/trial-ot3-Temp.hry");
    EXPECT_EQ(saved.weather, "/runs/trial-ot3-Weth.hry");
    EXPECT_EQ(results::saveMembers("/runs/trial.OT2").results, "/runs/trial.ot2");
    EXPECT_EQ(results::retrieveMembers("/runs/trial.ot2").energy, "/runs/trial-ot2-Energy.hry");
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

TEST(OutputSets, SavesTwoOrFiveFilesAndReplacesTheWholeSet)
{
    SetApp app;
    const auto members = results::saveMembers(app.folder + "/trial.ot1");
    EXPECT_FALSE(results::outputSetExists(members));
    results::saveOutputSet(app.path(), members, true);
    EXPECT_EQ(app.setFiles(), (std::vector<std::string>{"trial-ot1-Energy.hry", "trial-ot1-Temp.hry", "trial-ot1-Weth.hry",
                                                        "trial-ot1.flt", "trial.ot1"}));
    EXPECT_EQ(app.read("sets/trial-ot1-Temp.hry"), "temperatures\r\n");
    EXPECT_TRUE(results::outputSetExists(members));

    // Saved again without hourly files: the set of that name has none any more.
    app.write("temp/kcalc$.out", "second run\r\n");
    results::saveOutputSet(app.path(), members, false);
    EXPECT_EQ(app.setFiles(), (std::vector<std::string>{"trial-ot1.flt", "trial.ot1"}));
    EXPECT_EQ(app.read("sets/trial.ot1"), "second run\r\n");
}

TEST(OutputSets, AFailedSaveLeavesNoPartOfASet)
{
    SetApp app;
    const auto members = results::saveMembers(app.folder + "/trial.ot1");
    results::saveOutputSet(app.path(), members, false);
    fs::remove(app.file("temp/Ktemp$.hry"));
    app.write("temp/kcalc$.out", "second run\r\n");
    try {
        results::saveOutputSet(app.path(), members, true);
        FAIL() << "the temperature file is missing";
    } catch (const FileError& error) {
        EXPECT_EQ(error.number, error_number::fileNotFound);
    }
    EXPECT_EQ(app.setFiles(), (std::vector<std::string>{"trial-ot1.flt", "trial.ot1"}));
    EXPECT_EQ(app.read("sets/trial.ot1"), "results\r\n");
}

TEST(OutputSets, RetrievesTheReportHourlyFilesAndComfortReport)
{
    SetApp app;
    ProjectModel m = reportableProject(app);
    m.identity.energyCode = EnergyCode::Ashrae189_2017;
    m.identity.energyCodeCaption = m.vocabulary.energyCodeNames[3];
    m.identity.projectInfo[ProjectInfoField::BuildingType] = "Healthcare/ Clinic/ Nursing Home.. 16";
    const std::vector<std::string> report = app.writeResults(m, sampleYear());
    const auto members = results::saveMembers(app.folder + "/clinic.ot4");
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
