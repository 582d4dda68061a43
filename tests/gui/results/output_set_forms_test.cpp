// The save and retrieve dialogs of output sets.
#include "gui/results/results_forms_fixture.h"
#include "common/elided_label.h"
#include "gui/support/list_click.h"
#include "gui/support/unreplaceable_file.h"
#include "paths/file_path.h"
#include "platform/qt/folder_file_chooser.h"
#include "results/output_set_forms.h"
#include "results/tabular_form.h"
#include "support/files.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace haldrix::test {
namespace {

namespace fs = std::filesystem;

// Each result view with its "Save Output" and "Main Menu" buttons.
struct ResultView {
    const char* form;
    const char* saveButton;
    const char* mainMenuButton;
    void (*show)(results::ResultsArea&);
};
const ResultView resultViews[] = {
    {"source", "save", "Command1", [](results::ResultsArea& a) { a.ShowEnergyBreakdownGraph(); }},
    {"peak", "save", "Command1", [](results::ResultsArea& a) { a.ShowPeakHeatingGraph(); }},
    {"peak", "save", "Command1", [](results::ResultsArea& a) { a.ShowAnnualCoolingGraph(); }},
    {"monthly", "save", "Command1", [](results::ResultsArea& a) { a.ShowMonthlyEnergyGraph(); }},
    {"monthly", "save", "Command1", [](results::ResultsArea& a) { a.ShowUtilityCostGraph(); }},
    {"tabular", "save_9", "Summary_8", [](results::ResultsArea& a) { a.showTable(results::TableView::CostAnalysis); }},
};

// The label at the foot of a view that names its output set.
const char* footLabel(const std::string& form)
{
    return form == "source" ? "Label11" : form == "peak" ? "Label5" : form == "monthly" ? "Label9" : "Label2";
}

TEST(SaveOutputDialog, SavesTheRunAndAsksBeforeReplacingASet)
{
    RunOutputs d;
    d.area.state().hourlyOutput = 1;
    results::SaveDialogSetup setup;
    setup.runAnywayEnabled = true;
    setup.message = "Before running, you should save the previous results -- otherwise, click the RUN ANYWAY button.";
    d.area.ShowSaveOutputDialog(setup);
    ASSERT_TRUE(d.visible("saveoutform"));
    EXPECT_TRUE(d.button("saveoutform", "nosave")->isEnabled());
    EXPECT_EQ(d.form("saveoutform")->findChild<QLineEdit*>("outputname")->text(), "New_Project.ot1");

    // An empty name is refused.
    d.typeName("saveoutform", "outputname", "  ");
    EXPECT_FALSE(d.save().save());
    EXPECT_EQ(d.titles().back(), "Error");
    EXPECT_EQ(d.services.shell.beeps, 1);
    EXPECT_TRUE(fs::is_empty(d.sets));

    d.save().browser().setFolder(QString::fromStdString(d.sets));
    d.typeName("saveoutform", "outputname", "trial.ot2");
    ASSERT_TRUE(d.save().save()) << d.services.lastShown();
    EXPECT_EQ(d.area.state().savedOutputName, d.sets + "/trial.ot2");
    EXPECT_EQ(d.model().session.outputSaved, 1);
    EXPECT_EQ(d.model().session.resultsUnsaved, 0);
    EXPECT_FALSE(d.visible("saveoutform"));
    EXPECT_TRUE(fs::exists(d.sets + "/trial-ot2-Weth.hry"));
    EXPECT_EQ(d.host.runsContinued, 0);

    // The same name again: the user is asked; No keeps the set as it was.
    std::string laterRun = d.app.read("temp/kcalc$.out");
    laterRun.replace(laterRun.find("1999"), 4, "2000");  // a later run's date on its first page
    d.app.write("temp/kcalc$.out", laterRun);
    d.area.ShowSaveOutputDialog(setup);
    d.save().browser().setFolder(QString::fromStdString(d.sets));
    d.typeName("saveoutform", "outputname", "trial.ot2");
    d.services.messages.shown.clear();
    d.services.messages.answers = {MessageAnswer::No};
    EXPECT_FALSE(d.save().save());
    ASSERT_EQ(d.services.messages.shown.size(), 1u);
    EXPECT_EQ(d.services.messages.shown[0].text, "The output set " + d.sets + "/trial.ot2 already exists.  Do you want to replace it?");
    EXPECT_NE(d.app.read("sets/trial.ot2"), laterRun);
    EXPECT_TRUE(d.visible("saveoutform"));
    // Yes replaces it; a run being prepared goes on.
    d.document.edit(ProjectGroup::Session, [](ProjectModel& m) { m.session.runType = RunType::HeatingAndCooling; });
    d.services.messages.answers = {MessageAnswer::Yes};
    EXPECT_TRUE(d.save().save());
    EXPECT_EQ(d.app.read("sets/trial.ot2"), laterRun);
    EXPECT_EQ(d.host.runsContinued, 1);
}

TEST(SaveOutputDialog, AFailedSaveChangesNothing)
{
    RunOutputs d;
    d.area.state().hourlyOutput = 1;
    fs::remove(d.app.file("temp/Ktemp$.hry"));
    d.area.showSaveDialogFromResults();
    d.save().browser().setFolder(QString::fromStdString(d.sets));
    d.typeName("saveoutform", "outputname", "trial.ot1");
    EXPECT_FALSE(d.save().save());
    EXPECT_EQ(d.titles().back(), "Haldrix Error #  53");
    EXPECT_TRUE(fs::is_empty(d.sets));
    EXPECT_EQ(d.model().session.outputSaved, 0);
    EXPECT_EQ(d.area.state().savedOutputName, results::outputNotSavedText);
    EXPECT_TRUE(d.visible("saveoutform"));
}

// The dialog saves the results it was opened for or nothing: when another run, a retrieved set or
// another project takes their place in temp, it goes, and what was to follow its save goes with it;
// its Save, pressed all the same, writes nothing and ends nothing.
TEST(SaveOutputDialog, ItGoesWhenTheResultsItWasOpenedForAreReplaced)
{
    const struct {
        const char* road;
        void (*replace)(ProjectModel&);
    } replacements[] = {
        {"another run", [](ProjectModel& m) { ownResultsByRun(m); }},
        {"a retrieved set",
         [](ProjectModel& m) { ownResultsBySet(m, {"Clinic, Miami, Florida", "A.ot1", "", 16, "A.ot1", "/sets"}); }},
        {"another project", [](ProjectModel& m) { m.startReadProject(); }},
    };
    for (const auto& r : replacements) {
        SCOPED_TRACE(r.road);
        RunOutputs d;
        d.document.edit(ProjectGroup::Session, [](ProjectModel& m) { ownResultsByRun(m); });
        results::SaveDialogSetup leaving;
        leaving.then = results::AfterSave::EndProgram;
        d.area.ShowSaveOutputDialog(leaving);
        ASSERT_TRUE(d.visible("saveoutform"));
        EXPECT_TRUE(d.host.mainMenuHeld);  // the save on the way out holds the main menu
        d.document.edit(wholeProject, r.replace);
        EXPECT_FALSE(d.visible("saveoutform"));
        EXPECT_FALSE(d.host.mainMenuHeld);
        d.typeName("saveoutform", "outputname", d.sets + "/mine.ot1");
        d.services.messages.shown.clear();
        EXPECT_FALSE(d.save().save());
        EXPECT_TRUE(fs::is_empty(d.sets));
        EXPECT_EQ(d.host.programEnds, 0);
        ASSERT_EQ(d.services.messages.shown.size(), 1u);
        EXPECT_EQ(d.services.lastShown(),
                  "The results this dialog was opened for are no longer those in the temp folder: another run, a "
                  "retrieved output set or another project took their place.  Nothing was saved.");
    }
}

// A set is whole or is not saved: results whose engine reports are not joined to them yet (a run
// that completed, before Review Results) are refused with the file and the line they end on.
TEST(SaveOutputDialog, ResultsWithoutTheEnginesReportsAreNotSaved)
{
    RunOutputs d;
    ProjectModel project = d.model();
    const std::vector<std::string> frontMatter = results::frontMatterLines(project, ResultsApp::run());
    d.app.write("temp/kcalc$.out", crLfJoined(frontMatter));
    d.area.showSaveDialogFromResults();
    d.typeName("saveoutform", "outputname", d.sets + "/half.ot1");
    d.services.messages.shown.clear();
    EXPECT_FALSE(d.save().save());
    ASSERT_EQ(d.services.messages.shown.size(), 1u);
    EXPECT_EQ(d.titles().back(), "Haldrix Error #  323");
    EXPECT_EQ(d.services.lastShown(),
              "The results are not whole: the run's reports are joined to them by Review Results. Nothing was "
              "saved.\n\n" +
                  d.app.file("temp/kcalc$.out") + ", line " + std::to_string(frontMatter.size()) +
                  ": the file ends where the space temperature report (section IX) was expected.");
    EXPECT_TRUE(fs::is_empty(d.sets));
    EXPECT_FALSE(d.model().session.outputSaved);
    EXPECT_TRUE(d.visible("saveoutform"));
}

TEST(SaveOutputDialog, SavingOnTheWayOutEndsTheProgramAndACancelledOneLeavesNoExitBehind)
{
    RunOutputs d;
    results::SaveDialogSetup leaving;
    leaving.runAnywayEnabled = true;
    leaving.then = results::AfterSave::EndProgram;
    d.area.ShowSaveOutputDialog(leaving);
    EXPECT_FALSE(d.button("saveoutform", "nosave")->isEnabled());
    d.typeName("saveoutform", "outputname", d.sets + "/last.ot1");
    EXPECT_TRUE(d.save().save());
    EXPECT_EQ(d.host.programEnds, 1);

    // Cancel, or the title bar's close: nothing saved, the exit is off, the main menu comes back.
    for (bool titleBar : {false, true}) {
        d.area.ShowSaveOutputDialog(leaving);
        if (titleBar)
            d.form("saveoutform")->close();
        else
            d.button("saveoutform", "cancelbuttton")->click();
        EXPECT_FALSE(d.visible("saveoutform"));
        EXPECT_FALSE(d.model().session.outputSaved);
        EXPECT_TRUE(d.host.mainMenuVisible);
        // A later save from a result form, with "Run Anyway" as that road has it, ends nothing.
        results::SaveDialogSetup fromResults;
        fromResults.runAnywayEnabled = true;
        d.area.ShowSaveOutputDialog(fromResults);
        EXPECT_TRUE(d.button("saveoutform", "nosave")->isEnabled());
        d.typeName("saveoutform", "outputname", d.sets + (titleBar ? "/later2.ot1" : "/later1.ot1"));
        EXPECT_TRUE(d.save().save());
        EXPECT_EQ(d.host.programEnds, 1);
    }
}

TEST(SaveOutputDialog, EveryResultFormsRoadAsksBeforeReplacingASet)
{
    // The Save Output button of each chart form and of the tabular viewer.
    RunOutputs d;
    d.app.write("sets/taken.ot1", "an earlier set\r\n");
    for (const ResultView& road : resultViews) {
        road.show(d.area);
        ASSERT_TRUE(d.visible(road.form)) << road.form << ": " << d.services.lastShown();
        d.button(road.form, road.saveButton)->click();
        ASSERT_TRUE(d.visible("saveoutform")) << road.form;
        d.save().browser().setFolder(QString::fromStdString(d.sets));
        d.typeName("saveoutform", "outputname", "taken.ot1");
        d.services.messages.shown.clear();
        d.services.messages.answers = {MessageAnswer::No};
        d.button("saveoutform", "okbutton")->click();
        ASSERT_EQ(d.services.messages.shown.size(), 1u) << road.form;
        EXPECT_EQ(d.services.messages.shown[0].title, "Save Output") << road.form;
        EXPECT_EQ(d.app.read("sets/taken.ot1"), "an earlier set\r\n") << road.form;
        d.button("saveoutform", "cancelbuttton")->click();
        // The form's buttons work again once the dialog has gone.
        EXPECT_TRUE(d.button(road.form, road.saveButton)->isEnabled()) << road.form;
        d.form(road.form)->hide();
    }
}

TEST(SaveOutputDialog, NothingIsSavedIntoTheSampleFolder)
{
    RunOutputs d;
    fs::create_directories(d.app.file("sample"));
    d.area.showSaveDialogFromResults();
    d.typeName("saveoutform", "outputname", d.app.file("sample/mine.ot1"));
    EXPECT_FALSE(d.save().save());
    EXPECT_NE(d.services.lastShown().find("templates"), std::string::npos) << d.services.lastShown();
    EXPECT_FALSE(fs::exists(d.app.file("sample/mine.ot1")));
    EXPECT_TRUE(d.visible("saveoutform"));
}

// An output set named with letters beyond ASCII, in a folder so named: every file of the set bears
// the name as typed (UTF-8, the file system's encoding), the retrieve dialog lists it so, picking
// it retrieves it with its hourly files, and the views' foot names it.
TEST(SaveOutputDialog, ASetNamedBeyondAsciiIsSavedListedAndRetrievedUnderItsName)
{
    RunOutputs d;
    d.area.state().hourlyOutput = 1;
    const std::string folder = d.sets + "/B\xC3\xBCro";        // "Büro"
    const std::string name = "caf\xC3\xA9 \xC3\xBC" "ber.ot1";  // "café über.ot1"
    const std::string path = folder + "/" + name;
    fs::create_directories(folder);
    d.area.showSaveDialogFromResults();
    ASSERT_TRUE(d.save().browser().setFolderPath(folder));
    d.form("saveoutform")->findChild<QLineEdit*>("outputname")->setText(QString::fromUtf8(name.c_str()));
    ASSERT_TRUE(d.save().save()) << d.services.lastShown();
    const std::string base = path.substr(0, path.size() - 4);
    for (const std::string& member : {path, base + "-ot1.flt", base + "-ot1-Energy.hry", base + "-ot1-Temp.hry",
                                      base + "-ot1-Weth.hry"})
        EXPECT_TRUE(fs::exists(member)) << member;
    EXPECT_EQ(d.model().tempResults.savedAs, path);

    d.area.state().hourlyOutput = 0;
    d.area.state().outputViewKind = results::OutputViewKind::Retrieve;
    d.area.showRetrieveDialog();
    ASSERT_TRUE(d.visible("selectview"));
    EXPECT_EQ(d.select().browser().folderPath(), folder);  // where the set was saved
    QListWidget& files = *d.form("selectview")->findChild<QListWidget*>("File1");
    ASSERT_TRUE(clickListItem(files, QString::fromUtf8(name.c_str())));
    ASSERT_TRUE(d.select().retrieve()) << d.services.lastShown();
    EXPECT_EQ(d.model().tempResults.savedAs, path);
    EXPECT_EQ(d.area.state().hourlyOutput, 1);  // its hourly files were found under their names
    EXPECT_EQ(d.text("source", "Label11"), QString::fromUtf8(path.c_str()));
}

// A set's name is the user's whole text: only ".ot" and a digit is its extension, and a name
// without it gets ".ot1"; the retrieve dialog reads the same text as the same set.
TEST(SaveOutputDialog, ANameIsTheUsersWholeTextOnTheSaveAndTheRetrieveRoad)
{
    const struct {
        const char* typed;
        const char* results;  // the set's results report
        const char* comfort;
    } cases[] = {
        {"trial v1.2", "trial v1.2.ot1", "trial v1.2-ot1.flt"},
        {"my.set (v2) O'Brien's", "my.set (v2) O'Brien's.ot1", "my.set (v2) O'Brien's-ot1.flt"},
        {"trial.fl3", "trial.fl3.ot1", "trial.fl3-ot1.flt"},
        {"trial.ot_", "trial.ot_.ot1", "trial.ot_-ot1.flt"},
        {"trialot1", "trialot1.ot1", "trialot1-ot1.flt"},
        {"trial.ot4", "trial.ot4", "trial-ot4.flt"},
    };
    RunOutputs d;
    d.area.state().hourlyOutput = 0;
    for (const auto& c : cases) {
        d.area.showSaveDialogFromResults();
        ASSERT_TRUE(d.visible("saveoutform")) << c.typed;
        ASSERT_TRUE(d.save().browser().setFolderPath(d.sets));
        d.typeName("saveoutform", "outputname", c.typed);
        ASSERT_TRUE(d.save().save()) << c.typed << ": " << d.services.lastShown();
        EXPECT_TRUE(fs::exists(d.sets + "/" + c.results)) << c.typed;
        EXPECT_TRUE(fs::exists(d.sets + "/" + c.comfort)) << c.typed;
        EXPECT_EQ(d.model().tempResults.savedAs, d.sets + "/" + c.results) << c.typed;

        d.area.state().outputViewKind = results::OutputViewKind::Retrieve;
        d.area.showRetrieveDialog();
        ASSERT_TRUE(d.select().browser().setFolderPath(d.sets));
        d.typeName("selectview", "Text1", c.typed);
        ASSERT_TRUE(d.select().retrieve()) << c.typed << ": " << d.services.lastShown();
        EXPECT_EQ(d.area.state().savedOutputName, d.sets + "/" + c.results) << c.typed;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(d.sets), fs::directory_iterator()), 12);
}

// A set's name typed with its letters in another case than a set saved before ("Trial" beside
// "trial.ot1"): the question names the set that is there, and Yes replaces that set whole, every
// member under its own name, which the results keep; nothing is split between two names.
TEST(SaveOutputDialog, ANameInAnotherCaseReplacesTheSetOfThatNameWhole)
{
    RunOutputs d;
    d.area.state().hourlyOutput = 1;
    for (const char* member : {"trial.ot1", "trial-ot1.flt", "trial-ot1-Energy.hry", "trial-ot1-Temp.hry",
                               "trial-ot1-Weth.hry"})
        d.app.write(std::string("sets/") + member, "older set\r\n");
    d.area.showSaveDialogFromResults();
    ASSERT_TRUE(d.save().browser().setFolderPath(d.sets));
    d.typeName("saveoutform", "outputname", "Trial");
    d.services.messages.answers = {MessageAnswer::Yes};
    ASSERT_TRUE(d.save().save()) << d.services.lastShown();
    ASSERT_EQ(d.services.messages.shown.size(), 1u);
    EXPECT_EQ(d.services.messages.shown[0].text,
              "The output set " + d.sets + "/trial.ot1 already exists.  Do you want to replace it?");
    EXPECT_EQ(d.app.read("sets/trial.ot1"), d.app.read("temp/kcalc$.out"));
    EXPECT_EQ(d.app.read("sets/trial-ot1.flt"), d.app.read("temp/Kcalc$.flt"));
    EXPECT_EQ(d.app.read("sets/trial-ot1-Weth.hry"), d.app.read("temp/Kweth$.hry"));
    EXPECT_EQ(std::distance(fs::directory_iterator(d.sets), fs::directory_iterator()), 5);
    EXPECT_EQ(d.area.state().savedOutputName, d.sets + "/trial.ot1");
}

// A set's name is stored as typed, its extension's letters included, and every member of the set
// takes its base and tag as that name spells them; a name alike but for the case of any letter
// (any script, or Latin-1 bytes another program wrote) is the set that is there, asked about and
// replaced whole under its own spelling; spaces at a name's start are the user's. The retrieve
// dialog reads each text as the same set, its hourly files with it.
TEST(SaveOutputDialog, ASetIsStoredAsTypedAndItsMembersTakeItsSpelling)
{
    const struct {
        const char* typed;
        const char* there;  // the base of a set saved before, as its files spell it ("" none)
        const char* set;    // the set's results report
        const char* base;   // its members' base and tag
    } cases[] = {
        {"Y.OT1", "", "Y.OT1", "Y-OT1"},
        {"mixed.Ot2", "", "mixed.Ot2", "mixed-Ot2"},
        {"  lead", "", "  lead.ot1", "  lead-ot1"},
        {"set3.ot3", "SET3-OT3", "SET3.OT3", "SET3-OT3"},
        {"Trial", "trial-ot1", "trial.ot1", "trial-ot1"},
        {"\xC3\x89" "COLE", "\xC3\xA9" "cole-ot1", "\xC3\xA9" "cole.ot1", "\xC3\xA9" "cole-ot1"},  // ÉCOLE, école
        {"CAF\xC3\x89.OT4", "caf\xE9-ot4", "caf\xE9.ot4", "caf\xE9-ot4"},  // CAFÉ, a Latin-1 café
    };
    for (const auto& c : cases) {
        RunOutputs d;
        d.area.state().hourlyOutput = 1;
        const std::string there = c.there;
        if (!there.empty()) {
            const std::string set = there.substr(0, there.size() - 4) + "." + there.substr(there.size() - 3);
            for (const std::string& member : {set, there + ".flt", there + "-Energy.hry", there + "-Temp.hry",
                                              there + "-Weth.hry"})
                d.app.write("sets/" + member, "older set\r\n");
        }
        d.area.showSaveDialogFromResults();
        ASSERT_TRUE(d.save().browser().setFolderPath(d.sets));
        d.form("saveoutform")->findChild<QLineEdit*>("outputname")->setText(QString::fromUtf8(c.typed));
        d.services.messages.answers = {MessageAnswer::Yes};
        ASSERT_TRUE(d.save().save()) << c.typed << ": " << d.services.lastShown();
        const std::string set = d.sets + "/" + c.set, base = d.sets + "/" + c.base;
        if (there.empty()) {
            EXPECT_TRUE(d.services.messages.shown.empty()) << c.typed << ": " << d.services.lastShown();
        } else {
            ASSERT_EQ(d.services.messages.shown.size(), 1u) << c.typed;
            EXPECT_EQ(d.services.messages.shown[0].text,
                      "The output set " + paths::pathText(set) + " already exists.  Do you want to replace it?");
        }
        EXPECT_EQ(testsupport::readFile(set), d.app.read("temp/kcalc$.out")) << c.typed;
        EXPECT_EQ(testsupport::readFile(base + ".flt"), "comfort\r\n") << c.typed;
        EXPECT_EQ(testsupport::readFile(base + "-Energy.hry"), "Kcalc$.hry") << c.typed;
        EXPECT_EQ(testsupport::readFile(base + "-Temp.hry"), "Ktemp$.hry") << c.typed;
        EXPECT_EQ(testsupport::readFile(base + "-Weth.hry"), "Kweth$.hry") << c.typed;
        EXPECT_EQ(std::distance(fs::directory_iterator(d.sets), fs::directory_iterator()), 5) << c.typed;
        EXPECT_EQ(d.area.state().savedOutputName, set) << c.typed;
        EXPECT_EQ(d.model().tempResults.savedAs, set) << c.typed;

        // Retrieved by the same text, with its hourly files.
        d.area.state().hourlyOutput = 0;
        d.area.state().outputViewKind = results::OutputViewKind::Retrieve;
        d.area.showRetrieveDialog();
        ASSERT_TRUE(d.select().browser().setFolderPath(d.sets));
        d.form("selectview")->findChild<QLineEdit*>("Text1")->setText(QString::fromUtf8(c.typed));
        ASSERT_TRUE(d.select().retrieve()) << c.typed << ": " << d.services.lastShown();
        EXPECT_EQ(d.area.state().savedOutputName, set) << c.typed;
        EXPECT_EQ(d.area.state().hourlyOutput, 1) << c.typed;
    }
}

// The output-set lists show only files their dialog opens as a set, beside files whose names only
// look like one (x.ot.inp, y.ot1.inp, x.ot-ot1.flt): the retrieve dialog and the save dialog list
// the sets by their results report, and a pick opens or replaces the set picked; after a passive
// run the save dialog lists the sets by their comfort report, and a pick names that report's set.
TEST(SaveOutputDialog, TheListsShowOnlySetsAndAPickNamesTheSetPicked)
{
    RunOutputs d;
    d.area.state().hourlyOutput = 0;
    for (const char* file : {"x.ot.inp", "y.ot1.inp", "x.ot-ot1.flt", "y.ot1.inp.ot1", "y.ot1", "y-ot1.flt",
                             "TRIAL.OT2", "TRIAL-OT2.flt", "notes.txt"})
        d.app.write(std::string("sets/") + file, "older\r\n");
    // The set y.ot1 is whole, so that it can be retrieved.
    d.app.write("sets/y.ot1", d.app.read("temp/kcalc$.out"));
    const auto listed = [&d](const char* form) {
        QStringList names;
        const QListWidget& files = *d.form(form)->findChild<QListWidget*>("File1");
        for (int row = 0; row < files.count(); ++row)
            names << files.item(row)->text();
        return names;
    };

    d.area.state().outputViewKind = results::OutputViewKind::Retrieve;
    d.area.showRetrieveDialog();
    ASSERT_TRUE(d.select().browser().setFolderPath(d.sets));
    EXPECT_EQ(listed("selectview"), (QStringList{"TRIAL.OT2", "y.ot1", "y.ot1.inp.ot1"}));
    ASSERT_TRUE(clickListItem(*d.form("selectview")->findChild<QListWidget*>("File1"), "y.ot1"));
    ASSERT_TRUE(d.select().retrieve()) << d.services.lastShown();
    EXPECT_EQ(d.area.state().savedOutputName, d.sets + "/y.ot1");

    results::SaveDialogSetup setup;
    d.area.ShowSaveOutputDialog(setup);
    ASSERT_TRUE(d.save().browser().setFolderPath(d.sets));
    EXPECT_EQ(listed("saveoutform"), (QStringList{"TRIAL.OT2", "y.ot1", "y.ot1.inp.ot1"}));
    ASSERT_TRUE(clickListItem(*d.form("saveoutform")->findChild<QListWidget*>("File1"), "TRIAL.OT2"));
    EXPECT_EQ(d.form("saveoutform")->findChild<QLineEdit*>("outputname")->text(), "TRIAL.OT2");
    d.save().cancel();

    // After a passive run: the sets by their comfort report; a pick names the report's set.
    setup.pattern = "*.fl*";
    d.area.ShowSaveOutputDialog(setup);
    ASSERT_TRUE(d.save().browser().setFolderPath(d.sets));
    EXPECT_EQ(listed("saveoutform"), (QStringList{"TRIAL-OT2.flt", "x.ot-ot1.flt", "y-ot1.flt"}));
    ASSERT_TRUE(clickListItem(*d.form("saveoutform")->findChild<QListWidget*>("File1"), "TRIAL-OT2.flt"));
    EXPECT_EQ(d.form("saveoutform")->findChild<QLineEdit*>("outputname")->text(), "TRIAL.OT2");
    d.services.messages.shown.clear();
    d.services.messages.answers = {MessageAnswer::Yes};
    ASSERT_TRUE(d.save().save()) << d.services.lastShown();
    ASSERT_EQ(d.services.messages.shown.size(), 1u);
    EXPECT_EQ(d.services.messages.shown[0].text,
              "The output set " + d.sets + "/TRIAL.OT2 already exists.  Do you want to replace it?");
    EXPECT_EQ(d.app.read("sets/TRIAL-OT2.flt"), d.app.read("temp/Kcalc$.flt"));
    EXPECT_EQ(d.app.read("sets/TRIAL.OT2"), d.app.read("temp/kcalc$.out"));
    for (const char* untouched : {"x.ot.inp", "y.ot1.inp", "x.ot-ot1.flt", "notes.txt"})
        EXPECT_EQ(d.app.read(std::string("sets/") + untouched), "older\r\n") << untouched;
}

// Save Output over a set one of whose files cannot be replaced (another user's comfort file in a
// shared folder, or an immutable one): the error names that file and says the set was left as it
// was, every file of the set keeps its bytes, and the dialog stays with nothing saved.
TEST(SaveOutputDialog, ASetWhoseFileCannotBeReplacedIsLeftAsItWas)
{
    int tried = 0;
    for (const auto way : UnreplaceableFile::ways) {
        SCOPED_TRACE(UnreplaceableFile::nameOf(way));
        RunOutputs d;
        d.area.state().hourlyOutput = 1;
        for (const char* member : {"part.ot1", "part-ot1.flt", "part-ot1-Energy.hry", "part-ot1-Temp.hry", "part-ot1-Weth.hry"})
            d.app.write(std::string("sets/") + member, std::string("an earlier run's ") + member);
        const auto before = filesWithBytes(d.sets);
        UnreplaceableFile comfort(d.sets + "/part-ot1.flt", way, d.app.path());
        if (!comfort.made())
            continue;
        ++tried;
        d.area.showSaveDialogFromResults();
        ASSERT_TRUE(d.save().browser().setFolderPath(d.sets));
        d.typeName("saveoutform", "outputname", "part.ot1");
        d.services.messages.answers = {MessageAnswer::Yes};
        comfort.asUser([&d] { EXPECT_FALSE(d.save().save()); });
        ASSERT_EQ(d.titles(), (std::vector<std::string>{"Save Output", "Haldrix Error #  70"}));
        EXPECT_EQ(d.services.lastShown(), "Permission denied.  Check the disk.\n\ncannot replace " + d.sets +
                                              "/part-ot1.flt: Operation not permitted. Every file of the output set " +
                                              d.sets + "/part.ot1 was left as it was.");
        EXPECT_EQ(filesChanged(before, filesWithBytes(d.sets)), std::vector<std::string>{});
        EXPECT_TRUE(d.visible("saveoutform"));
        EXPECT_EQ(d.area.state().savedOutputName, results::outputNotSavedText);
        EXPECT_EQ(d.model().session.resultsUnsaved, 1);
    }
    if (tried == 0)
        GTEST_SKIP() << "this process can make no file that a save cannot replace";
}

// Save Output over a set one of whose files the user made read-only: refused at once, naming the
// file, with no question, and nothing of the set is written. A member whose name is a link is asked
// about (a dangling link too), and the save writes the file the link leads to and keeps the link;
// a link that leads round to itself is refused naming it.
TEST(SaveOutputDialog, AProtectedOrLinkedFileOfTheSetStaysSo)
{
    RunOutputs d;
    d.area.state().hourlyOutput = 1;
    const std::string elsewhere = d.app.file("elsewhere");
    fs::create_directories(elsewhere);
    for (const char* member : {"part.ot1", "part-ot1.flt", "part-ot1-Energy.hry", "part-ot1-Temp.hry", "part-ot1-Weth.hry"})
        d.app.write(std::string("sets/") + member, std::string("an earlier run's ") + member);
    const std::string locked = d.sets + "/part-ot1-Temp.hry";
    ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
    const auto before = filesWithBytes(d.app.path());
    d.area.showSaveDialogFromResults();
    ASSERT_TRUE(d.save().browser().setFolderPath(d.sets));
    d.typeName("saveoutform", "outputname", "part.ot1");
    EXPECT_FALSE(d.save().save());
    ASSERT_EQ(d.titles(), (std::vector<std::string>{"Save Output"}));
    EXPECT_EQ(d.services.lastShown(), locked + " is read-only.  Please choose another name for the output set.");
    EXPECT_EQ(filesChanged(before, filesWithBytes(d.app.path())), std::vector<std::string>{});
    EXPECT_TRUE(d.visible("saveoutform"));

    // Links: the results report leads to a file elsewhere, the comfort report is a dangling link.
    d.services.messages.shown.clear();
    d.app.write("elsewhere/kept.ot1", "an earlier run's results, kept elsewhere");
    fs::create_symlink("../elsewhere/kept.ot1", d.sets + "/linked.ot1");
    fs::create_symlink("../elsewhere/kept-ot1.flt", d.sets + "/linked-ot1.flt");
    d.typeName("saveoutform", "outputname", "linked.ot1");
    d.services.messages.answers = {MessageAnswer::Yes};
    ASSERT_TRUE(d.save().save()) << d.services.lastShown();
    ASSERT_EQ(d.services.messages.shown.size(), 1u);
    EXPECT_EQ(d.services.messages.shown[0].text,
              "The output set " + d.sets + "/linked.ot1 already exists.  Do you want to replace it?");
    for (const char* link : {"linked.ot1", "linked-ot1.flt"})
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(d.sets + "/" + link))) << link;
    EXPECT_EQ(d.app.read("elsewhere/kept.ot1"), d.app.read("temp/kcalc$.out"));
    EXPECT_EQ(d.app.read("elsewhere/kept-ot1.flt"), d.app.read("temp/Kcalc$.flt"));

    // A comfort report's name alone there, as a dangling link, is asked about as the file it is.
    d.services.messages.shown.clear();
    fs::create_symlink("../elsewhere/gone-ot1.flt", d.sets + "/lone-ot1.flt");
    d.area.showSaveDialogFromResults();
    ASSERT_TRUE(d.save().browser().setFolderPath(d.sets));
    d.typeName("saveoutform", "outputname", "lone.ot1");
    d.services.messages.answers = {MessageAnswer::No};
    EXPECT_FALSE(d.save().save());
    EXPECT_EQ(d.services.lastShown(), "The file " + d.sets + "/lone-ot1.flt already exists.  Do you want to replace it?");
    EXPECT_FALSE(fs::exists(d.app.file("elsewhere/gone-ot1.flt")));

    // A link to itself.
    d.services.messages.shown.clear();
    fs::create_symlink("self.ot1", d.sets + "/self.ot1");
    d.typeName("saveoutform", "outputname", "self.ot1");
    EXPECT_FALSE(d.save().save());
    EXPECT_EQ(d.services.lastShown(), d.sets + "/self.ot1 is a link that leads round to itself, not to a file.  Please "
                                               "choose another name for the output set.");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(d.sets + "/self.ot1")));
}

// After a passive run the list shows the sets by their comfort file, a comfort file alone among
// them: a pick names its set, and the question names the file a save would replace, which is the
// only one there; a set whose results report is there is asked about as the set.
TEST(SaveOutputDialog, AQuestionNamesTheFilesOfTheSetThatAreThere)
{
    RunOutputs d;
    d.area.state().hourlyOutput = 0;
    d.app.write("sets/lone-ot1.flt", "an earlier comfort report\r\n");
    d.app.write("sets/pair-ot2.flt", "an earlier comfort report\r\n");
    d.app.write("sets/pair-ot2-Weth.hry", "an earlier weather file\r\n");
    d.app.write("sets/whole.ot3", "an earlier results report\r\n");
    d.app.write("sets/whole-ot3.flt", "an earlier comfort report\r\n");
    results::SaveDialogSetup setup;
    setup.pattern = "*.fl*";
    const struct {
        const char* picked;  // from the list, else typed
        const char* typed;
        std::string asks;
    } cases[] = {
        {"lone-ot1.flt", nullptr, "The file " + d.sets + "/lone-ot1.flt already exists.  Do you want to replace it?"},
        {nullptr, "lone", "The file " + d.sets + "/lone-ot1.flt already exists.  Do you want to replace it?"},
        {"pair-ot2.flt", nullptr,
         "The files " + d.sets + "/pair-ot2.flt and " + d.sets + "/pair-ot2-Weth.hry already exist.  Do you want to replace them?"},
        {"whole-ot3.flt", nullptr, "The output set " + d.sets + "/whole.ot3 already exists.  Do you want to replace it?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picked ? c.picked : c.typed);
        d.area.ShowSaveOutputDialog(setup);
        ASSERT_TRUE(d.save().browser().setFolderPath(d.sets));
        const QListWidget& list = *d.form("saveoutform")->findChild<QListWidget*>("File1");
        QStringList listed;
        for (int row = 0; row < list.count(); ++row)
            listed << list.item(row)->text();
        EXPECT_EQ(listed, (QStringList{"lone-ot1.flt", "pair-ot2.flt", "whole-ot3.flt"}));
        if (c.picked)
            ASSERT_TRUE(clickListItem(*d.form("saveoutform")->findChild<QListWidget*>("File1"), c.picked));
        else
            d.typeName("saveoutform", "outputname", c.typed);
        d.services.messages.shown.clear();
        d.services.messages.answers = {MessageAnswer::No};
        EXPECT_FALSE(d.save().save());
        ASSERT_EQ(d.services.messages.shown.size(), 1u);
        EXPECT_EQ(d.services.messages.shown[0].text, c.asks);
        d.save().cancel();
    }
    // Yes replaces the lone file with the set it now belongs to.
    d.area.ShowSaveOutputDialog(setup);
    ASSERT_TRUE(d.save().browser().setFolderPath(d.sets));
    ASSERT_TRUE(clickListItem(*d.form("saveoutform")->findChild<QListWidget*>("File1"), "lone-ot1.flt"));
    d.services.messages.answers = {MessageAnswer::Yes};
    ASSERT_TRUE(d.save().save()) << d.services.lastShown();
    EXPECT_EQ(d.app.read("sets/lone-ot1.flt"), d.app.read("temp/Kcalc$.flt"));
    EXPECT_EQ(d.app.read("sets/lone.ot1"), d.app.read("temp/kcalc$.out"));
}

// A project another program named in Latin-1 (made here byte for byte), in a folder so named: its
// output set is offered, saved and retrieved under the project's own bytes in that folder, and
// read as it was meant ("café"), never with a replacement character.
TEST(SaveOutputDialog, ASetOfAProjectNamedInLatin1KeepsTheProjectsBytes)
{
    RunOutputs d;
    d.area.state().hourlyOutput = 1;
    const std::string folder = d.sets + "/Dossier \xE9t\xE9";
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    d.document.edit(ProjectGroup::Identity | ProjectGroup::Session, [&](ProjectModel& m) {
        m.identity.projectFilePath = folder + "/caf\xE9 latin1.inp";
        m.session.projectFromFile = 1;
        m.session.projectFromSample = 0;
    });
    d.area.showSaveDialogFromResults();
    EXPECT_EQ(d.save().browser().folderPath(), folder);
    QLineEdit& name = *d.form("saveoutform")->findChild<QLineEdit*>("outputname");
    EXPECT_EQ(name.text(), QString::fromUtf8("caf\xC3\xA9 latin1.ot1"));
    ASSERT_TRUE(d.save().save()) << d.services.lastShown();
    for (const char* member : {"caf\xE9 latin1.ot1", "caf\xE9 latin1-ot1.flt", "caf\xE9 latin1-ot1-Energy.hry"})
        EXPECT_TRUE(fs::exists(folder + "/" + member)) << member;
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 5);

    d.area.state().outputViewKind = results::OutputViewKind::Retrieve;
    d.area.showRetrieveDialog();
    EXPECT_EQ(d.select().browser().folderPath(), folder);
    QListWidget& files = *d.form("selectview")->findChild<QListWidget*>("File1");
    ASSERT_TRUE(clickListItem(files, QString::fromUtf8("caf\xC3\xA9 latin1.ot1")));
    ASSERT_TRUE(d.select().retrieve()) << d.services.lastShown();
    EXPECT_EQ(d.model().tempResults.savedAs, folder + "/caf\xE9 latin1.ot1");
    EXPECT_EQ(d.area.state().hourlyOutput, 1);
}

// A set whose name takes 251 bytes: every view of it names it at its foot shortened in the middle,
// its end still to be read, and no view grows past the screen; its buttons stay on the screen.
TEST(SaveOutputDialog, TheViewsOfASetWithALongNameStayOnTheScreen)
{
    RunOutputs d;
    d.area.state().hourlyOutput = 0;
    const std::string name = "Long set " + std::string(238, 'n') + ".ot1";
    ASSERT_EQ(name.size(), 251u);
    d.area.showSaveDialogFromResults();
    ASSERT_TRUE(d.save().browser().setFolderPath(d.sets));
    d.typeName("saveoutform", "outputname", name);
    ASSERT_TRUE(d.save().save()) << d.services.lastShown();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const ResultView& view : resultViews) {
        view.show(d.area);
        QWidget* form = d.form(view.form);
        ASSERT_TRUE(form && form->isVisible()) << view.form;
        QApplication::processEvents();
        EXPECT_LE(form->frameGeometry().width(), screen.width()) << view.form;
        QPushButton* mainMenu = d.button(view.form, view.mainMenuButton);
        const QRect button(mainMenu->mapToGlobal(QPoint(0, 0)), mainMenu->size());
        EXPECT_TRUE(screen.contains(button)) << view.form << ": its " << view.mainMenuButton << " at "
                                             << button.x() << "," << button.y() << " of a screen "
                                             << screen.width() << " wide";
        // The foot names the set: its whole name kept, shortened in the middle as shown.
        const auto* foot = qobject_cast<ElidedLabel*>(
            form->findChild<QLabel*>(footLabel(view.form)));
        ASSERT_NE(foot, nullptr) << view.form;
        EXPECT_EQ(foot->text().toStdString(), d.sets + "/" + name) << view.form;
        const QString shown = foot->shownText();
        EXPECT_TRUE(shown.endsWith("nnn.ot1")) << view.form << ": " << shown.toStdString();
        EXPECT_TRUE(shown.startsWith(QString::fromStdString(d.sets).left(8))) << view.form << ": " << shown.toStdString();
        EXPECT_LE(foot->fontMetrics().horizontalAdvance(shown), foot->contentsRect().width()) << view.form;
        if (const char* folder = std::getenv("HALDRIX_SCREENSHOTS"))
            form->grab().save(QDir(folder).filePath(QString("long-set-name-%1.png").arg(view.form)));
        form->hide();
    }
}

// A set whose files' names the file system takes is saved, though its name (249 bytes) leaves no
// room for a temporary name beside it; one whose hourly file's name would be longer than the file
// system takes is refused by that file's own name, and the set saved before stays as it was.
TEST(SaveOutputDialog, ALongSetNameIsSavedAndOneTooLongForAFileOfTheSetIsRefusedByThatFile)
{
    RunOutputs d;
    const long limit = ::pathconf(d.sets.c_str(), _PC_NAME_MAX);
    ASSERT_GE(limit, 255);
    const std::string base = d.sets + "/" + std::string(245, 's');
    d.area.state().hourlyOutput = 0;
    d.area.showSaveDialogFromResults();
    d.save().browser().setFolderPath(d.sets);
    d.typeName("saveoutform", "outputname", base + ".ot1");
    ASSERT_TRUE(d.save().save()) << d.services.lastShown();
    EXPECT_EQ(d.app.read("temp/kcalc$.out"), testsupport::readFile(base + ".ot1"));
    EXPECT_EQ(testsupport::readFile(base + "-ot1.flt"), "comfort\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(d.sets), fs::directory_iterator()), 2);

    d.area.state().hourlyOutput = 1;  // the hourly files' names would be 258 and 260 bytes long
    d.area.showSaveDialogFromResults();
    d.typeName("saveoutform", "outputname", base + ".ot1");
    d.services.messages.shown.clear();
    EXPECT_FALSE(d.save().save());
    ASSERT_FALSE(d.services.messages.shown.empty());
    EXPECT_EQ(d.titles().back(), "Haldrix Error #  52");
    EXPECT_NE(d.services.lastShown().find("cannot save " + base + "-ot1-Energy.hry: its name takes 260 bytes"),
              std::string::npos)
        << d.services.lastShown();
    EXPECT_EQ(std::distance(fs::directory_iterator(d.sets), fs::directory_iterator()), 2);  // no file left
    EXPECT_EQ(d.model().tempResults.savedAs, base + ".ot1");
}

TEST(SelectViewDialog, RetrievesASetAndKeepsTheProjectsOwnCodeAndType)
{
    RunOutputs d;
    // A set saved from another project: code 189.1, a clinic, in SI units.
    {
        ResultsApp other;
        ProjectModel m = reportableProject(other);
        m.identity.energyCode = EnergyCode::Ashrae189_2017;
        m.identity.unitSystem = UnitSystem::SI;
        m.identity.projectInfo[ProjectInfoField::BuildingType] = "Healthcare/ Clinic/ Nursing Home.. 16";
        std::vector<std::string> lines = results::frontMatterLines(m, ResultsApp::run());
        for (std::string& line : engineReportLines(sampleYear(true)))
            lines.push_back(line);
        d.app.write("sets/clinic.ot3", crLfJoined(lines));
    }
    d.area.state().outputViewKind = results::OutputViewKind::Retrieve;
    d.area.state().tableChoice = results::TableView::CostAnalysis;
    d.area.showRetrieveDialog();
    ASSERT_TRUE(d.visible("selectview"));
    d.select().browser().setFolder(QString::fromStdString(d.sets));

    d.typeName("selectview", "Text1", "");
    EXPECT_FALSE(d.select().retrieve());
    EXPECT_EQ(d.services.lastShown(), "File does not exist.  Check your directory again.");

    d.typeName("selectview", "Text1", "clinic.ot3");
    ASSERT_TRUE(d.select().retrieve()) << d.services.lastShown();
    EXPECT_FALSE(d.visible("selectview"));
    // The project keeps its own energy code, building type and units.
    EXPECT_EQ(d.model().identity.energyCode, EnergyCode::Ashrae901_2016);
    EXPECT_EQ(d.model().identity.buildingType, 26);
    EXPECT_EQ(d.model().identity.unitSystem, UnitSystem::IP);
    EXPECT_EQ(d.model().identity.projectInfo[ProjectInfoField::BuildingType], "Small Office  2");
    // The results know theirs.
    EXPECT_EQ(resultsIdentity(d.model()).buildingType, 16);
    EXPECT_EQ(resultsIdentity(d.model()).energyCodeCaption, ".. Energy Code= 189.1-2017 (Green Buildings)");
    EXPECT_EQ(d.area.state().savedOutputName, d.sets + "/clinic.ot3");
    EXPECT_EQ(d.area.state().hourlyOutput, 0);  // the set has no hourly files
    // The retrieve command always opens the breakdown chart, in the set's units.
    ASSERT_TRUE(d.visible("source"));
    EXPECT_EQ(d.text("source", "Label2_6"), "GJoules");
    EXPECT_TRUE(d.form("source")->windowTitle().endsWith(".. Energy Code= 189.1-2017 (Green Buildings)"));
    EXPECT_EQ(d.text("source", "Label11"), QString::fromStdString(d.sets + "/clinic.ot3"));
    EXPECT_EQ(d.host.viewItemsEnabled, 1);
}

// A set cut short, chosen in the retrieve dialog: the user is told which file ends on which line,
// and the run's results in temp stay as they were, with their owner and flags.
TEST(SelectViewDialog, ASetCutShortIsToldAndTheResultsInTempStay)
{
    RunOutputs d;
    d.document.edit(ProjectGroup::Session, [](ProjectModel& m) { ownResultsByRun(m); });
    ProjectModel project = d.model();
    std::vector<std::string> lines = results::frontMatterLines(project, ResultsApp::run());
    for (std::string& line : engineReportLines(sampleYear()))
        lines.push_back(line);
    const std::string whole = crLfJoined(lines);
    const std::string cut = whole.substr(0, whole.rfind(" AVERAGE Indoor Comfort") + 20);  // inside December's averages
    d.app.write("sets/cut.ot1", cut);
    const std::string before = d.app.read("temp/kcalc$.out");
    const ProjectModel modelBefore = d.model();
    const std::string savedName = d.area.state().savedOutputName;

    d.area.state().outputViewKind = results::OutputViewKind::Retrieve;
    d.area.showRetrieveDialog();
    d.select().browser().setFolder(QString::fromStdString(d.sets));
    d.typeName("selectview", "Text1", "cut.ot1");
    d.services.messages.shown.clear();
    EXPECT_FALSE(d.select().retrieve());
    ASSERT_EQ(d.services.messages.shown.size(), 1u);
    EXPECT_EQ(d.titles().back(), "Haldrix Error #  322");
    EXPECT_EQ(d.services.lastShown(),
              "The file is damaged or is not a whole HALDRIX output set. Nothing was retrieved.\n\n" + d.sets +
                  "/cut.ot1, line " + std::to_string(splitLines(cut).size()) +
                  ": the file ends where the closing block of the space temperature report (section IX), its comfort "
                  "averages through DEC, was expected: the output set is cut short.");
    EXPECT_FALSE(d.visible("selectview"));
    EXPECT_FALSE(d.visible("source"));
    EXPECT_EQ(d.app.read("temp/kcalc$.out"), before);
    EXPECT_EQ(d.app.read("temp/Kcalc$.flt"), "comfort\r\n");
    EXPECT_EQ(d.area.state().savedOutputName, savedName);
    EXPECT_EQ(d.model().tempResults.owner, ResultsInTemp::Owner::OpenProjectRun);
    EXPECT_EQ(d.model().session.resultsUnsaved, modelBefore.session.resultsUnsaved);
    EXPECT_EQ(d.model().session.outputSaved, modelBefore.session.outputSaved);
    EXPECT_EQ(resultsIdentity(d.model()).fileTitle, resultsIdentity(modelBefore).fileTitle);

    // The whole set is retrieved.
    d.app.write("sets/whole.ot1", whole);
    d.area.showRetrieveDialog();
    d.select().browser().setFolder(QString::fromStdString(d.sets));
    d.typeName("selectview", "Text1", "whole.ot1");
    ASSERT_TRUE(d.select().retrieve()) << d.services.lastShown();
    EXPECT_EQ(d.model().tempResults.owner, ResultsInTemp::Owner::OutputSet);
}

// A retrieved set is the results of another project, saved: it counts as saved (no question
// offers to save it under the open project's name, which would replace that project's own set),
// its views name its own project, and the save dialog says it saves the retrieved output.
TEST(SelectViewDialog, ARetrievedSetCountsAsSavedAndNamesItsOwnProject)
{
    RunOutputs d;
    {
        ResultsApp other;
        ProjectModel m = reportableProject(other);
        m.identity.projectInfo[ProjectInfoField::ProjectName] = "Clinic";
        std::vector<std::string> lines = results::frontMatterLines(m, ResultsApp::run());
        for (std::string& line : engineReportLines(sampleYear()))
            lines.push_back(line);
        d.app.write("sets/A.ot1", crLfJoined(lines));
    }
    d.app.write("sets/B.ot1", "the open project's own results\r\n");
    d.document.edit(ProjectGroup::Session | ProjectGroup::Identity, [&d](ProjectModel& m) {
        m.session.projectFromFile = true;
        m.identity.projectFilePath = d.sets + "/B.inp";
        m.session.resultsLoaded = false;
    });
    d.area.state().outputViewKind = results::OutputViewKind::Retrieve;
    d.area.showRetrieveDialog();
    d.select().browser().setFolder(QString::fromStdString(d.sets));
    d.typeName("selectview", "Text1", "A.ot1");
    ASSERT_TRUE(d.select().retrieve()) << d.services.lastShown();
    EXPECT_TRUE(d.model().session.resultsLoaded);
    EXPECT_TRUE(d.model().session.outputSaved);
    EXPECT_FALSE(d.model().session.resultsUnsaved);
    ASSERT_TRUE(d.visible("source"));
    // Named as the program names a project: its name with its location.
    EXPECT_EQ(d.text("source", "proname"), "Clinic, Miami, Florida");
    EXPECT_TRUE(d.form("source")->windowTitle().startsWith("Breakdown of Annual Energy:... Clinic, Miami, Florida  .. Energy Code="))
        << d.form("source")->windowTitle().toStdString();
    d.area.ShowMonthlyEnergyGraph();
    EXPECT_EQ(d.text("monthly", "proname"), "Clinic, Miami, Florida");
    d.area.ShowPeakHeatingGraph();
    EXPECT_EQ(d.text("peak", "proname"), "Clinic, Miami, Florida");
    EXPECT_TRUE(d.form("peak")->windowTitle().startsWith("Peak Heating Loads -- A.ot1  .. Energy Code="))
        << d.form("peak")->windowTitle().toStdString();

    // Save Output says what it saves and offers the set's own name.
    d.button("source", "save")->click();
    ASSERT_TRUE(d.visible("saveoutform"));
    EXPECT_EQ(d.text("saveoutform", "Label1"), "Save the Retrieved Output As :");
    EXPECT_EQ(d.form("saveoutform")->findChild<QLineEdit*>("outputname")->text(), "A.ot1");
    d.button("saveoutform", "cancelbuttton")->click();

    // Main Menu asks nothing: nothing is unsaved.
    d.services.messages.shown.clear();
    d.button("source", "Command1")->click();
    EXPECT_TRUE(d.services.messages.shown.empty()) << d.services.lastShown();
    EXPECT_FALSE(d.visible("source"));
    EXPECT_EQ(d.app.read("sets/B.ot1"), "the open project's own results\r\n");
}

// "Main Menu" with unsaved results, answered Yes: a save goes on to the main menu as No does; the
// dialog's Cancel or close goes back to the main menu alone, nothing saved, and the view's next
// Main Menu asks again.
TEST(SaveOutputDialog, ASaveAskedForByMainMenuGoesOnToTheMainMenu)
{
    const std::string question = "The simulation results have not been saved.  Do you want to save them?";
    for (const ResultView& view : resultViews) {
        SCOPED_TRACE(view.form);
        RunOutputs d;
        view.show(d.area);
        ASSERT_TRUE(d.visible(view.form)) << d.services.lastShown();
        const auto askAndAnswer = [&](MessageAnswer answer) {
            d.services.messages.shown.clear();
            d.services.messages.answers = {answer};
            d.button(view.form, view.mainMenuButton)->click();
            ASSERT_EQ(d.services.messages.shown.size(), 1u);
            EXPECT_EQ(d.services.messages.shown[0].text, question);
        };

        // Yes, then the dialog's Cancel or its title bar's close: nothing saved, the view goes and
        // the main menu shows alone.
        for (bool titleBar : {false, true}) {
            d.host.closeMainMenu();
            askAndAnswer(MessageAnswer::Yes);
            ASSERT_TRUE(d.visible("saveoutform"));
            if (titleBar)
                d.form("saveoutform")->close();
            else
                d.button("saveoutform", "cancelbuttton")->click();
            EXPECT_FALSE(d.visible("saveoutform"));
            EXPECT_FALSE(d.visible(view.form));
            EXPECT_TRUE(d.host.mainMenuVisible);
            EXPECT_TRUE(fs::is_empty(d.sets));
            view.show(d.area);
            ASSERT_TRUE(d.visible(view.form));
            EXPECT_TRUE(d.button(view.form, view.mainMenuButton)->isEnabled());
        }

        // No: the main menu, nothing saved; that run is not asked about again.
        d.host.closeMainMenu();
        askAndAnswer(MessageAnswer::No);
        EXPECT_FALSE(d.visible(view.form));
        EXPECT_TRUE(d.host.mainMenuVisible);
        EXPECT_TRUE(fs::is_empty(d.sets));
        view.show(d.area);
        d.services.messages.shown.clear();
        d.button(view.form, view.mainMenuButton)->click();
        EXPECT_TRUE(d.services.messages.shown.empty()) << d.services.lastShown();
        EXPECT_FALSE(d.visible(view.form));

        // The results of a new run are asked about again.
        d.document.edit(ProjectGroup::Session, [](ProjectModel& m) { ownResultsByRun(m); });

        // Yes, then Save: the set is saved, the view goes and the main menu shows.
        view.show(d.area);
        d.host.closeMainMenu();
        askAndAnswer(MessageAnswer::Yes);
        d.typeName("saveoutform", "outputname", d.sets + "/asked.ot1");
        d.button("saveoutform", "okbutton")->click();
        EXPECT_TRUE(fs::exists(d.sets + "/asked.ot1"));
        EXPECT_FALSE(d.visible("saveoutform"));
        EXPECT_FALSE(d.visible(view.form));
        EXPECT_TRUE(d.host.mainMenuVisible);

        // That purpose was the one opening's: a save from "Save Output" keeps the view.
        view.show(d.area);
        d.host.closeMainMenu();
        d.button(view.form, view.saveButton)->click();
        d.typeName("saveoutform", "outputname", d.sets + "/again.ot1");
        d.button("saveoutform", "okbutton")->click();
        EXPECT_TRUE(fs::exists(d.sets + "/again.ot1"));
        EXPECT_TRUE(d.visible(view.form));
    }
}

// Output of a run is saved as the last run's.
TEST(SaveOutputDialog, SaysItSavesTheLastRunsOutput)
{
    RunOutputs d;
    d.area.showSaveDialogFromResults();
    EXPECT_EQ(d.text("saveoutform", "Label1"), "Save the Last Run's Output As :");
}

// The dialog shows only what applies to its opener: "Run Anyway" and the message area before a
// run; neither from a result view, where there is no run to go on with and nothing to say.
TEST(SaveOutputDialog, ShowsOnlyWhatAppliesToItsOpener)
{
    RunOutputs d;
    results::SaveDialogSetup beforeARun;
    beforeARun.runAnywayEnabled = true;
    beforeARun.message = "Before running, you should save the previous results -- otherwise, click the RUN ANYWAY button.";
    d.area.ShowSaveOutputDialog(beforeARun);
    QWidget* message = d.form("saveoutform")->findChild<QWidget*>("Text1");
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(d.button("saveoutform", "nosave")->isVisible());
    EXPECT_TRUE(d.button("saveoutform", "nosave")->isEnabled());
    EXPECT_TRUE(message->isVisible());
    d.button("saveoutform", "cancelbuttton")->click();

    ResultView view = resultViews[0];
    view.show(d.area);
    d.button(view.form, view.saveButton)->click();
    ASSERT_TRUE(d.visible("saveoutform"));
    EXPECT_FALSE(d.button("saveoutform", "nosave")->isVisible());
    EXPECT_FALSE(message->isVisible());
}

TEST(SelectViewDialog, ATableChoiceOpensItsTable)
{
    RunOutputs d;
    d.area.state().hourlyOutput = 1;
    d.area.showSaveDialogFromResults();
    d.typeName("saveoutform", "outputname", d.sets + "/trial.ot1");
    ASSERT_TRUE(d.save().save());

    d.area.state().outputViewKind = results::OutputViewKind::Tabular;
    d.area.state().tableChoice = results::TableView::CostAnalysis;
    d.area.showRetrieveDialog();
    d.typeName("selectview", "Text1", d.sets + "/trial.ot1");
    ASSERT_TRUE(d.select().retrieve()) << d.services.lastShown();
    ASSERT_TRUE(d.visible("tabular"));
    EXPECT_TRUE(d.form("tabular")->windowTitle().startsWith("Cost Analysis -- "));
    EXPECT_EQ(d.area.state().hourlyOutput, 1);
    EXPECT_FALSE(d.visible("source"));
    // The views name the set's file; the open project keeps its own.
    EXPECT_EQ(resultsIdentity(d.model()).fileTitle, "trial.ot1");
    EXPECT_NE(d.model().identity.projectFileTitle, "trial.ot1");
}

// A view names at its foot the output set of the results it shows, and keeps it: views of a run
// not yet saved still say so once a saved set has been retrieved (the retrieval opens the set's
// breakdown, which names the set), and views of the set still name it when brought to the front
// after another run has taken its place. A save of the results a view shows names them there.
TEST(SelectViewDialog, EachViewKeepsTheNameOfTheOutputSetItShows)
{
    RunOutputs d;
    const auto run = [&d] {
        d.document.edit(ProjectGroup::Session, [](ProjectModel& m) {
            ownResultsByRun(m);
            m.session.resultsUnsaved = 1;
            m.session.outputSaved = 0;
        });
    };
    const auto openViews = [&d] {
        d.area.showTable(results::TableView::ProjectData);
        d.area.ShowMonthlyEnergyGraph();
        d.area.ShowPeakHeatingGraph();
    };
    const std::pair<const char*, const char*> feet[] = {{"tabular", "Label2"}, {"monthly", "Label9"}, {"peak", "Label5"}};
    const auto expectFeet = [&](const std::string& name, const char* when) {
        for (const auto& [form, label] : feet) {
            QWidget* view = d.form(form);
            ASSERT_TRUE(view && view->isVisible()) << form << ", " << when;
            view->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(view)) << form << ", " << when;
            EXPECT_EQ(d.text(form, label).toStdString(), name) << form << ", " << when;
        }
    };
    const std::string notSaved = "Output results not yet saved", s1 = d.sets + "/S1.ot1";

    run();
    openViews();
    d.button("peak", "save")->click();
    ASSERT_TRUE(d.visible("saveoutform"));
    d.save().browser().setFolder(QString::fromStdString(d.sets));
    d.typeName("saveoutform", "outputname", "S1.ot1");
    ASSERT_TRUE(d.save().save()) << d.services.lastShown();
    expectFeet(s1, "the run saved as S1");

    run();
    openViews();
    expectFeet(notSaved, "the next run");
    d.area.state().outputViewKind = results::OutputViewKind::Retrieve;
    d.area.showRetrieveDialog();
    d.select().browser().setFolder(QString::fromStdString(d.sets));
    d.typeName("selectview", "Text1", "S1.ot1");
    ASSERT_TRUE(d.select().retrieve()) << d.services.lastShown();
    ASSERT_TRUE(d.visible("source"));
    EXPECT_EQ(d.text("source", "Label11").toStdString(), s1);
    expectFeet(notSaved, "S1 retrieved beside views of the next run");

    openViews();
    expectFeet(s1, "views of the retrieved S1");
    run();
    expectFeet(s1, "views of S1 after another run");
}

}  // namespace
}  // namespace haldrix::test
