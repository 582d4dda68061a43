#pragma once
// The project file dialogs: open "oldfileform", sample "SampleFileForm" and save
// "saveinputform". Each has one instance, hidden (not unloaded) when it closes, keeping its
// folder and names for the next use.
#include <QWidget>

class QLineEdit;
class QListWidget;
class QRadioButton;

namespace haldrix {

class AppContext;
class Shell;
class FolderFileChooser;

class OpenProjectDialog : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* formName = "oldfileform";
    explicit OpenProjectDialog(AppContext& context);
    // Shown by the main menu's command with an empty name box.
    void showDialog();
    void open();
    void cancel();
    FolderFileChooser& chooser() { return *chooser_; }
    QLineEdit& nameBox() { return *name_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Shell& shell_;
    QLineEdit* name_ = nullptr;
    FolderFileChooser* chooser_ = nullptr;
};

class SampleProjectDialog : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* formName = "SampleFileForm";
    explicit SampleProjectDialog(AppContext& context);
    void showDialog();
    void load();
    void cancel();
    QLineEdit& nameBox() { return *name_; }
    QListWidget& list() { return *list_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Shell& shell_;
    QLineEdit* name_ = nullptr;
    QListWidget* list_ = nullptr;
};

class SaveProjectDialog : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* formName = "saveinputform";
    explicit SaveProjectDialog(AppContext& context);
    // Shown by Save Project File, the run path and the exit dialog.
    void showDialog();
    void save();
    void cancel();
    FolderFileChooser& chooser() { return *chooser_; }
    QLineEdit& nameBox() { return *name_; }
    bool savesAsSi() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void activate();

    Shell& shell_;
    QLineEdit* name_ = nullptr;
    FolderFileChooser* chooser_ = nullptr;
    QRadioButton* units_[3] = {};
    QLineEdit* pathShown_ = nullptr;
};

}  // namespace haldrix
