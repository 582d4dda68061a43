// The weather form in the running program: a city chosen from the lists and committed, in I-P and
// SI; browsing and Cancel; the checks before the commit; the key filters; help and return.
#include "gui/support/accessibility_check.h"
#include "gui/support/sample_sessions.h"
#include "gui/weather/weather_fixture.h"

#include "common/form_geometry.h"
#include "definition/project_info_form.h"
#include "model/data/code_assemblies.h"
#include "model/files/project_save.h"
#include "model/project/weather_block.h"
#include "model/project/weather_statistics.h"
#include "model/text/text_layer.h"
#include "weather/format_sample_form.h"
#include "weather/select_weather_form.h"
#include "weather/weather_display.h"
#include "weather/weather_viewer_form.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace haldrix {
namespace {

using test::WeatherFixture;

// The code-default columns LoadCodeAssemblies gives a project like `m` in another climate zone.
EnvelopeTypes assembliesOfZone(const ProjectModel& m, const std::string& zone)
{
    auto copy = std::make_unique<ProjectModel>(m);
    copy->weather.climateZone = zone;
    EXPECT_TRUE(LoadCodeAssemblies(*copy));
    return copy->envelope;
}

bool sameCodeColumns(const EnvelopeTypes& a, const EnvelopeTypes& b)
{
    for (int i = 1; i <= fileTypeSlots; ++i) {
        const WallType& wa = a.wallTypes[static_cast<std::size_t>(i)];
        const WallType& wb = b.wallTypes[static_cast<std::size_t>(i)];
        const WindowType& va = a.windowTypes[static_cast<std::size_t>(i)];
        const WindowType& vb = b.windowTypes[static_cast<std::size_t>(i)];
        if (wa.codeDescription != wb.codeDescription || wa.codeUFactor != wb.codeUFactor ||
            wa.uFactor != wb.uFactor || va.codeUFactor != vb.codeUFactor || va.codeShgc != vb.codeShgc)
            return false;
    }
    return true;
}

class WeatherForms : public WeatherFixture {};

TEST_F(WeatherForms, DenverChosenFromTheListsBecomesTheProjectsWeather)
{
    WeatherForm& form = openWeather();
    document->edit(ProjectGroup::Identity, [](ProjectModel& m) { m.identity.energyCode = EnergyCode::Ashrae901_2016; });
    control<QRadioButton>(form, "Option1_0").click();
    pick(form, "Combo1", "Colorado");
    pick(form, "Combo3", "Denver Intl AP");
    EXPECT_EQ(text(form, "WMO"), "25650");
    control<QPushButton>(form, "OK").click();
    ASSERT_FALSE(form.isVisible()) << lastText();
    EXPECT_TRUE(shell->mainMenu().isVisible());

    const CityRecord denver = record(1, "Denver Intl AP");
    const ProjectModel& m = model();
    const auto& block = m.weather.weatherBlock;
    // The eight statistics lines are the record's own lines, byte for byte.
    for (int line = 4; line <= 11; ++line)
        EXPECT_EQ(block[static_cast<std::size_t>(line)], denver.sourceLines[static_cast<std::size_t>(line - 2)]) << line;
    EXPECT_EQ(block[1], "          HDD = 5656        CDD = 924             WMO#   Lat.  Long.  STM.  Elev");
    EXPECT_EQ(block[2], padRight("Denver Intl AP, Colorado ", 50) + "25650 " + "  39.8 104.7   105  5413");
    EXPECT_EQ(m.weather.climateZone, "5B");
    EXPECT_EQ(m.identity.projectInfo[ProjectInfoField::ClimateZone], "5B");
    EXPECT_EQ(m.identity.projectInfo[ProjectInfoField::Location], "Denver Intl AP, Colorado ");
    EXPECT_EQ(m.identity.locationPlace, "Colorado");
    EXPECT_EQ(m.identity.locationCity, "Denver Intl AP");
    EXPECT_EQ(m.weather.heatingDegreeDays, 5656.0f);
    EXPECT_EQ(m.weather.coolingDegreeDays, 924.0f);
    EXPECT_FLOAT_EQ(m.weather.siteLatitude, 39.8f);
    EXPECT_EQ(m.session.workflowSteps[WorkflowStep::Weather], 1);
    EXPECT_TRUE(shell->menuState().enabled("projectinformation"));

    // The design temperatures of the project's rule, worked from the record: the summer dry bulb
    // is July's 86.2 + 2.11 x 7.8, the winter one January's 2 (33.4 - 2.11 x 8.5) - (47.4 - 2.11 x
    // 9.8); the coincident wet bulb lies below the summer dry bulb.
    EXPECT_EQ(m.weather.designTemps[1], " 102.7");
    EXPECT_EQ(m.weather.designTemps[3], " 4.2");
    EXPECT_GT(numberOf(m.weather.designTemps[2]), 50);
    EXPECT_LT(numberOf(m.weather.designTemps[2]), 102.7);

    // The code-default assemblies are those of climate zone 5.
    EXPECT_TRUE(sameCodeColumns(m.envelope, assembliesOfZone(m, "5")));
    EXPECT_FALSE(sameCodeColumns(m.envelope, assembliesOfZone(m, "4")));
}

TEST_F(WeatherForms, SingaporeInClimateZoneZeroTakesThatZonesCodeDefaults)
{
    WeatherForm& form = openWeather();
    document->edit(ProjectGroup::Identity, [](ProjectModel& m) { m.identity.energyCode = EnergyCode::Ashrae901_2016; });
    control<QRadioButton>(form, "Option1_7").click();  // Australia / SE Asia / Oceania
    pick(form, "Combo1", "Singapore");
    pick(form, "Combo3", "Changi Intl AP");
    control<QPushButton>(form, "OK").click();
    ASSERT_FALSE(form.isVisible()) << lastText();
    for (const auto& shown : messages.shown)
        EXPECT_EQ(shown.text.find("no climate zone"), std::string::npos) << shown.text;

    const ProjectModel& m = model();
    EXPECT_EQ(m.weather.climateZone, "0A");
    EXPECT_TRUE(sameCodeColumns(m.envelope, assembliesOfZone(m, "0")));
    EXPECT_FALSE(sameCodeColumns(m.envelope, assembliesOfZone(m, "1")));
    EXPECT_EQ(m.envelope.wallTypes[1].uFactor, "  .039");  // roof, insulation above deck
    EXPECT_EQ(m.zoning.zones[1].economizer, "No");
}

TEST_F(WeatherForms, TheSameCityInSiShowsItsFiguresConvertedAndCommitsThem)
{
    WeatherForm& form = openWeather(UnitSystem::SI);
    pick(form, "Combo1", "Colorado");
    pick(form, "Combo3", "Denver Intl AP");
    const CityRecord denver = record(1, "Denver Intl AP");
    const char* rows[] = {"dbave", "avestd", "dbmax", "mxstd", "dpave", "dpstd", "solar", "wind"};
    for (int row = 0; row < cityStatisticCount; ++row)
        for (int month = 0; month < 12; ++month) {
            const auto statistic = static_cast<CityStatistic>(row);
            EXPECT_EQ(text(form, std::string(rows[row]) + "_" + std::to_string(month + 1)),
                      cityValueShown(statistic, denver.value(statistic, month), UnitSystem::SI))
                << rows[row] << " " << month + 1;
        }
    EXPECT_EQ(text(form, "dbave_1"), "   .8");  // 33.4 F
    EXPECT_EQ(text(form, "elev"), "1649.9");   // 5413 ft
    EXPECT_EQ(text(form, "HDDV"), "3142");     // 5656 F-days
    EXPECT_EQ(text(form, "CDDV"), "513");
    EXPECT_EQ(control<QLabel>(form, "unt_7").text(), "kJ/sq.m.");
    EXPECT_EQ(control<QLabel>(form, "unt_8").text(), "m/sec.");

    control<QPushButton>(form, "OK").click();
    ASSERT_FALSE(form.isVisible()) << lastText();
    const ProjectModel& m = model();
    EXPECT_EQ(m.weather.climateZone, "5B");
    EXPECT_EQ(rightText(m.weather.weatherBlock[2], 12), "   105  1650");
    EXPECT_EQ(m.weather.weatherBlock[4].substr(0, 12), "    .8    .7");
    // The inch-pound statistics come back within the rounding of the SI display.
    auto copy = std::make_unique<ProjectModel>(m);
    ProjectModel& check = *copy;
    ParseWeatherBlockIP(check);
    for (int month = 1; month <= 12; ++month) {
        EXPECT_NEAR(numberOf(check.weather.monthlyWeather[static_cast<std::size_t>(month)].dbave),
                    denver.value(CityStatistic::MeanDryBulb, month - 1), 0.11);
        EXPECT_NEAR(numberOf(check.weather.monthlyWeather[static_cast<std::size_t>(month)].wind),
                    denver.value(CityStatistic::Wind, month - 1), 0.15);
    }
    EXPECT_EQ(check.weather.stationElevation, 5413.0f);
    // The design temperatures in degrees C of the same rule, (102.7 - 32) / 1.8 and (4.2 - 32) / 1.8,
    // within the rounding of the statistics to tenths of degrees C.
    EXPECT_NEAR(numberOf(m.weather.designTemps[1]), 39.3, 0.3);
    EXPECT_NEAR(numberOf(m.weather.designTemps[3]), -15.4, 0.3);
}

TEST_F(WeatherForms, BrowsingAndCancelLeaveTheProjectAsItWas)
{
    WeatherForm& form = openWeather();
    const std::string place = model().identity.locationPlace, city = model().identity.locationCity;
    const std::string zone = model().weather.climateZone;
    control<QRadioButton>(form, "Option1_4").click();  // Europe
    EXPECT_NE(text(form, "WMO"), "");
    pick(form, "Combo3", control<QComboBox>(form, "Combo3").itemText(1).toStdString());
    control<QPushButton>(form, "Command1").click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(shell->mainMenu().isVisible());
    EXPECT_EQ(model().identity.locationPlace, place);
    EXPECT_EQ(model().identity.locationCity, city);
    EXPECT_EQ(model().weather.climateZone, zone);
    EXPECT_EQ(model().weather.weatherRegion, 1);
    EXPECT_EQ(model().weather.heatingDegreeDays, 0.0f);
    EXPECT_EQ(model().session.weatherDataSet, 0);

    // Opened again, the form shows the project, not what was browsed; a click on the region
    // already chosen starts it again at its first place; the title bar's close is Cancel.
    clickLabel(shell->mainMenu(), "weatherdata");
    EXPECT_TRUE(control<QRadioButton>(form, "Option1_0").isChecked());
    EXPECT_EQ(text(form, "sttext"), "Alabama");
    pick(form, "Combo1", "Colorado");
    control<QRadioButton>(form, "Option1_0").click();
    EXPECT_EQ(text(form, "sttext"), "Alabama");
    EXPECT_EQ(text(form, "citytext"), control<QComboBox>(form, "Combo3").itemText(0).toStdString());
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(shell->mainMenu().isVisible());
}

TEST_F(WeatherForms, OkRefusesABoxThatCannotBeCommittedAndChangesNothing)
{
    WeatherForm& form = openWeather();
    pick(form, "Combo1", "Colorado");
    type(form, "latitude", "-");  // the key filter lets a lone minus through
    control<QPushButton>(form, "OK").click();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(lastTitle(), "Weather Data");
    EXPECT_NE(lastText().find("latitude \"-\" is not a number"), std::string::npos) << lastText();
    type(form, "latitude", "39.8");
    type(form, "sttext", "");
    control<QPushButton>(form, "OK").click();
    EXPECT_TRUE(form.isVisible());
    EXPECT_NE(lastText().find("state, province or country"), std::string::npos) << lastText();
    EXPECT_EQ(model().session.weatherDataSet, 0);
    EXPECT_EQ(model().session.workflowSteps[WorkflowStep::Weather], 0);
    EXPECT_TRUE(model().weather.weatherBlock[2].empty());
}

TEST_F(WeatherForms, EditedValuesAskToBeSavedFirstAndNoCommitsThemAsShown)
{
    WeatherForm& form = openWeather();
    pick(form, "Combo1", "Colorado");
    pick(form, "Combo3", "Denver Intl AP");
    type(form, "dbave_1", "40");
    messages.answers.push_back(MessageAnswer::Yes);
    control<QPushButton>(form, "OK").click();
    EXPECT_EQ(lastTitle(), "Save Weather Data");
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(model().session.weatherDataSet, 0);
    EXPECT_TRUE(model().weather.weatherBlock[4].empty());

    messages.answers.push_back(MessageAnswer::No);
    control<QPushButton>(form, "OK").click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(model().weather.weatherBlock[4].substr(0, 12), "    40  33.2");
    // The region file is as it was.
    EXPECT_EQ(record(1, "Denver Intl AP").value(CityStatistic::MeanDryBulb, 0), 33.4);
}

TEST_F(WeatherForms, TheFormKeepsWhatItShowedAfterOkAndANewProjectShowsEmptyBoxes)
{
    WeatherForm& form = openWeather();
    pick(form, "Combo1", "Colorado");
    pick(form, "Combo3", "Denver Intl AP");
    control<QPushButton>(form, "OK").click();
    ASSERT_FALSE(form.isVisible());
    messages.answers.push_back(MessageAnswer::Ok);  // the climate-zone notice comes first now
    clickLabel(shell->mainMenu(), "weatherdata");
    EXPECT_EQ(text(form, "citytext"), "Denver Intl AP");
    EXPECT_EQ(model().session.weatherJustChosen, 0);
    type(form, "dbave_1", "40");  // below its mean maximum of 47.4
    messages.answers.push_back(MessageAnswer::No);  // not saved in the database
    control<QPushButton>(form, "OK").click();
    ASSERT_FALSE(form.isVisible());

    // Right after that OK a new project begins: its form shows nothing of Denver.
    document->newProject();
    clickLabel(shell->mainMenu(), "weatherdata");
    EXPECT_EQ(text(form, "citytext"), "");
    for (const char* box : {"WMO", "latitude", "elev", "HDDV", "CLzoneV", "dbave_1", "wind_12"})
        EXPECT_EQ(text(form, box), "") << box;
    EXPECT_EQ(control<QLabel>(form, "CityNum").text(), "City #");
}

// What the project holds is what its weather form shows when the project is opened again, not the
// database's record of the city; OK without an edit keeps it, and the engine input with it.
TEST_F(WeatherForms, AReopenedProjectShowsItsOwnTypedValuesAndOkKeepsThem)
{
    WeatherForm& form = openWeather(UnitSystem::SI);
    control<QRadioButton>(form, "Option1_4").click();  // Europe
    pick(form, "Combo1", "Germany");
    pick(form, "Combo3", "Berlin");
    ASSERT_EQ(text(form, "longitude"), " 13.4");
    const struct {
        const char* box;
        const char* typed;
        bool numeric;
    } typed[] = {{"longitude", "13.5", true}, {"latitude", "52.6", true}, {"timezone", "-14", true},
                 {"elev", "40", true},        {"WMO", "10385", false},    {"HDDV", "3000", true},
                 {"CDDV", "150", true},       {"CLzoneV", "4A", false},   {"dbave_2", "1.5", true},
                 {"dbmax_2", "4.5", true},    {"dpave_7", "12", true},    {"solar_6", "21000", true},
                 {"wind_12", "4.1", true}};
    for (const auto& t : typed)
        type(form, t.box, t.typed);
    messages.answers.push_back(MessageAnswer::No);  // not saved in the database
    control<QPushButton>(form, "OK").click();
    ASSERT_FALSE(form.isVisible()) << lastText();
    const auto committed = model().weather.weatherBlock;
    ASSERT_EQ(committed[2].substr(56, 12), "  52.6 -13.5");

    const std::string path = app.file("temp/berlin.inp");
    document->edit(wholeProject, [&](ProjectModel& m) { SaveProjectAs(m, path, UnitSystem::SI); });
    ASSERT_TRUE(shell->openProject(ProjectSource::File, path)) << lastText();
    ASSERT_EQ(model().weather.weatherBlock, committed);
    messages.answers.push_back(MessageAnswer::Ok);  // the climate-zone notice
    clickLabel(shell->mainMenu(), "weatherdata");
    ASSERT_TRUE(form.isVisible());
    for (const auto& t : typed) {
        if (t.numeric)
            EXPECT_EQ(weatherNumber(text(form, t.box)), numberOf(t.typed)) << t.box << " \"" << text(form, t.box) << "\"";
        else
            EXPECT_EQ(text(form, t.box), t.typed) << t.box;
    }
    EXPECT_EQ(control<QLabel>(form, "Text10").text(), "E. Long.");
    EXPECT_EQ(text(form, "citytext"), "Berlin");
    EXPECT_NE(control<QLabel>(form, "CityNum").text(), "City #");  // the city of the database is found
    control<QPushButton>(form, "OK").click();
    ASSERT_FALSE(form.isVisible()) << lastText();
    EXPECT_EQ(model().weather.weatherBlock, committed);
    EXPECT_EQ(model().weather.climateZone, "4A");
}

// Statistics the simulation would refuse never reach the project or the city database: OK, Save As
// Update and Save As New refuse them, naming the month and the values; nothing is written.
TEST_F(WeatherForms, StatisticsThatContradictEachOtherAreRefusedBeforeAnythingIsWritten)
{
    WeatherForm& form = openWeather(UnitSystem::SI);
    pick(form, "Combo1", "Colorado");
    pick(form, "Combo3", "Denver Intl AP");
    const std::string regionFile = app.read("Weather/" + regionFileName(1));
    type(form, "dbave_2", "35");
    const char* said = "February: the mean daily maximum dry bulb 8.1 Deg. C is below the mean dry bulb 35 Deg. C.";
    for (const char* button : {"saveupdate", "savenew", "OK"}) {
        messages.shown.clear();
        messages.answers.push_back(MessageAnswer::No);  // OK's question whether to save the edits first
        control<QPushButton>(form, button).click();
        EXPECT_TRUE(form.isVisible()) << button;
        EXPECT_NE(lastText().find(said), std::string::npos) << button << ": " << lastText();
        EXPECT_TRUE(app.read("Weather/" + regionFileName(1)) == regionFile) << button << ": the city file changed";
        messages.answers.clear();
    }
    EXPECT_EQ(lastTitle(), "Weather Data");
    EXPECT_EQ(model().session.weatherDataSet, 0);
    EXPECT_TRUE(model().weather.weatherBlock[4].empty());
    EXPECT_EQ(model().session.workflowSteps[WorkflowStep::Weather], 0);

    // Put right, the values are taken.
    type(form, "dbave_2", "-0.5");
    messages.answers.push_back(MessageAnswer::No);
    control<QPushButton>(form, "OK").click();
    ASSERT_FALSE(form.isVisible()) << lastText();
    EXPECT_EQ(model().weather.weatherBlock[4].substr(6, 6), "   -.5");
}

TEST_F(WeatherForms, ReturningFromTheHelpTextKeepsWhatWasTyped)
{
    WeatherForm& form = openWeather();
    pick(form, "Combo1", "Colorado");
    pick(form, "Combo3", "Denver Intl AP");
    type(form, "dbave_3", "41.5");
    form.findChild<QAction*>("help")->trigger();
    QWidget* viewer = shell->forms().find("Learning");
    ASSERT_TRUE(viewer && viewer->isVisible());
    EXPECT_NE(viewer->windowTitle().toStdString().find("WEATHER DATA"), std::string::npos);
    viewer->hide();
    present(form);
    QApplication::setActiveWindow(&form);
    QApplication::processEvents();
    EXPECT_EQ(text(form, "dbave_3"), "41.5");
    EXPECT_TRUE(form.state().edited());

    form.findChild<QAction*>("Alert")->trigger();
    EXPECT_EQ(lastTitle(), "Selecting a new climate zone will change code requirements.");
    EXPECT_EQ(text(form, "dbave_3"), "41.5");
}

TEST_F(WeatherForms, KeysAreFilteredAsEachBoxTakesThem)
{
    WeatherForm& form = openWeather();
    type(form, "latitude", "4x2");
    EXPECT_EQ(text(form, "latitude"), "42");
    EXPECT_EQ(lastText(), "Please use numerical values.");
    EXPECT_EQ(lastTitle(), "Error");
    type(form, "sttext", "new place");
    EXPECT_EQ(text(form, "sttext"), "NEW PLACE");
    messages.shown.clear();
    type(form, "citytext", "Fort \"Collins\", CO");
    EXPECT_EQ(text(form, "citytext"), "Fort Collins CO");
    EXPECT_EQ(messages.shown.size(), 3u);
    type(form, "CDDV", "1,2");  // the degree-day boxes take any key
    EXPECT_EQ(text(form, "CDDV"), "1,2");
    EXPECT_TRUE(form.state().edited());
}

TEST_F(WeatherForms, AnExtremeTypedInTheRevisionRowsDerivesTheDeviations)
{
    WeatherForm& form = openWeather();
    pick(form, "Combo1", "Colorado");
    pick(form, "Combo3", "Denver Intl AP");
    type(form, "dbmax_7", "88.5");
    type(form, "annext_7", "95.0");
    EXPECT_EQ(text(form, "mxstd_7"), "3.1");
    EXPECT_EQ(text(form, "avestd_7"), "2.7");
    EXPECT_EQ(text(form, "dpstd_7"), "2.7");
    // The next city shown sets the extremes back to 0.0 without deriving anything.
    pick(form, "Combo3", "Boulder-Broomfield AP");
    EXPECT_EQ(text(form, "annext_7"), "0.0");
    EXPECT_EQ(text(form, "mxstd_7"), cityValueShown(CityStatistic::MaxDryBulbDeviation,
                                                    record(1, "Boulder-Broomfield AP")
                                                        .value(CityStatistic::MaxDryBulbDeviation, 6),
                                                    UnitSystem::IP));
}

TEST_F(WeatherForms, TheDatabaseButtonsUpdateAddAndDeleteCities)
{
    WeatherForm& form = openWeather();
    pick(form, "Combo1", "Colorado");
    pick(form, "Combo3", "Denver Intl AP");
    const int usa = model().vocabulary.weatherRegions[1].cityCount;
    const int total = model().vocabulary.cityCountTotal;
    control<QPushButton>(form, "saveupdate").click();
    EXPECT_EQ(lastTitle(), "Message");
    EXPECT_EQ(lastText(), "No new data have been entered.  Current data will not be saved into the database.");

    type(form, "dbave_1", "34.5");
    control<QPushButton>(form, "saveupdate").click();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(record(1, "Denver Intl AP").value(CityStatistic::MeanDryBulb, 0), 34.5);
    EXPECT_FALSE(form.state().edited());

    type(form, "citytext", "Aurora");
    control<QPushButton>(form, "savenew").click();
    EXPECT_EQ(lastTitle(), "City added confirmation.");
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(shell->mainMenu().isVisible());
    EXPECT_EQ(model().vocabulary.weatherRegions[1].cityCount, usa + 1);
    EXPECT_EQ(model().vocabulary.cityCountTotal, total + 1);
    const RegionCities cities = readRegionCities(app.file("Weather/Weth1-USA.asc"));
    EXPECT_EQ(placeCities(cities, 1, "Colorado").back(), "Aurora");
    EXPECT_EQ(record(1, "Aurora").degreeDayText, "  5656 924  5B");

    clickLabel(shell->mainMenu(), "weatherdata");
    pick(form, "Combo1", "Colorado");
    pick(form, "Combo3", "Aurora");
    messages.answers.push_back(MessageAnswer::Yes);
    control<QPushButton>(form, "CityDelete").click();
    EXPECT_EQ(lastTitle(), "City delete confirmation.");
    EXPECT_EQ(model().vocabulary.weatherRegions[1].cityCount, usa);
    EXPECT_FALSE(findCity(readRegionCities(app.file("Weather/Weth1-USA.asc")), "Aurora"));

    // A project whose city is not in the database shows no record: there is none to update.
    ASSERT_TRUE(shell->openProject(ProjectSource::Sample, app.file("sample/Office-Miami.inp")));
    clickLabel(shell->mainMenu(), "weatherdata");
    EXPECT_EQ(text(form, "citytext"), "Miami");
    EXPECT_EQ(text(form, "WMO"), "722020");
    const std::string before = app.read("Weather/Weth1-USA.asc");
    type(form, "dbave_1", "70");
    control<QPushButton>(form, "saveupdate").click();
    EXPECT_NE(lastText().find("no record to update"), std::string::npos) << lastText();
    EXPECT_EQ(app.read("Weather/Weth1-USA.asc"), before);
}

// Two updates of one city, each followed by a choice of another city and back: both survive in
// the file, the form shows them after each write, and OK commits them.
class WeatherUpdates : public WeatherFixture, public ::testing::WithParamInterface<int> {};

TEST_P(WeatherUpdates, TwoUpdatesOfTheSameCityBothSurviveAndTheFormShowsThem)
{
    const int units = GetParam();
    const bool si = units == UnitSystem::SI;
    WeatherForm& form = openWeather(units);
    pick(form, "Combo1", "Colorado");
    pick(form, "Combo3", "Denver Intl AP");
    const std::string untouched = text(form, "dbave_3");
    const auto showsFile = [&] {
        const CityRecord denver = record(1, "Denver Intl AP");
        for (int month = 0; month < 12; ++month)
            EXPECT_EQ(text(form, "dbave_" + std::to_string(month + 1)),
                      cityValueShown(CityStatistic::MeanDryBulb, denver.value(CityStatistic::MeanDryBulb, month), units))
                << month + 1;
    };

    type(form, "dbave_1", si ? "4.44" : "40");
    control<QPushButton>(form, "saveupdate").click();
    EXPECT_EQ(record(1, "Denver Intl AP").value(CityStatistic::MeanDryBulb, 0), 40);
    EXPECT_EQ(text(form, "dbave_1"), si ? "  4.4" : "   40");  // what the file holds, in the form's units
    pick(form, "Combo3", "Boulder-Broomfield AP");
    pick(form, "Combo3", "Denver Intl AP");
    showsFile();

    type(form, "dbave_2", si ? "1.5" : "35.5");
    control<QPushButton>(form, "saveupdate").click();
    const CityRecord denver = record(1, "Denver Intl AP");
    EXPECT_EQ(denver.value(CityStatistic::MeanDryBulb, 0), 40);
    EXPECT_EQ(denver.value(CityStatistic::MeanDryBulb, 1), si ? 34.7 : 35.5);
    EXPECT_EQ(denver.value(CityStatistic::MeanDryBulb, 2), 42.7);
    EXPECT_EQ(denver.stationTexts[0], "39.83");
    showsFile();
    EXPECT_EQ(text(form, "dbave_3"), untouched);

    pick(form, "Combo3", "Boulder-Broomfield AP");
    pick(form, "Combo3", "Denver Intl AP");
    control<QPushButton>(form, "OK").click();
    ASSERT_FALSE(form.isVisible()) << lastText();
    EXPECT_EQ(model().weather.weatherBlock[4].substr(0, 12), si ? "   4.4   1.5" : "    40  35.5");
}

INSTANTIATE_TEST_SUITE_P(InEitherUnits, WeatherUpdates, ::testing::Values(UnitSystem::IP, UnitSystem::SI),
                         [](const ::testing::TestParamInfo<int>& units) {
                             return std::string(units.param == UnitSystem::SI ? "SI" : "IP");
                         });

// A coordinate of the hemisphere held negative (east, south) shows as its magnitude under the
// hemisphere's caption, and a value typed there is taken in that sense. The weather summary, and
// with it the engine input, keeps the sign of the city files: north and west positive.
struct HemisphereCase {
    const char* name;
    const char* regionOption;
    const char* place;
    const char* city;
    const char* captionBox;
    const char* box;
    const char* caption;        // of the city, and the magnitude the box shows
    const char* shown;
    const char* accessibleName;
    const char* coordinates;    // the latitude and longitude fields of the summary's station line
    const char* typed;
    const char* typedCoordinates;
    const char* miamiCaption;   // the same box for Miami, from the project's own lines
    const char* miamiShown;
    const char* miamiName;
};

void PrintTo(const HemisphereCase& c, std::ostream* os)
{
    *os << c.name;
}

class WeatherHemispheres : public WeatherFixture, public ::testing::WithParamInterface<HemisphereCase> {};

TEST_P(WeatherHemispheres, TheBoxShowsTheMagnitudeAndATypedValueIsTakenInTheCaptionsHemisphere)
{
    const HemisphereCase& c = GetParam();
    WeatherForm& form = openWeather();
    const auto showsCity = [&](const char* caption, const char* shown, const char* name) {
        EXPECT_EQ(control<QLabel>(form, c.captionBox).text().toStdString(), caption);
        EXPECT_EQ(text(form, c.box), shown);
        EXPECT_EQ(control<QLineEdit>(form, c.box).accessibleName().toStdString(), name);
    };
    const auto committed = [&] { return model().weather.weatherBlock[2].substr(56, 12); };
    control<QRadioButton>(form, c.regionOption).click();
    pick(form, "Combo1", c.place);
    pick(form, "Combo3", c.city);
    showsCity(c.caption, c.shown, c.accessibleName);
    control<QPushButton>(form, "OK").click();
    ASSERT_FALSE(form.isVisible()) << lastText();
    EXPECT_EQ(committed(), c.coordinates);
    EXPECT_FLOAT_EQ(model().weather.siteLatitude, static_cast<float>(numberOf(committed().substr(0, 6))));

    messages.answers.push_back(MessageAnswer::Ok);  // the climate-zone notice
    clickLabel(shell->mainMenu(), "weatherdata");
    showsCity(c.caption, c.shown, c.accessibleName);
    type(form, c.box, c.typed);
    messages.answers.push_back(MessageAnswer::No);  // not saved in the database
    control<QPushButton>(form, "OK").click();
    ASSERT_FALSE(form.isVisible()) << lastText();
    EXPECT_EQ(committed(), c.typedCoordinates);
    EXPECT_FLOAT_EQ(model().weather.siteLatitude, static_cast<float>(numberOf(committed().substr(0, 6))));

    // Opened from the project's own lines, the coordinate shows the same way.
    ASSERT_TRUE(shell->openProject(ProjectSource::Sample, app.file("sample/Office-Miami.inp")));
    clickLabel(shell->mainMenu(), "weatherdata");
    showsCity(c.miamiCaption, c.miamiShown, c.miamiName);
}

INSTANTIATE_TEST_SUITE_P(
    EastAndSouth, WeatherHemispheres,
    ::testing::Values(HemisphereCase{"BerlinLongitude", "Option1_4", "Germany", "Berlin", "Text10", "longitude",
                                     "E. Long.", " 13.4", "Longitude east", "  52.5 -13.4", "15.4", "  52.5 -15.4",
                                     "W. Long.", " 80.3", "Longitude west"},
                      HemisphereCase{"SydneyLatitude", "Option1_7", "Australia", "Sydney", "Text8", "latitude",
                                     "S. Latitude", " 33.8", "Latitude south", " -33.8  -151", "34.5",
                                     " -34.5  -151", "N. Latitude", " 25.8", "Latitude north"}),
    [](const ::testing::TestParamInfo<HemisphereCase>& c) { return std::string(c.param.name); });

TEST_F(WeatherForms, ProjectInformationsGetWeatherReceivesTheCommittedLocation)
{
    openWeather().cancel();
    document->edit(ProjectGroup::Identity, [](ProjectModel& m) { m.identity.energyCode = EnergyCode::Ashrae901_2016; });
    shell->refreshMainMenu();
    shell->projectInformation();
    ProjectInfoForm& info = shell->forms().form<ProjectInfoForm>();
    ASSERT_TRUE(info.isVisible());
    control<QPushButton>(info, "getweather").click();
    WeatherForm& form = shell->forms().form<WeatherForm>();
    ASSERT_TRUE(form.isVisible());
    EXPECT_EQ(model().session.weatherToProjectInfo, 1);
    pick(form, "Combo1", "Colorado");
    pick(form, "Combo3", "Denver Intl AP");
    control<QPushButton>(form, "OK").click();
    EXPECT_EQ(model().session.weatherToProjectInfo, 0);
    EXPECT_EQ(control<QLineEdit>(info, "projectid_3").text().toStdString(), "Denver Intl AP, Colorado ");
    EXPECT_EQ(control<QLineEdit>(info, "projectid_12").text().toStdString(), "5B");
}

// What a screen reader's user does to a control: its first action (press, or toggle).
void accessibleAction(QWidget& control)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&control);
    ASSERT_TRUE(accessible && accessible->actionInterface()) << control.objectName().toStdString();
    const QStringList actions = accessible->actionInterface()->actionNames();
    ASSERT_FALSE(actions.isEmpty()) << control.objectName().toStdString();
    accessible->actionInterface()->doAction(actions.front());
    test::waitForAnimatedClick(control);
}

TEST_F(WeatherForms, EveryControlHasAnAccessibleNameAndItsActionDoesWhatAClickDoes)
{
    WeatherForm& form = openWeather();
    FormRegistry& forms = shell->forms();
    QWidget* all[] = {&form, &forms.form<SelectWeatherForm>(), &forms.form<WeatherViewerForm>(),
                      &forms.form<FormatSampleForm>()};
    for (QWidget* each : all)
        for (const std::string& fault : test::accessibilityFaults(*each))
            ADD_FAILURE() << each->objectName().toStdString() << ": " << fault;

    // The row captions of the monthly table, as the screen and a screen reader give them.
    const char* const captions[] = {"Dry Bulb Ave:", "Ave. Std. Dev:", "Dry Bulb Max:", "Max. Std. Dev:",
                                    "Dewpoint Ave:", "DP Std. Dev:",  "Solar Radiation:", "Wind Speed:"};
    for (int row = 0; row < weatherStatisticCount; ++row) {
        QLabel& caption = control<QLabel>(form, ("Param_" + std::to_string(row)).c_str());
        EXPECT_EQ(caption.text().toStdString(), captions[row]);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&caption);
        ASSERT_TRUE(accessible);
        EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), captions[row]);
    }

    accessibleAction(control<QRadioButton>(form, "Option1_2"));
    EXPECT_EQ(form.state().region(), 3);
    EXPECT_TRUE(control<QRadioButton>(form, "Option1_2").isChecked());
    accessibleAction(control<QPushButton>(form, "Command1"));
    EXPECT_FALSE(form.isVisible());

    SelectWeatherForm& dialog = forms.form<SelectWeatherForm>();
    dialog.open();
    accessibleAction(control<QRadioButton>(dialog, "fileformat_3"));
    EXPECT_TRUE(control<QRadioButton>(dialog, "fileformat_3").isChecked());
    control<QLineEdit>(dialog, "Text1").setText(QString::fromStdString(std::string(REALDATA_DIR) + "/12839.tm2"));
    accessibleAction(control<QPushButton>(dialog, "OK"));  // IWEC: refused
    EXPECT_NE(lastText().find("is not a IWEC weather file"), std::string::npos) << lastText();
    accessibleAction(control<QPushButton>(dialog, "view"));
    EXPECT_TRUE(forms.form<WeatherViewerForm>().isVisible());
    accessibleAction(control<QPushButton>(forms.form<WeatherViewerForm>(), "Cancel"));
    EXPECT_FALSE(forms.form<WeatherViewerForm>().isVisible());
    accessibleAction(control<QPushButton>(dialog, "Cancel"));
    EXPECT_FALSE(dialog.isVisible());
}

// Each project opens the form on its own site: after a project sited in Berlin, the school and the
// office open on the USA with their state's lists and the USA's map, and a new project on the
// program's first site, never on the region or place of the project before.
TEST_F(WeatherForms, EachProjectOpensTheFormOnItsOwnRegionPlaceListsAndMap)
{
    WeatherForm& form = openWeather();
    control<QRadioButton>(form, "Option1_4").click();  // Europe
    pick(form, "Combo1", "Germany");
    pick(form, "Combo3", "Berlin");
    control<QPushButton>(form, "OK").click();
    ASSERT_FALSE(form.isVisible()) << lastText();

    const RegionCities usa = readRegionCities(app.file("Weather/" + regionFileName(1)));
    const struct {
        const char* sample;
        const char* place;
        const char* city;
    } projects[] = {{"School-Minneapolis.inp", "Minnesota", "Minneapolis"},
                    {"Office-Miami.inp", "Florida", "Miami"},
                    {nullptr, "Alabama", ""}};
    for (const auto& project : projects) {
        SCOPED_TRACE(project.sample ? project.sample : "a new project");
        if (project.sample)
            openSample(project.sample);
        else
            shell->newProject();
        clickLabel(shell->mainMenu(), "weatherdata");
        ASSERT_TRUE(form.isVisible());
        EXPECT_TRUE(control<QRadioButton>(form, "Option1_0").isChecked());
        EXPECT_EQ(form.state().region(), 1);
        EXPECT_EQ(text(form, "sttext"), project.place);
        EXPECT_EQ(text(form, "citytext"), project.city);
        EXPECT_EQ(control<QLabel>(form, "Label1").text().toStdString(), project.place);
        QComboBox& places = control<QComboBox>(form, "Combo1");
        EXPECT_EQ(places.currentText().toStdString(), project.place);
        EXPECT_EQ(places.count(), static_cast<int>(regionPlaces(usa).size()));
        QComboBox& cities = control<QComboBox>(form, "Combo3");
        const std::vector<std::string> listed = placeCities(usa, 1, project.place);
        ASSERT_FALSE(listed.empty());
        ASSERT_EQ(cities.count(), static_cast<int>(listed.size()));
        for (int i = 0; i < cities.count(); ++i)
            EXPECT_EQ(cities.itemText(i).toStdString(), listed[static_cast<std::size_t>(i)]);
        EXPECT_FALSE(control<QLabel>(form, "Picture1").pixmap().isNull());
        EXPECT_FALSE(control<QLabel>(form, "Picture3").pixmap().isNull());
        // The project's own city is not a city of the database: its values are the project's.
        if (project.sample) {
            EXPECT_EQ(control<QLabel>(form, "CityNum").text(), "City #");
            EXPECT_FALSE(text(form, "WMO").empty());
        }
        control<QPushButton>(form, "Command1").click();
        ASSERT_FALSE(form.isVisible());
    }
}

class WeatherOnSamples : public WeatherFixture, public ::testing::WithParamInterface<test::SampleInSession> {};

// OK without an edit, Cancel and the title bar's close keep the project's weather as the file holds
// it: the latitude 44.88 and the longitude 80.27 keep their digits, the location gets no blank
// after it, the walls and windows stay the project's own, the project does not count as changed,
// and the saved project is the sample, byte for byte.
TEST_P(WeatherOnSamples, LeavingTheFormWithoutAnEditKeepsTheSampleByteForByte)
{
    startIn(GetParam().siSession);
    openSample(GetParam().sample);
    ASSERT_FALSE(shell->inputUnsaved());
    WeatherForm& form = shell->forms().form<WeatherForm>();
    const std::function<void()> exits[] = {[&] { control<QPushButton>(form, "OK").click(); },
                                           [&] { control<QPushButton>(form, "Command1").click(); },
                                           [&] { form.close(); }};
    for (const auto& leave : exits) {
        clickLabel(shell->mainMenu(), "weatherdata");
        ASSERT_TRUE(form.isVisible());
        leave();
        ASSERT_FALSE(form.isVisible()) << lastText();
        EXPECT_FALSE(shell->inputUnsaved());
    }
    saveAs("kept.inp");
    EXPECT_EQ(differenceFromSample("kept.inp", GetParam().sample), "");
}

INSTANTIATE_TEST_SUITE_P(Samples, WeatherOnSamples, test::everySampleInEitherSession(), test::sampleSessionName);

// A box the user changes is committed as typed; every other value keeps what the project holds,
// and a site in the climate zone the project stood in keeps the project's own walls and windows.
TEST_F(WeatherForms, AnEditedBoxIsTakenAsTypedWhileEveryOtherValueKeepsWhatTheProjectHolds)
{
    startIn(false);
    openSample("School-Minneapolis.inp");
    shell->change(ProjectGroup::Envelope, [](ProjectModel& m) { m.envelope.wallTypes[6].uFactor = "   .31"; });
    const ProjectModel& m = model();
    const auto held = m.weather.weatherBlock;
    const std::string location = m.identity.projectInfo[ProjectInfoField::Location];
    clickLabel(shell->mainMenu(), "weatherdata");
    WeatherForm& form = shell->forms().form<WeatherForm>();
    ASSERT_EQ(text(form, "latitude"), " 44.9");
    type(form, "dbave_2", "-6");
    type(form, "elev", "260");
    messages.answers.push_back(MessageAnswer::No);  // not saved in the database
    control<QPushButton>(form, "OK").click();
    ASSERT_FALSE(form.isVisible()) << lastText();

    const auto& block = m.weather.weatherBlock;
    EXPECT_EQ(block[1], held[1]);
    EXPECT_EQ(block[2], held[2].substr(0, 74) + "   260");
    EXPECT_EQ(block[2].substr(56, 12), " 44.88 93.23");
    EXPECT_EQ(block[4], held[4].substr(0, 6) + "    -6" + held[4].substr(12));
    for (std::size_t line = 5; line <= 11; ++line)
        EXPECT_EQ(block[line], held[line]) << line;
    EXPECT_EQ(m.identity.projectInfo[ProjectInfoField::Location], location);
    EXPECT_EQ(m.identity.projectInfo[ProjectInfoField::Location], "Minneapolis, Minnesota");
    EXPECT_EQ(m.envelope.wallTypes[6].uFactor, "   .31");
    for (int z = 1; z <= m.zoning.zoneCount; ++z)
        EXPECT_EQ(m.zoning.zones[static_cast<std::size_t>(z)].economizer, "Yes") << z;
}

}  // namespace
}  // namespace haldrix
