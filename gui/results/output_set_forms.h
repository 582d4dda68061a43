#pragma once
// The output-set dialogs: "saveoutform" saves the run's outputs under a name, "selectview"
// opens a saved set and the view the user asked for.
#include "results/results_area.h"

#include <QWidget>

#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace haldrix {
class AppContext;
class FolderFileChooser;
class ResultsBinding;
}

namespace haldrix::results {

class SaveOutputForm : public QWidget {
public:
    static constexpr const char* formName = "saveoutform";
    explicit SaveOutputForm(AppContext& context);

    // Shows the dialog with an opener's settings (or, from a result form, "Run Anyway" off).
    void open(const SaveDialogSetup& setup);
    void setRunAnywayEnabled(bool enabled);
    // Save: true when the set was saved.
    bool save();

    FolderFileChooser& browser() { return *browser_; }

    // Cancel (and the title bar's close): nothing saved; what was to follow the save is off.
    void cancel();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void runAnyway();
    void clear();
    // Other results took the place of those the dialog was opened for: it goes without saving,
    // and what was to follow the save goes with it.
    void closeForOtherResults();
    // The save on the way out holds the main menu while it is open, as the open dialog does.
    void holdMainMenu(bool held);

    AppContext& context_;
    ResultsArea& area_;
    FolderFileChooser* browser_ = nullptr;
    QLabel* nameCaption_ = nullptr;
    QLineEdit* name_ = nullptr;
    QPlainTextEdit* message_ = nullptr;
    QPushButton* runAnyway_ = nullptr;
    AfterSave then_ = AfterSave::Nothing;  // what follows a save of this opening
    std::function<void()> command_;        // ... the command that goes on
    bool runWaits_ = false;                // this opening is on the way to a run ("Run Anyway")
    bool holdsMainMenu_ = false;
    bool byComfortReport_ = false;         // the list shows sets by their comfort report
    ResultsBinding* binding_ = nullptr;    // to the results this opening saves
};

class SelectViewForm : public QWidget {
public:
    static constexpr const char* formName = "selectview";
    explicit SelectViewForm(AppContext& context);

    // Shows the dialog in the folder of the last set saved or of the project.
    void open();
    // OK: true when the set was retrieved.
    bool retrieve();
    void cancel();

    FolderFileChooser& browser() { return *browser_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showMissingFileMessage();

    AppContext& context_;
    ResultsArea& area_;
    FolderFileChooser* browser_ = nullptr;
    QLineEdit* name_ = nullptr;
    ResultsBinding* binding_ = nullptr;
};

}  // namespace haldrix::results
