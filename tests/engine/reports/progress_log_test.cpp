#include "blocks/building.h"
#include "io/channel.h"
#include "reports/progress_log.h"
#include "support/files.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace tarv {
namespace {

// What `write` puts into a fresh progress log.
std::string written(const std::function<void(Channel&)>& write)
{
    const testsupport::ScratchFolder dir("engine-progress-log");
    const auto path = dir / "Monitor.txt";
    {
        Channel monitor;
        monitor.openExistingOrNew(path.string());
        write(monitor);
    }
    return testsupport::readFile(path);
}

TEST(Form, WritesSectionFrames)
{
    EXPECT_EQ(written([](Channel& monitor) {
                  FORM(monitor, kOpenFrame, kWallSection, 0);
                  FORM(monitor, kCloseFrame, kZoneSection, 3);
              }),
              "    **** Processing Input For Wall and Roof Assemblies \r\n"
              "         Input Completed for Zone Descriptions        \r\n"
              "              Results:     3 ERRORS DETECTED.\r\n"
              "\r\n");
}

TEST(ProgressLog, InputEndAndRunLines)
{
    auto building = std::make_unique<BLDG>();
    building->NZONE = 2;
    building->ZID[1] = "1-1" + std::string(129, ' ');
    building->ZNAME[1] = "South office        ";
    building->ZID[2] = "12-34567";
    building->ZNAME[2] = "Hall";
    struct Case {
        const char* name;
        std::function<void(Channel&)> write;
        std::string expected;
    };
    const Case cases[] = {
        {"weather read", [](Channel& m) { writeWeatherDataRead(m, std::string(60, 'L')); },
         "         WEATHER DATA READ FOR " + std::string(42, 'L') + "\r\n"},
        {"input result", [](Channel& m) { writeInputResult(m, "Scheme A", 12); },
         "\r\n  ***END OF INPUT PROCESSING FOR " + std::string(46, ' ') +
             "Scheme A\r\n          12 ERRORS EXIST IN INPUT DATA.\r\n\r\n"},
        {"integrity", [](Channel& m) { writeIntegrityLines(m); },
         "\r\n" + std::string(44, ' ') + "** END OF INPUT DATA INTEGRITY PREPROCESSING **\r\n\r\n"},
        {"zones", [&](Channel& m) { writeZonePreprocessing(m, *building); },
         "  *** PREPROCESSING ZONE 1-1     South office        \r\n"
         "  *** PREPROCESSING ZONE 12-345                  Hall\r\n"},
        {"simulation start", [](Channel& m) { writeSimulationStart(m); },
         "\r\n ** BEGINNING HOURLY SIMULATIONS, Please stand by **\r\n\r\n"},
        {"stopped", [](Channel& m) { writeEngineStopped(m, "no weather", 2500); },
         "\r\n*** ENGINE STOPPED: no weather\r\n*** Exit status  2500\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(written(c.write), c.expected) << c.name;
}

}  // namespace
}  // namespace tarv
