#pragma once
// The window sizer "WinAreaSel" ("Automatic Window Size and Overhang Selector"): the
// window-to-wall percentage of each facade, the skylight percentage and the overhang projection
// factor of each wall facade, checked against the limits of the building type and the energy
// code. The boxes are the project's (model/project/window_sizer_boxes.h); the rules are in
// window_sizer_rules.h.
#include "model/project/window_sizer_boxes.h"

#include <QWidget>

#include <array>
#include <optional>
#include <string>

class QLineEdit;

namespace haldrix {

class AppContext;
class ProjectBinding;

class WindowSizerForm : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* formName = "WinAreaSel";
    explicit WindowSizerForm(AppContext& context);

    // Shown from the sketch, not modal: the boxes as the project holds them. It goes with the
    // sketch editor, and with its project: shown for a project no longer open, it changes nothing.
    void showForm();
    QLineEdit& percentBox(int facade) const { return *percent_[static_cast<std::size_t>(facade)]; }
    QLineEdit& projectionFactorBox(int facade) const { return *projection_[static_cast<std::size_t>(facade)]; }

    void checkAndApply();  // CHECK/APPLY
    void saveAndContinue();
    void cancelAllChanges();

signals:
    // Cancel All Changes: the sketch shows its rotation and north arrow again.
    void allChangesCancelled();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showBoxes();
    void projectionFactorTouched(int facade);
    // What was typed beside a run reaches the project when a command acts after it.
    void applyHeld();
    void forgetHeld();

    AppContext& context_;
    ProjectBinding* binding_ = nullptr;
    std::array<QLineEdit*, facadeCount> percent_{};
    std::array<QLineEdit*, wallFacadeCount> projection_{};
    // The boxes typed into while the engine simulated the project, with what they hold.
    std::array<std::optional<std::string>, facadeCount> heldPercents_{};
    std::array<std::optional<std::string>, wallFacadeCount> heldProjectionFactors_{};
};

}  // namespace haldrix
