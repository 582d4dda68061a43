#include "run/main_program.h"

#include "run/clock.h"
#include "input/code_table_readers.h"
#include "io/engine_stop.h"
#include "input/input_assemblies.h"
#include "input/input_context.h"
#include "input/input_profiles.h"
#include "input/input_project.h"
#include "input/input_zones.h"
#include "reports/page_header.h"
#include "input/run_parameters.h"
#include "blocks/run_state.h"
#include "io/fortran_line.h"
#include "loads/energy.h"

#include <cstdio>
#include <ctime>
#include <exception>
#include <memory>

namespace tarv {

namespace {

void setRunDate(RunState& run)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    run.runctl.IRDATE[1] = static_cast<int16_t>(local.tm_year + 1900);
    run.runctl.IRDATE[2] = static_cast<int16_t>(local.tm_mon + 1);
    run.runctl.IRDATE[3] = static_cast<int16_t>(local.tm_mday);
    run.proj.RUNYR = static_cast<float>(run.runctl.IRDATE[1]);
}

void openChannels(Channels& files)
{
    files.input().openExisting(files::kRunParameters);
    files.recordedWeather().openExistingOrNew(files::kRecordedWeather);
    files.project().openExisting(files::kProject);
    files.simReport().openExistingOrNew(files::kSimReport);
    files.monitor().openExistingOrNew(files::kMonitor);
    files.weatherReport().openExistingOrNew(files::kWeatherReport);
    files.comfortReport().openExistingOrNew(files::kComfortReport);
    files.weatherSummary().openExistingOrNew(files::kWeatherSummary);
    files.hourlyEnergy().openExistingOrNew(files::kHourlyEnergy);
    files.debugTrace().openExistingOrNew(files::kDebugTrace);
    files.hourlyWeather().openExistingOrNew(files::kHourlyWeather);
    files.hourlyTemperature().openExistingOrNew(files::kHourlyTemperature);
}

void writeBanner(Channel& report)
{
    FortranLine line;
    report.writeLine(line.tab(26).fill('*', 80));
    report.writeLine("");
    report.writeLine(line.clear().tab(46).a("** H A L D R I X -- Simulation Engine 10.8 **"));
    report.writeLine("");
    report.writeLine(line.clear().tab(26).fill('*', 80));
}

// Line 2 of both hourly files.
void hourlyPlanLine(RunState& run, FortranLine& line, int hour, int minute)
{
    const RUNCTL& r = run.runctl;
    const int month = r.IRDATE[2] >= 1 && r.IRDATE[2] <= 12 ? r.IRDATE[2] : 0;
    line.clear().tab(5).a("PLAN: ").a(run.proj.SCHEME.substr(0, 7), 7).a("  TYPE: ")
        .a(run.proj.BTYPE.substr(0, 12), 12).tab(41).a("Year:").i(5, r.IYEAR).tab(55).a("Date of Run:")
        .i(3, r.IRDATE[3]).x(1).a(TEXTS::MONTHS[month], 3).i(5, r.IRDATE[1]).a(", ").i(2, hour).a(":")
        .i(2, minute);
}

void writeHourlyOpenings(RunState& run, int hour, int minute)
{
    const PROJ& p = run.proj;
    FortranLine line;
    Channel& weather = run.files.hourlyWeather();
    weather.writeLine(line.a("*** PROJECT:").tab(15).a(p.PNAME, 54).tab(75).a("LOCATION: ").tab(89).a(p.LOCATN, 50));
    hourlyPlanLine(run, line, hour, minute);
    weather.writeLine(line);
    weather.writeLine(line.clear().tab(5).a("HOURLY WEATHER AND SOLAR DATA:"));

    Channel& temperature = run.files.hourlyTemperature();
    temperature.writeLine(line.clear().a("*** PROJECT: ").a(p.PNAME.substr(0, 40), 40).tab(55).a("LOCATION: ")
                              .a(p.LOCATN, 50));
    hourlyPlanLine(run, line, hour, minute);
    temperature.writeLine(line);
    temperature.writeLine(line.clear().tab(5).a(run.runctl.isSI()
                                                    ? "HOURLY OUTDOOR/INDOOR TEMPERATURES AND RH: (SI Units)"
                                                    : "HOURLY OUTDOOR/INDOOR TEMPERATURES AND RH: (IP Units)"));
}

void writeSectionThreeHeading(RunState& run, int hour, int minute)
{
    Channel& out = run.files.simReport();
    FortranLine line;
    out.writeLine(line.formFeed());
    out.writeLine(line.clear().a("III.  M O N T H L Y   S U M M A R I E S   O F   ")
                      .a("W H O L E   B U I L D I N G   E N E R G Y   U S E  (Rel. 10.8):").tab(115)
                      .a(".... PAGE").i(3, run.runctl.IPAGE).a(" ...."));
    out.writeLine(line.clear().tab(7).fill('-', 92));
    PageHeader(run, out, hour, minute);
    out.writeLine("");
    out.writeLine(line.clear().a("MON   SPACE    SOLAR    H.W.     COOLING  FAN").tab(52)
                      .a("LIGHT    A.C.   SYST.   GAS     GAS     PEAK   ELEC     TOTAL").tab(117)
                      .a("TOTAL   COST"));
    out.writeLine(line.clear().tab(7).a("HEATING  HEATING  HEATING  ENERGY   ")
                      .a("ENERGY   and      COMPR  OPER.   FUEL    FUEL    ELEC   ENERGY").tab(108)
                      .a("ELEC     UTIL    PER"));
    out.writeLine(line.clear().tab(7).a("ENERGY   FRACT.   ENERGY").tab(43)
                      .a("REQD.    APPL.    HOURS  HOURS   USE     COST    DEMAND ").a("USE").tab(108)
                      .a("COST     BILL    AREA"));
    if (run.runctl.isSI())
        out.writeLine(line.clear().tab(7).a("  (GJ)    (SHF)     (GJ)").tab(35)
                          .a("(kWh)    (kWh)    (kWh)   (Hrs)  (Hrs)   (GJ)     ($)").tab(92)
                          .a("(KW)   (kWh)      ($)      ($)  ($/Sq.m.)"));
    else
        out.writeLine(line.clear().tab(7).a("(MBtu)    (SHF)    (MBtu)").tab(35)
                          .a("(kWh)    (kWh)    (kWh)   (Hrs)  (Hrs)  (MBtu)    ($)").tab(92)
                          .a("(KW)   (kWh)      ($)      ($)  ($/Sq.Ft.)"));
    out.writeLine(line.clear().fill('=', 131));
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

void closeOutputs(Channels& files)
{
    const int order[] = {4, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    for (int number : order)
        files[number].close();
}

void reportStop(RunState* run, const EngineStop& stop)
{
    std::fprintf(stderr, "Tarv-10D stopped: %s (exit status %d)\n", stop.message.c_str(), stop.status);
    if (!run)
        return;
    Channel& monitor = run->files.monitor();
    try {
        if (!monitor.isOpen())
            monitor.openExistingOrNew(files::kMonitor);
        FortranLine line;
        monitor.writeLine("");
        monitor.writeLine(line.a("*** ENGINE STOPPED: ").a(stop.message));
        monitor.writeLine(line.clear().a("*** Exit status ").i(5, stop.status));
    } catch (const EngineStop&) {
        // The progress log cannot be written either: the console has the message.
    }
}

}  // namespace

void TARV10D(RunState& run)
{
    RUNCTL& r = run.runctl;
    BLDG& b = run.bldg;
    Channels& files = run.files;

    setRunDate(run);
    int hour = 0;
    int minute = 0;
    timeOfDay(hour, minute);
    for (int m = 1; m <= 12; ++m)
        r.MONUSE[m] = 1;
    for (int z = 1; z <= kMaxZones; ++z)
        b.ZOAFLG[z] = 0;

    openChannels(files);
    InputContext input(run);
    input.DAYLIT = 0;
    run.econ.NDSTEP = 0;
    r.IPAGE = 1;
    writeBanner(files.simReport());

    readRunParameters(run);
    if (r.IHRLY != 1) {
        files.hourlyEnergy().clear();
        files.hourlyWeather().clear();
        files.hourlyTemperature().clear();
    }
    readHvacTable(run);
    readHeatingFuels(run);

    Channel& monitor = files.monitor();
    b.NERR = 0;
    FORM(monitor, 1, 1, b.NERR);
    readProjectWeatherEconomics(input);
    readAssemblies(input);
    readProfiles(input);
    readZones(input);

    files.project().close();
    input.TOTERR += b.NERR;
    FORM(monitor, 2, 7, b.NERR);
    writeInputResult(monitor, run.proj.PNAME, input.TOTERR);
    b.NERR = 0;
    FORM(monitor, 1, 8, b.NERR);

    bool inputErrors = input.TOTERR > 0;
    if (!inputErrors) {
        if (input.DAYLIT == 1) {
            readDaylightTable(run);
            r.IPAGE += 2;
            files.input().close();
            input.TOTERR += b.NERR;
            FORM(monitor, 2, 8, b.NERR);
            b.NERR = 0;
        }
        timeOfDay(hour, minute);
        if (r.IHRLY == 1)
            writeHourlyOpenings(run, hour, minute);

        monitor.writeLine("Calling Energy Set Up.        ");
        ENERGY(run, 1, 1.0f, 1);
        for (int z = 1; z <= b.NZONE; ++z) {
            FortranLine line;
            monitor.writeLine(line.a("  *** PREPROCESSING ZONE ").a(b.ZID[z].substr(0, 6), 6).a("  ")
                                  .a(b.ZNAME[z], 20));
        }
        input.TOTERR += b.NERR;
        inputErrors = input.TOTERR != 0;
    }

    if (inputErrors) {
        writeInputResult(files.simReport(), run.proj.SCHEME, input.TOTERR);
        if (input.tableOverflows > 0)
            throw EngineStop{kExitUnreadableInput,
                             "the project has more zones, surfaces, assemblies or profiles than "
                             "the engine holds (see the errors above)"};
    } else {
        writeIntegrityLines(files.simReport());
        writeIntegrityLines(monitor);
        if (r.IRUN != 1) {
            ++r.IPAGE;
            writeSectionThreeHeading(run, hour, minute);
            monitor.writeLine("");
            monitor.writeLine(" ** BEGINNING HOURLY SIMULATIONS, Please stand by **");
            monitor.writeLine("");
            WETHER(run);
        }
    }
    closeOutputs(files);
}

int runEngine()
{
    std::unique_ptr<RunState> run;
    try {
        run = std::make_unique<RunState>();
        TARV10D(*run);
        return kExitNormal;
    } catch (const EngineStop& stop) {
        reportStop(run.get(), stop);
        if (run)
            run->files.closeAll();
        return stop.status;
    } catch (const std::exception& error) {
        const EngineStop stop{kExitUnreadableInput, std::string("internal failure: ") + error.what()};
        reportStop(run.get(), stop);
        if (run)
            run->files.closeAll();
        return stop.status;
    }
}

}  // namespace tarv
