#pragma once
// The form "Hourly": opens one of the run's hourly files in the spreadsheet program. It belongs to
// the results it was shown for: when another run, a retrieved set or another project takes their
// place in temp, it goes, and opens nothing of theirs under the caption of the results before.
#include <QWidget>

#include <string>

class QButtonGroup;
class QRadioButton;

namespace haldrix {
class AppContext;
class ResultsBinding;
}

namespace haldrix::results {

class ResultsArea;

// The file of an hourly choice (1 energy, 2 temperatures, 3 weather); empty for any other.
std::string hourlyFileName(int choice);

class HourlyForm : public QWidget {
public:
    static constexpr const char* formName = "Hourly";
    explicit HourlyForm(AppContext& context);

    // Shown from the tabular viewer: centred, caption set, no option chosen.
    void showLauncher();
    int choice() const { return choice_; }
    // "Return to Tabular Menu", also the title bar's close: back to the tabular viewer.
    void returnToTable();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void displayNow();
    void clearChoice();

    AppContext& context_;
    ResultsArea& area_;
    QButtonGroup* optionGroup_ = nullptr;
    QRadioButton* options_[3] = {};
    int choice_ = 0;
    ResultsBinding* binding_ = nullptr;
};

}  // namespace haldrix::results
