/*
 * Builds the results area and its forms over a real project document for GUI tests, with message,
 * shell, program-starting and printing services that are scripted rather than real. ResultsForms
 * declares its members in construction order: the context is built from the document and services,
 * and the area from the context, program starter and printer. Its constructor connects the host to
 * the area's signals, replaces the model with a reportable project whose results count as loaded,
 * and then writes the results file. Helpers look up forms by name in the context's registry and
 * widgets by object name inside them, returning null or placeholder text when either is missing.
 * RunOutputs adds a folder for output sets, run files in temp, and results marked unsaved.
 */
#pragma once
// The results area with its forms for a test: an application context over a project document,
// scripted message and shell services, a scripted main menu (the host), a scripted program
// starter and printer, and a results file in the test's application folder.
#include "common/app_context.h"
#include "common/form_registry.h"
#include "common/project_document.h"
#include "gui/results/results_fixture.h"
#include "gui/support/qt_application.h"
#include "platform/spreadsheet_program.h"
#include "platform/text_printer.h"
#include "results/output_set_forms.h"
#include "results/results_area.h"
#include "support/scoped_services.h"

#include <QLabel>
#include <QPushButton>

#include <QLineEdit>

#include <filesystem>
#include <memory>

namespace haldrix::test {

// The main menu and the run as the results area's signals reach them.
class ScriptedResultsHost {
public:
    // The lambdas capture this with no context object, so the host must outlive the area; in
    // ResultsForms the host is declared before the area and is therefore destroyed after it.
    void connectTo(results::ResultsArea& area)
    {
        QObject::connect(&area, &results::ResultsArea::mainMenuWanted, [this] {
            ++mainMenuShown;
            mainMenuVisible = true;
        });
        QObject::connect(&area, &results::ResultsArea::mainMenuClosing, [this] { mainMenuVisible = false; });
        QObject::connect(&area, &results::ResultsArea::stepsAfterResultsWanted, [this] { ++stepsEnabled; });
        QObject::connect(&area, &results::ResultsArea::viewOutputItemsWanted, [this] { ++viewItemsEnabled; });
        QObject::connect(&area, &results::ResultsArea::runContinuing, [this] { ++runsContinued; });
        QObject::connect(&area, &results::ResultsArea::programEndingAfterSave, [this] { ++programEnds; });
        // Holds the last value emitted rather than a count, so a release that follows a hold
        // leaves it false.
        QObject::connect(&area, &results::ResultsArea::mainMenuHeld, [this](bool held) { mainMenuHeld = held; });
    }
    // Changes only the visibility; none of the counters move.
    void closeMainMenu() { mainMenuVisible = false; }

    // Starts true, so the main menu counts as showing before any signal arrives.
    bool mainMenuVisible = true;
    bool mainMenuHeld = false;  // the main menu takes no command (a save on the way out is open)
    // These count emissions, so a test can tell a single emission from several.
    int mainMenuShown = 0;
    int stepsEnabled = 0;
    int viewItemsEnabled = 0;
    int runsContinued = 0;
    int programEnds = 0;
};

struct ResultsForms {
    ResultsApp app;
    ScopedServices services;
    ProjectDocument document;
    // Takes the document and services by name, so both must stay declared above this member.
    AppContext context{document, services.messages, services.shell, services.files};
    ScriptedResultsHost host;
    ScriptedProgramStarter programs;
    ScriptedTextPrinter printer;
    // Declared last because it needs the context, starter and printer already built.
    results::ResultsArea area{context, programs, printer};

    explicit ResultsForms(const EngineReport& report = sampleYear())
        : document(std::make_unique<ProjectModel>())
    {
        qtApplication();
        host.connectTo(area);
        // Replaces the whole model, then sets the building type 26 benchmarks and marks the
        // results as loaded.
        document.edit(wholeProject, [this](ProjectModel& m) {
            m = reportableProject(app);
            m.catalog.buildingTypes[26].siteEuiBenchmark = 93;
            m.catalog.buildingTypes[26].sourceEuiBenchmark = 200;
            m.session.resultsLoaded = 1;
        });
        // Runs after the edit, so the written report carries the project just set.
        writeResults(report);
    }
    void writeResults(const EngineReport& report)
    {
        // Works on a copy, so switching to SI for an SI report leaves the document's unit system
        // as it was.
        ProjectModel copy = document.model();
        if (report.si)
            copy.identity.unitSystem = UnitSystem::SI;
        app.writeResults(copy, report);
    }
    const ProjectModel& model() const { return document.model(); }

    // The const_cast lets these const helpers reach forms(), which is called here on a non-const
    // context.
    QWidget* form(const char* name) const { return const_cast<AppContext&>(context).forms().find(name); }
    QLabel* label(const char* formName, const char* name) const
    {
        QWidget* f = form(formName);
        return f ? f->findChild<QLabel*>(name) : nullptr;
    }
    QString text(const char* formName, const char* name) const
    {
        const QLabel* l = label(formName, name);
        // The placeholder names the missing label, so a failed comparison shows which label was
        // not found.
        return l ? l->text() : QString("(no label %1)").arg(name);
    }
    QPushButton* button(const char* formName, const char* name) const
    {
        QWidget* f = form(formName);
        return f ? f->findChild<QPushButton*>(name) : nullptr;
    }
    bool visible(const char* name) const
    {
        QWidget* f = form(name);
        // Returns false both for a form that is absent and for one that is hidden.
        return f && f->isVisible();
    }
    std::vector<std::string> titles() const
    {
        std::vector<std::string> all;
        // Titles come back in the order the messages were shown, so back() is the latest one.
        for (const auto& shown : services.messages.shown)
            all.push_back(shown.title);
        return all;
    }
};

namespace fs = std::filesystem;

// The results area after a run whose files are all in temp, with a folder for output sets.
struct RunOutputs : ResultsForms {
    std::string sets;
    RunOutputs()
    {
        sets = app.file("sets");
        fs::create_directories(sets);
        app.write("temp/Kcalc$.flt", "comfort\r\n");
        for (const char* name : {"Kcalc$.hry", "Ktemp$.hry", "Kweth$.hry"})
            app.write(std::string("temp/") + name, name);
        document.edit(ProjectGroup::Session, [](ProjectModel& m) { m.session.resultsUnsaved = 1; });
    }
    results::SaveOutputForm& save() { return context.forms().form<results::SaveOutputForm>(); }
    results::SelectViewForm& select() { return context.forms().form<results::SelectViewForm>(); }
    void typeName(const char* form, const char* box, const std::string& name)
    {
        this->form(form)->findChild<QLineEdit*>(box)->setText(QString::fromStdString(name));
    }
};

}  // namespace haldrix::test
