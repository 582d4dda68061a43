/*
 * Creates a drive box, a path label, a folder list and a file list as children of the parent, and
 * keeps them in step with one current folder. setFolder checks a folder and stores its absolute
 * path, then refresh refills the label and both lists from it using the current pattern. Choosing
 * a start place or entering a folder goes through setFolder and emits folderChanged. Clicks on
 * files emit only the file name, relative to folder(). Laying the widgets out is left to the
 * parent.
 */
#include "results/folder_browser.h"

#include "model/text/error_messages.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>

namespace haldrix::results {

FolderBrowser::FolderBrowser(QWidget* parent) : QObject(parent)
{
    drives_ = new QComboBox(parent);
    drives_->setObjectName("Drive1");
    drives_->addItem(QDir::rootPath());
    drives_->addItem(QDir::homePath());
    path_ = new QLabel(parent);
    path_->setObjectName("DirPath");
    path_->setWordWrap(true);
    folders_ = new QListWidget(parent);
    folders_->setObjectName("Dir1");
    files_ = new QListWidget(parent);
    files_->setObjectName("File1");

    connect(drives_, &QComboBox::activated, this, [this](int index) {
        setFolder(drives_->itemText(index).toStdString());
        emit folderChanged();
    });
    connect(folders_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        QDir dir(QString::fromStdString(folder_));
        // The chosen name is entered from folder_, so ".." goes up. A name that cannot be entered
        // changes nothing and emits nothing.
        if (!dir.cd(item->text()))
            return;
        setFolder(dir.absolutePath().toStdString());
        emit folderChanged();
    });
    connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { emit fileChosen(item->text()); });
    connect(files_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { emit fileOpened(item->text()); });
}

void FolderBrowser::setFolder(const std::string& folder)
{
    const QDir dir(QString::fromStdString(folder));
    // A missing or unreadable folder is reported, and folder_ and the lists stay as they were.
    if (!dir.exists() || !dir.isReadable()) {
        ShowErrorMessage(76, folder);
        return;
    }
    folder_ = dir.absolutePath().toStdString();
    refresh();
}

void FolderBrowser::setPattern(const std::string& pattern)
{
    pattern_ = pattern;
    refresh();
}

void FolderBrowser::refresh()
{
    const QDir dir(QString::fromStdString(folder_));
    path_->setText(dir.absolutePath());
    folders_->clear();
    // "." and ".." are filtered from the listing below, and ".." is put back first, except at a
    // root.
    if (!dir.isRoot())
        folders_->addItem("..");
    folders_->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    files_->clear();
    files_->addItems(dir.entryList({QString::fromStdString(pattern_)}, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

}  // namespace haldrix::results
