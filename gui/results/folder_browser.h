#pragma once
// The drive, folder and file lists of the output-set dialogs: places to start from, the folders
// of the folder shown (".." goes up) and the files there that match the dialog's pattern.
#include <QWidget>

#include <string>

class QComboBox;
class QLabel;
class QListWidget;

namespace haldrix::results {

class FolderBrowser : public QObject {
    Q_OBJECT

public:
    // Makes the lists (Drive1, Dir1, File1 and the folder's path) as children of `parent`.
    explicit FolderBrowser(QWidget* parent);

    QComboBox* drives() const { return drives_; }
    QLabel* path() const { return path_; }
    QListWidget* folders() const { return folders_; }
    QListWidget* files() const { return files_; }

    const std::string& folder() const { return folder_; }
    // Shows a folder (a folder that cannot be read is reported and the lists stay as they were).
    void setFolder(const std::string& folder);
    // The file pattern ("*.ot*").
    void setPattern(const std::string& pattern);
    void refresh();

signals:
    // A click on a file, and a double click.
    void fileChosen(const QString& name);
    void fileOpened(const QString& name);
    // The drive or folder changed.
    void folderChanged();

private:
    QComboBox* drives_;
    QLabel* path_;
    QListWidget* folders_;
    QListWidget* files_;
    std::string folder_;
    std::string pattern_ = "*.ot*";
};

}  // namespace haldrix::results
