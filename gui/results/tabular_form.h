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
    void setSectionEnabled(int index, bool enabled);
    void setSaveEnabled(bool enabled);
    void showOutputName();
    bool hasText() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void sectionClicked(int index);
    void print();
    void leaveForMainMenu();

    AppContext& context_;
    ResultsArea& area_;
    TabularViewer viewer_;
    QPlainTextEdit* text_ = nullptr;
    QPushButton* summary_[TabularViewer::summaryCount] = {};
    QPushButton* more_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* save_ = nullptr;
    QLabel* outputName_ = nullptr;
    bool placed_ = false;
};

}  // namespace haldrix::results
