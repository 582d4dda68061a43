#pragma once
// An application folder for the results tests: the small project of the project tests with the
// shipped files the front matter copies (both HVAC catalogs, the light-shelf table) and a way to
// write a whole results file: the front matter the program writes and an engine report written
// to the engine's layouts.
#include "gui/results/engine_report_fixture.h"
#include "gui/support/project_fixture.h"
#include "model/text/text_layer.h"
#include "results/front_matter.h"
#include "results/results_files.h"

#include <string>
#include <vector>

namespace haldrix::test {

class ResultsApp : public ProjectApp {
public:
    ResultsApp()
    {
        write("Codes/HVAC-Eff-90.txt", "HVAC catalog of the 90.1 codes\r\nsystem line 1\r\n");
        write("Codes/HVAC-Eff-gb.txt", "HVAC catalog of the green code\r\nsystem line 1\r\n");
        std::string shelf;
        for (int i = 1; i <= 70; ++i)
            shelf += "SHELF" + std::to_string(i) + "   1.0   2.0\r\n";
        write("temp/LTSHLF.DAT", shelf);
    }

    static results::FrontMatterRun run()
    {
        results::FrontMatterRun r;
        r.firstDay = "1-Jan";
        r.lastDay = "31-Dec";
        r.firstWeekday = 3;
        r.evaluationYear = "2019";
        r.runDate = results::reportRunDate(1999, 3, 2, 10, 5);
        return r;
    }

    // The front matter of `model` followed by the engine's report; written as the results file.
    std::vector<std::string> writeResults(ProjectModel& model, const EngineReport& report) const
    {
        std::vector<std::string> lines = results::frontMatterLines(model, run());
        for (std::string& line : engineReportLines(report))
            lines.push_back(std::move(line));
        write("temp/kcalc$.out", crLfJoined(lines));
        return lines;
    }
    std::string resultsPath() const { return file("temp/kcalc$.out"); }
};

}  // namespace haldrix::test

namespace haldrix::test {

// A results file of the small project with an engine report, in a fresh application folder.
struct WrittenResults {
    ResultsApp app;
    std::string path;
    explicit WrittenResults(const EngineReport& report);
};

// The small project with zone values the report's tables know: profiles of slot 1, HVAC system
// 4 with gas heating, fluorescent lamps.
inline ProjectModel reportableProject(const ProjectApp& app)
{
    ProjectModel m = app.smallProject();
    m.identity.buildingType = 26;
    m.catalog.buildingTypes[26].defaultProfileSlot = 2;
    m.catalog.buildingTypeNames[26] = "Office Building";
    m.identity.energyCodeCaption = "90.1-2016 (Latest Version)";
    m.identity.projectName = "Test Office, Miami, Florida";
    m.identity.projectFileTitle = "test.inp";
    for (int z = 1; z <= 2; ++z) {
        ZoneRecord& zone = m.zoning.zones[static_cast<std::size_t>(z)];
        zone.floorArea = 1200;
        for (int f : {ZoneField::OccupancyProfile, ZoneField::HotWaterProfile, ZoneField::LightingProfile,
                      ZoneField::ReceptacleProfile, ZoneField::FanProfile, ZoneField::CoolingStatProfile,
                      ZoneField::HeatingStatProfile})
            zone.fields[static_cast<std::size_t>(f)] = " 1";
        zone.fields[ZoneField::HvacType] = " 4";
        zone.fields[ZoneField::HeatingType] = " 1";
        zone.fields[ZoneField::LampType] = " 5";
        zone.fields[ZoneField::LightingPower] = " 1.5";
    }
    return m;
}

inline WrittenResults::WrittenResults(const EngineReport& report)
{
    ProjectModel m = reportableProject(app);
    if (report.si)
        m.identity.unitSystem = UnitSystem::SI;
    app.writeResults(m, report);
    path = app.resultsPath();
}

// A project of `zones` zones (copies of zone 2).
inline ProjectModel projectWithZones(const ProjectApp& app, int zones)
{
    ProjectModel m = reportableProject(app);
    m.zoning.zoneCount = zones;
    for (int z = 3; z <= zones; ++z) {
        ZoneRecord& zone = m.zoning.zones[static_cast<std::size_t>(z)];
        zone = m.zoning.zones[2];
        zone.number = "1-" + std::to_string(z);
        zone.fields[ZoneField::Number] = zone.number;
    }
    return m;
}

}  // namespace haldrix::test
