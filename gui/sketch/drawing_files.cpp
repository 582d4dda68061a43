#include "sketch/drawing_files.h"

#include "model/files/sketch_file.h"
#include "model/sketch/building_sketch.h"
#include "model/text/text_layer.h"
#include "paths/file_path.h"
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

std::string pictureFileName(const std::string& typed)
{
    // A name that asks for a picture format the form does not write keeps it, to be refused by
    // its name rather than written as a JPEG under it.
    for (const char* extension : {".jpg", ".jpeg", ".png", ".bmp", ".gif", ".tif", ".tiff", ".webp", ".svg", ".ico"})
        if (endsWithExtension(typed, extension))
            return typed;
    return typed + ".jpg";
}

void writeDrawingFile(const std::string& path, const BuildingSketch& sketch)
{
    const std::vector<std::string> lines = sketch.sketchFileLines();
    if (const std::string fault = sketchRereadFault(lines, "the drawing"); !fault.empty()) {
        FileError refused(error_number::overflow, "I" + fault.substr(1) + ".");
        refused.refusal = paths::pathText(path) + " was not saved, as Load Dwg could not open it again.";
        throw refused;
    }
    replaceFileAtomically(path, crLfJoined(lines));
}

}  // namespace haldrix
