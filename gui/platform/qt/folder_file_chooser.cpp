#include "platform/qt/folder_file_chooser.h"

#include "platform/file_chooser.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QStorageInfo>

namespace haldrix {

void pickOnClickOrSelection(QListWidget& list, std::function<void(const QString&)> pick)
{
    QObject::connect(&list, &QListWidget::itemClicked, &list, [pick](QListWidgetItem* item) { pick(item->text()); });
    QObject::connect(&list, &QListWidget::itemSelectionChanged, &list, [&list, pick] {
        const QList<QListWidgetItem*> selected = list.selectedItems();
        if (selected.size() == 1)
            pick(selected.front()->text());
    });
}

FolderFileChooser::FolderFileChooser(QWidget* parent) : QWidget(parent)
{
    places_ = new QComboBox;
    places_->setObjectName("Drive1");
    // A long path is shortened in the box, not the dialog widened.
    places_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    places_->setMinimumContentsLength(24);
    folders_ = new QListWidget;
    folders_->setObjectName("Dir1");
    files_ = new QListWidget;
    files_->setObjectName("File1");
    places_->setAccessibleName("Folder");
    places_->view()->setAccessibleName("Folder and places");
    folders_->setAccessibleName("Folders");
    files_->setAccessibleName("Files");

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(places_, 0, 0, 1, 2);
    grid->addWidget(new QLabel("Folders:"), 1, 0);
    grid->addWidget(new QLabel("Files:"), 1, 1);
    grid->addWidget(folders_, 2, 0);
    grid->addWidget(files_, 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    fillPlaces();
    connect(places_, &QComboBox::activated, this, [this](int index) {
        setFolder(places_->itemData(index).toString());
    });
    connect(folders_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        setFolder(QDir(folder_).filePath(item->text()));
    });
    pickOnClickOrSelection(*files_, [this](const QString& name) { emit filePicked(name); });
    connect(files_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { emit fileActivated(item->text()); });
    setFolder(QDir::homePath());
}

void FolderFileChooser::fillPlaces()
{
    places_->clear();
    // The first item names the folder shown (setFolder keeps it so); the places follow.
    places_->addItem(QString(), QString());
    places_->addItem("Home folder", QDir::homePath());
    places_->addItem("/", QDir::rootPath());
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        if (volume.isValid() && volume.isReady() && root != "/" && !root.startsWith("/proc") &&
            !root.startsWith("/sys") && !root.startsWith("/dev") && !root.startsWith("/run"))
            places_->addItem(root, root);
    }
}

bool FolderFileChooser::setFolder(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isDir() || !listFolder(info.absoluteFilePath().toStdString(), "*"))
        return false;
    const QString absolute = QDir::cleanPath(info.absoluteFilePath());
    const bool changed = absolute != folder_;
    folder_ = absolute;
    places_->setItemText(0, QDir::toNativeSeparators(folder_));
    places_->setItemData(0, folder_);
    places_->setItemData(0, folder_, Qt::ToolTipRole);
    places_->setCurrentIndex(0);
    refresh();
    if (changed)
        emit folderChanged(folder_);
    return true;
}

void FolderFileChooser::setPattern(const QString& pattern)
{
    pattern_ = pattern.isEmpty() ? QString("*") : pattern;
    refresh();
}

void FolderFileChooser::refresh()
{
    folders_->clear();
    files_->clear();
    if (!QDir(folder_).isRoot())
        folders_->addItem("..");
    const std::optional<FolderListing> listing = listFolder(folder_.toStdString(), pattern_.toStdString());
    if (!listing)
        return;
    for (const std::string& name : listing->folders)
        folders_->addItem(QString::fromStdString(name));
    for (const std::string& name : listing->files)
        files_->addItem(QString::fromStdString(name));
}

}  // namespace haldrix
