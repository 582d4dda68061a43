// The definition forms in the running shell: the ways in and out of each, and the faults their
// rules mend as the user meets them.
#include "definition/ashrae901_form.h"
#include "definition/code_option_form.h"
#include "definition/economics_form.h"
#include "definition/project_info_form.h"
#include "definition/window_sizer_form.h"
#include "gui/support/accessibility_check.h"
#include "gui/support/shell_fixture.h"
#include "model/files/project_file_writer.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "shell/help_viewer_form.h"
#include "shell/main_menu_form.h"
#include "shell/main_menu_state.h"
#include "sketch/draw_form.h"
#include "weather/weather_form.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace haldrix {
namespace {

// Each test starts from a shell already past its startup form, with the main menu showing and no
// boxes recorded; the helpers either edit the project directly or drive the forms' controls as a
// user would.
class DefinitionForms : public test::ShellFixture {
protected:
    void SetUp() override
    {
        shell->start(2026, 3, 7);
        StartupForm& startup = shell->forms().form<StartupForm>();
        // Queued before the clicks so that the first question box the startup raises is answered
        // No; the message stub takes its answers from this queue in order.
        messages.answers.push_back(MessageAnswer::No);
        control<QRadioButton>(startup, "unitnum_1").click();
        control<QPushButton>(startup, "continue").click();
        // Forgets the boxes shown during startup, so that each test's checks of messages.shown
        // count only what the test itself causes.
        messages.shown.clear();
    }
    const ProjectModel& model() const { return document->model(); }
    MainMenuState& menu() { return shell->menuState(); }
    bool shownWithTitle(const std::string& title) const
    {
        // Scans every box shown so far, not only the last one, and needs an exact title match.
        for (const auto& box : messages.shown)
            if (box.title == title)
                return true;
        return false;
    }
    bool shownMentioning(const std::string& words) const
    {
        // Searches the title and text joined together, so the words may lie in either, and a
        // phrase running from the end of the title into the text also matches.
        for (const auto& box : messages.shown)
            if ((box.title + box.text).find(words) != std::string::npos)
                return true;
        return false;
    }
    void chooseCode(int code)
    {
        // Sets the code straight into the project without passing through any form or
        // confirmation; the menu state is not refreshed here, so a test that reads the menu must
        // refresh it itself.
        document->edit(wholeProject, [code](ProjectModel& m) {
            m.identity.energyCode = code;
            // The code doubles as an index into the vocabulary's names, so it must be non-negative
            // and within that list.
            m.identity.energyCodeCaption = m.vocabulary.energyCodeNames[static_cast<std::size_t>(code)];
            // Marks the energy-code step as done (1), as the menu expects once a code is chosen.
            m.session.workflowSteps[WorkflowStep::EnergyCodeStep] = 1;
        });
    }
    // The window sizer of a project on `code` of building type `type` (40 % of wall at the most) in
    // climate zone 5A, whose committed percentages are `percents`.
    WindowSizerForm& showSizer(int code, int type, const std::array<int, facadeCount>& percents)
    {
        chooseCode(code);
        document->edit(wholeProject, [&](ProjectModel& m) {
            m.identity.buildingType = type;
            // Fixes the type's limit at 40 so that the sizer checks against a known number
            // whatever the catalog holds.
            m.catalog.buildingTypes[static_cast<std::size_t>(type)].maxWindowWallPercent = 40;
            m.weather.climateZone = "5A";
            // Saved and live percentages start equal, so a cancel that restores the saved ones
            // brings back exactly what the test passed in.
            m.zoning.savedWindowPercentByFacade = percents;
            m.zoning.windowPercentByFacade = percents;
        });
        WindowSizerForm& sizer = shell->forms().form<WindowSizerForm>();
        // Shown only after the edit, so that the form reads the percentages and code just set.
        sizer.showForm();
        return sizer;
    }
    // Replaces the box's text by real keystrokes: select all, Backspace to empty it, then each
    // character in turn, so the box's per-key rules judge every key as typing would.
    void typeInto(QLineEdit& box, const QString& text)
    {
        box.setFocus();
        box.selectAll();
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClicks(&box, text);
    }
};

TEST_F(DefinitionForms, NoToTheConfirmationKeepsTheCodeTheScreenShows)
{
    chooseCode(EnergyCode::Ashrae901_2016);
    // chooseCode bypasses the menu, so the menu is refreshed before its hint is captured for
    // comparison.
    shell->refreshMainMenu();
    const std::string hint = menu().codeHint;
    shell->showCodeOptions();
    CodeOptionForm& form = shell->forms().form<CodeOptionForm>();
    // The code options form takes the place of the main menu while it is open.
    EXPECT_FALSE(shell->mainMenu().isVisible());
    messages.answers = {MessageAnswer::No};  // "Is this correct?"
    // Per the expected text below, this icon stands for 189.1-2017, and clicking it asks for
    // confirmation before changing anything.
    control<QToolButton>(form, "Image1_1").click();
    EXPECT_EQ(lastTitle(), "Standards Selection");
    EXPECT_EQ(lastText(), "You've selected the ASHRAE Standard 189.1-2017 (Green Buildings)\rIs this correct?");
    EXPECT_EQ(model().identity.energyCode, EnergyCode::Ashrae901_2016);
    // After the No, the hint and the icon shown (Image8_0) are the same as before the click.
    EXPECT_EQ(menu().codeHint, hint);
    EXPECT_TRUE(menu().visible("Image8_0"));

    // The Yes confirms the question and the Ok dismisses the notice that follows; the answers are
    // consumed in this order.
    messages.answers = {MessageAnswer::Yes, MessageAnswer::Ok};
    control<QToolButton>(form, "Image1_1").click();
    EXPECT_EQ(model().identity.energyCode, EnergyCode::Ashrae189_2017);
    EXPECT_EQ(model().identity.projectInfo[ProjectInfoField::EnergyCodeName], "189.1-2017 (Green Buildings)");
    EXPECT_EQ(menu().codeHint, "189.1-2017 (Green Buildings) is specified.");
    EXPECT_TRUE(menu().visible("Image8_1"));
    // Once a code is confirmed, project information becomes reachable from the menu.
    EXPECT_TRUE(menu().enabled("projectinformation"));

    // Its title bar goes back to the main menu, as "<< Main Menu" does.
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(shell->mainMenu().isVisible());
}

// Assistive tools hear each control of the definition forms as the screen shows it: the version
// "Version 2010 & older" with its ampersand.
TEST_F(DefinitionForms, EveryControlIsNamedAsTheScreenShowsIt)
{
    // This icon opens the ASHRAE 90.1 version form, checked on the next lines.
    control<QToolButton>(shell->mainMenu(), "Image7_5").click();
    Ashrae901Form& versions = shell->forms().form<Ashrae901Form>();
    ASSERT_TRUE(versions.isVisible());
    // The accessible interface must report the label with its single ampersand, exactly as drawn.
    QAccessibleInterface* older = QAccessible::queryAccessibleInterface(&control<QRadioButton>(versions, "Option1_0"));
    ASSERT_NE(older, nullptr);
    EXPECT_EQ(older->text(QAccessible::Name).toStdString(), "Version 2010 & older");
    QWidget* forms[] = {&versions, &shell->forms().form<CodeOptionForm>(), &shell->forms().form<EconomicsForm>(),
                        &shell->forms().form<ProjectInfoForm>(), &shell->forms().form<WindowSizerForm>()};
    // Every fault is reported through ADD_FAILURE, so a form with several faults lists them all
    // instead of stopping at the first.
    for (QWidget* form : forms)
        for (const std::string& fault : test::accessibilityFaults(*form))
            ADD_FAILURE() << form->objectName().toStdString() << ": " << fault;
}

TEST_F(DefinitionForms, TheVersionIconMarksTheStepOnlyOnceAVersionIsChosen)
{
    control<QToolButton>(shell->mainMenu(), "Image7_5").click();
    Ashrae901Form& versions = shell->forms().form<Ashrae901Form>();
    ASSERT_TRUE(versions.isVisible());
    // Before any version is picked, the step is unmarked, the code is None and the hint does not
    // yet say "is specified."
    EXPECT_EQ(model().session.workflowSteps[WorkflowStep::EnergyCodeStep], 0);
    EXPECT_EQ(model().identity.energyCode, EnergyCode::None);
    EXPECT_EQ(menu().codeHint.find("is specified."), std::string::npos);

    // Picking a version takes effect on the click itself, with no confirmation queued or asked.
    control<QRadioButton>(versions, "Option1_1").click();
    EXPECT_EQ(model().identity.energyCode, EnergyCode::Ashrae901_2016);
    EXPECT_EQ(model().session.workflowSteps[WorkflowStep::EnergyCodeStep], 1);
    EXPECT_EQ(menu().codeHint, "90.1-2016 (Latest Version) is specified.");
    EXPECT_TRUE(menu().enabled("Image1"));
    // Return hides the version form; the main menu then enables Image7_3.
    control<QPushButton>(versions, "Return").click();
    EXPECT_FALSE(versions.isVisible());
    EXPECT_TRUE(menu().enabled("Image7_3"));

    // The green-building icon tells of the stricter window limits: Cancel keeps the code as it
    // was, OK chooses 189.1-2017.
    messages.answers.push_back(MessageAnswer::Cancel);
    control<QToolButton>(shell->mainMenu(), "Image7_6").click();
    EXPECT_EQ(lastTitle(), "Green Buildings Standard Stringency Alert!");
    // The alert offers OK and Cancel, and only OK switches to 189.1-2017.
    EXPECT_EQ(messages.shown.back().buttons, MessageButtons::OkCancel);
    EXPECT_EQ(model().identity.energyCode, EnergyCode::Ashrae901_2016);
    EXPECT_FALSE(menu().visible("Image8_1"));
    messages.answers.push_back(MessageAnswer::Ok);
    control<QToolButton>(shell->mainMenu(), "Image7_6").click();
    EXPECT_EQ(model().identity.energyCode, EnergyCode::Ashrae189_2017);
    EXPECT_TRUE(menu().visible("Image8_1"));
}

TEST_F(DefinitionForms, AMissingNoticeSwitchIsToldOnceAndTheWeatherFormOpens)
{
    // A dataset is marked as present, so the weather step gets as far as checking for its notice
    // switch.
    document->edit(ProjectGroup::Session, [](ProjectModel& m) { m.session.weatherDataSet = 1; });
    // Both copies of the switch are removed: the working copy and the shipped one.
    std::filesystem::remove(app.file("temp/wthChange.txt"));
    std::filesystem::remove(app.file("Codes/wthChange.txt"));
    // Two visits, to show that the missing switch is reported on the first visit only while the
    // form still opens each time.
    for (int visit = 0; visit < 2; ++visit) {
        shell->showMainMenu();
        shell->weatherData();
        EXPECT_TRUE(shell->forms().form<WeatherForm>().isVisible());
    }
    // Exactly one box across both visits.
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(lastTitle(), "Weather Data");

    // With the shipped switch the notice comes first; its Cancel turns it off for good.
    app.write("Codes/wthChange.txt", "0\r\n");
    messages.answers = {MessageAnswer::Cancel};
    shell->weatherData();
    EXPECT_EQ(lastTitle(), "Selecting a new climate zone will change code requirements.");
    EXPECT_EQ(app.read("temp/wthChange.txt"), "1\r\n");
    // Counted so that the next visit can be shown to add no box.
    const std::size_t shown = messages.shown.size();
    shell->weatherData();
    EXPECT_EQ(messages.shown.size(), shown);
}

TEST_F(DefinitionForms, ProjectInformationNeedsACodeOrTheWeatherAndCancelsByItsTitleBar)
{
    // With neither a code nor weather data, the form refuses to open and says why.
    shell->projectInformation();
    EXPECT_EQ(lastTitle(), "Data missing");
    ProjectInfoForm& info = shell->forms().form<ProjectInfoForm>();
    EXPECT_FALSE(info.isVisible());

    chooseCode(EnergyCode::Ashrae901_2010);
    shell->projectInformation();
    ASSERT_TRUE(info.isVisible());
    EXPECT_FALSE(shell->mainMenu().isVisible());
    EXPECT_EQ(info.boxText(ProjectInfoField::EnergyCodeName), "90.1-2010 (Basic Version)");
    // projectid_4 is the design-stage box, per the check below.
    typeInto(control<QLineEdit>(info, "projectid_4"), "Final");
    // Closing by the title bar discards what was typed: the stored design stage stays empty.
    info.close();
    EXPECT_FALSE(info.isVisible());
    EXPECT_TRUE(shell->mainMenu().isVisible());
    EXPECT_EQ(model().identity.projectInfo[ProjectInfoField::DesignStage], "");
}

// The help viewer's "<< Back" closes the help, as the learning guide says, and leaves the step
// form open and the main menu hidden behind it.
TEST_F(DefinitionForms, BackInTheHelpOfAStepClosesOnlyTheHelp)
{
    chooseCode(EnergyCode::Ashrae901_2010);
    shell->projectInformation();
    ProjectInfoForm& info = shell->forms().form<ProjectInfoForm>();
    ASSERT_TRUE(info.isVisible());
    // lastText in the failure message shows whatever box appeared in place of the viewer.
    control<QAction>(info, "tutorial").trigger();
    HelpViewerForm& viewer = shell->forms().form<HelpViewerForm>();
    ASSERT_TRUE(viewer.isVisible()) << lastText();
    // "okey" is the viewer's "<< Back" button.
    control<QPushButton>(viewer, "okey").click();
    EXPECT_FALSE(viewer.isVisible());
    EXPECT_TRUE(info.isVisible());
    EXPECT_FALSE(shell->mainMenu().isVisible());
}

TEST_F(DefinitionForms, UndoLastInProjectInformationRestoresTheLastChanges)
{
    chooseCode(EnergyCode::Ashrae901_2010);
    shell->projectInformation();
    ProjectInfoForm& info = shell->forms().form<ProjectInfoForm>();
    // Two edits in order: the scheme number first, then the project name.
    typeInto(control<QLineEdit>(info, "projectid_5"), "Scheme 2");
    typeInto(control<QLineEdit>(info, "projectid_1"), "Annex");
    EXPECT_EQ(model().identity.projectName, "Annex");  // the name goes to the project at once
    // Undo works last change first: the first press reverts only the name, both in the box and in
    // the project; the second press reverts the scheme number.
    control<QPushButton>(info, "undobutton").click();
    EXPECT_EQ(info.boxText(ProjectInfoField::ProjectName), "");
    EXPECT_EQ(model().identity.projectName, "");
    EXPECT_EQ(info.boxText(ProjectInfoField::SchemeNumber), "Scheme 2");
    control<QPushButton>(info, "undobutton").click();
    EXPECT_EQ(info.boxText(ProjectInfoField::SchemeNumber), "");
}

TEST_F(DefinitionForms, AFailedBuildingTypeChoiceAppliesNothing)
{
    chooseCode(EnergyCode::Ashrae901_2016);
    // Without this table the type's defaults cannot be read, so the choice below must fail.
    std::filesystem::remove(app.file("Codes/Economics.txt"));
    shell->projectInformation();
    ProjectInfoForm& info = shell->forms().form<ProjectInfoForm>();
    info.chooseBuildingType(26);
    // Exactly one box, and the text is printed if the count differs.
    ASSERT_EQ(messages.shown.size(), 1u) << lastText();  // one box, which names the file
    EXPECT_TRUE(shownMentioning("Economics.txt"));
    EXPECT_TRUE(shownMentioning("The building type's defaults were not applied."));
    // Nothing of the choice survives: the type stays 0, the step stays unmarked, no defaults are
    // applied, zone 1's lighting power stays blank and the box stays empty.
    EXPECT_EQ(model().identity.buildingType, 0);
    EXPECT_EQ(model().session.workflowSteps[WorkflowStep::ProjectInformation], 0);
    EXPECT_EQ(model().session.typeDefaultsApplied, 0);
    EXPECT_EQ(model().zoning.zones[1].fields[ZoneField::LightingPower], "");
    EXPECT_EQ(info.boxText(ProjectInfoField::BuildingType), "");
}

// A building type refused for a damaged shipped table, on a sample that has a type: the refusal
// is the first and only thing said, and nothing changes: not the project, not the main menu's
// code icons (which a sample keeps disabled), whichever way the form is left.
TEST_F(DefinitionForms, ARefusedTypeOfASampleIsSaidFirstAndChangesNothing)
{
    // Each case names the table to damage, how many of its lines to keep, and the first line the
    // refusal must show.
    const struct {
        const char* file;
        std::size_t linesKept;
        const char* firstLine;
    } cases[] = {
        {"Codes/Economics.txt", 3,
         "The file Economics.txt could not be read. The building type's defaults were not applied."},
        {"Codes/BType10.8-Defaults.txt", 5,
         "The file BType10.8-Defaults.txt could not be read. The building type's defaults were not applied."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The intact table is kept so that it can be written back at the end of each case for the
        // cases and tests that follow.
        const std::string shipped = app.read(c.file);
        // Reopened for every case, so each one starts from the sample as shipped.
        openSample("Office-Miami.inp");
        // A snapshot of the saved body and session flags, compared after the form is left.
        const std::string body = projectFileBody(model());
        const SessionFlags session = model().session;
        // A sample keeps this icon disabled before anything is done.
        ASSERT_FALSE(menu().enabled("Image7_5"));
        // Truncates the table to linesKept lines and writes it back with CRLF endings, which
        // damages it.
        std::vector<std::string> lines = splitLines(shipped);
        lines.resize(c.linesKept);
        app.write(c.file, crLfJoined(lines));

        // The form is left once by OK and once by Cancel, and both ways must change nothing.
        for (const char* leaving : {"OK", "Cancel"}) {
            // Cleared so that the refusal is the first and only box this round.
            messages.shown.clear();
            clickLabel(shell->mainMenu(), "projectinformation");
            ProjectInfoForm& info = shell->forms().form<ProjectInfoForm>();
            ASSERT_TRUE(info.isVisible()) << lastText();
            control<QAction>(info, "building_35").trigger();  // School/University
            ASSERT_EQ(messages.shown.size(), 1u) << lastText();
            const std::string text = messages.shown.front().text;
            // Only the text up to the first newline is compared; if there is no newline, find
            // gives npos and the whole text is compared.
            EXPECT_EQ(text.substr(0, text.find('\n')), c.firstLine) << text;
            EXPECT_EQ(messages.shown.front().title, "Haldrix Error #  62");

            control<QPushButton>(info, leaving).click();
            EXPECT_FALSE(info.isVisible()) << leaving << ": " << lastText();
            // The project as it would be saved is byte for byte what it was before.
            EXPECT_EQ(projectFileBody(model()), body) << leaving;
            EXPECT_EQ(model().session.typeDefaultsApplied, session.typeDefaultsApplied);
            EXPECT_EQ(model().session.buildingTypeUnset, session.buildingTypeUnset);
            // The sample's own type, 26, is kept.
            EXPECT_EQ(model().identity.buildingType, 26);
            // Both the menu state and the real tool buttons are checked, so the two cannot
            // disagree.
            for (const char* icon : {"Image7_5", "Image7_6"}) {
                EXPECT_FALSE(menu().enabled(icon)) << icon;
                EXPECT_FALSE(control<QToolButton>(shell->mainMenu(), icon).isEnabled()) << icon;
            }
        }
        // Restores the shipped table before the next case.
        app.write(c.file, shipped);
    }
}

// The occupied days are judged as the key would leave them: 7 selected (by Ctrl+A or a double
// click) and typed over with 5 gives 5; a digit that would make more than 7 days is refused with
// its message, whatever stands in the box.
TEST_F(DefinitionForms, OccupiedDaysTypedOverASelectionAreJudgedAsTheyWillBe)
{
    chooseCode(EnergyCode::Ashrae901_2016);
    // The box opens holding 7, the week's maximum, so any further digit is a test of the limit.
    document->edit(wholeProject,
                   [](ProjectModel& m) { m.identity.projectInfo[ProjectInfoField::OccupiedDays] = "7"; });
    shell->projectInformation();
    ProjectInfoForm& info = shell->forms().form<ProjectInfoForm>();
    ASSERT_TRUE(info.isVisible());
    QLineEdit& days = control<QLineEdit>(info, "projectid_10");
    ASSERT_EQ(days.text(), "7");
    // Four ways to place the caret: Ctrl+A and a double click select the 7, so a key replaces it;
    // the other two deselect first, so a key is inserted at the end or at the start.
    const auto selectAll = [&days] { QTest::keyClick(&days, Qt::Key_A, Qt::ControlModifier); };
    const auto doubleClick = [&days] { QTest::mouseDClick(&days, Qt::LeftButton, {}, days.rect().center()); };
    const auto atTheEnd = [&days] { days.deselect(); days.end(false); };
    const auto atTheStart = [&days] { days.deselect(); days.home(false); };
    // Traced examples: "07" is 7 and is taken; "17", "70" and "8" exceed 7 and are refused with
    // the 7 kept; for ".5" the point alone gives "7." and is taken, then the 5 would give 7.5 and
    // is refused, so "7." remains with one message.
    const struct {
        const char* name;
        std::function<void()> place;
        const char* keys;
        const char* shows;
        const char* message;  // empty: nothing is said
    } cases[] = {
        {"Ctrl+A, 5", selectAll, "5", "5", ""},
        {"double click, 5", doubleClick, "5", "5", ""},
        {"double click, 0", doubleClick, "0", "0", ""},
        {"double click, 8", doubleClick, "8", "7", "Error. The maximum occupied days are 7 days per-week."},
        {"after the 7, 1", atTheEnd, "1", "7", "Error.  The maximum occupied days are 7 days per-week."},
        {"after the 7, 0", atTheEnd, "0", "7", "Error.  The maximum occupied days are 7 days per-week."},
        {"after the 7, .5", atTheEnd, ".5", "7.", "Error.  The maximum occupied days are 7 days per-week."},
        {"before the 7, 1", atTheStart, "1", "7", "Error.  The maximum occupied days are 7 days per-week."},
        {"before the 7, 0", atTheStart, "0", "07", ""},
    };
    // Each case resets the box to 7 and clears the boxes, so cases do not leak into one another.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        days.setFocus();
        days.setText("7");
        messages.shown.clear();
        c.place();
        QTest::keyClicks(&days, c.keys);
        EXPECT_EQ(days.text().toStdString(), c.shows);
        // An empty message means no box at all may appear.
        if (*c.message) {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(lastText(), c.message);
            EXPECT_EQ(lastTitle(), "Error");
        } else {
            EXPECT_TRUE(messages.shown.empty()) << lastText();
        }
    }

    // Tab goes on to the next box, as in every other box, without a word.
    messages.shown.clear();
    // The window is activated and the box focused so that the Tab press reaches the days box.
    info.activateWindow();
    days.setFocus();
    QTest::keyClick(&days, Qt::Key_Tab);
    EXPECT_TRUE(messages.shown.empty()) << lastText();

    // What was typed over is what OK stores.
    days.setText("7");
    // Ctrl+A then 5 replaces the 7, and OK must store the 5 that the box shows.
    QTest::keyClick(&days, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&days, "5");
    control<QPushButton>(info, "OK").click();
    EXPECT_FALSE(info.isVisible()) << lastText();
    EXPECT_EQ(model().identity.projectInfo[ProjectInfoField::OccupiedDays], "5");
}

TEST_F(DefinitionForms, ChangingTheTypeAsksFirstAndTheSameTypeChangesNothing)
{
    chooseCode(EnergyCode::Ashrae901_2016);
    shell->projectInformation();
    ProjectInfoForm& info = shell->forms().form<ProjectInfoForm>();
    // The first type of a project that has none is applied without a question, and the form stays
    // open.
    info.chooseBuildingType(26);
    ASSERT_EQ(model().identity.buildingType, 26);
    EXPECT_TRUE(info.isVisible());

    // No to the change alert leaves the type at 26.
    messages.answers = {MessageAnswer::No};
    info.chooseBuildingType(34);
    EXPECT_EQ(lastTitle(), "Alert!  Building type change will change Code Requirements!");
    EXPECT_EQ(model().identity.buildingType, 26);

    // Choosing the type already set gives its own notice, and the main menu is showing afterwards.
    info.chooseBuildingType(26);
    EXPECT_EQ(lastTitle(), "Bldg type same as current.");
    EXPECT_TRUE(shell->mainMenu().isVisible());

    // Yes applies the new type, and the version icon becomes enabled.
    messages.answers = {MessageAnswer::Yes};
    info.chooseBuildingType(34);
    EXPECT_EQ(model().identity.buildingType, 34);
    EXPECT_TRUE(menu().enabled("Image7_5"));

    // A new project takes the same type's defaults again.
    shell->newProject();
    chooseCode(EnergyCode::Ashrae901_2016);
    messages.shown.clear();
    shell->projectInformation();
    info.chooseBuildingType(34);
    EXPECT_TRUE(messages.shown.empty()) << lastTitle();
    EXPECT_EQ(model().identity.projectInfo[ProjectInfoField::BuildingType], "Retail/Mall Stores.. 34");
    EXPECT_EQ(model().session.workflowSteps[WorkflowStep::ProjectInformation], 1);
}

TEST_F(DefinitionForms, TypedEconomicsSurviveTheDemandFormAndCancelStoresNone)
{
    shell->economicsData();
    EconomicsForm& economics = shell->forms().form<EconomicsForm>();
    ASSERT_TRUE(economics.isVisible());
    // A key a box refuses is told with the box's range; a rate takes a minus sign, as the
    // simulation takes a rate below 0.
    QLineEdit& discount = control<QLineEdit>(economics, "economics_3");
    // Cleared with clear() rather than typeInto, and the minus sign is accepted here because a
    // rate may lie below 0.
    discount.clear();
    QTest::keyClicks(&discount, "-0.03");
    EXPECT_EQ(economics.boxText(EconomicsField::DiscountRate), "-0.03");
    // A refused key leaves the box as it was and shows the box's range.
    QTest::keyClicks(&discount, "%");
    EXPECT_EQ(lastText(),
              "The Discount Rate is a number within -0.1 to 0.5 a year, typed with digits, a point and a minus sign.");
    EXPECT_EQ(economics.boxText(EconomicsField::DiscountRate), "-0.03");
    typeInto(control<QLineEdit>(economics, "economics_5"), "0.15");
    // A letter and a minus sign each get their own refusal in the gas box, since a cost cannot be
    // negative.
    QTest::keyClicks(&control<QLineEdit>(economics, "economics_7"), "x");
    EXPECT_EQ(lastText(), "The Gas / Oil cost is a number within 0 to 1000 $/Therm, typed with digits and a point.");
    EXPECT_EQ(economics.boxText(EconomicsField::GasCost), "");
    QTest::keyClicks(&control<QLineEdit>(economics, "economics_7"), "-");
    EXPECT_EQ(lastText(), "The Gas / Oil cost cannot be negative: it must lie within 0 to 1000 $/Therm.");
    EXPECT_EQ(economics.boxText(EconomicsField::GasCost), "");

    // While the demand schedule form is open, Economics is disabled.
    control<QToolButton>(economics, "demand").click();
    DemandChargeForm& demand = shell->forms().form<DemandChargeForm>();
    EXPECT_FALSE(economics.isEnabled());
    demand.close();  // the title bar cancels the schedule
    EXPECT_TRUE(economics.isEnabled());
    EXPECT_EQ(economics.boxText(EconomicsField::ElectricityCost), "0.15");
    // Closing the schedule form keeps Y as the answer even though no schedule was stored.
    EXPECT_EQ(economics.demandCaption(), "Y");

    // With Y but no schedule, OK refuses and Economics stays open.
    control<QPushButton>(economics, "okey").click();
    EXPECT_EQ(lastText(), "Please enter the demand charge schedule.");
    EXPECT_TRUE(economics.isVisible());

    // Undo is pressed with the electricity box focused, and it empties that box.
    control<QLineEdit>(economics, "economics_5").setFocus();
    control<QPushButton>(economics, "Undo").click();
    EXPECT_EQ(economics.boxText(EconomicsField::ElectricityCost), "");
    // Closing by the title bar stores none of the typed values and leaves the step unmarked.
    economics.close();
    EXPECT_FALSE(economics.isVisible());
    EXPECT_TRUE(shell->mainMenu().isVisible());
    EXPECT_EQ(model().economy.economics[EconomicsField::ElectricityCost], "");
    EXPECT_EQ(model().session.workflowSteps[WorkflowStep::Economics], 0);
    EXPECT_EQ(model().economy.demandChargeFlag, "Y");  // the answer was the project's at once
}

TEST_F(DefinitionForms, TheSizerChecksAgainstTheCodeAndItsTitleBarCancels)
{
    WindowSizerForm& sizer = showSizer(EnergyCode::Ashrae901_2016, 26, {40, 40, 40, 40, 3});
    // The sizer shows its percentages with a leading space.
    EXPECT_EQ(sizer.percentBox(Facade::East).text(), " 40");
    // Neither a letter nor a minus sign is taken by a projection factor box, so it keeps ".25".
    QTest::keyClicks(&sizer.projectionFactorBox(Facade::East), "a-");
    EXPECT_EQ(sizer.projectionFactorBox(Facade::East).text(), ".25");
    // With every wall at the 40 limit, the check lowers West to 20, warns, and keeps the form open
    // for review.
    control<QPushButton>(sizer, "Apply").click();
    EXPECT_EQ(lastTitle(), "Window Area limit exceeded.");
    EXPECT_EQ(sizer.percentBox(Facade::West).text(), " 20");
    EXPECT_TRUE(sizer.isVisible());
    control<QPushButton>(sizer, "Apply").click();  // nothing left to correct: committed at once
    EXPECT_EQ(lastTitle(), "Window Areas Have Been Applied");
    EXPECT_FALSE(sizer.isVisible());
    // The corrected 20 is now the project's.
    EXPECT_EQ(model().zoning.windowPercentByFacade[Facade::West], 20);

    // Reopening and closing by the title bar puts back the live percentages, and West returns to
    // 40, the saved value showSizer stored.
    sizer.showForm();
    sizer.close();
    EXPECT_EQ(model().zoning.windowPercentByFacade[Facade::West], 40);
}

// A warehouse on 90.1-2010 with its skylights at the code's 5 %: CHECK/APPLY finds nothing to
// correct and commits at once.
TEST_F(DefinitionForms, TheSizerTakesSkylightsAtTheirLimit)
{
    // A warehouse (type 39) on 90.1-2010 with its roof at 5.
    WindowSizerForm& sizer = showSizer(EnergyCode::Ashrae901_2010, 39, {30, 20, 40, 15, 5});
    EXPECT_EQ(sizer.percentBox(Facade::Roof).text(), " 5");
    messages.shown.clear();
    control<QPushButton>(sizer, "Apply").click();
    // Exactly one box; on failure, the first box's title and text are printed.
    ASSERT_EQ(messages.shown.size(), 1u) << messages.shown.front().title << ": " << messages.shown.front().text;
    EXPECT_EQ(lastTitle(), "Window Areas Have Been Applied");
    EXPECT_FALSE(sizer.isVisible());
    EXPECT_EQ(model().zoning.windowPercentByFacade[Facade::Roof], 5);
    // The percentage is stored per zone as a fraction: 5 % becomes 0.05.
    EXPECT_FLOAT_EQ(model().zoning.zones[1].windowFraction[Facade::Roof], 0.05f);
}

// An office on 90.1-2016 with north 7 % and south 13 %: east and west typed at the 5 % these give
// are within the limit, and CHECK/APPLY commits them at once, unchanged.
TEST_F(DefinitionForms, TheSizerTakesEastAndWestAtTheirLimit)
{
    WindowSizerForm& sizer = showSizer(EnergyCode::Ashrae901_2016, 26, {30, 20, 40, 15, 3});
    // The typed values follow the same facade order as the array compared below.
    const char* typed[facadeCount] = {"7", "5", "13", "5", "3"};
    for (int f = 0; f < facadeCount; ++f)
        typeInto(sizer.percentBox(f), typed[f]);
    messages.shown.clear();
    control<QPushButton>(sizer, "Apply").click();
    ASSERT_EQ(messages.shown.size(), 1u) << messages.shown.front().title << ": " << messages.shown.front().text;
    EXPECT_EQ(lastTitle(), "Window Areas Have Been Applied");
    // The percentages stored are exactly the ones typed, with none corrected.
    EXPECT_EQ(model().zoning.windowPercentByFacade, (std::array<int, facadeCount>{7, 5, 13, 5, 3}));
    EXPECT_FLOAT_EQ(model().zoning.zones[1].windowFraction[Facade::East], 0.05f);
}

TEST_F(DefinitionForms, EveryControlHasAnAccessibleName)
{
    FormRegistry& forms = shell->forms();
    QWidget* all[] = {&forms.form<CodeOptionForm>(), &forms.form<Ashrae901Form>(), &forms.form<ProjectInfoForm>(),
                      &forms.form<EconomicsForm>(), &forms.form<DemandChargeForm>(), &forms.form<WindowSizerForm>()};
    for (QWidget* form : all) {
        for (QWidget* w : form->findChildren<QWidget*>()) {
            // Only line edits, buttons and plain text edits count as controls here.
            const bool control = qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) ||
                                 qobject_cast<QPlainTextEdit*>(w);
            // Qt's own internal children ("qt_" prefix) and unnamed widgets are skipped.
            if (!control || w->objectName().startsWith("qt_") || w->objectName().isEmpty())
                continue;
            const auto* button = qobject_cast<QAbstractButton*>(w);
            // The accessible name is used first, then a button's text; an edit with no accessible
            // name falls back to an empty name and fails.
            const QString name = !w->accessibleName().isEmpty() ? w->accessibleName()
                                 : button                        ? button->text()
                                                                 : QString();
            // Trimmed, so a name of spaces alone also fails.
            EXPECT_FALSE(name.trimmed().isEmpty()) << form->objectName().toStdString() << ": "
                                                   << w->objectName().toStdString();
        }
        // Every named action must carry text, since its text is what a menu shows and what is read
        // out.
        for (QAction* action : form->findChildren<QAction*>()) {
            if (!action->objectName().isEmpty()) {
                EXPECT_FALSE(action->text().isEmpty()) << action->objectName().toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace haldrix
