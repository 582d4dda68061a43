#pragma once
// The run dialog "runsim": the simulation period, the months to skip, the weather choice, the
// design temperatures and comfort limits, and the buttons that run the engine and open the
// results. One instance at a time, loaded when shown and unloaded by Cancel or Review Results.
#include <QTimer>
#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace haldrix {

class AppContext;
class ProjectBinding;
class Shell;
class ClickableLabel;
struct RunEntries;

class RunForm : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* formName = "runsim";
    explicit RunForm(AppContext& context);

    // The load step: every control to its first state (the last run's period and limits while
    // its results are unsaved). Cancel and Review Results unload the dialog; it is loaded again
    // when next shown.
    void load();
    void unload();
    bool isLoaded() const { return loaded_; }

    // Every activation: the main menu hidden, the dialog placed, caption and design temperatures.
    void activate();
    // Execute Run: the whole run, returning when the engine has ended. The form is unloaded when
    // another project takes the place of the one it was shown for; nothing it holds is run.
    void executeRun();
    // Review Results: the form goes and the first view of the run's results opens.
    void reviewResults();
    // Cancel: while the engine runs, asks "Stop the simulation?" and stops it on Yes; else the
    // form goes (the year it holds kept as keepYear says) and the main menu comes back.
    void cancel();
    void toggleMonth(int index);
    bool monthSkipped(int index) const { return skip_[static_cast<std::size_t>(index)]; }
    bool running() const { return running_; }
    // What the boxes hold now.
    RunEntries entries() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // A complete run's join of the engine's reports to its results: false (told) when they cannot
    // be joined; the run then counts as failed.
    bool joinResults();
    // After a complete run: the form goes.
    void closeAfterCompletedRun();
    void paintMonth(int index);
    // The run's entries take no input while the engine runs on what they held.
    void enableEntries(bool enabled);
    void weatherPressed(int index);
    // The dialog is left without a run: the Year box's year becomes the project's evaluation year
    // when Project Information would take it; a year it would refuse leaves the project's as it was.
    void keepYear();
    // The line under the period: the days the period and year boxes give.
    void showLength();

    Shell& shell_;
    ProjectBinding* binding_ = nullptr;
    QLineEdit* period_[3] = {};
    std::array<ClickableLabel*, 12> months_{};
    std::array<bool, 12> skip_{};
    QRadioButton* weather_[2] = {};
    QCheckBox* sequence_ = nullptr;
    QCheckBox* hourly_ = nullptr;
    QLineEdit* designTemps_[4] = {};
    QLineEdit* lower_ = nullptr;
    QLineEdit* upper_ = nullptr;
    std::array<QLabel*, 3> tempUnits_{};  // the degrees of the design temperatures and of each limit
    QPushButton* execute_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* review_ = nullptr;
    QLabel* length_ = nullptr;  // the days the period boxes give
    QLabel* status_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QTimer timer_;
    bool running_ = false;
    bool completed_ = false;
    bool loaded_ = false;
};

}  // namespace haldrix
