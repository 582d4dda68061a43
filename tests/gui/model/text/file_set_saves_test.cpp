// Every save that writes several files together replaces them whole or not at all: where one file
// of its set cannot be replaced (another user's file in a shared folder, or an immutable one), be
// it the first the save reaches, one between or the last, every file keeps its bytes, a file the
// save would have added is not there, nothing of the save is left beside them, and its message
// names that file and says that the set was left as it was.
#include "definition/hvac_rules.h"
#include "gui/model/sketch/drawn_levels.h"
#include "gui/support/shipped_building_type.h"
#include "gui/support/temp_app_folder.h"
#include "gui/support/unreplaceable_file.h"
#include "model/files/project_file_paths.h"
#include "model/files/project_file_reader.h"
#include "model/files/project_open.h"
#include "model/files/run_flow.h"
#include "model/project/project_model.h"
#include "model/sketch/building_sketch.h"
#include "model/sketch/sketch_conversion.h"
#include "model/text/text_layer.h"
#include "results/output_sets.h"
#include "support/files.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace haldrix {
namespace {

namespace fs = std::filesystem;

// A whole results report of a real run.
std::string wholeReport()
{
    return testsupport::readFile(std::string(FIXTURE_DIR) + "/gui-readers/saved-before-layouts/Office-Miami.ot1");
}

// An application folder with what the saves read: the shipped tables and samples, a run's outputs
// in temp and the files the save finds there before it.
struct SaveApp {
    SaveApp()
    {
        for (const char* folder : {"Codes", "Bldg-Prop", "profiles", "sample", "sketch"})
            fs::copy(fs::path(APP_DIR) / folder, app.file(folder),
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::create_directories(app.file("sets"));
        model->appPath = app.path();
    }
    std::string at(const std::string& relative) const { return app.file(relative); }
    void write(const std::string& relative, const std::string& bytes) const { app.write(relative, bytes); }

    test::TempAppFolder app;
    std::unique_ptr<ProjectModel> model = std::make_unique<ProjectModel>();
};

// The sketch the sketch road finishes: one zone of 4 by 4 cells.
BuildingSketch sketchOf(const SaveApp& s)
{
    return BuildingSketch(s.app.path(), {test::drawnLevel(1, test::block(4, 4))}, 2, 0);
}

struct Road {
    const char* name;
    std::vector<const char*> unreplaceable;  // the files of the set tried in turn as one that cannot be replaced
    const char* added;          // a file of the set that was not there before
    void (*before)(SaveApp&);   // the files there before the save
    std::string (*save)(SaveApp&);  // the save; what its message or error says, "saved" when it saved
    const char* says;           // how that begins, the application folder as "@", the file that cannot be replaced as "%"
};

std::string errorOf(void (*save)(SaveApp&), SaveApp& s)
{
    try {
        save(s);
        return "saved";
    } catch (const FileError& e) {
        return e.what();
    }
}

void runOutputsInTemp(SaveApp& s)
{
    s.write("temp/kcalc$.out", wholeReport());
    s.write("temp/Kcalc$.flt", "comfort\r\n");
    for (const char* hourly : {"temp/Kcalc$.hry", "temp/Ktemp$.hry", "temp/Kweth$.hry"})
        s.write(hourly, std::string("this run's ") + hourly);
}

// What Update Database tells when a file of the table or its report cannot be replaced.
constexpr const char* hvacTableLeftAsItWas =
    "The HVAC system table could not be updated: cannot replace @/%: Operation not permitted. Every file of the "
    "edited HVAC system table and its report was left as it was.\r\nThe table the runs read is unchanged, and your "
    "edits are still on the form.";

// The results in temp a retrieved set replaces: a run without its energy hourly file.
void runBesideTheSet(SaveApp& s)
{
    s.write("temp/kcalc$.out", "this run's results\r\n");
    s.write("temp/Kcalc$.flt", "this run's comfort\r\n");
    s.write("temp/Ktemp$.hry", "this run's temperatures\r\n");
    s.write("temp/Kweth$.hry", "this run's weather\r\n");
}

// The HVAC catalog's Update Database with system 4's cooling SEER edited; its notice.
std::string updateHvacTable(SaveApp& s)
{
    s.model->identity.energyCode = EnergyCode::Ashrae901_2016;
    HvacFormState state;
    state.load(*s.model);
    state.edit(3, HvacColumn::CoolingEfficiency, "12.5");
    const HvacFormState::SaveResult result = state.save(*s.model);
    EXPECT_FALSE(result.saved);
    EXPECT_TRUE(state.edited()) << "the edits left the form";
    return result.notice.text;
}

// A run of the whole year asked for; the last paragraph of why it was refused.
std::string runRefusal(SaveApp& s)
{
    RunEntries entries;
    entries.year = "2019";
    entries.lowerLimit = "68";
    entries.upperLimit = "79";
    entries.designTemps = {"92", "78", "44"};
    const std::string before = s.model->identity.weatherSeedText;
    const PreparedRun prepared = prepareRun(*s.model, entries);
    EXPECT_FALSE(prepared.plan.has_value());
    EXPECT_EQ(s.model->identity.weatherSeedText, before);
    const std::string& text = prepared.refusal.text;
    return text.substr(text.rfind('\n') + 1);
}

// A sketch of three levels, and the level files of an earlier one of two in the sketch folder.
BuildingSketch threeLevels()
{
    return BuildingSketch(".", {test::drawnLevel(1, test::block(4, 4)), test::drawnLevel(2, test::block(3, 3)),
                                test::drawnLevel(3, test::block(2, 2))},
                          2, 0);
}

void levelFilesOfAnEarlierSketch(SaveApp& s)
{
    s.write("sketch/bld_mtx.i1", "the earlier sketch's level 1\r\n");
    s.write("sketch/bld_mtx.i2", "the earlier sketch's level 2\r\n");
}

// The last line of the one notice of a sketch that could not be opened.
std::string levelFilesRefusal(const OpenedSketch& opened)
{
    if (!opened.failed)
        return "saved";
    if (opened.notices.size() != 1)
        return std::string("notices: ") + std::to_string(opened.notices.size());
    const std::string& text = opened.notices[0].text;
    return text.substr(text.rfind('\n') + 1);
}

const Road roads[] = {
    {"Save Output", {"sets/part.ot1", "sets/part-ot1.flt", "sets/part-ot1-Temp.hry", "sets/part-ot1-Weth.hry"},
     "sets/part-ot1-Energy.hry",
     [](SaveApp& s) {
         runOutputsInTemp(s);
         for (const char* member : {"part.ot1", "part-ot1.flt", "part-ot1-Temp.hry", "part-ot1-Weth.hry"})
             s.write(std::string("sets/") + member, std::string("an earlier run's ") + member);
     },
     [](SaveApp& s) {
         return errorOf([](SaveApp& a) { results::saveOutputSet(a.app.path(), results::outputSetMembers(a.at("sets/part.ot1")), true); }, s);
     },
     "cannot replace @/%: Operation not permitted. Every file of the output set @/sets/part.ot1 was left as it was."},
    {"Save Output without hourly files over a set with them",
     {"sets/part-ot1-Energy.hry", "sets/part-ot1-Temp.hry", "sets/part-ot1-Weth.hry"}, nullptr,
     [](SaveApp& s) {
         runOutputsInTemp(s);
         for (const char* member : {"part.ot1", "part-ot1.flt", "part-ot1-Energy.hry", "part-ot1-Temp.hry", "part-ot1-Weth.hry"})
             s.write(std::string("sets/") + member, std::string("an earlier run's ") + member);
     },
     [](SaveApp& s) {
         return errorOf([](SaveApp& a) { results::saveOutputSet(a.app.path(), results::outputSetMembers(a.at("sets/part.ot1")), false); }, s);
     },
     "cannot remove @/%: Operation not permitted. Every file of the output set @/sets/part.ot1 was left as it was."},
    {"Retrieve", {"temp/kcalc$.out", "temp/Ktemp$.hry", "temp/Kweth$.hry", "temp/Kcalc$.flt"}, "temp/kcalc$.hry",
     [](SaveApp& s) {
         s.write("sets/kept.ot1", wholeReport());
         for (const char* hourly : {"sets/kept-ot1-Energy.hry", "sets/kept-ot1-Temp.hry", "sets/kept-ot1-Weth.hry"})
             s.write(hourly, std::string("the set's ") + hourly);
         runBesideTheSet(s);
     },
     [](SaveApp& s) {
         return errorOf([](SaveApp& a) { results::retrieveOutputSet(a.app.path(), a.at("sets/kept.ot1"), *a.model); }, s);
     },
     "cannot replace @/%: Operation not permitted. Every file of the results in the temp folder was left as it was."},
    // A set saved without hourly files: the hourly files of the run it replaces in temp go with it.
    {"Retrieve a set without hourly files", {"temp/Ktemp$.hry", "temp/Kweth$.hry"}, nullptr,
     [](SaveApp& s) {
         s.write("sets/kept.ot1", wholeReport());
         runBesideTheSet(s);
     },
     [](SaveApp& s) {
         return errorOf([](SaveApp& a) { results::retrieveOutputSet(a.app.path(), a.at("sets/kept.ot1"), *a.model); }, s);
     },
     "cannot remove @/%: Operation not permitted. Every file of the results in the temp folder was left as it was."},
    {"Open a project", {"temp/temp1-1.zon", "sketch/bld_mtx.all"}, "temp/temp1-2.zon",
     [](SaveApp& s) {
         s.write("temp/temp1-1.zon", "the open project's zone 1-1\r\n");
         s.write("sketch/bld_mtx.all", "the open project's sketch\r\n");
     },
     [](SaveApp& s) {
         const std::string told = errorOf([](SaveApp& a) { LoadProjectFile(*a.model, a.at("sample/Office-Miami.inp")); }, s);
         EXPECT_EQ(s.model->zoning.zoneCount, 0) << "the open project changed";
         return told;
     },
     "cannot replace @/%: Operation not permitted. Every file of the open project's zones and sketch was left as it "
     "was."},
    {"Finish the sketch", {"temp/zname.tmp", "temp/zarea.tmp", "sketch/bld_mtx.all"}, "temp/temp1-1.zon",
     [](SaveApp& s) {
         s.model->weather.siteLatitude = 40;
         test::useShippedBuildingType(s.app, *s.model, 26);
         s.model->zoning.windowRatioByFacade = {0.3f, 0.3f, 0.3f, 0.3f, 0, 0};
         s.write("temp/zname.tmp", "the open project's zone names\r\n");
         s.write("temp/zarea.tmp", "the open project's zone areas\r\n");
         s.write("sketch/bld_mtx.all", "the open project's sketch\r\n");
         // The level on screen is kept in its own file before the sketch is finished.
         EXPECT_FALSE(sketchOf(s).saveLevelFile());
     },
     [](SaveApp& s) {
         const FinishOutcome outcome = FinishSketch(*s.model, sketchOf(s));
         EXPECT_EQ(outcome.result, FinishOutcome::Result::Refused);
         EXPECT_EQ(s.model->zoning.zoneCount, 0) << "the project's zones changed";
         if (outcome.notices.size() != 1)
             return std::string("notices: ") + std::to_string(outcome.notices.size());
         const std::string& text = outcome.notices[0].text;
         EXPECT_NE(text.find("The sketch was not turned into zones."), std::string::npos) << text;
         return text.substr(text.rfind('\n') + 1);
     },
     "cannot replace @/%: Operation not permitted. Every file of the open project's zones and sketch was left as it "
     "was."},
    {"The hourly files beside a project, on opening it", {"temp/Ktemp$.hry", "temp/Kweth$.hry"}, "temp/kcalc$.hry",
     [](SaveApp& s) {
         for (const char* hourly : {"sets/office-inp-Energy.hry", "sets/office-inp-Temp.hry", "sets/office-inp-Weth.hry"})
             s.write(hourly, std::string("the project's ") + hourly);
         s.write("temp/Ktemp$.hry", "this run's temperatures\r\n");
         s.write("temp/Kweth$.hry", "this run's weather\r\n");
     },
     [](SaveApp& s) {
         const HourlyFilesCopy copy = copyHourlyFiles(s.app.path(), s.at("sets/office.inp"));
         EXPECT_FALSE(copy.copied);
         return copy.failure;
     },
     "cannot replace @/%: Operation not permitted. Every file of the hourly results in the temp folder was left as "
     "it was."},
    // The levels of a sketch opened in the editor, the project's or a drawing's, are written to
    // their files together.
    {"Open the sketch", {"sketch/bld_mtx.i1", "sketch/bld_mtx.i2"}, "sketch/bld_mtx.i3", 
     [](SaveApp& s) {
         levelFilesOfAnEarlierSketch(s);
         s.write("sketch/bld_mtx.all", crLfJoined(threeLevels().sketchFileLines()));
     },
     [](SaveApp& s) { return levelFilesRefusal(BuildingSketch::open(*s.model)); },
     "cannot replace @/%: Operation not permitted. Every file of the sketch's levels was left as it was."},
    {"Load Dwg", {"sketch/bld_mtx.i1", "sketch/bld_mtx.i2"}, "sketch/bld_mtx.i3", 
     [](SaveApp& s) {
         levelFilesOfAnEarlierSketch(s);
         s.write("plan.wri", crLfJoined(threeLevels().sketchFileLines()));
     },
     [](SaveApp& s) { return levelFilesRefusal(BuildingSketch::openDrawing(*s.model, s.at("plan.wri"))); },
     "cannot replace @/%: Operation not permitted. Every file of the sketch's levels was left as it was."},
    // The edited table that runs read and its printed report are one update.
    {"Update the HVAC table the first time", {"Codes/tcool9.dat"}, "temp/HVAC-Eff-90.txt",
     [](SaveApp& s) { s.write("Codes/tcool9.dat", "the report of the shipped table\r\n"); },
     updateHvacTable,
     hvacTableLeftAsItWas},
    {"Update the HVAC table again", {"temp/HVAC-Eff-90.txt", "Codes/tcool9.dat"}, nullptr,
     [](SaveApp& s) {
         s.write("temp/HVAC-Eff-90.txt", s.app.read("Codes/HVAC-Eff-90.txt"));
         s.write("Codes/tcool9.dat", "the report of the edited table\r\n");
     },
     updateHvacTable,
     hvacTableLeftAsItWas},
    // The engine's input and its run parameters are written for one run.
    {"The input of a run", {"temp/Kcalc$.inp", "temp/Kcalc$.tmp"}, nullptr,
     [](SaveApp& s) {
         OpenProject(*s.model, ProjectSource::Sample, s.at("sample/Office-Miami.inp"));
         s.model->session.runType = RunType::HeatingAndCooling;
         s.write("temp/Kcalc$.inp", "the last run's input\r\n");
         s.write("temp/Kcalc$.tmp", "the last run's parameters\r\n");
     },
     runRefusal,
     "cannot replace @/%: Operation not permitted. Every file of the run's input in the temp folder was left as it "
     "was."},
    // The last run's outputs are set aside before the engine starts, to come back should it fail.
    {"A run over the outputs of the last", {"temp/kcalc$.out", "temp/Ktemp$.hry", "temp/Monitor.txt"}, nullptr,
     [](SaveApp& s) {
         OpenProject(*s.model, ProjectSource::Sample, s.at("sample/Office-Miami.inp"));
         s.model->session.runType = RunType::HeatingAndCooling;
         runOutputsInTemp(s);
         s.write("temp/Monitor.txt", "the last run's progress\r\n");
     },
     runRefusal,
     "cannot set aside @/%, an output of the last run: Operation not permitted. Every output of the last run was "
     "left as it was."},
};

TEST(FileSetSaves, ASetWhoseFileCannotBeReplacedIsLeftAsItWasOnEveryRoad)
{
    int tried = 0;
    for (const auto way : test::UnreplaceableFile::ways) {
        for (const Road& road : roads) {
            for (const char* member : road.unreplaceable) {
                SCOPED_TRACE(std::string(road.name) + ", " + member + " being " + test::UnreplaceableFile::nameOf(way));
                test::ScopedServices services;
                SaveApp s;
                road.before(s);
                if (road.added) {
                    ASSERT_FALSE(fs::exists(s.at(road.added)));
                }
                ASSERT_TRUE(fs::exists(s.at(member)));
                const auto before = test::filesWithBytes(s.app.path());
                test::UnreplaceableFile unreplaceable(s.at(member), way, s.app.path());
                if (!unreplaceable.made())
                    continue;
                ++tried;
                std::string says;
                unreplaceable.asUser([&] { says = road.save(s); });
                std::string expected = road.says;
                if (const std::size_t at = expected.find('%'); at != std::string::npos)
                    expected.replace(at, 1, member);
                for (std::size_t at = expected.find('@'); at != std::string::npos; at = expected.find('@', at))
                    expected.replace(at, 1, s.app.path());
                EXPECT_EQ(says, expected);
                EXPECT_EQ(test::filesChanged(before, test::filesWithBytes(s.app.path())), std::vector<std::string>{});
                EXPECT_TRUE(services.messages.shown.empty()) << services.lastShown();
            }
        }
    }
    if (tried == 0)
        GTEST_SKIP() << "this process can make no file that a save cannot replace";
}

}  // namespace
}  // namespace haldrix
