#pragma once
// The save form "SaveForm": the sketch saved as a drawing file ("HALDRIX format", ".wri") that
// "Load Dwg" reads back, or the picture on screen (the sketch's or the 3-D view's) saved as a
// picture file in the format its name says (".jpg" JPEG, ".png", ".bmp"). Saving a drawing or
// a picture leaves the project's own saved state alone: it is not the project file.
#include <QImage>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QLineEdit;
class QRadioButton;

namespace haldrix {

class AppContext;
class ProjectBinding;
struct ProjectModel;
class BuildingSketch;
class FolderFileChooser;

enum class PictureSource { Sketch, View3D };

class SaveForm : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* formName = "SaveForm";
    explicit SaveForm(AppContext& context);

    // Shows the form (modal) for the sketch editor, which saves `sketch` as a drawing or `picture`,
    // or for the 3-D view, which saves only `picture` (`sketch` is then not used).
    void showFor(PictureSource source, std::function<QImage()> picture, const BuildingSketch* sketch);
    // OK: writes the file named (drawingFileName, pictureFileName), after the user said a file there
    // of that name, or alike but for case, may be replaced; a file that cannot be written is told
    // and the form stays open. Shown for a project no longer open (it went with it), it writes
    // nothing.
    void save();
    void cancel();

    QLineEdit& nameBox() { return *name_; }
    FolderFileChooser& chooser() { return *chooser_; }
    QRadioButton& option(int index) { return *options_[index]; }

private:
    void chooseKind();
    bool drawingChosen() const;

    AppContext& context_;
    ProjectBinding* binding_ = nullptr;
    QLineEdit* name_ = nullptr;
    FolderFileChooser* chooser_ = nullptr;
    QRadioButton* options_[3] = {};
    PictureSource source_ = PictureSource::Sketch;
    std::function<QImage()> picture_;
    const BuildingSketch* sketch_ = nullptr;
    std::string baseName_;
    bool folderPlaced_ = false;
};

// Where the save and load forms first list files: the project file's folder, or the user's
// projects folder for a new project or a sample (nothing is saved into the sample folder).
std::string drawingsFolder(const ProjectModel& model);

// Writes `picture` to `path` in the format of its name's ending (".jpg" or ".jpeg" JPEG, ".png",
// ".bmp"), replacing a file of that name. Throws FileError for an ending of no picture format or
// a file that cannot be written.
void writePictureFile(const std::string& path, const QImage& picture);

}  // namespace haldrix
