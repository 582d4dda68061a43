#include "results/monthly_form.h"

#include "common/app_context.h"
#include "common/project_document.h"
#include "results/results_area.h"
#include "results/tabular_viewer.h"

#include <QLabel>
#include <QPushButton>

namespace haldrix::results {

namespace {

constexpr std::array<ButtonCaption, 10> monthlyButtons = {{
    {"peakheat", "Peak Heating"}, {"peakcool", "Peak Cooling"}, {"annheat", "Ann. Heating"},
    {"anncool", "Ann. Cooling"}, {"monenergy", "Monthly HC"}, {"utility", "Utility Costs"},
    {"source", "Breakdown"}, {"Command2", "Tabular"}, {"save", "Save Output"}, {"Command1", "Main Menu"}}};

const QRect chartDesign(0, 1300, 9510, 5050);
const QColor darkRed(128, 0, 0);

}  // namespace

MonthlyForm::MonthlyForm(AppContext& context) : ResultForm(context, monthlyButtons, chartDesign, "Label9")
{
    addHeader("Label1", "Project Name:", "proname", Qt::darkBlue, 0);
    addHeader("Label2", "Location:", "proloc", Qt::darkBlue, 1);

    ChartCanvas& c = canvas();
    using namespace monthly_chart;
    c.addFrameLine(QLineF(leftAxis, plotTop, rightEdge, plotTop), darkRed);
    c.addFrameLine(QLineF(leftAxis, baseline, rightEdge, baseline), darkRed, 2);
    c.addFrameLine(QLineF(leftAxis, plotTop, leftAxis, baseline), darkRed, 2);
    c.addFrameLine(QLineF(rightEdge, plotTop, rightEdge, baseline), darkRed);
    for (int x = 2050; x <= 7450; x += monthPitch)
        c.addFrameLine(QLineF(x, plotTop, x, baseline), darkRed);
    for (int y : {2375, 3250, 4125})
        c.addFrameLine(QLineF(leftAxis, y, rightEdge, y), darkRed, 1, true);

    c.addLabel("Label4_0", QRect(8145, 1340, 1300, 280), Qt::AlignLeft | Qt::AlignVCenter, {}, Qt::black, true);
    const int axisY[] = {5000, 4125, 3250, 2375, 1500};
    for (int k = 0; k <= 4; ++k)
        c.addLabel(("Label3_" + std::to_string(k)).c_str(), QRect(100, axisY[k] - 130, 1260, 260),
                   Qt::AlignRight | Qt::AlignVCenter, k == 0 ? "0" : "");
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int m = 0; m < 12; ++m)
        c.addLabel(("mon_" + std::to_string(m)).c_str(), QRect(firstMonthX + monthPitch * m - 300, 5085, 600, 260),
                   Qt::AlignCenter, months[m], QColor(0, 0, 128), true);
    // Legends with sample lines in the curve colours.
    c.addFrameLine(QLineF(1500, 5540, 1950, 5540), QColor(255, 0, 0), 2);
    c.addLabel("Label6_0", QRect(2050, 5410, 2400, 260), Qt::AlignLeft | Qt::AlignVCenter);
    c.addFrameLine(QLineF(4900, 5540, 5350, 5540), QColor(0, 0, 192), 2);
    c.addLabel("Label6_1", QRect(5450, 5410, 2400, 260), Qt::AlignLeft | Qt::AlignVCenter);
    c.addLabel("Label7_0", QRect(100, 5685, 2400, 260), Qt::AlignRight | Qt::AlignVCenter, {}, Qt::black, true);
    c.addLabel("Totheat", QRect(2550, 5685, 2250, 260), Qt::AlignLeft | Qt::AlignVCenter, {}, darkRed, true);
    c.addLabel("Label7_1", QRect(4850, 5685, 2250, 260), Qt::AlignRight | Qt::AlignVCenter, {}, Qt::black, true);
    c.addLabel("totcool", QRect(7150, 5685, 2300, 260), Qt::AlignLeft | Qt::AlignVCenter, {}, darkRed, true);
    c.addLabel("Label8", QRect(2050, 5970, 4500, 260), Qt::AlignLeft | Qt::AlignVCenter, {}, darkRed, true);

    auto onOther = [this](const char* name, void (ResultsArea::*view)()) {
        connect(button(name), &QPushButton::clicked, this, [this, view] {
            (area().*view)();
            hide();
        });
    };
    onOther("peakheat", &ResultsArea::ShowPeakHeatingGraph);
    onOther("peakcool", &ResultsArea::ShowPeakCoolingGraph);
    onOther("annheat", &ResultsArea::ShowAnnualHeatingGraph);
    onOther("anncool", &ResultsArea::ShowAnnualCoolingGraph);
    onOther("source", &ResultsArea::ShowEnergyBreakdownGraph);
    connect(button("monenergy"), &QPushButton::clicked, this, [this] {
        canvas().clearDrawing();
        area().ShowMonthlyEnergyGraph();
    });
    connect(button("utility"), &QPushButton::clicked, this, [this] {
        canvas().clearDrawing();
        area().ShowUtilityCostGraph();
    });
    connect(button("Command2"), &QPushButton::clicked, this, [this] {
        area().showTable(TableView::MonthlySummary);
        hide();
    });
    connect(button("save"), &QPushButton::clicked, this, [this] { saveShownResults(); });
    connect(button("Command1"), &QPushButton::clicked, this, [this] { leaveForMainMenu(); });
}

QLabel* MonthlyForm::label(const QString& name) const
{
    return findChild<QLabel*>(name);
}

void MonthlyForm::showChart(const MonthlyChart& chart)
{
    const ProjectModel& m = context().document().model();
    const bool energy = chart.view == GraphView::MonthlyEnergy;
    noteResultsShown();
    ChartCanvas& c = canvas();
    c.clearDrawing();
    label("Label4_0")->setText(widgetText(chart.unitLabel));
    for (int k = 0; k < 2; ++k) {
        label(QString("Label6_%1").arg(k))->setText(widgetText(chart.legends[static_cast<std::size_t>(k)]));
        label(QString("Label7_%1").arg(k))->setText(widgetText(chart.totalNames[static_cast<std::size_t>(k)]));
    }
    label("Label8")->setText(widgetText(chart.costTotal));
    setWindowTitle(widgetText(chart.title + " -- " + reportProjectName(m) + reportCodeCaption(m)));
    button("utility")->setEnabled(energy);
    button("monenergy")->setEnabled(!energy);
    label("proname")->setText(widgetText(reportProjectName(m)));
    label("proloc")->setText(widgetText(chart.location));
    label("Totheat")->setText(widgetText(chart.firstTotal));
    label("totcool")->setText(widgetText(chart.secondTotal));
    for (int k = 1; k <= 4; ++k)
        label(QString("Label3_%1").arg(k))->setText(widgetText(chart.axisLabels[static_cast<std::size_t>(k)]));
    showCentred();
    if (!energy)
        c.addLine(QLineF(1500, 6100, 1950, 6100), QColor(0, 64, 0), 2);
    for (const MonthlyCurve& curve : chart.curves) {
        for (const TwipLine& segment : curve.segments)
            c.addLine(QLineF(segment.x1, segment.y1, segment.x2, segment.y2), rgbColour(curve.colour), 2);
        for (const TwipPoint& mark : curve.marks)
            c.addMark(QPointF(mark.x, mark.y), rgbColour(curve.colour));
    }
}

}  // namespace haldrix::results
