// How responsive the desktop program is, measured on a copy of the application folder with the
// offscreen platform: the time from the program's start to its main menu, the longest pause of
// the event loop while a stand-in engine runs for five seconds, and the time a result view takes
// to open. Each line gives the measurement and the target; the program ends with status 1 when a
// target is missed. Run: build/bench/gui_bench
#include "common/project_document.h"
#include "gui/results/engine_report_fixture.h"
#include "gui/support/app_copy.h"
#include "gui/support/stand_in_engine.h"
#include "paths/file_path.h"
#include "model/files/project_file_reader.h"
#include "results/front_matter.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "platform/file_chooser.h"
#include "platform/scripted_messages.h"
#include "platform/scripted_shell_services.h"
#include "results/breakdown_form.h"
#include "results/results_area.h"
#include "shell/main_menu_form.h"
#include "shell/run_form.h"
#include "shell/sample_project_form.h"
#include "shell/shell.h"
#include "shell/startup_form.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace haldrix {
namespace {

struct Measure {
    const char* what;
    double value;
    double target;
    const char* unit;
};

bool report(const Measure& m)
{
    const bool met = m.value < m.target;
    std::printf("%-52s %9.1f %s  (target below %.0f %s) %s\n", m.what, m.value, m.unit, m.target, m.unit,
                met ? "ok" : "MISSED");
    return met;
}

std::unique_ptr<ProjectDocument> documentFor(const test::AppCopy& app)
{
    auto model = std::make_unique<ProjectModel>();
    model->appPath = app.path();
    return std::make_unique<ProjectDocument>(std::move(model));
}

// Start-up sequence, start-up form, Begin, main menu shown.
double startToMainMenu()
{
    test::AppCopy app;
    app.write("temp/kcalc$.unt", "1\r\n");
    ScriptedMessages messages;
    ScriptedShellServices desktop;
    ScriptedFileChooser files;
    auto document = documentFor(app);
    QElapsedTimer clock;
    clock.start();
    Shell shell(*document, messages, desktop, files);
    shell.start(2026, 3, 7);
    shell.forms().form<StartupForm>().begin();
    QApplication::processEvents();
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    return shell.mainMenu().isVisible() ? ms : 1e9;
}

// The sample project's run with an engine that works for five seconds; the event loop's longest
// pause meanwhile, seen by a 1 ms timer.
double longestPauseDuringARun()
{
    test::AppCopy app;
    test::installStandInEngine(app.path(), std::string("sleep 5\n") + test::completingEngine());
    ScriptedMessages messages;
    ScriptedShellServices desktop;
    ScriptedFileChooser files;
    auto document = documentFor(app);
    Shell shell(*document, messages, desktop, files);
    shell.start(2026, 3, 7);
    app.write("temp/kcalc$.unt", "1\r\n");
    shell.forms().form<StartupForm>().begin();
    SampleProjectForm& samples = shell.forms().form<SampleProjectForm>();
    shell.sampleProject();
    samples.nameBox().setText("Office-Miami.inp");
    samples.load();
    shell.runEnergy(3);

    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer probe;
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (last != 0)
            longest = std::max(longest, now - last);
        last = now;
    });
    clock.start();
    probe.start();
    shell.forms().form<RunForm>().executeRun();
    probe.stop();
    if (clock.elapsed() < 4900)
        return 1e9;  // the engine did not run its five seconds
    return static_cast<double>(longest) / 1e6;
}

// The energy breakdown view opened on a whole results file.
double resultViewOpens()
{
    test::AppCopy app;
    ScriptedMessages messages;
    ScriptedShellServices desktop;
    ScriptedFileChooser files;
    auto document = documentFor(app);
    Shell shell(*document, messages, desktop, files);
    shell.start(2026, 3, 7);
    // The sample's front matter followed by a whole engine report.
    shell.change(wholeProject, [&](ProjectModel& m) { LoadProjectFile(m, app.file("sample/Office-Miami.inp")); });
    results::FrontMatterRun run;
    run.firstDay = "1-Jan";
    run.lastDay = "31-Dec";
    run.evaluationYear = "2019";
    run.firstWeekday = 3;
    results::stampRunClock(run);
    std::vector<std::string> lines =
        shell.change(wholeProject, [&](ProjectModel& m) { return results::frontMatterLines(m, run); });
    for (std::string& line : test::engineReportLines(test::sampleYear()))
        lines.push_back(std::move(line));
    std::string joined;
    for (const std::string& line : lines)
        joined += line + "\r\n";
    app.write("temp/kcalc$.out", joined);
    QElapsedTimer clock;
    clock.start();
    shell.resultsArea().ShowEnergyBreakdownGraph();
    QApplication::processEvents();
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    if (shell.forms().form<results::BreakdownForm>().isVisible())
        return ms;
    for (const auto& box : messages.shown)
        std::fprintf(stderr, "%s: %s\n", box.title.c_str(), box.text.c_str());
    return 1e9;
}

}  // namespace
}  // namespace haldrix

int main(int argc, char* argv[])
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    bool met = true;
    met &= haldrix::report({"start to main menu", haldrix::startToMainMenu(), 1000, "ms"});
    met &= haldrix::report({"longest event-loop pause during a 5 s engine run", haldrix::longestPauseDuringARun(), 100, "ms"});
    met &= haldrix::report({"energy breakdown view opens", haldrix::resultViewOpens(), 200, "ms"});
    return met ? 0 : 1;
}
