#include "sketch/drawing_files.h"

#include "model/sketch/building_sketch.h"
#include "model/text/text_layer.h"
#include "platform/file_chooser.h"

namespace haldrix {

std::string saveBaseName(const std::string& projectFilePath)
{
    // The file's whole name: a point, a colon or a backslash in it is the user's own text; only
    // ".inp" in any case is the project file's extension.
    std::string base = projectFilePath.substr(projectFilePath.find_last_of('/') + 1);
    if (endsWithExtension(base, ".inp"))
        base.resize(base.size() - 4);
    return base.empty() ? "sketch" : base;
}

std::string drawingFileName(const std::string& typed)
{
    return withExtension(typed, ".wri");
}

void writeDrawingFile(const std::string& path, const BuildingSketch& sketch)
{
    replaceFileAtomically(path, crLfJoined(sketch.sketchFileLines()));
}

}  // namespace haldrix
