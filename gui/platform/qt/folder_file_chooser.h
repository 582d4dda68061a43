#pragma once
// The folder and file chooser of the program's file dialogs: a box that names the folder shown
// and offers the places to go to (the home folder, the file system's root and the mounted
// volumes, "Drive1"), the folders of the current folder ("Dir1", entered with a double click, ".."
// going up) and its files that match a pattern ("File1"). It lists synchronously, so what it
// shows is always the folder's content now.
#include <QWidget>

#include <functional>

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

    QString folder() const { return folder_; }
    // Shows `path` (made absolute); false when it is not a readable folder (nothing changes).
    bool setFolder(const QString& path);
    QString pattern() const { return pattern_; }
    // Patterns such as "*.inp" or "*.ot*", matched without regard to case.
    void setPattern(const QString& pattern);
    // Lists the folder again.
    void refresh();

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
    QString folder_;
    QString pattern_ = "*";
};

}  // namespace haldrix
