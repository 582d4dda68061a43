#include "platform/qt/folder_file_chooser.h"

#include "platform/file_chooser.h"
#include "platform/qt/file_names.h"

#include <QAbstractItemView>
#include <QByteArray>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QStorageInfo>

#include <filesystem>
#include <system_error>
#include <utility>

namespace haldrix {

namespace {

// The file system's own bytes of a listed name, kept with its item.
constexpr int nameBytesRole = Qt::UserRole;

QListWidgetItem* listedName(const std::string& name)
{
    auto* item = new QListWidgetItem(fromFilePath(name));
    item->setData(nameBytesRole, QByteArray(name.data(), static_cast<qsizetype>(name.size())));
    return item;
}

std::string nameBytesOf(const QListWidgetItem& item)
{
    return item.data(nameBytesRole).toByteArray().toStdString();
}

// `path` made absolute, without "." and ".." and without a separator at its end (but the root's).
std::string absoluteFolder(const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path absolute = fs::absolute(path.empty() ? fs::path(".") : fs::path(path), ec);
    if (ec)
        return {};
    std::string folder = absolute.lexically_normal().string();
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

}  // namespace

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
        // The first item is the folder shown, listed again.
        setFolderPath(index == 0 ? folder_ : places_->itemData(index, nameBytesRole).toByteArray().toStdString());
    });
    connect(folders_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const std::string name = nameBytesOf(*item);
        setFolderPath(name == ".." ? std::filesystem::path(folder_).parent_path().string()
                                   : pathInFolder(folder_, name));
    });
    pickOnClickOrSelection(*files_, [this](const QString& name) { emit filePicked(name); });
    connect(files_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { emit fileActivated(item->text()); });
    setFolderPath(homeFolder());
}

void FolderFileChooser::fillPlaces()
{
    places_->clear();
    // The first item names the folder shown (setFolderPath keeps it so); the places follow.
    // Each place keeps the folder it leads to as the file system's bytes.
    const auto addPlace = [this](const QString& caption, const std::string& folder) {
        places_->addItem(caption);
        places_->setItemData(places_->count() - 1, QByteArray::fromStdString(folder), nameBytesRole);
    };
    places_->addItem(QString(), QString());
    addPlace("Home folder", homeFolder());
    addPlace("/", "/");
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        if (volume.isValid() && volume.isReady() && root != "/" && !root.startsWith("/proc") &&
            !root.startsWith("/sys") && !root.startsWith("/dev") && !root.startsWith("/run"))
            addPlace(root, toFilePath(root));
    }
}

QString FolderFileChooser::folder() const
{
    return fromFilePath(folder_);
}

bool FolderFileChooser::setFolder(const QString& path)
{
    return setFolderPath(toFilePath(path));
}

bool FolderFileChooser::setFolderPath(const std::string& path)
{
    const std::string absolute = absoluteFolder(path);
    if (absolute.empty() || !listFolder(absolute, "*"))
        return false;
    const bool changed = absolute != folder_;
    folder_ = absolute;
    const QString shown = fromFilePath(folder_);
    places_->setItemText(0, QDir::toNativeSeparators(shown));
    places_->setItemData(0, shown);
    places_->setItemData(0, shown, Qt::ToolTipRole);
    places_->setCurrentIndex(0);
    refresh();
    if (changed)
        emit folderChanged(shown);
    return true;
}

void FolderFileChooser::setPattern(const QString& pattern)
{
    pattern_ = pattern.isEmpty() ? QString("*") : pattern;
    refresh();
}

void FolderFileChooser::setFileFilter(std::function<bool(const std::string& name)> listed)
{
    listed_ = std::move(listed);
    refresh();
}

void FolderFileChooser::refresh()
{
    folders_->clear();
    files_->clear();
    if (folder_ != "/")
        folders_->addItem(listedName(".."));
    const std::optional<FolderListing> listing = listFolder(folder_, toFilePath(pattern_));
    if (!listing)
        return;
    for (const std::string& name : listing->folders)
        folders_->addItem(listedName(name));
    for (const std::string& name : listing->files)
        if (!listed_ || listed_(name))
            files_->addItem(listedName(name));
}

std::string FolderFileChooser::fileNameOf(const QString& name) const
{
    // The name picked, else another the list shows so: the bytes of a listed name are its own.
    const QList<QListWidgetItem*> selected = files_->selectedItems();
    if (selected.size() == 1 && selected.front()->text() == name)
        return nameBytesOf(*selected.front());
    for (int row = 0; row < files_->count(); ++row)
        if (files_->item(row)->text() == name)
            return nameBytesOf(*files_->item(row));
    if (!offered_.empty() && fromFilePath(offered_) == name)
        return offered_;
    return toFilePath(name);
}

QString FolderFileChooser::offerName(const std::string& name)
{
    offered_ = name;
    return fromFilePath(name);
}

std::string FolderFileChooser::pathOf(const QString& name) const
{
    return pathInFolder(folder_, fileNameOf(name));
}

}  // namespace haldrix
