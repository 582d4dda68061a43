#include "results/breakdown_form.h"

#include "common/app_context.h"
#include "common/form_registry.h"
#include "common/project_document.h"
#include "results/eui_pictures.h"
#include "results/results_area.h"
#include "results/tabular_form.h"
#include "results/tabular_viewer.h"

#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace haldrix::results {

namespace {

constexpr std::array<ButtonCaption, 10> sourceButtons = {{
    {"peakheat", "Peak Heating"}, {"peakcool", "Peak Cooling"}, {"annuheat", "Ann. Heating"},
    {"annucool", "Ann. Cooling"}, {"Command2", "Monthly HC"}, {"Command3", "Utility Costs"},
    {"Command4", "Breakdown"}, {"Command5", "Tabular"}, {"save", "Save Output"}, {"Command1", "Main Menu"}}};

const QRect chartDesign(0, 1300, 9510, 4700);
const QColor darkBlue(0, 0, 128);

int barCentre(int i)
{
    using namespace breakdown_chart;
    return firstBarLeft + barPitch * i + barWidth / 2;
}

QLabel* colouredCell(ChartCanvas& c, const std::string& name, const QRect& twips, unsigned colour, bool bold)
{
    QLabel* cell = c.addLabel(name.c_str(), twips, Qt::AlignCenter, {}, Qt::white, bold);
    cell->setAutoFillBackground(true);
    QPalette p = cell->palette();
    p.setColor(QPalette::Window, rgbColour(colour));
    cell->setPalette(p);
    return cell;
}

}  // namespace

BreakdownForm::BreakdownForm(AppContext& context) : ResultForm(context, sourceButtons, chartDesign, "Label11")
{
    addHeader("Label2_7", "Project Name:", "proname", darkBlue, 0);
    addHeader("Label2_8", "Location:", "proloc", darkBlue, 1);
    addHeader("Label2_9", "Source E.U.I.:", "euf", darkBlue, 0, 2);
    button("Command4")->setEnabled(false);

    ChartCanvas& c = canvas();
    using namespace breakdown_chart;
    const QColor red(255, 0, 0);
    c.addFrameLine(QLineF(frameLeft, plotTop, frameRight, plotTop), red, 2);
    c.addFrameLine(QLineF(frameLeft, baseline, frameRight, baseline), red, 2);
    c.addFrameLine(QLineF(frameLeft, plotTop, frameLeft, baseline), red, 2);
    c.addFrameLine(QLineF(frameRight, plotTop, frameRight, baseline), red, 2);
    for (int y : {2375, 3250, 4125})
        c.addFrameLine(QLineF(frameLeft, y, frameRight, y), red, 1, true);

    c.addLabel("Label2_6", QRect(7850, 1340, 1500, 280), Qt::AlignLeft | Qt::AlignVCenter, "MBtu", Qt::black, true);
    const int axisY[] = {5000, 4125, 3250, 2375, 1500};
    for (int k = 0; k <= 4; ++k)
        c.addLabel(("Label4_" + std::to_string(k)).c_str(), QRect(200, axisY[k] - 130, 1480, 260),
                   Qt::AlignRight | Qt::AlignVCenter, k == 0 ? "0" : "");
    for (int i = 0; i < 6; ++i) {
        const unsigned colour = endUseColours[static_cast<std::size_t>(i)];
        colouredCell(c, "Label3_" + std::to_string(i), QRect(barCentre(i) - 470, 5080, 940, 250), colour, true);
        if (i >= 2)
            colouredCell(c, "kwh_" + std::to_string(i - 2), QRect(barCentre(i) - 470, 5350, 940, 250), colour, false);
        QLabel* name = c.addLabel(("Label2_" + std::to_string(i)).c_str(), QRect(barCentre(i) - 490, 5620, 980, 480),
                                  Qt::AlignHCenter | Qt::AlignTop, endUseNames[static_cast<std::size_t>(i)]);
        name->setWordWrap(true);
    }
    c.addLabel("Label2_11", QRect(7850, 5080, 1500, 250), Qt::AlignLeft | Qt::AlignVCenter, "MBtu", Qt::black, true);
    c.addLabel("kwh_4", QRect(7850, 5350, 1500, 250), Qt::AlignLeft | Qt::AlignVCenter, "kWh", Qt::black, true);
    QLabel* note = c.addLabel("Label5", QRect(7870, 2300, 1550, 2200), Qt::AlignCenter,
                              "How does this building's performance compare to U.S. Norms for this type building?  "
                              "Click here to find out.");
    note->setWordWrap(true);
    note->setAutoFillBackground(true);
    note->setBackgroundRole(QPalette::ToolTipBase);
    note->setForegroundRole(QPalette::ToolTipText);
    note->setFrameShape(QFrame::Box);
    note->setCursor(Qt::PointingHandCursor);
    note->installEventFilter(this);

    auto onOther = [this](const char* name, void (ResultsArea::*view)()) {
        connect(button(name), &QPushButton::clicked, this, [this, view] {
            (area().*view)();
            leaveForm();
        });
    };
    onOther("peakheat", &ResultsArea::ShowPeakHeatingGraph);
    onOther("peakcool", &ResultsArea::ShowPeakCoolingGraph);
    onOther("annuheat", &ResultsArea::ShowAnnualHeatingGraph);
    onOther("annucool", &ResultsArea::ShowAnnualCoolingGraph);
    onOther("Command2", &ResultsArea::ShowMonthlyEnergyGraph);
    onOther("Command3", &ResultsArea::ShowUtilityCostGraph);
    connect(button("Command5"), &QPushButton::clicked, this, [this] {
        area().showTable(TableView::MonthlySummary);
        leaveForm();
    });
    connect(button("save"), &QPushButton::clicked, this, [this] {
        button("save")->setEnabled(false);
        saveShownResults();
    });
    connect(button("Command1"), &QPushButton::clicked, this, [this] { leaveForMainMenu(); });
}

ResultForm::LeaveAnswer BreakdownForm::leaveForMainMenu()
{
    const LeaveAnswer answer = ResultForm::leaveForMainMenu();
    if (answer != LeaveAnswer::Stay)
        area().enableStepsAfterResults();
    return answer;
}

QLabel* BreakdownForm::label(const QString& name) const
{
    return findChild<QLabel*>(name);
}

bool BreakdownForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == label("Label5") && event->type() == QEvent::MouseButtonRelease) {
        showComparison();
        return true;
    }
    return ResultForm::eventFilter(watched, event);
}

void BreakdownForm::leaveForm()
{
    hide();
    if (context().forms().isLoaded<EuiForm>())
        context().forms().form<EuiForm>().hide();
}

void BreakdownForm::showChart(const BreakdownChart& chart)
{
    const ProjectModel& m = context().document().model();
    unitSystem_ = chart.unitSystem;
    buildingType_ = resultsIdentity(m).buildingType;
    siteEui_ = chart.siteEuiPrinted;
    sourceEui_ = chart.sourceEuiPrinted;
    noteResultsShown();
    ChartCanvas& c = canvas();
    c.clearDrawing();
    setWindowTitle(widgetText("Breakdown of Annual Energy:... " + reportProjectName(m) + reportCodeCaption(m)));
    for (std::size_t i = 1; i <= 6; ++i)
        label(QString("Label3_%1").arg(i - 1))->setText(widgetText(chart.endUseTexts[i]).trimmed());
    for (std::size_t i = 3; i <= 6; ++i)
        label(QString("kwh_%1").arg(i - 3))->setText(widgetText(chart.electricTexts[i]));
    label("kwh_4")->setText(widgetText(chart.electricUnit));
    for (int j = 1; j <= 4; ++j)
        label(QString("Label4_%1").arg(j))->setText(widgetText(chart.axisLabels[static_cast<std::size_t>(j)]));
    label("proname")->setText(widgetText(reportProjectName(m)));
    label("proloc")->setText(widgetText(chart.location));
    label("Label2_11")->setText(widgetText(chart.energyUnit));
    label("Label2_6")->setText(widgetText(chart.energyUnit));
    label("euf")->setText(widgetText(chart.sourceEuiText));
    button("save")->setEnabled(true);
    button("Command1")->setEnabled(true);
    showCentred();
    for (std::size_t i = 1; i <= 6; ++i) {
        const TwipRect& bar = chart.bars[i];
        c.addFill(QRect(QPoint(bar.left, bar.top), QPoint(bar.right - 1, bar.bottom - 1)),
                  rgbColour(endUseColours[i - 1]));
    }
    // A comparison left open speaks of the results now shown.
    if (context().forms().isLoaded<EuiForm>() && context().forms().form<EuiForm>().isVisible())
        showComparison();
}

void BreakdownForm::showComparison()
{
    const EuiComparison comparison =
        compareEui(context().document().model(), buildingType_, unitSystem_, siteEui_, sourceEui_);
    context().forms().form<EuiForm>().showComparison(comparison, *this);
}

EuiForm::EuiForm(AppContext&)
{
    setWindowTitle("EUI Results compared to traditional pre-code buildings.");
    auto* layout = new QVBoxLayout(this);
    auto* banner = new QLabel(this);
    banner->setObjectName("Image1");
    banner->setPixmap(euiBannerPicture(QSize(342, 72)));
    banner->setAlignment(Qt::AlignCenter);
    layout->addWidget(banner);
    auto* title = new QLabel("  Commercial Buildings Energy Consumption Survey (CBECS)", this);
    title->setObjectName("Label1");
    title->setAutoFillBackground(true);
    QPalette p = title->palette();
    p.setColor(QPalette::Window, QColor(0, 64, 64));
    p.setColor(QPalette::WindowText, QColor(192, 255, 255));
    title->setPalette(p);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setMargin(4);
    title->setWordWrap(true);
    layout->addWidget(title);
    text_ = new QTextEdit(this);
    text_->setObjectName("Text1");
    text_->setAccessibleName("EUI comparison");
    text_->setReadOnly(true);
    QFont font = text_->font();
    font.setBold(true);
    font.setPointSize(12);
    text_->setFont(font);
    QPalette tp = text_->palette();
    tp.setColor(QPalette::Text, QColor(0, 0, 255));
    text_->setPalette(tp);
    layout->addWidget(text_, 1);
    auto* verdict = new QGridLayout;
    plus_ = new QLabel(this);
    plus_->setObjectName("Plus");
    plus_->setPixmap(verdictPicture(true, 56));
    minus_ = new QLabel(this);
    minus_->setObjectName("Minus");
    minus_->setPixmap(verdictPicture(false, 56));
    verdict->addWidget(plus_, 0, 0, Qt::AlignRight);
    verdict->addWidget(minus_, 0, 0, Qt::AlignRight);
    layout->addLayout(verdict);
}

void EuiForm::showComparison(const EuiComparison& comparison, QWidget& beside)
{
    text_->setPlainText("Building EUI Information including the CBECS survey values\n" + widgetText(comparison.text));
    plus_->setVisible(comparison.verdict == EuiComparison::Verdict::BelowTypical);
    minus_->setVisible(comparison.verdict == EuiComparison::Verdict::AboveTypical);
    const QScreen* screen = beside.screen() ? beside.screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
    QRect frame = beside.frameGeometry();
    const int wanted = std::min(std::max(432, frame.height() * 6480 / 6810 * 2 / 3), area.width() / 2);
    resize(std::max(wanted, minimumSizeHint().width()), std::min(beside.height(), area.height()));
    show();  // placed once shown, when its frame is known
    const int width = frameGeometry().width();
    // Beside the breakdown chart it explains, never over it: on the chart's left where there is
    // room, else on its right, else the chart narrows and moves over to make room on its left (on
    // a screen too small for both, it keeps on the screen and the comparison covers the least).
    if (frame.left() - area.left() < width && area.right() - frame.right() < width) {
        if (!narrowedChart_) {
            narrowedChart_ = &beside;
            chartGeometry_ = beside.geometry();
        }
        const int frameExtra = frame.width() - beside.width();
        const int chartWidth =
            std::max(std::min(beside.width(), area.width() - width - frameExtra), beside.minimumSizeHint().width());
        beside.resize(chartWidth, beside.height());
        frame = beside.frameGeometry();
        beside.move(std::min(area.left() + width, area.right() + 1 - frame.width()), frame.top());
        frame = beside.frameGeometry();
    }
    if (frame.left() - area.left() >= width || area.right() - frame.right() < width)
        move(std::max(area.left(), frame.left() - width), frame.top());
    else
        move(frame.right() + 1, frame.top());
    raise();
}

void EuiForm::hideEvent(QHideEvent* event)
{
    // A window minimized is not a comparison closed.
    if (!event->spontaneous() && narrowedChart_) {
        narrowedChart_->setGeometry(chartGeometry_);
        narrowedChart_ = nullptr;
    }
    QWidget::hideEvent(event);
}

}  // namespace haldrix::results
