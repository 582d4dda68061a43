#include "model/files/sketch_file.h"

#include "paths/file_path.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"

namespace haldrix {

std::string sketchFilePath(const ProjectModel& model)
{
    return paths::appFile(model.appPath, sketchFileName);
}

std::vector<std::string> readSketchFile(const ProjectModel& model)
{
    return readTextLines(sketchFilePath(model));
}

void writeSketchFile(const ProjectModel& model, const std::vector<std::string>& lines)
{
    TextFileWriter out(sketchFilePath(model));
    for (const std::string& line : lines)
        out.writeLine(line);
    out.commit();
}

std::string sketchHeaderLine(const std::string& label, double value)
{
    return padRight(label, 12) + ":" + printForm(value);
}

double sketchHeaderNumber(const std::string& line)
{
    return numberOf(fromColumn(line, 14));
}

bool isSketchLevelStart(const std::string& line)
{
    return line.compare(0, 4, "Grid") == 0;
}

}  // namespace haldrix
