// haldrix-run-sample: runs a sample project through the engine without a display, as the desktop
// program's run dialog does - engine input, run parameters, front matter, engine, joined results -
// and prints where the reports are and the year's energy totals.
//   haldrix-run-sample <application folder> [sample file name]
// The application folder should be a copy: the run writes into its temp folder.
#include "common/app_context.h"
#include "common/project_document.h"
#include "paths/file_path.h"
#include "model/files/project_file_reader.h"
#include "model/files/project_open.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "platform/app_folder_hold.h"
#include "platform/file_chooser.h"
#include "platform/messages.h"
#include "platform/qt/qt_engine_process.h"
#include "platform/spreadsheet_program.h"
#include "platform/shell_services.h"
#include "platform/text_printer.h"
#include "results/breakdown_chart.h"
#include "results/monthly_chart.h"
#include "results/report_reader.h"
#include "results/results_area.h"
#include "shell/area_results_link.h"
#include "shell/run_rules.h"
#include "shell/simulation.h"
#include "shell/startup_rules.h"

#include <QCoreApplication>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace haldrix;

// Every box is printed; questions get their first answer (Yes, or OK).
class ConsoleMessages : public Messages {
public:
    MessageAnswer box(const std::string& text, const std::string& title, MessageButtons buttons,
                      MessageIcon) override
    {
        std::fprintf(stderr, "[%s] %s\n", title.c_str(), text.c_str());
        return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? MessageAnswer::Yes
                                                                                           : MessageAnswer::Ok;
    }
    std::optional<std::string> input(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
};

class ConsoleShell : public ShellServices {
public:
    void endProgram() override {}
    void openUrl(const std::string&) override {}
    void beep() override {}
};

void printTotals(const std::string& resultsPath, const std::string& simReport)
{
    try {
        const results::BreakdownChart breakdown = results::readBreakdownChart(resultsPath);
        if (breakdown.hasSimulation) {
            const results::MonthlyChart energy = results::readMonthlyChart(resultsPath, results::GraphView::MonthlyEnergy);
            const results::MonthlyChart costs = results::readMonthlyChart(resultsPath, results::GraphView::UtilityCost);
            const bool si = breakdown.unitSystem != UnitSystem::IP;
            const std::string& unit = breakdown.energyUnit;
            // The numbers as the result views show them (the breakdown takes whole parts).
            auto number = [](const std::string& text) { return results::generalForm(numberOf(text)); };
            std::printf("Annual site energy by end use (%s):\n", unit.c_str());
            for (std::size_t use = 1; use <= 6; ++use)
                std::printf("  %-22s %10s %s\n", results::endUseNames[use - 1], number(breakdown.endUseTexts[use]).c_str(),
                            unit.c_str());
            std::printf("Space heating energy: %s %s   Cooling energy: %s %s\n", number(energy.firstTotal).c_str(),
                        unit.c_str(), number(energy.secondTotal).c_str(), unit.c_str());
            const std::string& bill = costs.costTotal;
            std::printf("Utility bill for the year: $ %s\n", number(bill.substr(bill.rfind('$') + 1)).c_str());
            const char* intensity = si ? "MJ/sq.m." : "kBtu/sq.ft.";
            std::printf("Site EUI: %.1f %s   Source EUI: %.1f %s\n", breakdown.siteEui, intensity, breakdown.sourceEui,
                        intensity);
            return;
        }
    } catch (const FileError&) {
    }
    std::printf("The engine's report holds no annual energy totals (no simulation, or a section III without "
                "its year-end lines). What the report holds:\n");
    for (const std::string& line : splitLines(simReport)) {
        const std::string text = trimmed(line);
        const bool heading = text.size() > 4 && text.find(".  ") != std::string::npos && text.find(".  ") <= 5 &&
                             text.find_first_not_of("IVX") == text.find('.');
        if (heading || text.rfind("THE ", 0) == 0 || text.rfind("HTG =", 0) == 0 || text.rfind("CLG =", 0) == 0 ||
            text.rfind("TOTAL HOURS", 0) == 0)
            std::printf("  %s\n", text.c_str());
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: haldrix-run-sample <application folder> [sample file name]\n");
        return 2;
    }
    const std::string sample = argc == 3 ? argv[2] : "Office-Miami.inp";
    // The folder as the file system names it from here: the engine is started in its temp folder,
    // where a path named from here would lead elsewhere.
    std::error_code noFolder;
    const std::string appPath = std::filesystem::absolute(argv[1], noFolder).string();
    // The run works in the folder's temp from its first step to the totals read back: another
    // program working there keeps its files.
    const AppFolderHold folder = AppFolderHold::take(appPath);
    if (!folder.held()) {
        std::fprintf(stderr,
                     "The sample was not run: another program is working in the application folder %s "
                     "(HALDRIX-10, or another sample run). Its files in the temp folder are left as they are.\n",
                     argv[1]);
        return 1;
    }
    auto project = std::make_unique<ProjectModel>();
    project->appPath = appPath;
    ProjectDocument document(std::move(project));
    ConsoleMessages messages;
    ConsoleShell desktop;
    ScriptedFileChooser files;  // nothing is chosen without a display
    AppContext context(document, messages, desktop, files);
    DetachedProgramStarter programs;
    ScriptedTextPrinter printer;
    results::ResultsArea area(context, programs, printer);
    AreaResultsLink link(area);
    QtEngineProcess engine;

    RunEntries entries;
    try {
        document.edit(wholeProject, [&](ProjectModel& m) {
            StartupProblems problems;
            RunStartupSequence(m, 2026, 1, 1, problems);
            // The sample's name is the file system's: a "\\" in it is part of the name.
            OpenProject(m, ProjectSource::Sample, pathInFolder(paths::appFile(m.appPath, "\\sample"), sample));
            m.session.runType = RunType::HeatingAndCooling;
            ReadProjectHeader(m);
            const RunFormDefaults defaults = runFormDefaults(m);
            entries.year = defaults.year;
            entries.lowerLimit = defaults.lowerLimit;
            entries.upperLimit = defaults.upperLimit;
            entries.designTemps = runFormDesignTemps(m);
        });
    } catch (const FileError& e) {
        std::fprintf(stderr, "The sample project %s could not be read: %s\n", sample.c_str(), e.what());
        return 1;
    }
    std::printf("Running %s (%s) through the engine in %s ...\n", sample.c_str(),
                document.model().identity.projectName.c_str(), argv[1]);
    const RunReport report = simulate({document, link, engine, messages, desktop}, entries, {});
    if (report.end != RunEnd::Completed) {
        std::printf("The run did not complete: %s\n", report.status.c_str());
        return 1;
    }
    try {
        joinRunReports(document, link);
    } catch (const FileError& e) {
        std::fprintf(stderr, "The reports could not be joined: %s\n", e.what());
        return 1;
    }
    std::printf("%s\n\nReports (in %s):\n", report.status.substr(0, report.status.find('\r')).c_str(),
                paths::appFile(appPath, "\\temp").c_str());
    for (const char* file : {"\\temp\\kcalc$.out", "\\temp\\Sim$.out", "\\temp\\Kcalc$.wth", "\\temp\\Kcalc$.flt",
                             "\\temp\\Monitor.txt"})
        std::printf("  %s\n", paths::appFile(appPath, file).c_str());
    std::printf("\n");
    printTotals(paths::appFile(appPath, "\\temp\\kcalc$.out"), readFileBytes(paths::appFile(appPath, "\\temp\\Sim$.out")));
    return 0;
}
