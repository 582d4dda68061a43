// The weather form in the running program: a city chosen from the lists and committed, in I-P and
// SI; browsing and Cancel; the checks before the commit; the key filters; help and return.
#include "gui/weather/weather_fixture.h"

#include "model/data/code_assemblies.h"
#include "model/project/weather_statistics.h"
#include "model/text/text_layer.h"
#include "weather/weather_display.h"

#include <QAction>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>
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

}  // namespace
}  // namespace haldrix
