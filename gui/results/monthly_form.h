#pragma once
// The form "monthly": the monthly energy and utility cost charts.
#include "results/monthly_chart.h"
#include "results/result_form.h"

namespace haldrix::results {

class MonthlyForm : public ResultForm {
public:
    static constexpr const char* formName = "monthly";
    explicit MonthlyForm(AppContext& context);

    void showChart(const MonthlyChart& chart);

private:
    QLabel* label(const QString& name) const;
};

}  // namespace haldrix::results
