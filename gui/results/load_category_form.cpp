#include "results/load_category_form.h"

#include "common/app_context.h"
#include "common/project_document.h"
#include "results/results_area.h"
#include "results/tabular_viewer.h"

#include <QLabel>
#include <QPushButton>

namespace haldrix::results {

namespace {

constexpr std::array<ButtonCaption, 10> peakButtons = {{
    {"peakheat", "Peak Heating"}, {"peakcool", "Peak Cooling"}, {"annuheat", "Ann. Heating"},
    {"annucool", "Ann. Cooling"}, {"monenergy", "Monthly HC"}, {"utility", "Utility Costs"},
    {"source", "Breakdown"}, {"Command2", "Tabular"}, {"save", "Save Output"}, {"Command1", "Main Menu"}}};

// The chart's part of the form, in twips.
const QRect chartDesign(0, 1450, 9510, 4600);

QRect beside(int y)
{
    return QRect(150, y - 130, 1200, 260);
}

}  // namespace

LoadCategoryForm::LoadCategoryForm(AppContext& context)
    : ResultForm(context, peakButtons, chartDesign, "Label5")
{
    addHeader("Label1", "Project Name: ", "proname", Qt::darkBlue, 0);
    addHeader("Label2", "Location:        ", "proloc", Qt::darkBlue, 1);
    addHeaderLine("Totheat", Qt::darkRed, 2);

    ChartCanvas& c = canvas();
    using namespace load_chart;
    const QColor red(255, 0, 0);
    c.addFrameLine(QLineF(frameLeft, 1600, frameRight, 1600), red);
    c.addFrameLine(QLineF(frameLeft, 5400, frameRight, 5400), red);
    c.addFrameLine(QLineF(frameLeft, 1600, frameLeft, 5400), red);
    c.addFrameLine(QLineF(frameRight, 1600, frameRight, 5400), red);
    for (int y : {2075, 2550, 3025, 3975, 4450, 4925})
        c.addFrameLine(QLineF(frameLeft, y, frameRight, y), red, 1, true);
    c.addFrameLine(QLineF(frameLeft, baseline, frameRight, baseline), QColor(0, 0, 128), 2);

    c.addLabel("pluslb_2", beside(1600), Qt::AlignRight | Qt::AlignVCenter);
    c.addLabel("pluslb_1", beside(2550), Qt::AlignRight | Qt::AlignVCenter);
    c.addLabel("Label3_0", beside(3500), Qt::AlignRight | Qt::AlignVCenter, "0");
    c.addLabel("minlb_1", beside(4450), Qt::AlignRight | Qt::AlignVCenter);
    c.addLabel("minlb_2", beside(5400), Qt::AlignRight | Qt::AlignVCenter);
    c.addLabel("Label3_2", QRect(8480, 1600, 1000, 260), Qt::AlignLeft | Qt::AlignVCenter, "Gains", Qt::black, true);
    c.addLabel("Label3_3", QRect(8480, 5140, 1000, 260), Qt::AlignLeft | Qt::AlignVCenter, "Losses", Qt::black, true);
    for (int k = 0; k < 9; ++k) {
        const int centre = firstBarLeft + barPitch * k + barWidth / 2;
        const QColor colour = rgbColour(loadCategoryColours[static_cast<std::size_t>(k)]);
        auto* name = c.addLabel(("catlabel_" + std::to_string(k)).c_str(), QRect(centre - 395, 5440, 790, 420),
                                Qt::AlignHCenter | Qt::AlignTop, loadCategoryLabels[static_cast<std::size_t>(k)], colour);
        name->setWordWrap(true);
        c.addLabel(("valcat_" + std::to_string(k)).c_str(), QRect(centre - 395, 5870, 790, 260),
                   Qt::AlignHCenter | Qt::AlignVCenter, {}, colour, true);
    }
    c.addLabel("Label4", QRect(150, 5870, 1200, 260), Qt::AlignRight | Qt::AlignVCenter, "kBtuh", Qt::black, true);

    auto onView = [this](const char* name, void (ResultsArea::*view)()) {
        connect(button(name), &QPushButton::clicked, this, [this, view] {
            area().closeMainMenu();
            canvas().clearDrawing();
            (area().*view)();
        });
    };
    onView("peakheat", &ResultsArea::ShowPeakHeatingGraph);
    onView("peakcool", &ResultsArea::ShowPeakCoolingGraph);
    onView("annuheat", &ResultsArea::ShowAnnualHeatingGraph);
    onView("annucool", &ResultsArea::ShowAnnualCoolingGraph);
    auto onOther = [this](const char* name, void (ResultsArea::*view)()) {
        connect(button(name), &QPushButton::clicked, this, [this, view] {
            area().closeMainMenu();
            (area().*view)();
            hide();
        });
    };
    onOther("monenergy", &ResultsArea::ShowMonthlyEnergyGraph);
    onOther("utility", &ResultsArea::ShowUtilityCostGraph);
    onOther("source", &ResultsArea::ShowEnergyBreakdownGraph);
    connect(button("Command2"), &QPushButton::clicked, this, [this] {
        area().closeMainMenu();
        area().showTable(TableView::MonthlySummary);
        hide();
    });
    connect(button("save"), &QPushButton::clicked, this, [this] {
        area().closeMainMenu();
        saveShownResults();
    });
    connect(button("Command1"), &QPushButton::clicked, this, [this] { leaveForMainMenu(); });
}

QLabel* LoadCategoryForm::label(const QString& name) const
{
    return findChild<QLabel*>(name);
}

void LoadCategoryForm::showChart(const LoadCategoryChart& chart)
{
    const ProjectModel& m = context().document().model();
    noteResultsShown();
    ChartCanvas& c = canvas();
    c.clearDrawing();
    setWindowTitle(widgetText(chart.title + " -- " + reportFileTitle(m) + reportCodeCaption(m)));
    label("proname")->setText(widgetText(reportProjectName(m)));
    label("proloc")->setText(widgetText(chart.location));
    const char* own = chart.view == GraphView::PeakHeating   ? "peakheat"
                      : chart.view == GraphView::PeakCooling ? "peakcool"
                      : chart.view == GraphView::AnnualHeating ? "annuheat"
                                                               : "annucool";
    for (const char* name : {"peakheat", "peakcool", "annuheat", "annucool"})
        button(name)->setEnabled(std::string(name) != own);
    button("Command1")->setEnabled(true);
    label("Label4")->setText(widgetText(chart.unitLabel));
    label("Totheat")->setText(widgetText(chart.totalLine));
    for (std::size_t c9 = 1; c9 <= 9; ++c9)
        label(QString("valcat_%1").arg(c9 - 1))->setText(widgetText(chart.valueLabels[c9]));
    for (int k = 1; k <= 2; ++k) {
        label(QString("pluslb_%1").arg(k))->setText(widgetText(chart.plusLabels[static_cast<std::size_t>(k)]));
        label(QString("minlb_%1").arg(k))->setText(widgetText(chart.minusLabels[static_cast<std::size_t>(k)]));
    }
    showCentred();
    for (std::size_t k = 1; k <= 9; ++k) {
        const TwipRect& bar = chart.bars[k];
        c.addFill(QRect(QPoint(bar.left, bar.top), QPoint(bar.right - 1, bar.bottom - 1)),
                  rgbColour(loadCategoryColours[k - 1]));
    }
}

}  // namespace haldrix::results
