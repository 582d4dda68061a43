#pragma once
// The ventilation-rate entry "VentilationRate": the zone's outdoor air per person, per floor area
// or as a percentage of the supply air. The zone editor is disabled while it is open, and enabled
// again however it closes: OK, Cancel, Escape or the title bar's close. The rules are
// VentilationRateState's.
#include "zones/ventilation_rate_state.h"

#include <QDialog>

#include <array>

namespace haldrix {

class AppContext;
class ProjectBinding;

namespace zones {

class FilteredBox;

class VentilationRateForm : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* formName = "VentilationRate";
    explicit VentilationRateForm(AppContext& context);

    VentilationRateState& state() { return state_; }
    // Opened by the zone editor on its outdoor-air value.
    void open(const std::string& outdoorAir);
    void ok();
    void cancel();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void refresh();
    void finish();

    AppContext& context_;
    ProjectBinding* binding_ = nullptr;
    VentilationRateState state_;
    std::array<FilteredBox*, ventilationRows> rates_{};
};

}  // namespace zones
}  // namespace haldrix
