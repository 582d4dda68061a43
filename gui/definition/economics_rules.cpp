#include "definition/economics_rules.h"

#include "model/project/project_model.h"
#include "model/text/text_layer.h"

namespace haldrix {

namespace {

std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

}  // namespace

bool takesLifeMenu(int field)
{
    return field < EconomicsField::DiscountRate;
}

bool takesRateMenu(int field)
{
    return isEconomicsRate(field);
}

std::optional<EconomicsNotice> economicsKeyFault(int field, char key, int unitSystem)
{
    const EngineRange range = engineRange(economicsEngineValue(field), unitSystem);
    const bool signedBox = numberOf(range.low) < 0;
    if ((key >= '0' && key <= '9') || key == '.' || key == 8 || key == 9 || key == 13 || (key == '-' && signedBox))
        return std::nullopt;
    const std::string name = "The " + economicsFieldName(field);
    if (key == '-')
        return EconomicsNotice{name + " cannot be negative: it must lie within " + range.text() + ".", "Error"};
    return EconomicsNotice{name + " is a number within " + range.text() + ", typed with " +
                               (signedBox ? "digits, a point and a minus sign." : "digits and a point."),
                           "Error"};
}

bool demandAnswerOn(const std::string& caption)
{
    return isYes(caption);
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
    // An answer a file brought that is none of Yes and No: the label's click answers it.
    if (const std::string fault = demandAnswerFault(m.economy.demandCaption); !fault.empty())
        return EconomicsNotice{fault + "  Please click the Demand Charge Schedule button to turn it on (Y) or off (N).",
                               "Demand Charge"};
    if (demandAnswerOn(m.economy.demandCaption) && m.economy.demandStepCount == 0)
        return EconomicsNotice{"Please enter the demand charge schedule.", "Demand Charge"};
    for (int f = 0; f < economicsBoxCount; ++f)
        if (const std::string fault = economicsEntryFault(f, boxes_[at(f)], m.identity.unitSystem); !fault.empty())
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
    if (const std::string fault = demandRowsFault(kw, charge, m.identity.unitSystem); !fault.empty())
        return EconomicsNotice{fault, "Demand Charge"};
    int rows = 0;
    while (rows < maxDemandSteps && !kw[at(rows)].empty())
        ++rows;
    // With no step the form would take nothing it shows: the economics form's own words.
    if (rows == 0)
        return EconomicsNotice{"Please enter the demand charge schedule.", "Demand Charge"};
    // A first kW typed anew is written after the key's blank.
    if (kw[0] != m.economy.demandSteps[1].kwIncrement)
        m.economy.firstRateAtKey = false;
    for (int r = 0; r < rows; ++r) {
        m.economy.demandSteps[at(r + 1)].kwIncrement = kw[at(r)];
        m.economy.demandSteps[at(r + 1)].charge = charge[at(r)];
    }
    m.economy.demandStepCount = rows;
    m.economy.demandCaption = "Y";
    return std::nullopt;
}

}  // namespace haldrix
