#pragma once
// The form "tabular": the printed report on screen, one section at a time, with its paging,
// printing and the ways to the hourly files, the charts, the save dialog and the main menu.
#include "results/tabular_viewer.h"

#include <QWidget>

#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace haldrix {
class AppContext;
class ElidedLabel;
}

namespace haldrix::results {

class ResultsArea;

class TabularForm : public QWidget {
public:
    static constexpr const char* formName = "tabular";
    explicit TabularForm(AppContext& context);

    TabularViewer& viewer() { return viewer_; }
    // Runs a table's extractor and shows what the viewer holds.
    TableOutcome extract(TableView view);
    // The report holds no simulation (which has been told): the viewer goes, empty, and the main
    // menu comes back.
    void leaveWithoutSimulation();
    // Shows the viewer (sized to the screen the first time).
    void showViewer();
    // The save dialog has saved or was cancelled: "Main Menu" and "Save Output" work again.
    void enableLeaveAndSave();
    void showOutputName();
    bool hasText() const;
    // "Main Menu" and the title bar's close: the question about unsaved results, then the main
    // menu (after Yes, once the save dialog has saved).
    void leaveForMainMenu();
    // The viewer goes, empty, and the main menu comes back, without a question.
    void goToMainMenu();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void refresh();
    void sectionClicked(int index);
    void print();

    AppContext& context_;
    ResultsArea& area_;
    TabularViewer viewer_;
    QPlainTextEdit* text_ = nullptr;
    QPushButton* summary_[TabularViewer::summaryCount] = {};
    QPushButton* more_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* save_ = nullptr;
    ElidedLabel* outputName_ = nullptr;
    bool placed_ = false;
};

}  // namespace haldrix::results
