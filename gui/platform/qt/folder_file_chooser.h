#pragma once
// The folder and file chooser of the program's file dialogs: a box that names the folder shown
// and offers the places to go to (the home folder, the file system's root and the mounted
// volumes, "Drive1"), the folders of the current folder ("Dir1", entered with a double click, ".."
// going up) and its files that match a pattern ("File1"). It lists synchronously, so what it
// shows is always the folder's content now.
//
// It holds the folder and every name it lists as the file system's own bytes (platform/qt/
// file_names.h): a name the lists show opens as it is on the disk, also one that another program
// wrote in an encoding the screen cannot show whole.
#include <QWidget>

#include <functional>
#include <string>

class QComboBox;
class QListWidget;

namespace haldrix {

// Calls `pick` with the item's text whenever an item of `list` is chosen: by a click, or by a
// selection alone, as the arrow keys and assistive tools make it.
void pickOnClickOrSelection(QListWidget& list, std::function<void(const QString&)> pick);

class FolderFileChooser : public QWidget {
    Q_OBJECT
public:
    explicit FolderFileChooser(QWidget* parent = nullptr);

    // The folder shown, as the screen shows it and as the file system names it.
    QString folder() const;
    const std::string& folderPath() const { return folder_; }
    // Shows `path` (made absolute); false when it is not a readable folder (nothing changes).
    bool setFolder(const QString& path);
    bool setFolderPath(const std::string& path);
    QString pattern() const { return pattern_; }
    // Patterns such as "*.inp" or "*.ot*", matched without regard to case.
    void setPattern(const QString& pattern);
    // Of the files that match the pattern, only those `listed` takes (by their names, the file
    // system's bytes) are listed: the files the dialog opens. Every file when none is given.
    void setFileFilter(std::function<bool(const std::string& name)> listed);
    // Lists the folder again.
    void refresh();

    // The name (or path) a dialog offers in its name box, as the box shows it: while the box
    // still shows it, it stands for these bytes (a name made from a file's name in another
    // encoding keeps that encoding).
    QString offerName(const std::string& name);
    // A name typed or picked beside the lists, as the file system names it: a name the file list
    // shows is that file's own name, the name offered is its own bytes; any other is the text in
    // UTF-8 (a full path naming what exists by its own bytes, platform/qt/file_names.h).
    std::string fileNameOf(const QString& name) const;
    // The path of such a name: an absolute name as it is, any other in the folder shown.
    std::string pathOf(const QString& name) const;

signals:
    void folderChanged(const QString& folder);
    // A file chosen in the list by a click, the arrow keys or an assistive tool's selection.
    void filePicked(const QString& name);
    void fileActivated(const QString& name);

private:
    void fillPlaces();

    QComboBox* places_ = nullptr;
    QListWidget* folders_ = nullptr;
    QListWidget* files_ = nullptr;
    std::string folder_;
    std::string offered_;
    QString pattern_ = "*";
    std::function<bool(const std::string&)> listed_;
};

}  // namespace haldrix
