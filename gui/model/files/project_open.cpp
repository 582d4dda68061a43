/*
 * Opens a project into the model: the file is loaded first, then its origin is recorded (path,
 * weather data present, sample or not), and a file the user chose also sets the title and brings
 * back the hourly files saved beside it.
 */
#include "model/files/project_open.h"

#include "model/files/project_file_paths.h"
#include "model/files/project_file_reader.h"
#include "model/project/project_model.h"
#include "paths/file_path.h"

namespace haldrix {

OpenedProject OpenProject(ProjectModel& model, ProjectSource source, const std::string& path)
{
    // Runs before any field is set, so if it throws, none of the origin fields below are touched.
    LoadProjectFile(model, path);
    OpenedProject opened;
    model.identity.projectFilePath = path;
    model.session.weatherDataSet = true;
    model.session.projectFromSample = source == ProjectSource::Sample || isInSampleFolder(model, path);
    if (source == ProjectSource::File) {
        model.identity.projectFileTitle = paths::pathText(path);
        const HourlyFilesCopy hourly = copyHourlyFiles(model.appPath, path);
        opened.hourlyFiles = hourly.copied;
        opened.hourlyFilesFailure = hourly.failure;
    } else {
        model.session.projectInfoVisited = true;
    }
    return opened;
}

}  // namespace haldrix
