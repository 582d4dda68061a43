#include "sketch/save_form.h"

#include "common/app_context.h"
#include "common/form_geometry.h"
#include "common/named_widgets.h"
#include "common/project_binding.h"
#include "common/project_document.h"
#include "model/files/project_file_paths.h"
#include "model/files/project_save.h"
#include "model/text/error_messages.h"
#include "model/text/text_layer.h"
#include "paths/file_path.h"
#include "platform/file_chooser.h"
#include "platform/messages.h"
#include "platform/qt/folder_file_chooser.h"
#include "sketch/drawing_files.h"

#include <QBuffer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <filesystem>
#include <system_error>

namespace haldrix {

SaveForm::SaveForm(AppContext& context) : context_(context)
{
    setWindowTitle("Save File ");
    setWindowModality(Qt::ApplicationModal);
    name_ = named(new QLineEdit, "FilenameBox");
    name_->setAccessibleName("Save File As:");
    chooser_ = new FolderFileChooser;
    options_[1] = named(new QRadioButton("HALDRIX format"), "Option1_1");
    options_[2] = named(new QRadioButton("Image"), "Option1_2");
    options_[1]->setChecked(true);
    auto* ok = namedButton("OK", "okbutton");
    auto* cancelButton = namedButton("Cancel", "CancelButton");
    ok->setDefault(true);

    auto* layout = new QGridLayout(this);
    auto* label = named(new QLabel("Save File As:"), "Label1");
    label->setBuddy(name_);
    layout->addWidget(label, 0, 0);
    layout->addWidget(name_, 0, 1);
    layout->addWidget(chooser_, 1, 0, 1, 2);
    auto* row = new QHBoxLayout;
    row->addWidget(options_[1]);
    row->addWidget(options_[2]);
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancelButton);
    layout->addLayout(row, 2, 0, 1, 2);
    resize(560, 420);

    for (int i : {1, 2})
        connect(options_[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                chooseKind();
        });
    connect(chooser_, &FolderFileChooser::filePicked, name_, &QLineEdit::setText);
    connect(chooser_, &FolderFileChooser::fileActivated, this, [this](const QString& file) {
        name_->setText(file);
        save();
    });
    connect(name_, &QLineEdit::returnPressed, this, &SaveForm::save);
    connect(ok, &QPushButton::clicked, this, &SaveForm::save);
    connect(cancelButton, &QPushButton::clicked, this, &SaveForm::cancel);
    binding_ = new ProjectBinding(context.document(), *this, [this] { hide(); });
}

bool SaveForm::drawingChosen() const
{
    return source_ == PictureSource::Sketch && options_[1]->isChecked();
}

void SaveForm::showFor(PictureSource source, std::function<QImage()> picture, const BuildingSketch* sketch)
{
    source_ = source;
    picture_ = std::move(picture);
    sketch_ = sketch;
    const std::string& projectFile = context_.document().model().identity.projectFilePath;
    baseName_ = saveBaseName(projectFile);
    // A 3-D picture can only be saved as a picture.
    const bool fromSketch = source == PictureSource::Sketch;
    options_[1]->setVisible(fromSketch);
    options_[2]->setVisible(fromSketch);
    if (!fromSketch)
        options_[2]->setChecked(true);
    if (!folderPlaced_) {
        // The first time: beside the project file, or in the application folder.
        folderPlaced_ = true;
        chooser_->setFolderPath(drawingsFolder(context_.document().model()));
    }
    chooseKind();
    centreOnScreen(*this);
    present(*this);
}

void SaveForm::chooseKind()
{
    const bool drawing = drawingChosen();
    chooser_->setPattern(drawing ? "*.wri" : "*.jpg");
    name_->setText(chooser_->offerName(baseName_ + (drawing ? ".wri" : ".jpg")));
}

void SaveForm::save()
{
    if (!binding_->mayAct())
        return;
    if (name_->text().trimmed().isEmpty()) {
        context_.messages().box("File Error\n\nPlease enter the name of the file.", "Paint", MessageButtons::Ok,
                                MessageIcon::Exclamation);
        return;
    }
    // The name is the user's whole text, its kind's extension added when it has none; a name alike
    // but for case is the file of that name (pathInFolder), and a file that is there is replaced
    // only when the user says so. A No keeps the form with what was typed.
    const std::string typed = chooser_->fileNameOf(name_->text());
    const std::string path =
        pathInFolder(chooser_->folderPath(), drawingChosen() ? drawingFileName(typed) : pictureFileName(typed));
    if (const std::string refusal = saveTargetRefusal(path); !refusal.empty()) {
        context_.messages().box("File Error\n\n" + refusal, "Paint", MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    if (nameIsTaken(path) &&
        context_.messages().box(replaceQuestion(path), "Save File", MessageButtons::YesNo, MessageIcon::Exclamation) !=
            MessageAnswer::Yes)
        return;
    try {
        if (drawingChosen())
            writeDrawingFile(path, *sketch_);
        else
            writePictureFile(path, picture_());
    } catch (const FileError& e) {
        // What every save says first (a full disk: "Disk is full."), then which file and why.
        context_.messages().box("File Error\n\n" + errorMessageText(e) + "\n\n" + e.what(), "Paint",
                                MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    hide();
}

void SaveForm::cancel()
{
    if (binding_->mayCancel())
        hide();
}

std::string drawingsFolder(const ProjectModel& model)
{
    const std::string& project = model.identity.projectFilePath;
    std::error_code error;
    if (hasOwnProjectFile(model) && !project.empty() && project.front() == '/' &&
        std::filesystem::exists(project, error))
        return std::filesystem::path(project).parent_path().string();
    return projectsFolder(model);
}

void writePictureFile(const std::string& path, const QImage& picture)
{
    const std::string name = std::filesystem::path(path).filename().string();
    const std::size_t dot = name.rfind('.');
    QByteArray format =
        dot == std::string::npos ? QByteArray() : QByteArray::fromStdString(name.substr(dot + 1)).toLower();
    if (format == "jpeg")
        format = "jpg";
    if (!QImageWriter::supportedImageFormats().contains(format) || (format != "jpg" && format != "png" && format != "bmp")) {
        FileError refused(error_number::badFileName, "A picture is saved as JPEG (.jpg), PNG (.png) or bitmap (.bmp): " +
                                                          paths::pathText(path) + " names none of them.");
        refused.refusal = paths::pathText(path) + " was not saved.";
        throw refused;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (format == "jpg")
        writer.setQuality(90);
    if (!writer.write(picture)) {
        FileError failed(error_number::deviceError, "The picture could not be made: " + writer.errorString().toStdString());
        failed.refusal = paths::pathText(path) + " was not saved.";
        throw failed;
    }
    replaceFileAtomically(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace haldrix
