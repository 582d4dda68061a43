#pragma once
// The sample dialog "SampleFileForm": one of the sample projects shipped in the sample folder.
#include "shell/project_file_dialog.h"

class QListWidget;

namespace haldrix {

class AppContext;

class SampleProjectForm : public ProjectFileDialog {
    Q_OBJECT
public:
    static constexpr const char* formName = "SampleFileForm";
    explicit SampleProjectForm(AppContext& context);
    void load();
    QListWidget& list() { return *list_; }

protected:
    void accept() override { load(); }

private:
    QListWidget* list_ = nullptr;
};

}  // namespace haldrix
