#pragma once
// The project document: the program's one project, in front of its plain model. Forms read the
// model through it and change it only through edit(), naming the groups they change; the document
// then tells every listener (forms, table models) which groups changed, so no form needs to know
// which other forms show the same values.
#include "model/files/project_open.h"
#include "model/project/project_model.h"

#include <QFlags>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace haldrix {

// The groups of a project, as ProjectModel holds them.
enum class ProjectGroup : unsigned {
    Vocabulary = 1u << 0,  // model.vocabulary
    Identity = 1u << 1,    // model.identity
    Weather = 1u << 2,     // model.weather
    Economy = 1u << 3,     // model.economy
    Envelope = 1u << 4,    // model.envelope
    Profiles = 1u << 5,    // model.profiles
    Zoning = 1u << 6,      // model.zoning
    Catalog = 1u << 7,     // model.catalog
    Sketch = 1u << 8,      // model.sketch
    Session = 1u << 9,     // model.session
    Run = 1u << 10,        // model.run
};
Q_DECLARE_FLAGS(ProjectGroups, ProjectGroup)
Q_DECLARE_OPERATORS_FOR_FLAGS(ProjectGroups)

// Every group: what a new project or a read project changes.
constexpr ProjectGroups wholeProject =
    ProjectGroup::Vocabulary | ProjectGroup::Identity | ProjectGroup::Weather | ProjectGroup::Economy |
    ProjectGroup::Envelope | ProjectGroup::Profiles | ProjectGroup::Zoning | ProjectGroup::Catalog |
    ProjectGroup::Sketch | ProjectGroup::Session | ProjectGroup::Run;

class ProjectDocument : public QObject {
    Q_OBJECT

public:
    explicit ProjectDocument(std::unique_ptr<ProjectModel> model = std::make_unique<ProjectModel>(),
                             QObject* parent = nullptr);
    ~ProjectDocument() override;

    const ProjectModel& model() const { return *model_; }

    // Changes the project through `change`, which gets the model and may return a value (an
    // outcome for the shell), then emits changed(groups). When `change` throws, changed(groups) is
    // still emitted, since part of the change may have happened, and the exception goes on.
    template <typename Change>
    decltype(auto) edit(ProjectGroups groups, Change&& change);

    // New Project (ResetForNewProject, or `start`, which calls it); every part changes.
    void newProject();
    void newProject(const std::function<void(ProjectModel&)>& start);
    // Opens a project file or a sample (OpenProject); every part changes when it was read. A
    // failure is shown through ShowErrorMessage and changes nothing (no value).
    [[nodiscard]] std::optional<OpenedProject> openProject(ProjectSource source, const std::string& path);

    // Counts the projects the document has held: New Project and every project read take the
    // next number, before changed(wholeProject) tells of the new project. A window opened for one
    // project compares it before it writes anything (common/project_binding.h).
    unsigned long long projectSerial() const { return projectSerial_; }

    // The engine is simulating the open project: from the run's files written to the run's end
    // (shell/simulation.h). Meanwhile every window but the run form and the help waits: its
    // commands change nothing (common/project_binding.h), and nothing reads or speaks of the
    // results in temp, which are the run's.
    bool simulating() const { return simulating_; }
    // The run's start and end; each is told by its signal.
    void beginSimulation();
    void endSimulation();

signals:
    void changed(haldrix::ProjectGroups groups);
    // Another project took the place of the one open (New Project, or a project read). Emitted
    // after changed(wholeProject); a window opened for the project before closes without writing.
    void projectReplaced();
    // The engine began to simulate the open project, or the run ended (complete, failed or
    // stopped).
    void simulationBegun();
    void simulationEnded();

private:
    std::unique_ptr<ProjectModel> model_;
    unsigned long long projectSerial_ = 1;
    bool simulating_ = false;
};

template <typename Change>
decltype(auto) ProjectDocument::edit(ProjectGroups groups, Change&& change)
{
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Change, ProjectModel&>>) {
            std::forward<Change>(change)(*model_);
            emit changed(groups);
        } else {
            auto result = std::forward<Change>(change)(*model_);
            emit changed(groups);
            return result;
        }
    } catch (...) {
        emit changed(groups);
        throw;
    }
}

}  // namespace haldrix
