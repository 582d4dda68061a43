// While the engine simulates the project, nothing but the run form and the help acts: a window
// left open beside the run (the help window's "<< Main Menu" brings the main menu back) waits -
// its commands beep and change nothing, and what the user typed stays in its boxes for when the
// run has ended - and the windows that only show results go when the run begins. Walked as a user
// does, with stand-in engines that go on until the test lets them end. And a program ended from
// outside during a run gets the results of the run before back at its next start.
#include "definition/catalog_form.h"
#include "definition/economics_form.h"
#include "definition/hvac_form.h"
#include "definition/project_info_form.h"
#include "definition/window_sizer_form.h"
#include "gui/results/engine_report_fixture.h"
#include "gui/support/main_menu_roads.h"
#include "gui/support/stand_in_engine.h"
#include "model/files/prior_run_outputs.h"
#include "model/files/project_file_writer.h"
#include "model/text/text_layer.h"
#include "results/breakdown_form.h"
#include "results/output_set_forms.h"
#include "shell/exit_form.h"
#include "shell/view_output_form.h"
#include "sketch/draw_form.h"
#include "weather/weather_form.h"
#include "zones/zone_editor_form.h"
#include "zones/zone_list_form.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

namespace haldrix {
namespace {

namespace fs = std::filesystem;

constexpr const char* office = "Office-Miami.inp";

class WindowsDuringARun : public test::MainMenuRoads {
protected:
    // The office opened in the units asked for, with the help window open.
    void officeWithHelp(bool si)
    {
        startIn(si);
        openSample(office);
        openHelpContents();
    }
    // Once the held stand-in runs (its number written), every file of the application folder with
    // its size and time of writing.
    using FileStamps = std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>>;
    FileStamps filesOnceTheEngineRuns()
    {
        EXPECT_FALSE(test::wholeLineOf(app.file("temp/engine.pid"), [] { QTest::qWait(10); }).empty());
        FileStamps stamps;
        for (const auto& entry : fs::recursive_directory_iterator(app.path()))
            if (entry.is_regular_file())
                stamps[entry.path().string()] = {entry.file_size(), entry.last_write_time()};
        return stamps;
    }
};

// ---- Windows left open that write into the project ---------------------------------------------

struct LeftOpenWindow {
    const char* name;
    const char* step;   // the main menu's step label that opens it
    const char* box;    // a box typed into during the run
    const char* typed;
    const char* ok;     // its OK button
    std::function<std::string(const ProjectModel&)> value;  // what its OK writes into the project
};

const LeftOpenWindow leftOpenWindows[] = {
    {"Economics", "economicsdata", "economics_5", ".15", "okey",
     [](const ProjectModel& m) { return m.economy.economics[EconomicsField::ElectricityCost]; }},
    {"ProjectInformation", "projectinformation", "projectid_9", "245", "OK",
     [](const ProjectModel& m) { return m.identity.projectInfo[ProjectInfoField::ConstructionCost]; }},
    {"Weather", "weatherdata", "elev", "300", "OK",
     [](const ProjectModel& m) { return m.weather.weatherBlock[2]; }},
};

class WindowLeftOpenDuringARun : public WindowsDuringARun,
                                 public ::testing::WithParamInterface<std::tuple<LeftOpenWindow, bool>> {};

// The window opened from the main menu, the help window's "<< Main Menu", step 7 and Execute Run:
// a value typed in the window during the run and its OK give a beep, the window stays with the
// value in its box, and the project is as it was; once the run has ended the same OK takes it.
TEST_P(WindowLeftOpenDuringARun, WaitsForTheRunsEndWithWhatWasTyped)
{
    const auto& [window, si] = GetParam();
    test::installStandInEngine(app.path(), test::heldEngine(test::completingEngine()));
    officeWithHelp(si);
    clickLabel(shell->mainMenu(), window.step);
    QWidget* form = nullptr;
    for (const char* name : {EconomicsForm::formName, ProjectInfoForm::formName, WeatherForm::formName})
        if (QWidget* found = shell->forms().find(name); found && found->isVisible())
            form = found;
    ASSERT_NE(form, nullptr) << window.step << ": " << lastText();
    mainMenuFromHelp();
    messages.shown.clear();

    const std::string before = window.value(shell->model());
    int beeps = -1;
    bool stayed = false;
    std::string inTheBox, heldDuringTheRun;
    RunForm& run = runWhile([&] {
        typeInto(*form, window.box, window.typed);
        beeps = beepsOf([&] { control<QPushButton>(*form, window.ok).click(); });
        stayed = form->isVisible();
        inTheBox = control<QLineEdit>(*form, window.box).text().toStdString();
        heldDuringTheRun = window.value(shell->model());
        test::releaseStandInEngine(app.path());
    });
    EXPECT_EQ(beeps, 1) << "the window's OK during the run";
    EXPECT_TRUE(stayed) << "the window went during the run";
    EXPECT_EQ(inTheBox, window.typed);
    EXPECT_EQ(heldDuringTheRun, before) << "the window wrote into the project being simulated";
    EXPECT_TRUE(messages.shown.empty()) << lastTitle() << ": " << lastText();
    ASSERT_TRUE(control<QPushButton>(run, "Command3").isEnabled()) << lastTitle() << ": " << lastText();
    EXPECT_EQ(window.value(shell->model()), before);

    // The run has ended: the OK takes what was typed (the weather form asks first whether to keep
    // the edited values in the city database: No).
    EXPECT_EQ(control<QLineEdit>(*form, window.box).text().toStdString(), window.typed);
    messages.answers = {MessageAnswer::No};
    control<QPushButton>(*form, window.ok).click();
    messages.answers.clear();
    EXPECT_FALSE(form->isVisible()) << lastTitle() << ": " << lastText();
    EXPECT_NE(window.value(shell->model()), before);
    if (std::string(window.name) != "Weather") {
        EXPECT_EQ(trimmed(window.value(shell->model())), window.typed);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowLeftOpenDuringARun,
                         ::testing::Combine(::testing::ValuesIn(leftOpenWindows), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<LeftOpenWindow, bool>>& p) {
                             return std::string(std::get<0>(p.param).name) + (std::get<1>(p.param) ? "SI" : "IP");
                         });

// ---- Every editor left open: its Cancel and its typing ------------------------------------------

// What a window beside a run could write: the project as a save writes it, with the session's
// words and the window sizer's boxes that a save does not hold.
std::string projectState(const ProjectModel& m)
{
    std::string state = projectFileBody(m);
    state += "\nname " + m.identity.projectName + "\nrotation " + std::to_string(m.sketch.buildingRotation) +
             "\norientation changed " + std::to_string(m.session.orientationChanged) + "\nfloor area changed " +
             std::to_string(m.session.floorAreaChanged) + "\nresketched " + std::to_string(m.session.resketched) +
             "\ninput saved " + std::to_string(m.session.inputSaved) + "\ndemand " + m.economy.demandCaption;
    for (const std::string& percent : m.zoning.windowSizer.percentTexts)
        state += "\nwindow percent " + percent;
    for (const std::string& factor : m.zoning.projectionFactorTexts)
        state += "\nprojection factor " + factor;
    return state;
}

// The windows a user can leave open beside a run: every editor of a runnable project that the
// main menu opens (the energy-code forms open only before a project can run).
enum class Editor {
    ProjectInformation,
    Economics,
    DemandCharge,
    Weather,
    WallCatalog,
    HvacCatalog,
    SketchEditor,
    WindowSizer,
    ZoneList,
    ZoneEditor,
    SaveDialog,
    ExitDialog,
};

// How the user gives the window up: its Cancel (or what stands for it), or the title bar's close.
enum class Way { Cancel, TitleBarClose };

struct LeftBesideARun {
    Editor editor;
    Way way;
};

class EditorBesideARun : public WindowsDuringARun, public ::testing::WithParamInterface<LeftBesideARun> {
protected:
    // Opens the editor on the office; `box` is then a box of it to type into, if it has one.
    QWidget& open(const char*& box)
    {
        FormRegistry& forms = shell->forms();
        box = nullptr;
        switch (GetParam().editor) {
        case Editor::ProjectInformation:
            clickLabel(shell->mainMenu(), "projectinformation");
            box = "projectid_7";  // the rotation, which turns the building at once
            return forms.form<ProjectInfoForm>();
        case Editor::Economics:
            clickLabel(shell->mainMenu(), "economicsdata");
            box = "economics_0";
            return forms.form<EconomicsForm>();
        case Editor::DemandCharge: {
            clickLabel(shell->mainMenu(), "economicsdata");
            for (int click = 0; click < 2 && !forms.form<DemandChargeForm>().isVisible(); ++click)
                control<QToolButton>(forms.form<EconomicsForm>(), "demand").click();
            box = "demandtext_0";
            return forms.form<DemandChargeForm>();
        }
        case Editor::Weather:
            clickLabel(shell->mainMenu(), "weatherdata");
            box = "elev";
            return forms.form<WeatherForm>();
        case Editor::WallCatalog:
            menuCommand("dbase_1");
            box = "UF_5";
            return forms.form<CatalogForm>();
        case Editor::HvacCatalog:
            menuCommand("dbase_3");
            box = "seer_3";
            return forms.form<HvacForm>();
        case Editor::SketchEditor:
            clickLabel(shell->mainMenu(), "buildingsketch");
            box = "Rotation";
            return forms.form<DrawForm>();
        case Editor::WindowSizer:
            clickLabel(shell->mainMenu(), "buildingsketch");
            forms.form<DrawForm>().findChild<QAction*>("WinSizer")->trigger();
            box = "WinAr_0";
            return forms.form<WindowSizerForm>();
        case Editor::ZoneList:
            clickLabel(shell->mainMenu(), "zonedescription");
            return forms.form<zones::ZoneListForm>();
        case Editor::ZoneEditor: {
            clickLabel(shell->mainMenu(), "zonedescription");
            auto& list = forms.form<zones::ZoneListForm>();
            QTableView& grid = control<QTableView>(list, "MSFlexGrid1");
            const QRect cell = grid.visualRect(grid.model()->index(0, 0));
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
            box = "zone_3";
            return forms.form<zones::ZoneEditorForm>();
        }
        case Editor::SaveDialog:
            menuCommand("saveinput");
            box = "inputname";
            return forms.form<SaveProjectForm>();
        case Editor::ExitDialog:
            menuCommand("exititem");
            return forms.form<ExitForm>();
        }
        throw std::logic_error("no such editor");
    }
    // The window's Cancel, or what stands for it (the sketch's Cancel Changes).
    void cancel(QWidget& form)
    {
        if (GetParam().way == Way::TitleBarClose) {
            form.close();
            return;
        }
        switch (GetParam().editor) {
        case Editor::WallCatalog:
        case Editor::HvacCatalog: control<QPushButton>(form, "Command2").click(); return;
        case Editor::Weather: control<QPushButton>(form, "Command1").click(); return;
        case Editor::SketchEditor: form.findChild<QAction*>("finish")->trigger(); return;
        case Editor::SaveDialog: control<QPushButton>(form, "cancelbuttton").click(); return;
        default: control<QPushButton>(form, "Cancel").click(); return;
        }
    }
};

// An editor opened on the office, the help window's "<< Main Menu", step 7 and Execute Run: what is
// typed in it during the run and its Cancel (or its title bar's close) change nothing of the
// project being simulated. The window goes at once, without a beep, and brings nothing over the
// run (the main menu stays hidden behind the run form); the run goes on to its end, and the
// project is then as the run began with it.
TEST_P(EditorBesideARun, GoesWithoutWritingAndBringsNothingOverTheRun)
{
    test::installStandInEngine(app.path(), test::heldEngine(test::completingEngine()));
    officeWithHelp(false);
    const char* box = nullptr;
    QWidget& form = open(box);
    ASSERT_TRUE(form.isVisible()) << lastTitle() << ": " << lastText();
    mainMenuFromHelp();
    messages.shown.clear();

    const auto windowsShown = [] {
        std::set<QWidget*> shown;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                shown.insert(window);
        return shown;
    };
    std::string atStart, afterCancel;
    std::string typed;
    int beeps = -1;
    bool stayed = true, mainMenuShown = true, runFormShown = false;
    std::set<QWidget*> shownBefore, shownAfter;
    RunForm& run = runWhile([&] {
        atStart = projectState(shell->model());
        if (box) {
            typeInto(form, box, "7");
            typed = control<QLineEdit>(form, box).text().toStdString();
        }
        shownBefore = windowsShown();
        beeps = beepsOf([&] { cancel(form); });  // the sketch's question: OK
        shownAfter = windowsShown();
        stayed = form.isVisible();
        mainMenuShown = shell->mainMenu().isVisible();
        runFormShown = shell->forms().form<RunForm>().isVisible();
        afterCancel = projectState(shell->model());
        test::releaseStandInEngine(app.path());
    });
    for (QWidget* window : shownAfter)
        EXPECT_TRUE(shownBefore.count(window)) << window->objectName().toStdString() << " came over the run";
    if (box) {
        EXPECT_EQ(typed, "7") << "the box did not keep what was typed";
    }
    EXPECT_FALSE(stayed) << "the window stayed after its Cancel";
    EXPECT_EQ(beeps, 0);
    EXPECT_FALSE(mainMenuShown) << "the main menu came over the run";
    EXPECT_TRUE(runFormShown);
    EXPECT_EQ(afterCancel, atStart) << "the project being simulated changed";
    for (const auto& shown : messages.shown)
        EXPECT_EQ(shown.title, "Warning - Drawing update will not occur") << shown.text;
    ASSERT_TRUE(control<QPushButton>(run, "Command3").isEnabled()) << lastTitle() << ": " << lastText();
    EXPECT_EQ(projectState(shell->model()), atStart);
    EXPECT_FALSE(form.isVisible());
}

std::string leftBesideARunName(const ::testing::TestParamInfo<LeftBesideARun>& left)
{
    const char* const names[] = {"ProjectInformation", "Economics", "DemandCharge", "Weather",
                                 "WallCatalog",        "HvacCatalog", "SketchEditor", "WindowSizer",
                                 "ZoneList",           "ZoneEditor",  "SaveDialog",   "ExitDialog"};
    return std::string(names[static_cast<int>(left.param.editor)]) +
           (left.param.way == Way::Cancel ? "Cancel" : "TitleBarClose");
}

INSTANTIATE_TEST_SUITE_P(
    Editors, EditorBesideARun,
    ::testing::Values(LeftBesideARun{Editor::ProjectInformation, Way::Cancel},
                      LeftBesideARun{Editor::ProjectInformation, Way::TitleBarClose},
                      LeftBesideARun{Editor::Economics, Way::Cancel},
                      LeftBesideARun{Editor::Economics, Way::TitleBarClose},
                      LeftBesideARun{Editor::DemandCharge, Way::Cancel},
                      LeftBesideARun{Editor::DemandCharge, Way::TitleBarClose},
                      LeftBesideARun{Editor::Weather, Way::Cancel}, LeftBesideARun{Editor::Weather, Way::TitleBarClose},
                      LeftBesideARun{Editor::WallCatalog, Way::Cancel},
                      LeftBesideARun{Editor::WallCatalog, Way::TitleBarClose},
                      LeftBesideARun{Editor::HvacCatalog, Way::Cancel},
                      LeftBesideARun{Editor::HvacCatalog, Way::TitleBarClose},
                      LeftBesideARun{Editor::SketchEditor, Way::Cancel},
                      LeftBesideARun{Editor::SketchEditor, Way::TitleBarClose},
                      LeftBesideARun{Editor::WindowSizer, Way::Cancel},
                      LeftBesideARun{Editor::WindowSizer, Way::TitleBarClose},
                      LeftBesideARun{Editor::ZoneList, Way::TitleBarClose},
                      LeftBesideARun{Editor::ZoneEditor, Way::Cancel},
                      LeftBesideARun{Editor::ZoneEditor, Way::TitleBarClose},
                      LeftBesideARun{Editor::SaveDialog, Way::Cancel},
                      LeftBesideARun{Editor::SaveDialog, Way::TitleBarClose},
                      LeftBesideARun{Editor::ExitDialog, Way::Cancel},
                      LeftBesideARun{Editor::ExitDialog, Way::TitleBarClose}),
    leftBesideARunName);

class TypingBesideARun : public WindowsDuringARun, public ::testing::WithParamInterface<bool> {};

// Project Information beside a run: the project name, the rotation and the floor area typed (and
// Undo Last) stay in their boxes and leave the project being simulated as it is - its name, its
// rotation, the orientation and floor-area words. Its OK waits; after the run the same OK gives
// the project what the boxes hold, as typing them after the run would.
TEST_P(TypingBesideARun, ProjectInformationHoldsWhatIsTypedForItsOk)
{
    test::installStandInEngine(app.path(), test::heldEngine(test::completingEngine()));
    officeWithHelp(GetParam());
    clickLabel(shell->mainMenu(), "projectinformation");
    ProjectInfoForm& info = shell->forms().form<ProjectInfoForm>();
    ASSERT_TRUE(info.isVisible()) << lastText();
    mainMenuFromHelp();
    messages.shown.clear();

    const std::string nameBefore = shell->model().identity.projectName;
    std::string atStart, duringTheRun, nameBox, rotationBox, areaBox;
    int okBeeps = -1;
    RunForm& run = runWhile([&] {
        atStart = projectState(shell->model());
        typeInto(info, "projectid_1", "Renamed Office");
        typeInto(info, "projectid_7", "45");
        typeInto(info, "projectid_8", "12345");
        control<QPushButton>(info, "undobutton").click();  // the floor area back as it was
        okBeeps = beepsOf([&] { control<QPushButton>(info, "OK").click(); });
        duringTheRun = projectState(shell->model());
        nameBox = control<QLineEdit>(info, "projectid_1").text().toStdString();
        rotationBox = control<QLineEdit>(info, "projectid_7").text().toStdString();
        areaBox = control<QLineEdit>(info, "projectid_8").text().toStdString();
        test::releaseStandInEngine(app.path());
    });
    EXPECT_EQ(okBeeps, 1) << "OK during the run";
    EXPECT_EQ(duringTheRun, atStart) << "typing changed the project being simulated";
    EXPECT_EQ(nameBox, "Renamed Office");
    EXPECT_EQ(rotationBox, "45");
    EXPECT_EQ(areaBox, shell->model().identity.projectInfo[ProjectInfoField::FloorArea]);
    ASSERT_TRUE(control<QPushButton>(run, "Command3").isEnabled()) << lastTitle() << ": " << lastText();
    EXPECT_EQ(projectState(shell->model()), atStart);
    EXPECT_EQ(shell->model().identity.projectName, nameBefore);
    EXPECT_FALSE(shell->model().session.orientationChanged);

    // After the run the window's OK takes what its boxes hold.
    ASSERT_TRUE(info.isVisible());
    EXPECT_EQ(control<QLineEdit>(info, "projectid_1").text(), "Renamed Office");
    control<QPushButton>(info, "OK").click();
    EXPECT_FALSE(info.isVisible()) << lastTitle() << ": " << lastText();
    const ProjectModel& m = shell->model();
    EXPECT_EQ(m.identity.projectName, "Renamed Office, Miami, Florida");
    EXPECT_EQ(m.identity.projectInfo[ProjectInfoField::ProjectName], "Renamed Office");
    EXPECT_EQ(m.identity.projectInfo[ProjectInfoField::Rotation], "45");
    EXPECT_FLOAT_EQ(m.sketch.buildingRotation, 45);
    EXPECT_TRUE(m.session.orientationChanged);
    EXPECT_TRUE(m.session.floorAreaChanged) << "the floor area typed and given back";
    EXPECT_EQ(m.identity.projectInfo[ProjectInfoField::FloorArea], areaBox);
}

// The window sizer beside a run: the percentages and a projection factor typed (and the
// projection-factor box clicked) stay in their boxes; CHECK/APPLY and Save and Continue wait.
// After the run Save and Continue applies what the boxes hold.
TEST_P(TypingBesideARun, TheWindowSizerHoldsWhatIsTypedForItsCommands)
{
    test::installStandInEngine(app.path(), test::heldEngine(test::completingEngine()));
    officeWithHelp(GetParam());
    clickLabel(shell->mainMenu(), "buildingsketch");
    DrawForm& sketch = shell->forms().form<DrawForm>();
    ASSERT_TRUE(sketch.isVisible()) << lastText();
    sketch.findChild<QAction*>("WinSizer")->trigger();
    WindowSizerForm& sizer = shell->forms().form<WindowSizerForm>();
    ASSERT_TRUE(sizer.isVisible());
    mainMenuFromHelp();
    messages.shown.clear();

    std::string atStart, duringTheRun, percentBox, factorBox;
    int beeps = -1;
    RunForm& run = runWhile([&] {
        atStart = projectState(shell->model());
        typeInto(sizer, "WinAr_0", "35");
        typeInto(sizer, "WinAr_4", "2");
        typeInto(sizer, "PF_1", "0.5x");
        QTest::mouseClick(&control<QLineEdit>(sizer, "PF_1"), Qt::LeftButton);
        beeps = beepsOf([&] {
            control<QPushButton>(sizer, "Apply").click();
            control<QPushButton>(sizer, "SaveExit").click();
            sketch.findChild<QAction*>("WinSizer")->trigger();  // opening it again loads its boxes
        });
        duringTheRun = projectState(shell->model());
        percentBox = control<QLineEdit>(sizer, "WinAr_0").text().toStdString();
        factorBox = control<QLineEdit>(sizer, "PF_1").text().toStdString();
        test::releaseStandInEngine(app.path());
    });
    EXPECT_EQ(beeps, 3);
    EXPECT_EQ(duringTheRun, atStart) << "typing changed the project being simulated";
    EXPECT_EQ(percentBox, "35");
    EXPECT_EQ(factorBox, "0.5x");
    ASSERT_TRUE(control<QPushButton>(run, "Command3").isEnabled()) << lastTitle() << ": " << lastText();
    EXPECT_EQ(projectState(shell->model()), atStart);
    EXPECT_TRUE(messages.shown.empty()) << lastTitle() << ": " << lastText();

    ASSERT_TRUE(sizer.isVisible());
    control<QPushButton>(sizer, "SaveExit").click();
    EXPECT_EQ(lastTitle(), "Window Areas Have Been Applied");
    const ProjectModel& m = shell->model();
    EXPECT_EQ(m.zoning.windowPercentByFacade[Facade::North], 35);
    EXPECT_EQ(m.zoning.windowPercentByFacade[Facade::Roof], 2);
    EXPECT_EQ(m.zoning.projectionFactorTexts[1], "0.5");
}

INSTANTIATE_TEST_SUITE_P(Units, TypingBesideARun, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return std::string(p.param ? "SI" : "IP"); });

// ---- The save dialog left open -----------------------------------------------------------------

class SaveDialogLeftOpenDuringARun : public WindowsDuringARun, public ::testing::WithParamInterface<bool> {};

// File > Save Project File, the help window's "<< Main Menu", step 7 and Execute Run: the save
// dialog's OK during the run writes nothing (no project file, no stored defaults) and offers no
// results; after the run the same OK saves the office as shipped (with the run's weather seed).
TEST_P(SaveDialogLeftOpenDuringARun, WritesNothingWhileTheProjectIsSimulated)
{
    test::installStandInEngine(app.path(), test::heldEngine(test::completingEngine()));
    officeWithHelp(GetParam());
    menuCommand("saveinput");
    SaveProjectForm& save = shell->forms().form<SaveProjectForm>();
    ASSERT_TRUE(save.isVisible()) << lastText();
    mainMenuFromHelp();
    messages.shown.clear();

    int beeps = -1;
    bool stayed = false;
    FileStamps before, after;
    RunForm& run = runWhile([&] {
        before = filesOnceTheEngineRuns();
        save.chooser().setFolder(QString::fromStdString(app.path()));
        save.nameBox().setText("office.inp");
        beeps = beepsOf([&] { control<QPushButton>(save, "okbutton").click(); });
        stayed = save.isVisible();
        after = filesOnceTheEngineRuns();
        test::releaseStandInEngine(app.path());
    });
    EXPECT_EQ(beeps, 1) << "the save dialog's OK during the run";
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(before == after) << "files were written while the project was simulated";
    EXPECT_FALSE(app.exists("office.inp"));
    EXPECT_FALSE(shell->forms().form<results::SaveOutputForm>().isVisible());
    EXPECT_TRUE(messages.shown.empty()) << lastTitle() << ": " << lastText();
    ASSERT_TRUE(control<QPushButton>(run, "Command3").isEnabled()) << lastTitle() << ": " << lastText();

    // The run joined to its results and the main menu back: the dialog saves what it was given.
    run.close();
    EXPECT_EQ(save.nameBox().text(), "office.inp");
    messages.answers = {MessageAnswer::No};  // the run's results: not saved
    control<QPushButton>(save, "okbutton").click();
    messages.answers.clear();
    ASSERT_TRUE(app.exists("office.inp")) << lastTitle() << ": " << lastText();
    // The project as shipped, but for the weather seed of the run in its first line.
    const std::string saved = app.read("office.inp"), shipped = app.read(std::string("sample/") + office);
    EXPECT_EQ(saved.substr(saved.find('\n')), shipped.substr(shipped.find('\n')));
}

INSTANTIATE_TEST_SUITE_P(Units, SaveDialogLeftOpenDuringARun, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return std::string(p.param ? "SI" : "IP"); });

// ---- Result views ------------------------------------------------------------------------------

using test::ResultView;

class ResultViewLeftOpenAtARun : public WindowsDuringARun, public ::testing::WithParamInterface<ResultView> {
protected:
    // A complete office run (an engine writing a whole report) reviewed, its results not saved.
    void officeRunReviewed()
    {
        std::string report;
        for (const std::string& line : test::engineReportLines(test::sampleYear()))
            report += line + "\r\n";
        app.write("whole-report.txt", report);
        test::installStandInEngine(app.path(), std::string("cp ../whole-report.txt 'Sim$.out'\n"
                                                           ": > 'Kcalc$.wth'\n"
                                                           ": > 'Kcalc$.flt'\n") +
                                                   "printf '  $$ Program ended successfully $$\\r\\n' > Monitor.txt\n");
        runAndReviewResults();
    }
};

// The office run reviewed, a view of it left open beside the main menu, step 7, Run Anyway and
// Execute Run: the view goes as the run begins, asking nothing, and nothing during the run reads
// or offers the results being made.
TEST_P(ResultViewLeftOpenAtARun, GoesWhenTheRunBegins)
{
    officeWithHelp(false);
    officeRunReviewed();
    QWidget& view = openResultView(GetParam());
    ASSERT_TRUE(view.isVisible()) << lastText();
    mainMenuFromHelp();

    test::installStandInEngine(app.path(), test::heldEngine(test::completingEngine()));
    clickLabel(shell->mainMenu(), "executerun");
    control<QPushButton>(shell->forms().form<RunOptionsForm>(), "Command1").click();
    // The results of the run before are offered for saving first: Run Anyway.
    auto& saveOutput = shell->forms().form<results::SaveOutputForm>();
    ASSERT_TRUE(saveOutput.isVisible()) << lastText();
    control<QPushButton>(saveOutput, "nosave").click();
    RunForm& run = shell->forms().form<RunForm>();
    ASSERT_TRUE(run.isVisible()) << lastText();
    messages.shown.clear();

    bool shownDuringRun = true;
    int beeps = -1;
    executeRunWhile(run, [&] {
        shownDuringRun = view.isVisible();
        // Nor can another view be opened from the main menu meanwhile.
        control<QPushButton>(help(), "okey").click();
        beeps = beepsOf([&] {
            shell->table(results::TableView::ProjectData);
            shell->graph(results::GraphView::EnergyBreakdown);
        });
        shownDuringRun = shownDuringRun || view.isVisible() ||
                         shell->forms().form<results::TabularForm>().isVisible() ||
                         shell->forms().form<results::BreakdownForm>().isVisible();
        test::releaseStandInEngine(app.path());
    });
    EXPECT_FALSE(shownDuringRun) << "a result view was on the screen during the run";
    EXPECT_EQ(beeps, 2);
    EXPECT_TRUE(messages.shown.empty()) << lastTitle() << ": " << lastText();
    EXPECT_TRUE(control<QPushButton>(run, "Command3").isEnabled()) << lastTitle() << ": " << lastText();
    EXPECT_FALSE(view.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Views, ResultViewLeftOpenAtARun,
                         ::testing::Values(ResultView::Breakdown, ResultView::MonthlyEnergy, ResultView::PeakHeating,
                                           ResultView::Table),
                         test::resultViewName);

// ---- The View Output chooser -------------------------------------------------------------------

// The tool bar's View Output icon waits during a run (a beep, no chooser), and a chooser left open
// from before goes when the run begins.
TEST_F(WindowsDuringARun, TheViewOutputChooserWaitsForTheRunsEnd)
{
    test::installStandInEngine(app.path(), test::heldEngine(test::completingEngine()));
    officeWithHelp(false);
    auto& icon = *qobject_cast<QToolButton*>(shell->mainMenu().control("Image7_2"));
    icon.click();
    ViewOutputForm& chooser = shell->forms().form<ViewOutputForm>();
    ASSERT_TRUE(chooser.isVisible());
    int beeps = -1;
    bool shownDuringRun = true;
    RunForm& run = runWhile([&] {
        shownDuringRun = chooser.isVisible();
        mainMenuFromHelp();
        beeps = beepsOf([&] { icon.click(); });
        shownDuringRun = shownDuringRun || chooser.isVisible();
        test::releaseStandInEngine(app.path());
    });
    EXPECT_EQ(beeps, 1) << "the View Output icon during the run";
    EXPECT_FALSE(shownDuringRun) << "the View Output chooser was on the screen during the run";
    EXPECT_TRUE(control<QPushButton>(run, "Command3").isEnabled()) << lastTitle() << ": " << lastText();
}

// ---- A completed run before Review Results ----------------------------------------------------

// A run of the real engine completed, the run form still open with Review Results, and the main
// menu brought back by the help window: the results in temp are the run's whole results, so View
// Output shows them and the project's save offers them as a run's results, not as those of a run
// yet to come (no "Before running" and no refusal of a report cut short).
TEST_F(WindowsDuringARun, ACompletedRunsResultsAreWholeBeforeReviewResults)
{
    officeWithHelp(false);
    RunForm& run = runWhile([] {});
    ASSERT_TRUE(control<QPushButton>(run, "Command3").isEnabled()) << lastTitle() << ": " << lastText();
    mainMenuFromHelp();
    messages.shown.clear();

    control<QAction>(shell->mainMenu(), "graph_7").trigger();
    auto& breakdown = shell->forms().form<results::BreakdownForm>();
    EXPECT_TRUE(breakdown.isVisible()) << lastTitle() << ": " << lastText();
    EXPECT_TRUE(messages.shown.empty()) << lastTitle() << ": " << lastText();
    EXPECT_EQ(control<QLabel>(breakdown, "proloc").text().trimmed().toStdString(), "Miami, Florida");

    messages.answers = {MessageAnswer::No};  // the run's results: not saved
    control<QPushButton>(breakdown, "Command1").click();
    messages.answers.clear();
    menuCommand("saveinput");
    SaveProjectForm& save = shell->forms().form<SaveProjectForm>();
    ASSERT_TRUE(save.isVisible()) << lastText();
    save.chooser().setFolder(QString::fromStdString(app.path()));
    save.nameBox().setText("office.inp");
    messages.shown.clear();
    control<QPushButton>(save, "okbutton").click();
    for (const auto& shown : messages.shown) {
        EXPECT_EQ(shown.text.find("Before running"), std::string::npos) << shown.title << ": " << shown.text;
        EXPECT_EQ(shown.title.find("323"), std::string::npos) << shown.title << ": " << shown.text;
    }
    EXPECT_TRUE(app.exists("office.inp")) << lastTitle() << ": " << lastText();
}

// ---- A program ended during a run --------------------------------------------------------------

// Every file of temp but the outputs of a run and those set aside, byte for byte.
std::map<std::string, std::string> tempBesideRunOutputs(const test::AppCopy& app)
{
    std::map<std::string, std::string> files;
    const fs::path temp = app.file("temp");
    for (const auto& entry : fs::recursive_directory_iterator(temp)) {
        const fs::path& path = entry.path();
        const bool runOutput = path.parent_path() == temp && isRunOutputName(path.filename().string());
        const bool setAside = fs::relative(path, temp).string().rfind("prior-run", 0) == 0;
        if (entry.is_regular_file() && !runOutput && !setAside)
            files[fs::relative(path, app.path()).string()] = app.read(fs::relative(path, app.path()).string());
    }
    return files;
}

// Whether the process `pid` ends: it is gone, or has ended and waits only to be reaped. False when
// it runs on beyond the patience that only keeps a broken test from hanging the suite.
bool processEnds(const std::string& pid)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    for (;;) {
        std::ifstream stat("/proc/" + pid + "/stat");
        std::string line;
        if (!std::getline(stat, line))
            return true;
        // The state follows the command's name in parentheses: "Z" an ended process, "X" a dead one.
        if (const std::size_t close = line.rfind(')');
            close != std::string::npos && line.size() > close + 2 && (line[close + 2] == 'Z' || line[close + 2] == 'X'))
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        QTest::qWait(10);
    }
}

// The program that runs a sample without a display, ended with SIGTERM while its engine runs:
// at the next start the results of the run before are in temp again, the partial outputs of the
// run that never ended are gone, and nothing else in temp has changed.
TEST_F(WindowsDuringARun, AProgramEndedDuringARunGetsTheResultsBeforeBackAtItsNextStart)
{
    const std::map<std::string, std::string> resultsBefore = {
        {"temp/kcalc$.out", "the results of the run before\r\n"},
        {"temp/Sim$.out", "its printed report\r\n"},
        {"temp/Kcalc$.flt", "its comfort report\r\n"},
        {"temp/Monitor.txt", "  $$ Program ended successfully $$\r\n"},
    };
    for (const auto& [file, text] : resultsBefore)
        app.write(file, text);
    fs::create_directories(app.file("temp/failed-run"));
    app.write("temp/failed-run/Monitor.txt", "an older failed run, kept for the user");
    // An engine that writes a partial report and goes on until it is ended with the program.
    test::installStandInEngine(app.path(), "printf 'III. PARTIAL\\r\\n' > 'Sim$.out'\n" +
                                               test::writeWhole("engine.pid", "$$") + "exec sleep 120");
    QProcess program;
    program.start(RUN_SAMPLE_PROGRAM, {QString::fromStdString(app.path())});
    ASSERT_TRUE(program.waitForStarted(120000));
    const std::string engine = test::wholeLineOf(app.file("temp/engine.pid"), [] { QTest::qWait(10); });
    ASSERT_FALSE(engine.empty()) << program.readAll().toStdString();
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(120000));
    EXPECT_EQ(program.exitStatus(), QProcess::CrashExit) << "the program was not ended during its run";
    // The engine went with the program: it is gone, or has ended and waits only to be reaped.
    ASSERT_TRUE(processEnds(engine)) << "the engine (process " << engine << ") outlived the program";
    ASSERT_TRUE(app.exists("temp/prior-run/kcalc$.out")) << "the run had not set the results before aside";
    const auto besideBefore = tempBesideRunOutputs(app);

    startIn(false);
    for (const auto& [file, text] : resultsBefore)
        EXPECT_EQ(app.read(file), text) << file;
    EXPECT_FALSE(app.exists("temp/prior-run"));
    const auto besideAfter = tempBesideRunOutputs(app);
    for (const auto& [file, text] : besideBefore) {
        const auto now = besideAfter.find(file);
        EXPECT_TRUE(now != besideAfter.end() && now->second == text) << file << " changed";
    }
    for (const auto& shown : messages.shown)
        EXPECT_NE(shown.title, "Results of an earlier run") << shown.text;
}

}  // namespace
}  // namespace haldrix
