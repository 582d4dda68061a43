#pragma once
// STAND-IN, to be replaced: what the weather form's OK commits, set here straight in the project
// model because the weather form is not in the program yet; the end-to-end test of the sketch
// drives the form instead once it is. The site is Chicago O'Hare (a real typical year of
// tests/fixtures/realdata/city-statistics.csv, climate zone 5A); only the model's own rules are
// used (weather statistics, design temperatures, code-default assemblies).
#include "common/project_document.h"
#include "model/data/code_assemblies.h"
#include "model/project/project_model.h"
#include "model/project/weather_statistics.h"
#include "model/text/rounding.h"
#include "model/text/text_layer.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace haldrix::test {

// The fields of a line of the real typical years' statistics.
inline std::vector<std::string> cityStatistics(const std::string& station)
{
    std::istringstream in(testsupport::readFile(testsupport::realDataFile("city-statistics.csv")));
    std::string line;
    while (std::getline(in, line))
        if (line.find(station) != std::string::npos) {
            std::vector<std::string> fields;
            std::string field;
            std::istringstream items(line);
            while (std::getline(items, field, ','))
                fields.push_back(field);
            return fields;
        }
    ADD_FAILURE() << "no station " << station << " in city-statistics.csv";
    return {};
}

// The weather form's commit: the summary lines of a city in the weather block's layout.
inline void chooseWeatherAsTheFormWould(ProjectModel& m)
{
    const std::vector<std::string> city = cityStatistics("725300");  // Chicago O'Hare, TMY3
    ASSERT_GE(city.size(), 14u + 96u);
    const auto number = [&](std::size_t i) { return numberOf(city[i]); };
    ProjectWeather& w = m.weather;
    w.heatingDegreeDays = static_cast<float>(number(9));
    w.coolingDegreeDays = static_cast<float>(number(10));
    w.heatingDegreeDaysText = decimalText(w.heatingDegreeDays);
    w.coolingDegreeDaysText = decimalText(w.coolingDegreeDays);
    w.climateZone = "5A";
    w.siteLatitude = static_cast<float>(number(5));
    w.weatherBlock[1] = "          HDD = " + padRight(w.heatingDegreeDaysText, 12) + "CDD = " +
                        padRight(w.coolingDegreeDaysText, 12) + "    WMO#   Lat.  Long.  STM.  Elev";
    w.weatherBlock[2] = padRight("Chicago, Illinois", 50) + city[4] + atPicture(decimalText(number(5)), 6) +
                        atPicture(decimalText(-number(6)), 6) + atPicture(decimalText(-number(7) * 15), 6) +
                        atPicture(decimalText(RoundTo(number(8) * 3.28084, 0)), 6);
    w.weatherBlock[3] = "             Jan   Feb   Mar   Apr   May   Jun   Jul   Aug   Sep   Oct   Nov   Dec";
    for (int statistic = 0; statistic < 8; ++statistic) {
        std::string row;
        for (int month = 0; month < 12; ++month)
            row += atPicture(decimalText(RoundTo(number(14 + 8 * static_cast<std::size_t>(month) +
                                                        static_cast<std::size_t>(statistic)),
                                                 1)),
                             6);
        w.weatherBlock[static_cast<std::size_t>(4 + statistic)] = row;
    }
    ParseWeatherBlockIP(m);
    ComputeDesignTemperatures(m);
    m.identity.locationCity = "Chicago";
    m.identity.locationPlace = "Illinois";
    m.identity.projectInfo[ProjectInfoField::Location] = "Chicago, Illinois";
    m.identity.projectInfo[ProjectInfoField::ClimateZone] = w.climateZone;
    m.session.designTempsValid = 1;
    m.session.weatherDataSet = 1;
    m.session.weatherLoaded = 1;
    m.session.workflowSteps[WorkflowStep::Weather] = 1;
}

// The weather form's OK for Chicago, with the code-default assemblies of its climate zone.
inline void commitWeatherAsTheFormWould(ProjectDocument& document)
{
    document.edit(wholeProject, [](ProjectModel& m) {
        chooseWeatherAsTheFormWould(m);
        ASSERT_TRUE(LoadCodeAssemblies(m));
    });
}

}  // namespace haldrix::test
