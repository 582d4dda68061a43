#include "model/text/error_messages.h"
#include "shell/main_menu_rules.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <vector>

namespace haldrix {
namespace {

TEST(FormHelpers, RoundToRoundsHalvesUp)
{
    const struct {
        double x;
        int n;
        float expected;
    } cases[] = {{12.25, 1, 12.3f}, {-12.25, 1, -12.2f}, {7.5, 0, 8}, {-7.5, 0, -7}, {3.14159, 2, 3.14f},
                 {0.0929 * 33, 0, 3}, {1000.0 / 30, 0, 33}, {2.5, -1, 0}, {25, -1, 30}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(RoundTo(c.x, c.n), c.expected) << c.x << " to " << c.n;
    EXPECT_EQ(MaxOf(2, 5), 5);
    EXPECT_EQ(MinOf(2, 5), 2);
    EXPECT_EQ(MaxOf(2, 2.0), 2.0);
}

TEST(FormHelpers, DayOfYear)
{
    const struct {
        const char* day;
        int year;
        int expected;  // 0: not a day of that year
    } cases[] = {{"1-Jan", 2019, 1},   {"31-Dec", 2019, 365}, {"31-Dec", 2020, 366}, {"1-Mar", 2020, 61},
                 {"1-Mar", 2019, 60},  {"29-Feb", 2019, 0},   {"29-Feb", 2020, 60},  {"15 March", 2021, 74},
                 {"1-jan", 2021, 1},   {"15-3", 2021, 74},    {"32-Jan", 2021, 0},   {"Jan", 2021, 0},
                 {"1-Foo", 2021, 0},   {"", 2021, 0},         {"31-Dec", 2100, 365}, {"31-Dec", 2000, 366}};
    for (const auto& c : cases) {
        const auto day = DayOfYear(c.day, c.year);
        EXPECT_EQ(day.value_or(0), c.expected) << c.day << " " << c.year;
    }
}

TEST(FormHelpers, ErrorMessagesByNumber)
{
    ScriptedMessages script;
    installMessages(&script);
    ShowErrorMessage(57);
    ShowErrorMessage(72);
    ShowErrorMessage(53);
    ShowErrorMessage(5);
    ShowErrorMessage(482);
    ShowErrorMessage(FileError(61, "/x/y.inp: cannot write"));
    installMessages(nullptr);
    ASSERT_EQ(script.shown.size(), 6u);
    EXPECT_EQ(script.shown[0].text, "Disk error. Please check the disk and try again.");
    EXPECT_EQ(script.shown[1].text, script.shown[0].text);
    EXPECT_EQ(script.shown[0].title, "Haldrix Error #  57");
    EXPECT_EQ(script.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(script.shown[2].title, "Haldrix Error #  53");
    EXPECT_EQ(script.shown[2].text.substr(0, 22), "Bad file name, or some");
    EXPECT_EQ(script.shown[3].title, "Haldrix Error #  5");
    EXPECT_EQ(script.shown[3].text, "Invalid procedure call or argument");
    EXPECT_EQ(script.shown[4].icon, MessageIcon::None);
    EXPECT_EQ(script.shown[4].text.substr(0, 22), "No printers were found");
    EXPECT_EQ(script.shown[5].text, "Disk is full.  Save to another disk.\n\n/x/y.inp: cannot write");
}

TEST(FormHelpers, CommonMessages)
{
    ScriptedMessages script;
    struct Shell : ShellServices {
        explicit Shell(const ScriptedMessages& script) : script(script) {}
        void beep() override { boxesBeforeBeep.push_back(script.shown.size()); }
        const ScriptedMessages& script;
        std::vector<std::size_t> boxesBeforeBeep;
    } shell(script);
    installMessages(&script);
    installShellServices(&shell);
    ShowNumericValueMessage();
    WarnProfileInUse();
    installShellServices(nullptr);
    installMessages(nullptr);
    ASSERT_EQ(script.shown.size(), 2u);
    // Only the profile warning beeps, before its box.
    EXPECT_EQ(shell.boxesBeforeBeep, std::vector<std::size_t>{1});
    EXPECT_EQ(script.shown[0].text, "You should use numerical value.");
    EXPECT_EQ(script.shown[0].title, "Error");
    EXPECT_EQ(script.shown[1].title, "Warning");
    EXPECT_NE(script.shown[1].text.find("used.  If you change"), std::string::npos);
}

TEST(FormHelpers, FitFormToWorkAreaKeepsTheTitleBarOnScreen)
{
    // 1024 x 768 pixels at 15 twips per pixel, a 40-pixel task bar at the bottom: the form is
    // as wide as the screen, no taller than the work area, and its bottom sits on the task bar.
    ScreenMetrics screen;
    screen.screenWidthTwips = 1024 * 15;
    screen.screenHeightTwips = 768 * 15;
    screen.workRight = 1024;
    screen.workBottom = 728;
    FormGeometry form = FitFormToWorkArea(screen);
    EXPECT_EQ(form.width, 15360);
    EXPECT_EQ(form.height, 10920);
    EXPECT_EQ(form.top, 0);
    EXPECT_EQ(form.left, 0);
    // Without a task bar the form is 400 twips less high than the screen.
    screen.workBottom = 768;
    form = FitFormToWorkArea(screen);
    EXPECT_EQ(form.height, 11120);
    EXPECT_EQ(form.top, 400);
}

TEST(FormHelpers, UpdatePageGoesThroughTheShell)
{
    struct Shell : ShellServices {
        void openUrl(const std::string& url) override { opened = url; }
        std::string opened;
    } shell;
    installShellServices(&shell);
    OpenUpdatePage();
    IgnoreReportCommand();
    installShellServices(nullptr);
    EXPECT_EQ(shell.opened, updatePageAddress);
}

TEST(ProjectModelRules, FacadesAndZoneNumbers)
{
    EXPECT_EQ(facadeOf(6, 123), Facade::Roof);
    EXPECT_EQ(facadeOf(1, 315), Facade::North);
    EXPECT_EQ(facadeOf(1, 314), Facade::West);
    EXPECT_EQ(facadeOf(5, 45), Facade::East);
    EXPECT_EQ(facadeOf(2, 180), Facade::South);
    EXPECT_FALSE(facadeOf(7, 180).has_value());
    EXPECT_FALSE(facadeOf(76, 0).has_value());
    for (const char* good : {"1-1", "2-03", "-5", "12-25"})
        EXPECT_TRUE(isValidZoneNumber(good)) << good;
    for (const char* bad : {"", "-", "../x", "1-1-1", " 1-1", "1/2", "1\\2", "1-a", "..", "1-1 "})
        EXPECT_FALSE(isValidZoneNumber(bad)) << bad;
    EXPECT_EQ(buildingCategoryOf(24), BuildingCategory::Second);
    EXPECT_EQ(buildingCategoryOf(39), BuildingCategory::Third);
    EXPECT_EQ(buildingCategoryOf(1), BuildingCategory::General);
}

TEST(ProjectModelRules, StartUpVocabulariesAndDisplays)
{
    ProjectModel m;
    EXPECT_EQ(m.unitNames[2], "SI");
    EXPECT_EQ(m.dayTypeLabels[1], "\"M-F\"");
    EXPECT_EQ(m.weatherStatLabels[11], "Wind:     ");
    EXPECT_EQ(m.energyCodeNames[3], "189.1-2017 (Green Buildings)");
    EXPECT_EQ(m.projectFilePath, "New_Project.inp");
    EXPECT_EQ(m.locationCity, "Birmingham");
    m.energyCode = EnergyCode::Ashrae189_2017;
    const EnergyCodeDisplay display = energyCodeDisplay(m);
    EXPECT_EQ(display.shownPicture, 1);
    EXPECT_EQ(display.pictureLeft, 500);
    EXPECT_EQ(display.labelLeft, 535);
    EXPECT_EQ(display.labelCaption, "189.1-2017 (Green Buildings) is specified.");
    m.unitSystem = UnitSystem::SI;
    EXPECT_EQ(unitsCaption(m), "Project Units = SI");
}

}  // namespace
}  // namespace haldrix
