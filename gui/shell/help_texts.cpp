/*
 * Resolves help files below the application folder, reads them whole, builds the captions they are
 * shown under, and writes the one-line marker into the temp folder.
 */
#include "shell/help_texts.h"

#include "paths/file_path.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"

namespace haldrix {

std::string helpCaption(const HelpTopic& topic, const std::string& projectFileTitle)
{
    std::string caption = topic.caption;
    // For example, "ECONOMICS" with the title "Office" gives "ECONOMICS -- Office". An empty title
    // still gets the separator.
    if (topic.withProjectTitle)
        caption += " -- " + projectFileTitle;
    return caption;
}

std::string helpTextPath(const ProjectModel& model, const std::string& file)
{
    return paths::appFile(model.appPath, "\\Helpinfo\\" + file);
}

std::string readHelpText(const ProjectModel& model, const std::string& file)
{
    return readFileBytes(helpTextPath(model, file));
}

void writeHelpClosedMarker(const ProjectModel& model)
{
    TextFileWriter out(paths::appFile(model.appPath, "\\temp\\kcalc$.1st"));
    out.writeLine("1");
    out.commit();
}

}  // namespace haldrix
