#include "model/project/results_in_temp.h"

#include "model/project/project_model.h"
#include "paths/file_path.h"

#include <filesystem>

namespace haldrix {

namespace {

// Printouts of the open project's results take its file's name (a sample's too); they go beside
// a file of the user's own, never into the sample folder.
void namePrintoutsByProject(const ProjectModel& model, ResultsIdentity& identity)
{
    const std::filesystem::path file(model.identity.projectFilePath);
    identity.printName = model.session.projectFromFile ? file.stem().string() : std::string();
    identity.printFolder =
        model.session.projectFromFile && !model.session.projectFromSample ? file.parent_path().string() : std::string();
}

}  // namespace

void ownResultsByRun(ProjectModel& model)
{
    const ProjectIdentity& project = model.identity;
    ResultsInTemp& results = model.tempResults;
    results.owner = ResultsInTemp::Owner::OpenProjectRun;
    results.identity = ResultsIdentity{};
    results.identity.projectName = projectTitleName(project.projectInfo[ProjectInfoField::ProjectName],
                                                    project.projectInfo[ProjectInfoField::Location]);
    results.identity.fileTitle = fileTitleOf(project.projectFilePath);
    results.identity.energyCodeCaption = project.energyCodeCaption;
    results.identity.buildingType = project.buildingType;
    namePrintoutsByProject(model, results.identity);
    results.unitSystem = project.unitSystem;
    results.saveDeclined = false;
    results.ofEarlierProject = false;
    results.retrieved = false;
    results.savedAs.clear();
    results.filesSerial = ++results.serial;
}

void ownResultsBySet(ProjectModel& model, const ResultsIdentity& set)
{
    ResultsInTemp& results = model.tempResults;
    results.owner = ResultsInTemp::Owner::OutputSet;
    results.identity = set;
    results.saveDeclined = false;
    results.ofEarlierProject = false;
    results.retrieved = true;
    results.savedAs.clear();
    results.filesSerial = ++results.serial;
}

void markResultsSaved(ProjectModel& model, const std::string& path)
{
    model.tempResults.savedAs = path;
}

void putBackResults(ProjectModel& model, const ResultsInTemp& before)
{
    const unsigned long long serial = model.tempResults.serial;
    model.tempResults = before;
    model.tempResults.serial = serial + 1;
}

void releaseResults(ProjectModel& model)
{
    ResultsInTemp& results = model.tempResults;
    results.ofEarlierProject = results.ofEarlierProject || results.owner != ResultsInTemp::Owner::None;
    results.owner = ResultsInTemp::Owner::None;
    results.saveDeclined = false;
    ++results.serial;
    model.session.resultsUnsaved = false;
}

bool resultsAwaitSaving(const ProjectModel& model)
{
    return model.session.resultsUnsaved && !model.session.outputSaved && !model.tempResults.saveDeclined;
}

void declineSavingResults(ProjectModel& model)
{
    model.tempResults.saveDeclined = true;
}

bool lastRunIsOpenProjects(const ProjectModel& model)
{
    const ResultsInTemp& results = model.tempResults;
    return model.session.resultsUnsaved && results.owner == ResultsInTemp::Owner::OpenProjectRun &&
           results.unitSystem == model.identity.unitSystem;
}

ResultsIdentity resultsIdentity(const ProjectModel& model)
{
    if (model.tempResults.owner != ResultsInTemp::Owner::None || model.tempResults.ofEarlierProject)
        return model.tempResults.identity;
    const ProjectIdentity& project = model.identity;
    ResultsIdentity identity;
    identity.projectName = project.projectName;
    identity.fileTitle = project.projectFileTitle;
    identity.energyCodeCaption = project.energyCodeCaption;
    identity.buildingType = project.buildingType;
    namePrintoutsByProject(model, identity);
    return identity;
}

std::string projectTitleName(const std::string& name, const std::string& location)
{
    if (location.find_first_not_of(' ') == std::string::npos)
        return name;
    // The city stands before the location's first comma, the place after it.
    const std::size_t comma = location.find(',');
    const std::string city = location.substr(0, comma);
    std::string place;
    if (comma != std::string::npos) {
        const std::size_t start = location.find_first_not_of(' ', comma + 1);
        if (start != std::string::npos)
            place = location.substr(start);
    }
    return name + ", " + city + ", " + place;
}

void nameProjectForTitles(ProjectIdentity& identity)
{
    identity.projectName = projectTitleName(identity.projectInfo[ProjectInfoField::ProjectName],
                                            identity.projectInfo[ProjectInfoField::Location]);
}

std::string fileTitleOf(const std::string& path)
{
    if (path.size() <= 20)
        return paths::pathText(path);
    const std::size_t slash = path.find_last_of('/');
    return paths::pathText(slash == std::string::npos ? path : path.substr(slash + 1));
}

}  // namespace haldrix
