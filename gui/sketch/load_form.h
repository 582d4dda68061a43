#pragma once
// The load form "LoadForm" ("Load Dwg..."): a drawing file (".wri") chosen from the folder and
// file lists; the editor then opens it in place of the sketch on screen.
#include <QWidget>

#include <string>

namespace haldrix {

class AppContext;
class FolderFileChooser;

class LoadForm : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* formName = "LoadForm";
    explicit LoadForm(AppContext& context);

    // Shows the form (modal), listing the folder as it is now.
    void showDialog();
    // OK: the chosen drawing is handed to the editor; with none chosen, "File Error".
    void load();
    void cancel();
    FolderFileChooser& chooser() { return *chooser_; }
    void choose(const QString& fileName) { chosen_ = fileName; }

signals:
    void drawingChosen(const std::string& path);

private:
    AppContext& context_;
    FolderFileChooser* chooser_ = nullptr;
    QString chosen_;
    bool folderPlaced_ = false;
};

}  // namespace haldrix
