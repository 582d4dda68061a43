#pragma once
// The form "peak": the four load category charts.
#include "results/load_category_chart.h"
#include "results/result_form.h"

namespace haldrix::results {

class LoadCategoryForm : public ResultForm {
public:
    static constexpr const char* formName = "peak";
    explicit LoadCategoryForm(AppContext& context);

    // Fills the form with a chart and shows it.
    void showChart(const LoadCategoryChart& chart);

private:
    QLabel* label(const QString& name) const;
};

}  // namespace haldrix::results
