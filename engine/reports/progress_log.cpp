#include "reports/progress_log.h"

#include "blocks/building.h"
#include "io/channel.h"
#include "io/fortran_line.h"

namespace tarv {

namespace {

constexpr const char* kSectionNames[9] = {
    "",
    "Weather Data",
    "Economics Parameters",
    "KW Demand Rate Schedule",
    "Wall and Roof Assemblies",
    "Window Assemblies",
    "Use Profiles Data",
    "Zone Descriptions",
    "Daylighting Data Base",
};

}  // namespace

void FORM(Channel& monitor, int kind, int section, int count)
{
    const std::string_view name = section >= 1 && section <= 8 ? kSectionNames[section] : "";
    FortranLine line;
    if (kind == kCloseFrame) {
        monitor.writeLine(line.tab(10).a("Input Completed for ").a(name).fill(' ', 25 - static_cast<int>(name.size())));
        line.clear();
        monitor.writeLine(line.tab(15).a("Results: ").i(5, count).a(" ERRORS DETECTED."));
        monitor.writeLine("");
    } else {
        monitor.writeLine(line.tab(5).a("**** Processing Input For ").a(name).fill(' ', 25 - static_cast<int>(name.size())));
    }
}

void writeWeatherDataRead(Channel& monitor, std::string_view location)
{
    FortranLine line;
    monitor.writeLine(line.tab(10).a("WEATHER DATA READ FOR ").a(location.substr(0, 42)));
}

void writeInputResult(Channel& out, std::string_view name, int errors)
{
    FortranLine line;
    out.writeLine("");
    out.writeLine(line.tab(3).a("***END OF INPUT PROCESSING FOR ").a(name, 54));
    out.writeLine(line.clear().tab(6).i(7, errors).a(" ERRORS EXIST IN INPUT DATA."));
    out.writeLine("");
}

void writeIntegrityLines(Channel& out)
{
    FortranLine line;
    out.writeLine("");
    out.writeLine(line.tab(45).a("** END OF INPUT DATA INTEGRITY PREPROCESSING **"));
    out.writeLine("");
}

void writeZonePreprocessing(Channel& monitor, const BLDG& bldg)
{
    for (int z = 1; z <= bldg.NZONE; ++z) {
        FortranLine line;
        monitor.writeLine(line.a("  *** PREPROCESSING ZONE ").a(bldg.ZID[z].substr(0, 6), 6).a("  ")
                              .a(bldg.ZNAME[z], 20));
    }
}

void writeSimulationStart(Channel& monitor)
{
    monitor.writeLine("");
    monitor.writeLine(" ** BEGINNING HOURLY SIMULATIONS, Please stand by **");
    monitor.writeLine("");
}

void writeEngineStopped(Channel& monitor, std::string_view message, int status)
{
    FortranLine line;
    monitor.writeLine("");
    monitor.writeLine(line.a("*** ENGINE STOPPED: ").a(message));
    monitor.writeLine(line.clear().a("*** Exit status ").i(5, status));
}

}  // namespace tarv
