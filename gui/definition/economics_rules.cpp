#include "definition/economics_rules.h"

#include "model/files/engine_input_limits.h"
#include "model/files/project_value_rules.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"

namespace haldrix {

namespace {

// The engine reads each economic value from the ten columns after its ten-character key.
constexpr std::size_t engineValueWidth = 10;

std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

// The number of a text that holds one number as the project file holds it and nothing else, no
// blank or tab inside it either.
std::optional<double> singleNumber(const std::string& text)
{
    if (!numberFault(text).empty())
        return std::nullopt;
    return wellFormedNumberOf(text);
}

bool isRate(int field)
{
    return field == EconomicsField::DiscountRate || field == EconomicsField::CostEscalation ||
           field == EconomicsField::ElectricityEscalation || field == EconomicsField::GasEscalation ||
           field == EconomicsField::WaterEscalation;
}

// The range the simulation judges a box by.
EngineValue engineValueOf(int field)
{
    switch (field) {
    case EconomicsField::EconomicLife:
    case EconomicsField::MechanicalLife:
    case EconomicsField::SolarLife: return EngineValue::Life;
    case EconomicsField::DiscountRate: return EngineValue::DiscountRate;
    case EconomicsField::ElectricityCost: return EngineValue::ElectricityCost;
    case EconomicsField::GasCost: return EngineValue::GasCost;
    case EconomicsField::WaterCost: return EngineValue::WaterCost;
    default: return EngineValue::Escalation;
    }
}

}  // namespace

std::string economicsFieldName(int field)
{
    static const char* const names[economicsBoxCount] = {
        "Economic Life", "Mech. System Life", "Solar System Life", "Discount Rate", "Building Cost Escalation",
        "Electric cost", "Electric escalation", "Gas / Oil cost", "Gas / Oil escalation", "Water cost",
        "Water escalation"};
    return field >= 0 && field < economicsBoxCount ? names[field] : "";
}

bool takesLifeMenu(int field)
{
    return field < EconomicsField::DiscountRate;
}

bool takesRateMenu(int field)
{
    return isRate(field);
}

bool isNumericKey(char key)
{
    return (key >= '0' && key <= '9') || key == '.' || key == 8 || key == 9 || key == 13;
}

std::string economicsEntryFault(int field, const std::string& text)
{
    const std::string name = economicsFieldName(field);
    if (trimmed(text).empty())
        return {};
    const auto value = singleNumber(text);
    if (!value)
        return "The " + name + " \"" + trimmed(text) + "\" is not a number.";
    if (trimmed(text).size() > engineValueWidth)
        return "The " + name + " \"" + trimmed(text) + "\" is longer than the " + std::to_string(engineValueWidth) +
               " characters the simulation reads.";
    if (*value < 0)
        return "The " + name + " cannot be below 0.";
    if (isRate(field) && *value >= 1)
        return "The " + name + " is a fraction of 1 per year (0.05 for 5 %), not " + trimmed(text) + ".";
    return {};
}

std::string economicsRangeFault(int field, const std::string& text, int unitSystem)
{
    const EngineValue value = engineValueOf(field);
    const double number = numberOf(text);
    if (engineTakes(value, number, unitSystem))
        return {};
    // The form takes no value below 0, so only the upper bound is told.
    const std::string high = engineRange(value, unitSystem).highText();
    return "The " + economicsFieldName(field) + " must be at most " + high +
           (isRate(field) ? " (0.05 for 5 %)" : "") + ", not " + trimmed(text) + ".";
}

bool demandAnswerOn(const std::string& caption)
{
    return caption == "Y" || caption == " Y" || caption == "Yes";
}

void EconomicsFormState::open(ProjectModel& m)
{
    for (int f = 0; f < economicsBoxCount; ++f)
        boxes_[at(f)] = m.economy.economics[at(f)];
    history_.clear();
    editOpen_ = false;
    m.economy.demandCaption = m.economy.demandChargeFlag;
    m.economy.economics[EconomicsField::DemandCharge] = m.economy.demandChargeFlag;
}

void EconomicsFormState::edited(int field, const std::string& text)
{
    if (field < 0 || field >= economicsBoxCount)
        return;
    if (!editOpen_ || history_.empty() || history_.back().field != field)
        history_.push_back({field, boxes_[at(field)]});
    editOpen_ = true;
    boxes_[at(field)] = text;
}

bool EconomicsFormState::pick(const std::string& caption, bool applies)
{
    if (!applies)
        return false;
    history_.push_back({activeField_, boxes_[at(activeField_)]});
    editOpen_ = false;
    boxes_[at(activeField_)] = caption;
    return true;
}

std::optional<int> EconomicsFormState::pickLife(const std::string& caption)
{
    if (!pick(caption, takesLifeMenu(activeField_)))
        return std::nullopt;
    return activeField_;
}

std::optional<int> EconomicsFormState::pickRate(const std::string& caption)
{
    if (!pick(caption, takesRateMenu(activeField_)))
        return std::nullopt;
    return activeField_;
}

std::optional<int> EconomicsFormState::undo()
{
    editOpen_ = false;
    if (history_.empty())
        return std::nullopt;
    const Change change = history_.back();
    history_.pop_back();
    boxes_[at(change.field)] = change.before;
    return change.field;
}

bool EconomicsFormState::toggleDemand(ProjectModel& m)
{
    const bool turnOn = !demandAnswerOn(m.economy.demandCaption);
    m.economy.demandCaption = turnOn ? "Y" : "N";
    m.economy.demandChargeFlag = m.economy.demandCaption;
    m.economy.economics[EconomicsField::DemandCharge] = m.economy.demandChargeFlag;
    return turnOn;
}

std::optional<EconomicsNotice> EconomicsFormState::confirm(ProjectModel& m)
{
    if (m.economy.demandCaption == "Y" && m.economy.demandStepCount == 0)
        return EconomicsNotice{"Please enter the demand charge schedule.", "Demand Charge"};
    for (int f = 0; f < economicsBoxCount; ++f)
        if (const std::string fault = economicsEntryFault(f, boxes_[at(f)]); !fault.empty())
            return EconomicsNotice{fault, "Economics Data"};
    for (int f = 0; f < economicsBoxCount; ++f)
        if (const std::string fault = economicsRangeFault(f, boxes_[at(f)], m.identity.unitSystem); !fault.empty())
            return EconomicsNotice{fault, "Economics Data"};
    for (int f = 0; f < economicsBoxCount; ++f)
        m.economy.economics[at(f)] = boxes_[at(f)];
    m.economy.demandChargeFlag = m.economy.demandCaption;
    m.economy.economics[EconomicsField::DemandCharge] = m.economy.demandChargeFlag;
    m.session.workflowSteps[WorkflowStep::Economics] = 1;
    return std::nullopt;
}

void EconomicsFormState::cancel(ProjectModel& m)
{
    m.economy.economics[EconomicsField::DemandCharge] = m.economy.demandChargeFlag;
}

void DemandChargeFormState::open(const ProjectModel& m)
{
    for (int i = 1; i <= m.economy.demandStepCount && i <= maxDemandSteps; ++i) {
        kw[at(i - 1)] = m.economy.demandSteps[at(i)].kwIncrement;
        charge[at(i - 1)] = m.economy.demandSteps[at(i)].charge;
    }
}

std::optional<EconomicsNotice> DemandChargeFormState::confirm(ProjectModel& m) const
{
    // The engine pairs the numbers of the rate line: a row without a number on either side would
    // shift every later pair, so each row taken must hold two numbers.
    int rows = 0;
    while (rows < maxDemandSteps && !kw[at(rows)].empty())
        ++rows;
    for (int r = 0; r < rows; ++r) {
        // The steps are written on a line of words, which the engine reads without an exponent.
        const auto increment = wordNumberFault(kw[at(r)]).empty() ? singleNumber(kw[at(r)]) : std::nullopt;
        const auto cost = wordNumberFault(charge[at(r)]).empty() ? singleNumber(charge[at(r)]) : std::nullopt;
        if (!increment || !cost || *increment <= 0 || *cost < 0)
            return EconomicsNotice{"Step " + std::to_string(r + 1) +
                                       " needs a kW increment above 0 and a cost per kW of 0 or more, both as "
                                       "numbers.",
                                   "Demand Charge"};
    }
    // The simulation's most kW of a step and charge per kW.
    const int units = m.identity.unitSystem;
    for (int r = 0; r < rows; ++r)
        if (!engineTakes(EngineValue::DemandStep, numberOf(kw[at(r)]), units) ||
            !engineTakes(EngineValue::DemandCharge, numberOf(charge[at(r)]), units))
            return EconomicsNotice{"Step " + std::to_string(r + 1) + " needs a kW increment of at most " +
                                       engineRange(EngineValue::DemandStep, units).highText() +
                                       " and a cost per kW of at most " +
                                       engineRange(EngineValue::DemandCharge, units).highText() + ".",
                                   "Demand Charge"};
    for (int r = 0; r < rows; ++r) {
        m.economy.demandSteps[at(r + 1)].kwIncrement = kw[at(r)];
        m.economy.demandSteps[at(r + 1)].charge = charge[at(r)];
    }
    if (rows > 0)
        m.economy.demandStepCount = rows;
    m.economy.demandCaption = "Y";
    return std::nullopt;
}

}  // namespace haldrix
