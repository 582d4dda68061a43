#include "shell/sample_project_form.h"

#include "model/files/project_file_paths.h"
#include "model/text/error_messages.h"
#include "model/text/text_layer.h"
#include "paths/file_path.h"
#include "platform/file_chooser.h"
#include "platform/qt/file_names.h"
#include "platform/qt/folder_file_chooser.h"
#include "shell/shell.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace haldrix {

SampleProjectForm::SampleProjectForm(AppContext& context)
    : ProjectFileDialog(Shell::of(context), "Retrieve a Sample Project", "Retrieved file name :", new QListWidget,
                        "open a sample project")
{
    list_ = findChild<QListWidget*>();
    list_->setObjectName("File1");
    list_->setAccessibleName("Sample projects");
    if (const auto listing = listFolder(sampleFolder(shell_.model()), "*.inp"))
        for (const std::string& name : listing->files)
            list_->addItem(fromFilePath(name));
    pickOnClickOrSelection(*list_, [this](const QString& name) { pick(name); });
    connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { pickAndAccept(item->text()); });
    resize(420, 320);
}

void SampleProjectForm::load()
{
    const std::string typed = toFilePath(name_->text());
    const std::optional<std::string> path = sampleDialogPath(sampleFolder(shell_.model()), typed);
    if (!path) {
        ShowErrorMessage(error_number::badFileName,
                         "\"" + paths::pathText(typed) + "\" is not the name of a file in the sample folder");
        return;
    }
    openAs(ProjectSource::Sample, *path);
}

}  // namespace haldrix
