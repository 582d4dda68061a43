#pragma once
// The open dialog "oldfileform": a project file chosen by folder and name, read into the project.
#include "shell/project_file_dialog.h"

namespace haldrix {

class AppContext;
class FolderFileChooser;

class OpenProjectForm : public ProjectFileDialog {
    Q_OBJECT
public:
    static constexpr const char* formName = "oldfileform";
    explicit OpenProjectForm(AppContext& context);
    void open();
    FolderFileChooser& chooser() { return *chooser_; }

protected:
    void accept() override { open(); }
    void refreshList() override;

private:
    FolderFileChooser* chooser_ = nullptr;
};

}  // namespace haldrix
