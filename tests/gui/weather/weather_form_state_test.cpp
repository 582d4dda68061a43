// The weather form's browse state over the shipped city database (read from the built
// application folder, never changed here; a changed file is a copy in a folder of its own).
#include "weather/weather_form_state.h"

#include "gui/support/sample_in_engine.h"
#include "gui/support/temp_app_folder.h"
#include "model/files/project_save.h"
#include "model/project/weather_choice.h"
#include "model/project/weather_statistics.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "shell/startup_rules.h"
#include "support/files.h"
#include "support/scoped_services.h"
#include "weather/city_editing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <variant>

namespace haldrix {
namespace {

class WeatherBrowse : public ::testing::Test {
protected:
    WeatherBrowse()
    {
        model.appPath = APP_DIR;
        StartupProblems problems;
        CountRegionCities(model, problems);
        ReadRegionMapLists(model, problems);
        EXPECT_TRUE(problems.empty()) << problems.message();
        state.load();
    }
    bool listed(const std::vector<std::string>& list, const std::string& item)
    {
        return std::find(list.begin(), list.end(), item) != list.end();
    }

    ProjectModel model;
    WeatherFormState state;
};

TEST_F(WeatherBrowse, ANewProjectShowsItsPlaceAndEmptyBoxes)
{
    state.showProject(model);  // Alabama, Birmingham, no weather lines
    EXPECT_EQ(state.region(), 1);
    EXPECT_EQ(state.boxes().site.place, "Alabama");
    EXPECT_EQ(state.boxes().site.city, "");
    EXPECT_EQ(state.boxes().site.station, "");
    EXPECT_EQ(state.boxes().site.monthly[0][0], "");
    EXPECT_FALSE(state.shownRecord());
    EXPECT_EQ(state.captions().cityNumber, "City #");
    EXPECT_EQ(state.places().front(), "Alabama");
    EXPECT_TRUE(listed(state.cities(), "Birmingham"));
    EXPECT_FALSE(state.takeProblem());
}

// The region a project opens on: the one its city was chosen in since the project began, else its
// place's (the map lists of regions 3 to 8, then the city files of the USA and Canada), else the
// first; never the region of a project before.
TEST_F(WeatherBrowse, AProjectOpensOnTheRegionOfItsOwnPlace)
{
    const struct {
        int chosen;  // the region the project's city was chosen in (0: none since it began)
        const char* place;
        int region;
    } cases[] = {{0, "Germany", 5}, {0, "Minnesota", 1}, {0, "Alberta", 2}, {0, "Nowhere Land", 1},
                 {0, "", 1},        {2, "Nowhere Land", 2}, {5, "Germany", 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.place) + " chosen in " + std::to_string(c.chosen));
        model.weather.weatherRegion = c.chosen;
        EXPECT_EQ(projectRegion(model, c.place), c.region);
        model.identity.locationPlace = c.place;
        state.showProject(model);
        EXPECT_EQ(state.region(), c.region);
    }
    // Reading a project, or starting one, forgets the region chosen for the project before.
    model.weather.weatherRegion = 5;
    model.startReadProject();
    EXPECT_EQ(model.weather.weatherRegion, 0);
    model.weather.weatherRegion = 5;
    model.identity.locationPlace = "Germany";
    model.startNewProject();
    EXPECT_EQ(model.weather.weatherRegion, 0);
    EXPECT_EQ(model.identity.locationPlace, "Alabama");
}

TEST_F(WeatherBrowse, ARegionShowsItsFirstPlaceAndThatPlacesFirstCity)
{
    state.showProject(model);
    state.chooseRegion(model, 3);
    const WeatherRegionRecord& africa = model.vocabulary.weatherRegions[3];
    EXPECT_EQ(state.region(), 3);
    EXPECT_EQ(state.boxes().site.place, africa.mapStems[1]);
    EXPECT_EQ(state.viewCaption(), "Africa: 43 Countries, " + std::to_string(africa.cityCount) + " Cities.");
    ASSERT_FALSE(state.cities().empty());
    EXPECT_EQ(state.boxes().site.city, state.cities().front());
    EXPECT_EQ(state.listedCity(), state.cities().front());
    ASSERT_TRUE(state.shownRecord());
    EXPECT_EQ(*state.shownRecord(), 0u);
    EXPECT_FALSE(state.boxes().site.station.empty());
    EXPECT_EQ(regionPicturePath(3, state.boxes().site.place), "\\weather\\Region3\\" + africa.mapStems[1] + ".jpg");

    state.chooseRegion(model, 1);
    EXPECT_EQ(state.boxes().site.place, "Alabama");
    EXPECT_EQ(state.viewCaption(), "USA Files: 52 States/Territories, " +
                                       std::to_string(model.vocabulary.weatherRegions[1].cityCount) + " Cities.");
    EXPECT_EQ(regionPicturePath(1, "Alabama"), "\\weather\\Region1\\USA.jpg");
}

TEST_F(WeatherBrowse, BrowsingShowsTheChosenRecordAndChangesNothingOfTheProject)
{
    const ProjectModel before = model;
    state.showProject(model);
    state.choosePlace(model, "Colorado   ");
    EXPECT_EQ(state.boxes().site.place, "Colorado");
    EXPECT_EQ(state.viewCaption(), "Colorado");
    ASSERT_TRUE(listed(state.cities(), "Denver Intl AP"));
    state.chooseCity(model, "Denver Intl AP");
    const WeatherChoiceBoxes& site = state.boxes().site;
    EXPECT_EQ(site.station, "25650");
    EXPECT_EQ(site.latitude, " 39.8");
    EXPECT_EQ(site.heatingDegreeDays, "5656");
    EXPECT_EQ(site.climateZone, " 5B");
    EXPECT_EQ(site.monthly[0][0], " 33.4");
    EXPECT_EQ(state.captions().latitude, "N. Latitude");
    ASSERT_TRUE(state.shownRecord());
    EXPECT_EQ(state.captions().cityNumber, "City # " + std::to_string(*state.shownRecord() + 1) + " of " +
                                               std::to_string(model.vocabulary.weatherRegions[1].cityCount));
    // The project's location, zone and degree-days are those from before the browsing.
    EXPECT_EQ(model.identity.locationPlace, before.identity.locationPlace);
    EXPECT_EQ(model.weather.climateZone, before.weather.climateZone);
    EXPECT_EQ(model.weather.heatingDegreeDays, before.weather.heatingDegreeDays);
    EXPECT_FALSE(state.edited());
    EXPECT_TRUE(std::holds_alternative<WeatherChoice>(state.choice(model)));
}

TEST_F(WeatherBrowse, AProjectFromAFileShowsItsOwnLinesWhenTheCityIsNotInTheDatabase)
{
    model.identity.locationPlace = "Florida";
    model.identity.locationCity = "Miami";
    model.weather.weatherBlock[2] = padRight("Miami, Florida", 50) + "722020  25.8 80.27    75     7";
    model.weather.weatherBlock[4] = "    68  69.4";
    state.showProject(model);
    EXPECT_EQ(state.boxes().site.city, "Miami");
    EXPECT_EQ(state.boxes().site.station, "722020");
    EXPECT_EQ(state.boxes().site.monthly[0][1], "  69.4");
    EXPECT_FALSE(state.shownRecord());
    EXPECT_TRUE(listed(state.cities(), "Miami Intl AP"));
    EXPECT_EQ(state.listedCity(), "");
}

TEST_F(WeatherBrowse, APlaceBelongsToTheLastRegionWhoseMapListNamesIt)
{
    model.vocabulary.weatherRegions[4].mapStems[1] = "Twice";
    model.vocabulary.weatherRegions[4].mapCount = std::max(model.vocabulary.weatherRegions[4].mapCount, 1);
    model.vocabulary.weatherRegions[7].mapStems[1] = "Twice";
    EXPECT_EQ(regionOfPlace(model, "Twice", 1), 7);
    EXPECT_EQ(regionOfPlace(model, "Nowhere", 2), 2);
    EXPECT_EQ(regionOfPlace(model, "Alberta", 1), 1);  // regions 1 and 2 are never searched
}

TEST_F(WeatherBrowse, ADamagedRegionFileIsToldOnceAndItsCitiesBeforeTheDamageStay)
{
    test::TempAppFolder app;
    std::filesystem::create_directories(app.file("Weather"));
    std::string bytes = testsupport::readFile(std::filesystem::path(APP_DIR) / "Weather" / "Weth1-USA.asc");
    const std::vector<std::string> lines = splitLines(bytes);
    std::vector<std::string> damaged(lines.begin(), lines.begin() + 25);  // two cities and half a third
    damaged[22] = "not a number at all";
    app.write("Weather/Weth1-USA.asc", crLfJoined(damaged));
    model.appPath = app.path();
    state.showProject(model);
    const auto problem = state.takeProblem();
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("cannot be changed from this form"), std::string::npos) << *problem;
    EXPECT_EQ(state.places().size(), 1u);
    state.chooseRegion(model, 1);
    EXPECT_FALSE(state.takeProblem());
}

// A damaged number of a city record is told as other damage is, naming the city as far as it was
// read, the line and what the line holds where a value was expected.
TEST_F(WeatherBrowse, ADamagedNumberIsToldNamingTheCityTheLineAndWhatItHolds)
{
    test::TempAppFolder app;
    std::filesystem::create_directories(app.file("Weather"));
    std::vector<std::string> lines =
        splitLines(testsupport::readFile(std::filesystem::path(APP_DIR) / "Weather" / "Weth1-USA.asc"));
    const struct {
        std::size_t line;
        const char* from;
        const char* to;
        const char* told;
    } cases[] = {
        {21, "\"  9128 9  6A\"", "\"  91 28 9  6A\"",
         "city 3 (in \"Alaska\", lines 21 to 30) cannot be read: line 21 holds \"9\" between the cooling degree-days "
         "and the climate zone"},
        {22, "61.22", "1e39",
         "city 3 (\"Anchorage-Merrill Field, Alaska\", lines 21 to 30) cannot be read: line 22 holds \"1e39\" where "
         "the latitude was expected, beyond the range of numbers the program holds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        std::vector<std::string> damaged = lines;
        std::string& line = damaged[c.line - 1];
        ASSERT_NE(line.find(c.from), std::string::npos);
        line.replace(line.find(c.from), std::string(c.from).size(), c.to);
        app.write("Weather/Weth1-USA.asc", crLfJoined(damaged));
        model.appPath = app.path();
        WeatherFormState fresh;
        fresh.showProject(model);
        const auto problem = fresh.takeProblem();
        ASSERT_TRUE(problem);
        EXPECT_EQ(*problem, "The city file " + app.file("Weather/Weth1-USA.asc") + " of the region " +
                                weatherRegionOptionCaptions[1] + " could not be read whole: " + c.told +
                                ".  The cities before it can be chosen; the file cannot be changed from this form "
                                "until it is mended.");
    }
}

TEST_F(WeatherBrowse, EveryChoiceReadsTheFileAfreshAndAnUpdateShowsWhatTheFileHolds)
{
    test::TempAppFolder app;
    std::filesystem::create_directories(app.file("Weather"));
    app.write("Weather/Weth1-USA.asc",
              testsupport::readFile(std::filesystem::path(APP_DIR) / "Weather" / "Weth1-USA.asc"));
    model.appPath = app.path();
    const std::string path = app.file("Weather/Weth1-USA.asc");
    state.showProject(model);
    state.choosePlace(model, "Colorado");
    state.chooseCity(model, "Denver Intl AP");
    const std::size_t denver = *state.shownRecord();

    // The file changes behind the form: the next choice shows the file as it is now.
    WeatherChoiceBoxes changed = state.boxes().site;
    changed.monthly[0][0] = "40";
    ASSERT_FALSE(changeCityDatabase(path, CityChange::Update, {denver, "Denver Intl AP"}, changed, UnitSystem::IP).refusal);
    state.chooseCity(model, "Boulder-Broomfield AP");
    state.chooseCity(model, "Denver Intl AP");
    EXPECT_EQ(state.boxes().site.monthly[0][0], "   40");
    const auto committed = state.choice(model);
    ASSERT_TRUE(std::holds_alternative<WeatherChoice>(committed));
    EXPECT_EQ(std::get<WeatherChoice>(committed).weatherBlock[4].substr(0, 6), "    40");

    // An update that renames the city: the renamed record is shown where it was, and listed.
    changed = state.boxes().site;
    changed.city = "Denver Central";
    changed.monthly[0][1] = "35.5";
    ASSERT_FALSE(changeCityDatabase(path, CityChange::Update, {denver, "Denver Intl AP"}, changed, UnitSystem::IP).refusal);
    state.showFileAfterUpdate(model);
    EXPECT_EQ(state.shownRecord(), denver);
    EXPECT_EQ(state.shownCity(), "Denver Central");
    EXPECT_EQ(state.listedCity(), "Denver Central");
    EXPECT_TRUE(listed(state.cities(), "Denver Central"));
    EXPECT_FALSE(listed(state.cities(), "Denver Intl AP"));
    EXPECT_EQ(state.boxes().site.monthly[0][0], "   40");
    EXPECT_EQ(state.boxes().site.monthly[0][1], " 35.5");
}

TEST(WeatherKeys, NumericBoxesTakeDigitsPointAndMinusAndThePlaceBoxCapitals)
{
    for (char key : {'0', '9', '.', '-', '\b', '\t', '\r'})
        EXPECT_TRUE(weatherKey(WeatherBoxKind::Numeric, key).accepted) << key;
    for (char key : {'a', ' ', '+', ',', 'e'}) {
        const WeatherKeyVerdict verdict = weatherKey(WeatherBoxKind::Numeric, key);
        EXPECT_FALSE(verdict.accepted) << key;
        ASSERT_TRUE(verdict.refusal);
        EXPECT_EQ(verdict.refusal->text, "Please use numerical values.");
        EXPECT_EQ(verdict.refusal->title, "Error");
    }
    EXPECT_EQ(weatherKey(WeatherBoxKind::Place, 'q').replacement, 'Q');
    EXPECT_EQ(weatherKey(WeatherBoxKind::Place, 'Q').replacement, 0);
    EXPECT_EQ(weatherKey(WeatherBoxKind::Place, '7').replacement, 0);
    EXPECT_EQ(weatherKey(WeatherBoxKind::CityOrStation, 'q').replacement, 0);
    for (WeatherBoxKind kind : {WeatherBoxKind::Place, WeatherBoxKind::CityOrStation}) {
        EXPECT_FALSE(weatherKey(kind, '"').accepted);
        EXPECT_FALSE(weatherKey(kind, ',').accepted);
    }
    EXPECT_TRUE(weatherKey(WeatherBoxKind::Free, ',').accepted);
}

TEST(WeatherExtremes, AnExtremeDerivesTheMonthsDeviations)
{
    WeatherBoxes boxes;
    boxes.site.monthly[static_cast<std::size_t>(CityStatistic::MaxDryBulb)][6] = " 88.5";
    boxes.meanAnnualExtreme[6] = "95.0";
    deriveDeviations(boxes, true, 6);
    auto row = [&](CityStatistic s) { return boxes.site.monthly[static_cast<std::size_t>(s)][6]; };
    EXPECT_EQ(row(CityStatistic::MaxDryBulbDeviation), "3.1");
    EXPECT_EQ(row(CityStatistic::MeanDryBulbDeviation), "2.7");
    EXPECT_EQ(row(CityStatistic::MeanDewPointDeviation), "2.7");
    boxes.extremeDryBulb[6] = "95.0";
    deriveDeviations(boxes, false, 6);
    EXPECT_EQ(row(CityStatistic::MaxDryBulbDeviation), "2.1");
    EXPECT_EQ(row(CityStatistic::MeanDryBulbDeviation), "1.8");
    EXPECT_EQ(row(CityStatistic::MeanDewPointDeviation), "1.8");
    boxes.extremeDryBulb[6] = "-";  // not yet a number: nothing derived
    deriveDeviations(boxes, false, 6);
    EXPECT_EQ(row(CityStatistic::MaxDryBulbDeviation), "2.1");
}

TEST(WeatherCaptions, UnitsFollowTheProjectsUnits)
{
    const auto ipUnits = weatherUnitCaptions(UnitSystem::IP);
    const auto siUnits = weatherUnitCaptions(UnitSystem::SI);
    EXPECT_EQ(ipUnits[1], "Deg. F");
    EXPECT_EQ(ipUnits[7], "Btu/sq.ft.");
    EXPECT_EQ(ipUnits[8], "Miles/hr.");
    EXPECT_EQ(siUnits[6], "Deg. C");
    EXPECT_EQ(siUnits[7], "kJ/sq.m.");
    EXPECT_EQ(siUnits[8], "m/sec.");
    EXPECT_EQ(siUnits[10], "Deg. C");
    EXPECT_EQ(weatherRegionCaption(7, 6), "Russia: 6 Cities.");
    EXPECT_EQ(weatherRegionCaption(2, 79), "Canada Files: 12 Provinces, 79 Cities.");
}

// The design temperatures follow the statistics and the elevation they are computed from: OK that
// leaves those as the project holds them keeps the project's own design temperatures (typed in the
// run dialog, or a file's), to the byte; OK with a statistic changed computes them afresh.
class WeatherOkOnSamples : public ::testing::TestWithParam<const char*> {
protected:
    // The weather form opened on the project, `edit` made to its boxes, and OK.
    void okWith(const std::function<void(WeatherChoiceBoxes&)>& edit)
    {
        WeatherFormState form;
        form.load();
        form.showProject(*sample.model);
        edit(form.boxes().site);
        const auto checked = form.choice(*sample.model);
        ASSERT_TRUE(std::holds_alternative<WeatherChoice>(checked)) << std::get<WeatherRefusal>(checked).text;
        commitWeatherChoice(*sample.model, std::get<WeatherChoice>(checked));
    }

    test::ScopedServices services;
    test::SampleInEngine sample{GetParam()};
};

TEST_P(WeatherOkOnSamples, OkKeepsTheDesignTemperaturesOfTheStatisticsItKeeps)
{
    const int units = sample.model->identity.unitSystem;
    RunEntries entries = sample.runFormEntries();
    entries.designTemps = units == UnitSystem::SI ? std::array<std::string, 3>{"33.3", "22.2", "-11.1"}
                                                  : std::array<std::string, 3>{"91.5", "75.5", "20.5"};
    ASSERT_EQ(sample.checkThroughRunForm(entries).refusal, "");
    SaveProjectAs(*sample.model, sample.app.file("typed.inp"), units);
    const std::string typed = sample.app.read("typed.inp");

    sample.reopen("typed.inp");
    okWith([](WeatherChoiceBoxes&) {});
    SaveProjectAs(*sample.model, sample.app.file("kept.inp"), units);
    EXPECT_TRUE(sample.app.read("kept.inp") == typed) << "OK without an edit changed the project";
    const std::array<std::string, 3> shown = sample.runFormEntries().designTemps;
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(trimmed(shown[i]), entries.designTemps[i]);

    // A statistic changed (the deviation of July's maximum): the design temperatures are the new
    // statistics'.
    okWith([](WeatherChoiceBoxes& site) { site.monthly[3][6] = "3.7"; });
    EXPECT_NE(sample.model->weather.designTemps[1], entries.designTemps[0]);
    ProjectWeather computed = sample.model->weather;
    ComputeDesignTemperatures(computed, units);
    EXPECT_EQ(sample.model->weather.designTemps, computed.designTemps);
}

INSTANTIATE_TEST_SUITE_P(BothSamples, WeatherOkOnSamples, ::testing::Values(test::officeSample, test::schoolSample));

}  // namespace
}  // namespace haldrix
