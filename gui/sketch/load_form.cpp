#include "sketch/load_form.h"

#include "common/app_context.h"
#include "sketch/save_form.h"
#include "common/form_geometry.h"
#include "common/named_widgets.h"
#include "common/project_document.h"
#include "platform/file_chooser.h"
#include "platform/messages.h"
#include "platform/qt/folder_file_chooser.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace haldrix {

LoadForm::LoadForm(AppContext& context) : context_(context)
{
    setWindowTitle("Load File...");
    setWindowModality(Qt::ApplicationModal);
    chooser_ = new FolderFileChooser;
    chooser_->setPattern("*.wri");
    auto* ok = namedButton("OK", "OKButton");
    auto* cancelButton = namedButton("Cancel", "CancelButton");
    ok->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chooser_);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancelButton);
    layout->addLayout(row);
    resize(520, 400);

    connect(chooser_, &FolderFileChooser::filePicked, this, [this](const QString& file) { chosen_ = file; });
    connect(chooser_, &FolderFileChooser::folderChanged, this, [this] { chosen_.clear(); });
    connect(chooser_, &FolderFileChooser::fileActivated, this, [this](const QString& file) {
        chosen_ = file;
        load();
    });
    connect(ok, &QPushButton::clicked, this, &LoadForm::load);
    connect(cancelButton, &QPushButton::clicked, this, &LoadForm::cancel);
}

void LoadForm::showDialog()
{
    if (!folderPlaced_) {
        folderPlaced_ = true;
        chooser_->setFolderPath(drawingsFolder(context_.document().model()));
    }
    chosen_.clear();
    chooser_->refresh();
    centreOnScreen(*this);
    present(*this);
}

void LoadForm::load()
{
    hide();
    if (chosen_.isEmpty()) {
        context_.messages().box("File Error\n\nNo drawing file was chosen; the sketch is unchanged.", "Editor",
                                MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    emit drawingChosen(chooser_->pathOf(chosen_));
}

void LoadForm::cancel()
{
    hide();
}

}  // namespace haldrix
