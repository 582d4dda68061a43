#pragma once
// Saving the sketch as a drawing file (".wri", the sketch file's layout, which "Load Dwg" reads
// back) and the names the save form proposes.
#include <string>

namespace haldrix {

class BuildingSketch;

// The name the save form proposes files under: the project file's whole name without its folder
// and without its ".inp" in any case ("Meeting 10:30 v1.2.Inp" gives "Meeting 10:30 v1.2"; "sketch"
// for a project without a file yet).
std::string saveBaseName(const std::string& projectFilePath);

// The drawing file a name typed in the save form names: the user's whole text, ".wri" added
// unless it ends in ".wri" in any case ("plan café" gives "plan café.wri"), so that Load Dwg lists it.
std::string drawingFileName(const std::string& typed);

// The picture file a name typed in the save form names: the user's whole text, ".jpg" added unless
// it ends, in any case, in the extension of a picture format the form writes (".jpg", ".jpeg",
// ".png", ".bmp") or of one it refuses by name (".gif", ".tif", ...): "plan v1.2" gives
// "plan v1.2.jpg", "PLAN.PNG" and "plan.gif" stay.
std::string pictureFileName(const std::string& typed);

// Writes the sketch as it stands in the editor, every level, to a drawing file (replacing one of
// that name, atomically). Throws FileError; a sketch whose values Load Dwg would refuse
// (sketchRereadFault: a value too long for its columns) is refused before anything is written,
// naming the value, its refusal saying that the file was not saved.
void writeDrawingFile(const std::string& path, const BuildingSketch& sketch);

}  // namespace haldrix
