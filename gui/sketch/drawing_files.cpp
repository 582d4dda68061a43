#include "sketch/drawing_files.h"

#include "model/sketch/building_sketch.h"
#include "model/text/text_layer.h"
#include "platform/file_chooser.h"

namespace haldrix {

std::string saveBaseName(const std::string& projectFilePath)
{
    const std::size_t cut = projectFilePath.find_last_of("\\:/");
    std::string base = cut == std::string::npos ? projectFilePath : projectFilePath.substr(cut + 1);
    if (base.size() >= 4) {
        const std::string ending = base.substr(base.size() - 4);
        if (ending == ".INP" || ending == ".inp")
            base.resize(base.size() - 4);
    }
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
