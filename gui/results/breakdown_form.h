#pragma once
// The form "source": the energy breakdown chart with the electricity of the electric end uses
// and the building's source energy use intensity; and the form "EUI" beside it, comparing the
// intensities with typical buildings of the type.
#include "results/breakdown_chart.h"
#include "results/result_form.h"

#include <QPointer>
#include <QRect>

class QHideEvent;
class QTextEdit;

namespace haldrix::results {

class BreakdownForm : public ResultForm {
public:
    static constexpr const char* formName = "source";
    explicit BreakdownForm(AppContext& context);

    void showChart(const BreakdownChart& chart);
    // The comparison (a click on the note).
    void showComparison();

    // Hides the form and the comparison beside it.
    void leaveForm() override;
    LeaveAnswer leaveForMainMenu() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* label(const QString& name) const;
    // What the comparison compares, kept with the chart it explains: the results in temp may be
    // others' by the time it is asked for.
    int unitSystem_ = 1;
    int buildingType_ = 0;
    std::string siteEui_;
    std::string sourceEui_;
};

class EuiForm : public QWidget {
public:
    static constexpr const char* formName = "EUI";
    explicit EuiForm(AppContext& context);

    void showComparison(const EuiComparison& comparison, QWidget& beside);

protected:
    // The chart narrowed to make room for the comparison takes its own size again.
    void hideEvent(QHideEvent* event) override;

private:
    QTextEdit* text_ = nullptr;
    QPointer<QWidget> narrowedChart_;  // the chart narrowed for the comparison, while it shows
    QRect chartGeometry_;              // ... and the chart's geometry before
    QLabel* plus_ = nullptr;
    QLabel* minus_ = nullptr;
};

}  // namespace haldrix::results
