// A window acts only for the project it was opened for. Walked as a user does: a window left open
// while the main window moves on to another project (the help window's "<< Main Menu" brings the
// main menu back beside a step form) goes when that project comes, and whatever is clicked in it
// afterwards writes nothing: the project open then saves byte for byte as it did, and no file is
// written. The save dialog holds the main menu as the open dialog does, no project replaces the one
// being simulated, and the exit dialog's OK refuses what Save Project File refuses.
#include "definition/ashrae901_form.h"
#include "definition/catalog_form.h"
#include "definition/code_option_form.h"
#include "definition/economics_form.h"
#include "definition/hvac_form.h"
#include "definition/project_info_form.h"
#include "definition/window_sizer_form.h"
#include "gui/support/main_menu_roads.h"
#include "gui/support/stand_in_engine.h"
#include "results/breakdown_form.h"
#include "results/load_category_form.h"
#include "results/monthly_form.h"
#include "results/output_set_forms.h"
#include "results/tabular_form.h"
#include "shell/exit_form.h"
#include "shell/help_contents_form.h"
#include "shell/quick_panel_form.h"
#include "shell/project_file_dialog.h"
#include "sketch/draw_form.h"
#include "weather/weather_form.h"
#include "zones/copy_to_zone_form.h"
#include "zones/profile_editor_form.h"
#include "zones/type_picker_form.h"
#include "zones/zone_editor_form.h"
#include "zones/zone_list_form.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

namespace haldrix {
namespace {

constexpr const char* school = "School-Minneapolis.inp";
constexpr const char* office = "Office-Miami.inp";

class WindowsOfTheirProject : public test::MainMenuRoads {
protected:
    // The office saved under `name` is the shipped office, byte for byte.
    void expectOfficeAsShipped(const char* name)
    {
        saveAs(name);
        EXPECT_EQ(differenceFromSample(name, office), "");
    }
    // A project file of the application folder opened through Open Existing Project.
    void openOwnFile(const std::string& name)
    {
        menuCommand("retrieveitem");
        OpenProjectForm& open = shell->forms().form<OpenProjectForm>();
        ASSERT_TRUE(open.isVisible()) << lastText();
        open.chooser().setFolder(QString::fromStdString(app.path()));
        open.nameBox().setText(QString::fromStdString(name));
        open.open();
        ASSERT_EQ(lastTitle(), "Project Retrieved") << lastText();
    }
    // Every file of the application folder with its size and time of writing.
    using FileStamps = std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>>;
    FileStamps fileStamps() const
    {
        FileStamps stamps;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(app.path()))
            if (entry.is_regular_file())
                stamps[entry.path().string()] = {entry.file_size(), entry.last_write_time()};
        return stamps;
    }
    // The files written (or removed) since `before`.
    std::string filesWrittenSince(const FileStamps& before) const
    {
        std::string written;
        const auto now = fileStamps();
        for (const auto& [path, stamp] : now)
            if (const auto was = before.find(path); was == before.end() || was->second != stamp)
                written += path + "\n";
        for (const auto& [path, stamp] : before)
            if (!now.count(path))
                written += path + " (removed)\n";
        return written;
    }
    zones::ZoneEditorForm& zoneEditor() { return shell->forms().form<zones::ZoneEditorForm>(); }
    void openZoneOne()
    {
        clickLabel(shell->mainMenu(), "zonedescription");
        auto& list = shell->forms().form<zones::ZoneListForm>();
        ASSERT_TRUE(list.isVisible()) << lastText();
        QTableView& grid = control<QTableView>(list, "MSFlexGrid1");
        const QRect cell = grid.visualRect(grid.model()->index(0, 0));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        ASSERT_TRUE(zoneEditor().isVisible()) << lastText();
    }
};

// ---- Windows left open beside the main menu ------------------------------------------------------

enum class Window {
    EnergyCode,
    CodeVersion,
    Weather,
    CityDatabase,
    Economics,
    ProjectInformation,
    HvacCatalog,
    WallCatalog,
    ZoneEditor,
    TypePicker,
    ProfileEditor,
    ZoneCopy,
    RunForm,
};

class WindowLeftOpen : public WindowsOfTheirProject, public ::testing::WithParamInterface<Window> {
protected:
    // Opens the window on the school (the energy-code forms on a new project) and edits in it.
    QWidget& openAndEdit()
    {
        FormRegistry& forms = shell->forms();
        switch (GetParam()) {
        case Window::EnergyCode:
            menuCommand("Code");
            return forms.form<CodeOptionForm>();
        case Window::CodeVersion:
            control<QToolButton>(shell->mainMenu(), "Image7_5").click();
            return forms.form<Ashrae901Form>();
        case Window::Weather:
        case Window::CityDatabase:
            clickLabel(shell->mainMenu(), "weatherdata");
            forms.form<WeatherForm>().choosePlace("Florida");
            forms.form<WeatherForm>().chooseCity("Miami");
            typeInto(forms.form<WeatherForm>(), "elev", "300");
            return forms.form<WeatherForm>();
        case Window::Economics:
            clickLabel(shell->mainMenu(), "economicsdata");
            typeInto(forms.form<EconomicsForm>(), "economics_0", "30");
            return forms.form<EconomicsForm>();
        case Window::ProjectInformation:
            clickLabel(shell->mainMenu(), "projectinformation");
            typeInto(forms.form<ProjectInfoForm>(), "projectid_1", "Stale School");
            typeInto(forms.form<ProjectInfoForm>(), "projectid_9", "220");
            return forms.form<ProjectInfoForm>();
        case Window::HvacCatalog:
            menuCommand("dbase_3");
            typeInto(forms.form<HvacForm>(), "seer_3", "12.375");
            return forms.form<HvacForm>();
        case Window::WallCatalog:
            menuCommand("dbase_1");
            typeInto(forms.form<CatalogForm>(), "UF_5", ".300");
            return forms.form<CatalogForm>();
        case Window::ZoneEditor:
            openZoneOne();
            typeInto(zoneEditor(), "zone_3", "600");
            return zoneEditor();
        case Window::TypePicker:
            openZoneOne();
            QTest::mouseDClick(&control<QLineEdit>(zoneEditor(), "wallid_1"), Qt::LeftButton);
            typeInto(forms.form<zones::TypePickerForm>(), "UF_0", ".165");
            return forms.form<zones::TypePickerForm>();
        case Window::ProfileEditor:
            openZoneOne();
            QTest::mouseClick(&control<QLineEdit>(zoneEditor(), "zone_6"), Qt::LeftButton);
            control<QToolButton>(forms.form<zones::ProfileEditorForm>(), "Pnum_3").click();
            typeInto(forms.form<zones::ProfileEditorForm>(), "ProfVal_10",
                     "   5   5   5   5   5   5  10  20  90  90  90  90"
                     "  50  90  90  90  90  30  10   5   5   5   5   5");
            return forms.form<zones::ProfileEditorForm>();
        case Window::ZoneCopy:
            openZoneOne();
            typeInto(zoneEditor(), "zone_13", "2.5");
            return zoneEditor();
        case Window::RunForm:
            clickLabel(shell->mainMenu(), "executerun");
            control<QPushButton>(forms.form<RunOptionsForm>(), "Command1").click();
            typeInto(forms.form<RunForm>(), "Tlower", "20");
            return forms.form<RunForm>();
        }
        throw std::logic_error("no such window");
    }
    // What the window writes with, clicked after the office took the school's place.
    void write(QWidget& form)
    {
        switch (GetParam()) {
        case Window::EnergyCode:
            control<QToolButton>(form, "Image1_1").click();  // 189.1, Yes and OK to its questions
            return;
        case Window::CodeVersion:
            control<QRadioButton>(form, "Option1_0").click();
            return;
        case Window::Weather:
            messages.answers = {MessageAnswer::No};  // not saved into the database first
            control<QPushButton>(form, "OK").click();
            return;
        case Window::CityDatabase:
            control<QPushButton>(form, "savenew").click();
            return;
        case Window::Economics:
        case Window::ProfileEditor:
        case Window::ZoneEditor:
            control<QPushButton>(form, "okey").click();
            return;
        case Window::ProjectInformation:
            control<QPushButton>(form, "undobutton").click();
            control<QPushButton>(form, "undobutton").click();
            control<QPushButton>(form, "OK").click();
            return;
        case Window::HvacCatalog:
            control<QPushButton>(form, "Command1").click();
            return;
        case Window::WallCatalog:
        case Window::TypePicker:
            control<QPushButton>(form, "OK").click();
            return;
        case Window::ZoneCopy:
            control<QPushButton>(form, "copyall_0").click();
            return;
        case Window::RunForm:
            shell->forms().form<RunForm>().executeRun();
            return;
        }
    }
};

TEST_P(WindowLeftOpen, GoesWhenAnotherProjectIsLoadedAndWritesNothingIntoIt)
{
    startIn(false);
    // The energy code is chosen on a new project; every other window opens on the school.
    if (GetParam() != Window::EnergyCode && GetParam() != Window::CodeVersion)
        openSample(school);
    openHelpContents();
    QWidget& form = openAndEdit();
    ASSERT_TRUE(form.isVisible()) << lastText();
    mainMenuFromHelp();
    openSample(office);
    EXPECT_FALSE(form.isVisible()) << "a window of the project before stays open";

    messages.shown.clear();
    const auto stamps = fileStamps();
    write(form);
    messages.answers.clear();
    EXPECT_TRUE(messages.shown.empty()) << lastTitle() << ": " << lastText();
    EXPECT_EQ(filesWrittenSince(stamps), "");
    EXPECT_FALSE(shell->inputUnsaved());
    expectOfficeAsShipped("office.inp");
}

std::string windowName(const ::testing::TestParamInfo<Window>& window)
{
    const char* const names[] = {"EnergyCode", "CodeVersion",        "Weather",     "CityDatabase", "Economics",
                                 "ProjectInformation", "HvacCatalog", "WallCatalog", "ZoneEditor",
                                 "TypePicker",         "ProfileEditor", "ZoneCopy",   "RunForm"};
    return names[static_cast<int>(window.param)];
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowLeftOpen,
                         ::testing::Values(Window::EnergyCode, Window::CodeVersion, Window::Weather,
                                           Window::CityDatabase, Window::Economics, Window::ProjectInformation,
                                           Window::HvacCatalog, Window::WallCatalog, Window::ZoneEditor,
                                           Window::TypePicker, Window::ProfileEditor, Window::ZoneCopy,
                                           Window::RunForm),
                         windowName);

// Every way the main window takes another project takes a window of the project before with it:
// New Project from the File menu and from the tool bar's quick panel (its picture and its caption),
// Open Existing Project from the menu and from the quick panel, and a sample. The economics form,
// edited for the school and left open, goes, and its OK changes nothing of the project then open.
TEST_F(WindowsOfTheirProject, EveryWayToAnotherProjectTakesTheWindowsOfTheOneBefore)
{
    std::filesystem::copy_file(app.file("sample/Office-Miami.inp"), app.file("mine.inp"));
    const auto fromQuickPanel = [this](const char* choice) {
        control<QToolButton>(shell->mainMenu(), "Image7_0").click();
        clickLabel(shell->forms().form<QuickPanelForm>(), choice);
    };
    const auto openMine = [this] {
        OpenProjectForm& open = shell->forms().form<OpenProjectForm>();
        ASSERT_TRUE(open.isVisible()) << lastText();
        open.chooser().setFolder(QString::fromStdString(app.path()));
        open.nameBox().setText("mine");
        open.open();
    };
    const struct {
        const char* name;
        std::function<void()> replace;
    } roads[] = {
        {"NewProjectFromTheMenu", [this] { menuCommand("newitem"); }},
        {"NewProjectFromTheQuickPanelsPicture", [&] { fromQuickPanel("Image1"); }},
        {"NewProjectFromTheQuickPanelsCaption", [&] { fromQuickPanel("Label1"); }},
        {"OpenExistingProjectFromTheMenu",
         [&] {
             menuCommand("retrieveitem");
             openMine();
         }},
        {"OpenExistingProjectFromTheQuickPanel",
         [&] {
             fromQuickPanel("Image2");
             openMine();
         }},
        {"TheOfficeSample", [this] { openSample(office); }},
    };
    startIn(false);
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        openSample(school);
        openHelpContents();
        clickLabel(shell->mainMenu(), "economicsdata");
        EconomicsForm& economics = shell->forms().form<EconomicsForm>();
        ASSERT_TRUE(economics.isVisible()) << lastText();
        typeInto(economics, "economics_0", "30");
        mainMenuFromHelp();
        messages.answers = {MessageAnswer::Yes};  // the school's change: given up
        road.replace();
        messages.answers.clear();
        ASSERT_EQ(shell->model().identity.projectFilePath.find(school), std::string::npos) << lastText();
        EXPECT_FALSE(economics.isVisible()) << "the school's economics stay open";
        const auto economyBefore = shell->model().economy.economics;
        const auto stamps = fileStamps();
        messages.shown.clear();
        control<QPushButton>(economics, "okey").click();
        EXPECT_TRUE(messages.shown.empty()) << lastTitle() << ": " << lastText();
        EXPECT_TRUE(shell->model().economy.economics == economyBefore) << "the school's economics were written";
        EXPECT_EQ(filesWrittenSince(stamps), "");
        help().close();
    }
}

// ---- Save Project File -----------------------------------------------------------------------------

// The save dialog holds the main menu while it is open, as the open dialog does; a dialog left
// open for one project (the help window's "<< Main Menu" brought the menu back) goes when another
// project comes, and its OK writes nothing: the file it named keeps its bytes, and a name it was
// given is not written.
TEST_F(WindowsOfTheirProject, TheSaveDialogHoldsTheMainMenuAndWritesNothingForAnotherProject)
{
    startIn(false);
    openSample(office);
    saveAs("MyOffice.inp");
    const std::string saved = app.read("MyOffice.inp");

    openHelpContents();
    menuCommand("saveinput");
    SaveProjectForm& save = shell->forms().form<SaveProjectForm>();
    ASSERT_TRUE(save.isVisible()) << lastText();
    EXPECT_FALSE(shell->mainMenu().isEnabled()) << "the main menu takes commands beside the save dialog";
    control<QPushButton>(save, "cancelbuttton").click();
    EXPECT_TRUE(shell->mainMenu().isEnabled());

    struct Road {
        const char* name;
        const char* next;     // the project loaded with the dialog open: a sample, or a new project
        bool si;              // S-I ticked in the dialog
        const char* written;  // the name in the dialog
    };
    const Road roads[] = {{"NewProjectOverTheOffice", nullptr, false, "MyOffice.inp"},
                          {"TheOfficeOverTheSchool", office, true, "SchoolStale.inp"}};
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        if (road.next)
            openSample(school);
        menuCommand("saveinput");
        ASSERT_TRUE(save.isVisible()) << lastText();
        save.chooser().setFolder(QString::fromStdString(app.path()));
        save.nameBox().setText(road.written);
        control<QRadioButton>(save, road.si ? "savetype_2" : "savetype_1").click();
        mainMenuFromHelp();
        if (road.next)
            openSample(road.next);
        else
            menuCommand("newitem");
        EXPECT_FALSE(save.isVisible()) << "the save dialog of the project before stays open";
        EXPECT_TRUE(shell->mainMenu().isEnabled());
        messages.shown.clear();
        control<QPushButton>(save, "okbutton").click();
        EXPECT_TRUE(messages.shown.empty()) << lastTitle() << ": " << lastText();
        EXPECT_TRUE(app.read("MyOffice.inp") == saved) << "MyOffice.inp was written";
        EXPECT_FALSE(app.exists("SchoolStale.inp"));
        openHelpContents();
    }
}

// ---- The weather form --------------------------------------------------------------------------

// Get Weather from Project Information, then Project Information's Cancel: the weather form stays
// with the main menu. Once another project is open it is gone, and its OK commits nothing into that
// project, whatever its units: the school (saved in either units) saves as it did before.
TEST_F(WindowsOfTheirProject, TheWeatherFormGoesWithItsProject)
{
    startIn(false);
    openSample(school);
    saveAs("SchoolSi.inp");
    shell->saveProject();
    SaveProjectForm& save = shell->forms().form<SaveProjectForm>();
    save.nameBox().setText("SchoolIp.inp");
    control<QRadioButton>(save, "savetype_1").click();
    save.save();
    ASSERT_TRUE(app.exists("SchoolIp.inp")) << lastText();

    for (const std::string schoolFile : {"SchoolIp", "SchoolSi"}) {
        SCOPED_TRACE(schoolFile);
        openOwnFile(schoolFile + ".inp");
        saveAs((schoolFile + "-before.inp").c_str());

        openSample(office);
        clickLabel(shell->mainMenu(), "projectinformation");
        ProjectInfoForm& info = shell->forms().form<ProjectInfoForm>();
        ASSERT_TRUE(info.isVisible()) << lastText();
        control<QPushButton>(info, "getweather").click();
        WeatherForm& weather = shell->forms().form<WeatherForm>();
        ASSERT_TRUE(weather.isVisible());
        control<QPushButton>(info, "Cancel").click();
        ASSERT_TRUE(shell->mainMenu().isVisible());

        openOwnFile(schoolFile + ".inp");
        EXPECT_FALSE(weather.isVisible()) << "the weather form of the project before stays open";
        messages.shown.clear();
        control<QPushButton>(weather, "OK").click();
        EXPECT_TRUE(messages.shown.empty()) << lastTitle() << ": " << lastText();
        EXPECT_FALSE(shell->inputUnsaved()) << "the weather form changed the school";
        saveAs((schoolFile + "-after.inp").c_str());
        EXPECT_TRUE(app.read(schoolFile + "-after.inp") == app.read(schoolFile + "-before.inp"))
            << "the school changed";
    }
}

// ---- The window sizer ------------------------------------------------------------------------------

// The window sizer goes with the sketch editor it was opened from, and once another project is open
// its Save and Continue applies nothing and says nothing.
TEST_F(WindowsOfTheirProject, TheWindowSizerGoesWithItsEditor)
{
    startIn(false);
    openSample(office);
    clickLabel(shell->mainMenu(), "buildingsketch");
    DrawForm& sketch = shell->forms().form<DrawForm>();
    ASSERT_TRUE(sketch.isVisible()) << lastText();
    sketch.findChild<QAction*>("WinSizer")->trigger();
    WindowSizerForm& sizer = shell->forms().form<WindowSizerForm>();
    ASSERT_TRUE(sizer.isVisible());
    sketch.findChild<QAction*>("finish")->trigger();  // Cancel Changes, Return: OK
    ASSERT_FALSE(sketch.isVisible()) << lastText();
    EXPECT_FALSE(sizer.isVisible()) << "the window sizer outlives its sketch editor";

    // Left open (the editor's help road), it goes with its project.
    openHelpContents();
    clickLabel(shell->mainMenu(), "buildingsketch");
    ASSERT_TRUE(sketch.isVisible()) << lastText();
    sketch.findChild<QAction*>("WinSizer")->trigger();
    typeInto(sizer, "WinAr_0", "35");
    mainMenuFromHelp();
    openSample(school);
    EXPECT_FALSE(sketch.isVisible()) << "the sketch editor of the project before stays open";
    EXPECT_FALSE(sizer.isVisible()) << "the window sizer of the project before stays open";
    messages.shown.clear();
    control<QPushButton>(sizer, "SaveExit").click();
    EXPECT_TRUE(messages.shown.empty()) << lastTitle() << ": " << lastText();
    saveAs("school.inp");
    EXPECT_EQ(differenceFromSample("school.inp", school), "");
}

// ---- The exit road's save ----------------------------------------------------------------------------

// The exit dialog's OK asks what Save Project File (and the run's save) asks: a new project without
// weather or without a sketch is refused as they refuse it, no save dialog opens, nothing is
// written and the program goes on.
TEST_F(WindowsOfTheirProject, TheExitRoadRefusesWhatSaveProjectFileRefuses)
{
    startIn(false);
    struct Road {
        const char* name;
        bool weather;
        const char* refusal;
    };
    const Road roads[] = {{"WithoutWeather", false, "Please enter the weather data before saving the input file."},
                          {"WithoutSketch", true, "Please sketch your building before saving the input file."}};
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        menuCommand("newitem");
        if (road.weather) {
            clickLabel(shell->mainMenu(), "weatherdata");
            WeatherForm& weather = shell->forms().form<WeatherForm>();
            weather.choosePlace("Florida");
            weather.chooseCity("Miami");
            control<QPushButton>(weather, "OK").click();
            ASSERT_TRUE(shell->model().session.workflowSteps[WorkflowStep::Weather]) << lastText();
        }
        messages.shown.clear();
        menuCommand("exititem");
        control<QPushButton>(shell->forms().form<ExitForm>(), "okey").click();
        EXPECT_EQ(lastText(), road.refusal);
        EXPECT_FALSE(shell->forms().form<SaveProjectForm>().isVisible());
        EXPECT_FALSE(shell->forms().form<ExitForm>().isVisible());
        EXPECT_TRUE(shell->mainMenu().isVisible());
        EXPECT_TRUE(shell->mainMenu().isEnabled());
        EXPECT_FALSE(shell->ended());
        EXPECT_FALSE(app.exists("projects")) << "a project file was written";
    }
}

// The exit dialog, left open while another project is loaded, goes with its project: its OK then
// writes nothing and ends nothing.
TEST_F(WindowsOfTheirProject, TheExitDialogGoesWithItsProject)
{
    startIn(false);
    openOwnProject();
    changeProjectName();
    menuCommand("exititem");
    ExitForm& exitDialog = shell->forms().form<ExitForm>();
    ASSERT_TRUE(exitDialog.isVisible());
    openSample(school);
    EXPECT_FALSE(exitDialog.isVisible());
    const std::string before = app.read("mine.inp");
    messages.shown.clear();
    control<QPushButton>(exitDialog, "okey").click();
    EXPECT_TRUE(messages.shown.empty()) << lastTitle() << ": " << lastText();
    EXPECT_FALSE(shell->ended());
    EXPECT_TRUE(app.read("mine.inp") == before) << "mine.inp was written";
}

// ---- The run -------------------------------------------------------------------------------------

// While the engine simulates the open project, no command replaces that project, even with the
// main menu brought back beside the run form: New Project beeps and the run ends as the office's.
TEST_F(WindowsOfTheirProject, NoProjectTakesThePlaceOfTheOneBeingSimulated)
{
    test::installStandInEngine(app.path(), test::heldEngine(test::completingEngine()));
    startIn(false);
    openSample(office);
    openHelpContents();
    // The first moment the run is under way, the help window's "<< Main Menu", then New Project.
    int refusalBeeps = -1;
    RunForm& run = runWhile([&] {
        control<QPushButton>(help(), "okey").click();
        refusalBeeps = beepsOf([&] { menuCommand("newitem"); });
        // Nor does the program end under the engine's feet: Exit asks to stop the run first, and
        // No lets it go on.
        messages.answers = {MessageAnswer::No};
        menuCommand("exititem");
        test::releaseStandInEngine(app.path());
    });
    EXPECT_EQ(refusalBeeps, 1) << "New Project during the run";
    EXPECT_EQ(lastTitle(), "Exit Warning") << lastText();
    EXPECT_FALSE(shell->forms().form<ExitForm>().isVisible());
    EXPECT_FALSE(shell->ended());
    EXPECT_NE(shell->model().identity.projectFilePath.find(office), std::string::npos);
    EXPECT_TRUE(control<QPushButton>(run, "Command3").isEnabled()) << lastTitle() << ": " << lastText();
}

// The open and sample dialogs, left open beside the main menu (the help window's "<< Main Menu"
// enables it again) while the office's run is being simulated, open nothing during the run: their
// OK beeps, the dialog stays, and the run ends as the office's.
TEST_F(WindowsOfTheirProject, NoProjectIsOpenedFromADialogWhileARunIsBeingSimulated)
{
    test::installStandInEngine(app.path(), test::heldEngine(test::completingEngine()));
    std::filesystem::copy_file(app.file("sample/School-Minneapolis.inp"), app.file("mine.inp"));
    startIn(false);
    const struct {
        const char* name;
        const char* command;  // the main menu's command that shows the dialog
        bool sample;
    } roads[] = {{"OpenExistingProject", "retrieveitem", false}, {"SampleProject", "Picture1", true}};
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        openSample(office);
        openHelpContents();
        ProjectFileDialog* dialog = nullptr;
        if (road.sample) {
            clickLabel(shell->mainMenu(), road.command);
            dialog = &shell->forms().form<SampleProjectForm>();
        } else {
            menuCommand(road.command);
            dialog = &shell->forms().form<OpenProjectForm>();
        }
        ASSERT_TRUE(dialog->isVisible()) << lastText();
        mainMenuFromHelp();
        int refusalBeeps = -1;
        RunForm& run = runWhile([&] {
            refusalBeeps = beepsOf([&] {
                if (road.sample) {
                    auto& samples = shell->forms().form<SampleProjectForm>();
                    samples.nameBox().setText(school);
                    samples.load();
                } else {
                    auto& open = shell->forms().form<OpenProjectForm>();
                    open.chooser().setFolder(QString::fromStdString(app.path()));
                    open.nameBox().setText("mine");
                    open.open();
                }
            });
            test::releaseStandInEngine(app.path());
        });
        EXPECT_EQ(refusalBeeps, 1) << "the dialog's OK during the run";
        EXPECT_NE(shell->model().identity.projectFilePath.find(office), std::string::npos)
            << shell->model().identity.projectFilePath;
        EXPECT_EQ(shell->model().tempResults.owner, ResultsInTemp::Owner::OpenProjectRun);
        EXPECT_TRUE(control<QPushButton>(run, "Command3").isEnabled()) << lastTitle() << ": " << lastText();
        EXPECT_TRUE(dialog->isVisible());
        dialog->close();
        run.close();
        messages.answers = {MessageAnswer::No};  // the office's run: not saved, when the office is left
    }
}

// File > Open asks about what would be lost when it is chosen. The dialog left open beside the main
// menu (the help window enables it again), the user changes the project or runs it: the dialog's
// OK then asks what the command would ask now, about what changed since, and Cancel keeps the
// project with its changes.
TEST_F(WindowsOfTheirProject, TheOpenDialogAsksAgainAboutWhatChangedSinceItWasShown)
{
    startIn(false);
    openOwnProject();  // mine.inp, the office as saved
    std::filesystem::copy_file(app.file("sample/School-Minneapolis.inp"), app.file("school.inp"));
    OpenProjectForm& open = shell->forms().form<OpenProjectForm>();
    const auto openSchool = [&] {
        open.chooser().setFolder(QString::fromStdString(app.path()));
        open.nameBox().setText("school");
        open.open();
    };

    // Changed after the dialog was shown: the question, and No keeps the office with its change.
    openHelpContents();
    menuCommand("retrieveitem");
    EXPECT_TRUE(messages.shown.empty()) << lastTitle() << ": " << lastText();
    mainMenuFromHelp();
    changeProjectName();
    messages.answers = {MessageAnswer::No};
    openSchool();
    ASSERT_FALSE(messages.shown.empty()) << "the change was given up without a word";
    EXPECT_EQ(lastTitle(), "Warning...");
    EXPECT_EQ(lastText(), "The changes to your current project have not been saved and will be lost.  Do you still "
                          "want to open another project?");
    EXPECT_NE(shell->model().identity.projectFilePath.find("mine.inp"), std::string::npos);
    EXPECT_EQ(shell->model().identity.projectInfo[ProjectInfoField::ProjectName], "Changed Office");
    EXPECT_TRUE(open.isVisible());

    // Yes gives the change up as the command's Yes does.
    messages.shown.clear();
    messages.answers = {MessageAnswer::Yes};
    openSchool();
    EXPECT_EQ(lastTitle(), "Project Retrieved") << lastText();
    EXPECT_NE(shell->model().identity.projectFilePath.find("school.inp"), std::string::npos);

    // Run after the dialog was shown: its results are offered for saving first, as the command
    // offers them; Cancel keeps the school open.
    openHelpContents();
    menuCommand("retrieveitem");
    mainMenuFromHelp();
    runAndReviewResults();
    messages.shown.clear();
    messages.answers = {MessageAnswer::Cancel};  // the run's results: not now
    openSchool();
    messages.answers.clear();
    ASSERT_FALSE(messages.shown.empty()) << "the run's results were given up without a word";
    EXPECT_EQ(messages.shown.back().title, "Save output");
    EXPECT_TRUE(resultsAwaitSaving(shell->model()));
    EXPECT_TRUE(open.isVisible());
}

// ---- The result views ----------------------------------------------------------------------------

// A result view left open beside the main menu (the help window's "<< Main Menu" brings it back)
// still shows the school's results, named as the school's, once the office is loaded; its Save
// Output then saves nothing: the school's results are never saved under the office's name.
using test::ResultView;

class ResultViewLeftOpen : public WindowsOfTheirProject, public ::testing::WithParamInterface<ResultView> {
protected:
    QWidget& openView() { return openResultView(GetParam()); }
    const char* saveButton() const { return GetParam() == ResultView::Table ? "save_9" : "save"; }
    // The school run (I-P) with hourly files and reviewed, the view reached from its breakdown and
    // left open beside the main menu.
    QWidget& schoolRunLeftOpen()
    {
        startIn(false);
        openSample(school);
        openHelpContents();
        clickLabel(shell->mainMenu(), "executerun");
        control<QPushButton>(shell->forms().form<RunOptionsForm>(), "Command1").click();
        RunForm& run = shell->forms().form<RunForm>();
        control<QCheckBox>(run, "hourlyoutput").setChecked(true);
        run.executeRun();
        QPushButton& review = control<QPushButton>(run, "Command3");
        EXPECT_TRUE(review.isEnabled()) << lastText();
        review.click();
        QWidget& view = openView();
        EXPECT_TRUE(view.isVisible()) << lastText();
        mainMenuFromHelp();
        return view;
    }
};

TEST_P(ResultViewLeftOpen, SavesNothingOnceAnotherProjectIsLoaded)
{
    QWidget& view = schoolRunLeftOpen();
    messages.answers = {MessageAnswer::No};  // the school's run: not saved
    openSample(office);
    messages.answers.clear();

    messages.shown.clear();
    const auto stamps = fileStamps();
    auto& saveOutput = shell->forms().form<results::SaveOutputForm>();
    QPushButton& save = control<QPushButton>(view, saveButton());
    save.click();
    EXPECT_FALSE(saveOutput.isVisible()) << "the school's results are offered for saving";
    if (saveOutput.isVisible()) {
        saveOutput.browser().setFolder(QString::fromStdString(app.file("projects")));
        control<QPushButton>(saveOutput, "okbutton").click();
    }
    EXPECT_EQ(lastTitle(), "Save Output");
    EXPECT_EQ(lastText(), "The results in the temp folder are those of Elementary school sample, Minneapolis, "
                          "Minnesota, which is no longer the open project: they are not saved under the open "
                          "project's name.  Nothing was saved.");
    EXPECT_EQ(filesWrittenSince(stamps), "");
    EXPECT_TRUE(save.isEnabled());
}

// The office run after the school's: the school's view, still showing the school's results, saves
// nothing (the office's run is not offered under its caption) and its Main Menu asks nothing of
// results it does not show.
TEST_P(ResultViewLeftOpen, SavesNothingOnceAnotherRunTookItsPlace)
{
    QWidget& view = schoolRunLeftOpen();
    messages.answers = {MessageAnswer::No};  // the school's run: not saved
    openSample(office);
    test::installStandInEngine(app.path(), test::completingEngine());
    clickLabel(shell->mainMenu(), "executerun");
    control<QPushButton>(shell->forms().form<RunOptionsForm>(), "Command1").click();
    RunForm& run = shell->forms().form<RunForm>();
    run.executeRun();
    ASSERT_TRUE(control<QPushButton>(run, "Command3").isEnabled()) << lastText();
    run.close();  // the office's reports joined, its results not saved
    ASSERT_TRUE(resultsAwaitSaving(shell->model()));

    messages.shown.clear();
    messages.answers.clear();
    const auto stamps = fileStamps();
    auto& saveOutput = shell->forms().form<results::SaveOutputForm>();
    QPushButton& save = control<QPushButton>(view, saveButton());
    save.click();
    EXPECT_FALSE(saveOutput.isVisible()) << "the office's results are offered from the school's view";
    EXPECT_EQ(lastTitle(), "Save Output");
    EXPECT_EQ(lastText(), "The results this view shows are no longer those in the temp folder: another run or a "
                          "retrieved output set took their place.  Nothing was saved.");
    EXPECT_EQ(filesWrittenSince(stamps), "");
    EXPECT_TRUE(save.isEnabled());

    messages.shown.clear();
    control<QPushButton>(view, GetParam() == ResultView::Table ? "Summary_8" : "Command1").click();
    EXPECT_TRUE(messages.shown.empty()) << lastTitle() << ": " << lastText();
    EXPECT_FALSE(view.isVisible());
    EXPECT_TRUE(resultsAwaitSaving(shell->model()));  // the office's run is still offered where it is shown
}

INSTANTIATE_TEST_SUITE_P(Views, ResultViewLeftOpen,
                         ::testing::Values(ResultView::Breakdown, ResultView::MonthlyEnergy, ResultView::PeakHeating,
                                           ResultView::Table),
                         test::resultViewName);

// ---- The results in temp -----------------------------------------------------------------------

// While the engine simulates, nothing replaces the results it is making: the retrieve dialog left
// open beside the main menu goes when the run starts and retrieves nothing during it, and the View
// Output commands of the main menu (brought back by the help window) beep. The run ends as the
// office's own.
TEST_F(WindowsOfTheirProject, NoSetIsRetrievedWhileARunIsBeingSimulated)
{
    startIn(false);
    openSample(school);
    runAndReviewResults();
    auto& breakdown = shell->forms().form<results::BreakdownForm>();
    control<QPushButton>(breakdown, "save").click();
    auto& saveOutput = shell->forms().form<results::SaveOutputForm>();
    saveOutput.browser().setFolder(QString::fromStdString(app.file("projects")));
    control<QLineEdit>(saveOutput, "outputname").setText("School.ot1");
    control<QPushButton>(saveOutput, "okbutton").click();
    ASSERT_TRUE(app.exists("projects/School.ot1")) << lastText();
    control<QPushButton>(breakdown, "Command1").click();

    test::installStandInEngine(app.path(), test::heldEngine(test::completingEngine()));
    openSample(office);
    openHelpContents();
    menuCommand("view_12");
    auto& retrieve = shell->forms().form<results::SelectViewForm>();
    ASSERT_TRUE(retrieve.isVisible()) << lastText();

    bool retrievedDuringRun = true, retrieveShownDuringRun = true;
    int refusalBeeps = -1;
    RunForm& run = runWhile([&] {
        retrieveShownDuringRun = retrieve.isVisible();
        retrieve.browser().setFolder(QString::fromStdString(app.file("projects")));
        control<QLineEdit>(retrieve, "Text1").setText("School.ot1");
        retrievedDuringRun = retrieve.retrieve();
        control<QPushButton>(help(), "okey").click();
        refusalBeeps = beepsOf([&] {
            menuCommand("view_12");
            shell->graph(results::GraphView::EnergyBreakdown);
            shell->table(results::TableView::MonthlySummary);
        });
        retrieveShownDuringRun = retrieveShownDuringRun || retrieve.isVisible();
        test::releaseStandInEngine(app.path());
    });
    EXPECT_FALSE(retrieveShownDuringRun) << "the retrieve dialog is open during the run";
    EXPECT_FALSE(retrievedDuringRun) << "a set was retrieved while the engine was writing the results";
    EXPECT_EQ(refusalBeeps, 3) << "View Output during the run";
    EXPECT_FALSE(shell->forms().form<results::BreakdownForm>().isVisible());
    EXPECT_TRUE(control<QPushButton>(run, "Command3").isEnabled()) << lastTitle() << ": " << lastText();
    EXPECT_EQ(shell->model().tempResults.owner, ResultsInTemp::Owner::OpenProjectRun);
    EXPECT_NE(shell->model().identity.projectFilePath.find(office), std::string::npos);
}

}  // namespace
}  // namespace haldrix
