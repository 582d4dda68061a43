#include "definition/economics_form.h"

#include "common/app_context.h"
#include "common/form_geometry.h"
#include "common/latin1.h"
#include "common/named_widgets.h"
#include "common/owned_window.h"
#include "common/project_binding.h"
#include "common/project_document.h"
#include "definition/key_filter.h"
#include "definition/menu_items.h"
#include "platform/messages.h"
#include "platform/shell_services.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace haldrix {

namespace {

const char* const lifeItems[] = {"10", "20", "30", "40", "50"};
const char* const rateItems[] = {"0.05", "0.06", "0.07", "0.08", "0.09", "0.10"};

QLineEdit* numberBox(int field)
{
    QLineEdit* box = named(new QLineEdit, QString("economics_%1").arg(field).toLatin1().constData());
    box->setAccessibleName(QString::fromStdString(economicsFieldName(field)));
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(10, '0')));
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QString(14, '0')));
    return box;
}

QLabel* caption(const char* text, const QString& name)
{
    return named(new QLabel(QString::fromLatin1(text)), name.toLatin1().constData());
}

}  // namespace

EconomicsForm::EconomicsForm(AppContext& context) : context_(context)
{
    setWindowTitle("Economics Data");
    auto* menu = new QMenuBar;
    QMenu* lives = addNamedMenu(*menu, "&Econ./Mech./Solar Life", "emsLife");
    for (int k = 1; k <= 5; ++k)
        connect(addNamedItem(*lives, lifeItems[k - 1], QString("csm_%1").arg(k)), &QAction::triggered, this,
                [this, k] { pickLife(k); });
    QMenu* rates = addNamedMenu(*menu, "Esc./Disc. Rate", "Escdisc");
    for (int k = 1; k <= 6; ++k)
        connect(addNamedItem(*rates, rateItems[k - 1], QString("ed_%1").arg(k)), &QAction::triggered, this,
                [this, k] { pickRate(k); });
    connect(addTutorialMenu(*menu), &QAction::triggered, this, &EconomicsForm::tutorialWanted);

    for (int f = 0; f < economicsBoxCount; ++f) {
        QLineEdit* box = numberBox(f);
        boxes_[static_cast<std::size_t>(f)] = box;
        new KeyFilter(box, [this, f](char key) {
            state_.activate(f);
            const auto refusal = economicsKeyFault(f, key, context_.document().model().identity.unitSystem);
            if (!refusal)
                return true;
            context_.shell().beep();
            context_.messages().box(refusal->text, refusal->title, MessageButtons::Ok, MessageIcon::Exclamation);
            return false;
        });
        box->installEventFilter(this);
        connect(box, &QLineEdit::textEdited, this,
                [this, f](const QString& text) { state_.edited(f, toLatin1(text)); });
    }

    auto* parameters = named(new QGroupBox("ECONOMIC PARAMETERS"), "Frame1");
    auto* upper = new QGridLayout(parameters);
    const char* labels[5] = {" Economic Life     :", " Mech. System Life:", " Solar System Life :", " Discount Rate     :",
                             " Building Cost          Escalation          :"};
    const char* units[5] = {" years", " years", " years", " fraction", " fraction"};
    for (int f = 0; f < 5; ++f) {
        QLabel* label = caption(labels[f], QString("Label_%1").arg(f));
        label->setBuddy(boxes_[static_cast<std::size_t>(f)]);
        upper->addWidget(label, f, 0);
        upper->addWidget(boxes_[static_cast<std::size_t>(f)], f, 1);
        upper->addWidget(caption(units[f], QString("units_%1").arg(f)), f, 2);
    }
    upper->setColumnStretch(3, 1);

    auto* costs = named(new QGroupBox(" ENERGY COSTS:"), "Frame2");
    auto* lower = new QGridLayout(costs);
    lower->addWidget(caption("Escalation", QString("Label_escalation")), 0, 3);
    struct Utility {
        const char* label;
        const char* unit;
        int cost;
    };
    const Utility utilities[3] = {{" Electric:", "$/kWh", EconomicsField::ElectricityCost},
                                  {" Gas / Oil:", " $/Therm", EconomicsField::GasCost},
                                  {" Water :", " $/1000 G", EconomicsField::WaterCost}};
    for (int row = 0; row < 3; ++row) {
        const Utility& u = utilities[row];
        QLabel* label = caption(u.label, QString("Label_%1").arg(u.cost));
        label->setBuddy(boxes_[static_cast<std::size_t>(u.cost)]);
        QLabel* unit = caption(u.unit, QString("units_%1").arg(u.cost));
        if (u.cost == EconomicsField::GasCost)
            gasUnit_ = unit;
        if (u.cost == EconomicsField::WaterCost)
            waterUnit_ = unit;
        lower->addWidget(label, row + 1, 0);
        lower->addWidget(boxes_[static_cast<std::size_t>(u.cost)], row + 1, 1);
        lower->addWidget(unit, row + 1, 2);
        lower->addWidget(boxes_[static_cast<std::size_t>(u.cost + 1)], row + 1, 3);
    }
    lower->setColumnStretch(4, 1);

    auto* demandRow = new QHBoxLayout;
    demandRow->addWidget(caption(" Demand Charge  Schedule       :", "Label_demand"));
    demand_ = named(new QToolButton, "demand");
    demand_->setAutoRaise(false);
    demand_->setToolTip("Click to turn the demand charge schedule on (Y) or off (N).");
    connect(demand_, &QToolButton::clicked, this, &EconomicsForm::clickDemand);
    demandRow->addWidget(demand_);
    demandRow->addStretch();

    auto* okButton = namedButton("OK", "okey");
    auto* cancelButton = namedButton("Cancel", "Cancel");
    auto* undoButton = namedButton("Undo Last", "Undo");
    connect(okButton, &QPushButton::clicked, this, &EconomicsForm::ok);
    connect(cancelButton, &QPushButton::clicked, this, &EconomicsForm::cancel);
    connect(undoButton, &QPushButton::clicked, this, &EconomicsForm::undoLast);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(undoButton);
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addWidget(parameters);
    layout->addWidget(costs);
    layout->addLayout(demandRow);
    layout->addLayout(buttons);
    showDemand();
    binding_ = new ProjectBinding(context.document(), *this, [this] { drop(); });
}

void EconomicsForm::drop()
{
    if (context_.forms().isLoaded<DemandChargeForm>())
        context_.forms().form<DemandChargeForm>().hide();
    setEnabled(true);
    hide();
}

void EconomicsForm::showForm()
{
    const ProjectModel& m = context_.document().model();
    setWindowTitle(fromLatin1("Economics Data:... " + m.identity.projectName + "  " + m.identity.energyCodeCaption));
    context_.document().edit(ProjectGroup::Economy, [this](ProjectModel& edited) { state_.open(edited); });
    for (int f = 0; f < economicsBoxCount; ++f)
        showBox(f);
    showCaptions();
    showDemand();
    setEnabled(true);
    adjustSize();
    centreOnScreen(*this);
    present(*this);
}

void EconomicsForm::showCaptions()
{
    const bool si = context_.document().model().identity.unitSystem == UnitSystem::SI;
    gasUnit_->setText(si ? "$/GJoule" : " $/Therm");
    waterUnit_->setText(si ? "$/1000 L" : " $/1000 G");
}

void EconomicsForm::showBox(int field)
{
    boxes_[static_cast<std::size_t>(field)]->setText(fromLatin1(state_.box(field)));
}

void EconomicsForm::showDemand()
{
    const QString answer = fromLatin1(context_.document().model().economy.demandCaption);
    demand_->setText(answer.isEmpty() ? QString(" ") : answer);
    demand_->setAccessibleName("Demand Charge Schedule: " + answer);
}

std::string EconomicsForm::boxText(int field) const
{
    return toLatin1(boxes_.at(static_cast<std::size_t>(field))->text());
}

QString EconomicsForm::demandCaption() const
{
    return fromLatin1(context_.document().model().economy.demandCaption);
}

bool EconomicsForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        for (int f = 0; f < economicsBoxCount; ++f)
            if (watched == boxes_[static_cast<std::size_t>(f)])
                state_.activate(f);
    return QWidget::eventFilter(watched, event);
}

void EconomicsForm::pickLife(int item)
{
    if (const auto field = state_.pickLife(lifeItems[item - 1]))
        showBox(*field);
}

void EconomicsForm::pickRate(int item)
{
    if (const auto field = state_.pickRate(rateItems[item - 1]))
        showBox(*field);
}

void EconomicsForm::undoLast()
{
    if (const auto field = state_.undo())
        showBox(*field);
}

void EconomicsForm::clickDemand()
{
    if (!binding_->mayAct())
        return;
    const bool turnedOn =
        context_.document().edit(ProjectGroup::Economy, [this](ProjectModel& m) { return state_.toggleDemand(m); });
    showDemand();
    if (!turnedOn)
        return;
    // The schedule's form holds the answer's data: this form takes no input while it is open.
    DemandChargeForm& schedule = context_.forms().form<DemandChargeForm>();
    holdOpener(schedule, *this);
    schedule.showForm();
}

void EconomicsForm::demandFormClosed()
{
    if (!binding_->forOpenProject())
        return;
    setEnabled(true);
    context_.document().edit(ProjectGroup::Economy, [](ProjectModel& m) {
        m.economy.economics[EconomicsField::DemandCharge] = m.economy.demandChargeFlag;
    });
    showDemand();
    present(*this);
}

void EconomicsForm::ok()
{
    if (!binding_->mayAct())
        return;
    const auto refusal =
        context_.document().edit(ProjectGroup::Economy | ProjectGroup::Session,
                                 [this](ProjectModel& m) { return state_.confirm(m); });
    if (refusal) {
        context_.messages().box(refusal->text, refusal->title, MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    hide();
    emit closed();
}

void EconomicsForm::cancel()
{
    if (!binding_->mayCancel())
        return;
    context_.document().edit(ProjectGroup::Economy, [](ProjectModel& m) { EconomicsFormState::cancel(m); });
    hide();
    emit closed();
}

void EconomicsForm::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (isEnabled())
        cancel();
}

// ---- Demand charges ----------------------------------------------------------------------------

DemandChargeForm::DemandChargeForm(AppContext& context) : context_(context)
{
    setWindowTitle("Demand Charge");
    auto* grid = new QGridLayout;
    grid->addWidget(named(new QLabel("KW Increment"), "Label1"), 0, 1);
    grid->addWidget(named(new QLabel("Cost ($)"), "Label2"), 0, 2);
    for (int r = 0; r < maxDemandSteps; ++r) {
        grid->addWidget(named(new QLabel(QString("Step %1").arg(r + 1)), QString("Label_step%1").arg(r + 1).toLatin1().constData()),
                        r + 1, 0);
        kw_[static_cast<std::size_t>(r)] = named(new QLineEdit, QString("demandtext_%1").arg(r).toLatin1().constData());
        kw_[static_cast<std::size_t>(r)]->setAccessibleName(QString("KW Increment, step %1").arg(r + 1));
        charge_[static_cast<std::size_t>(r)] = named(new QLineEdit, QString("charge_%1").arg(r).toLatin1().constData());
        charge_[static_cast<std::size_t>(r)]->setAccessibleName(QString("Cost per kW, step %1").arg(r + 1));
        grid->addWidget(kw_[static_cast<std::size_t>(r)], r + 1, 1);
        grid->addWidget(charge_[static_cast<std::size_t>(r)], r + 1, 2);
    }
    auto* okButton = namedButton("OK", "back");
    auto* cancelButton = namedButton("Cancel", "Cancel");
    connect(okButton, &QPushButton::clicked, this, &DemandChargeForm::ok);
    connect(cancelButton, &QPushButton::clicked, this, &DemandChargeForm::cancel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    connect(this, &DemandChargeForm::closed, this, [&context] {
        if (context.forms().isLoaded<EconomicsForm>())
            context.forms().form<EconomicsForm>().demandFormClosed();
    });
    // Gone without its answer, it leaves the economics form to take input again, as it was.
    binding_ = new ProjectBinding(context.document(), *this, [this, &context] {
        hide();
        if (context.forms().isLoaded<EconomicsForm>())
            context.forms().form<EconomicsForm>().setEnabled(true);
    });
}

void DemandChargeForm::showForm()
{
    state_ = DemandChargeFormState{};
    state_.open(context_.document().model());
    for (int r = 0; r < maxDemandSteps; ++r) {
        kw_[static_cast<std::size_t>(r)]->setText(fromLatin1(state_.kw[static_cast<std::size_t>(r)]));
        charge_[static_cast<std::size_t>(r)]->setText(fromLatin1(state_.charge[static_cast<std::size_t>(r)]));
    }
    adjustSize();
    centreOnScreen(*this);
    present(*this);
}

void DemandChargeForm::ok()
{
    if (!binding_->mayAct())
        return;
    for (int r = 0; r < maxDemandSteps; ++r) {
        state_.kw[static_cast<std::size_t>(r)] = toLatin1(kw_[static_cast<std::size_t>(r)]->text());
        state_.charge[static_cast<std::size_t>(r)] = toLatin1(charge_[static_cast<std::size_t>(r)]->text());
    }
    const auto refusal =
        context_.document().edit(ProjectGroup::Economy, [this](ProjectModel& m) { return state_.confirm(m); });
    if (refusal) {
        context_.messages().box(refusal->text, refusal->title, MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    hide();
    emit closed();
}

void DemandChargeForm::cancel()
{
    // The economics form takes the schedule's answer as the form goes; beside a run it goes
    // without it.
    if (!binding_->mayCancel())
        return;
    hide();
    emit closed();
}

void DemandChargeForm::closeEvent(QCloseEvent* event)
{
    event->ignore();
    cancel();
}

}  // namespace haldrix
