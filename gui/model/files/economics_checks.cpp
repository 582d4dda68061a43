#include "model/files/economics_checks.h"

#include "input_rules/coded_values.h"
#include "input_rules/number_rules.h"

#include "model/files/engine_input_limits.h"
#include "model/files/project_value_rules.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"

namespace haldrix {

namespace {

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

}  // namespace

std::string economicsFieldName(int field)
{
    static const char* const names[economicsBoxCount] = {
        "Economic Life", "Mech. System Life", "Solar System Life", "Discount Rate", "Building Cost Escalation",
        "Electric cost", "Electric escalation", "Gas / Oil cost", "Gas / Oil escalation", "Water cost",
        "Water escalation"};
    return field >= 0 && field < economicsBoxCount ? names[field] : "";
}

EngineValue economicsEngineValue(int field)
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

bool isEconomicsRate(int field)
{
    return field == EconomicsField::DiscountRate || field == EconomicsField::CostEscalation ||
           field == EconomicsField::ElectricityEscalation || field == EconomicsField::GasEscalation ||
           field == EconomicsField::WaterEscalation;
}

std::string economicsEntryFault(int field, const std::string& text, int unitSystem)
{
    const std::string name = economicsFieldName(field);
    if (trimmed(text).empty())
        return {};
    // A number as the simulation reads its line's field, as a zone's numbers are judged ("25,",
    // "3E-2").
    // The simulation holds its fields in single precision: a number too large or too small for it
    // ("1e39", "1e-50") is told so, not as no number.
    if (input_rules::fixedReal(input_rules::beforeComma(text)).reading == input_rules::FieldReading::OutOfRange)
        return "The " + name + " \"" + trimmed(text) + "\" is beyond the range of numbers the simulation reads.";
    const auto value = keyedNumberOf(text);
    if (!value)
        return "The " + name + " \"" + trimmed(text) + "\" is not a number.";
    if (!runWritesWithinColumns(text, unitSystem))
        return "The " + name + " \"" + keyedValueText(text) + "\" " + keyedValueTooLong + ".";
    if (isEconomicsRate(field) && *value >= 1)
        return "The " + name + " is a fraction of 1 per year (0.05 for 5 %), not " + trimmed(text) + ".";
    return {};
}

std::string economicsRangeFault(int field, const std::string& text, int unitSystem)
{
    const EngineValue value = economicsEngineValue(field);
    const double number = numberOf(text);
    if (engineTakes(value, number, unitSystem))
        return {};
    // No box takes a minus sign: a value below the range (a rate the simulation takes down to
    // -0.1 or -0.2) comes from a project file, and is told with the whole range.
    const EngineRange range = engineRange(value, unitSystem);
    if (number < numberOf(range.low))
        return "The " + economicsFieldName(field) + " must lie within " + range.text() + ", not " + trimmed(text) + ".";
    return "The " + economicsFieldName(field) + " must be at most " + range.highText() +
           (isEconomicsRate(field) ? " (0.05 for 5 %)" : "") + ", not " + trimmed(text) + ".";
}

std::string demandRowsFault(const DemandRows& kw, const DemandRows& charge, int units)
{
    // The engine pairs the numbers of the rate line: a row without a number on either side would
    // shift every later pair, so each row taken must hold two numbers.
    int rows = 0;
    while (rows < maxDemandSteps && !kw[at(rows)].empty())
        ++rows;
    // The schedule ends at the first step without a kW increment: a value after it would be lost
    // without a word, so that step is refused as one without its increment.
    for (int r = rows; r < maxDemandSteps; ++r)
        if (!trimmed(kw[at(r)]).empty() || !trimmed(charge[at(r)]).empty())
            return "Step " + std::to_string(rows + 1) +
                   " needs a kW increment and a cost per kW, each a number of 0 or more.";
    for (int r = 0; r < rows; ++r) {
        // The steps are written on a line of words, which the engine reads without an exponent.
        const auto increment = wordNumberFault(kw[at(r)]).empty() ? singleNumber(kw[at(r)]) : std::nullopt;
        const auto cost = wordNumberFault(charge[at(r)]).empty() ? singleNumber(charge[at(r)]) : std::nullopt;
        // A step of 0 kW is one the simulation takes: a first step of 0 charges every kW at its rate.
        if (!increment || !cost || *increment < 0 || *cost < 0)
            return "Step " + std::to_string(r + 1) +
                   " needs a kW increment and a cost per kW, each a number of 0 or more.";
    }
    // The simulation's most kW of a step and charge per kW.
    for (int r = 0; r < rows; ++r)
        if (!engineTakes(EngineValue::DemandStep, numberOf(kw[at(r)]), units) ||
            !engineTakes(EngineValue::DemandCharge, numberOf(charge[at(r)]), units))
            return "Step " + std::to_string(r + 1) + " needs a kW increment of at most " +
                   engineRange(EngineValue::DemandStep, units).highText() + " and a cost per kW of at most " +
                   engineRange(EngineValue::DemandCharge, units).highText() + ".";
    return {};
}

std::string demandAnswerFault(const std::string& answer)
{
    if (input_rules::answerOutsideSet(answer))
        return "The demand charge answer \"" + trimmed(answer) + "\" is none of Yes and No.";
    return {};
}

std::optional<std::string> projectEconomicsFault(const ProjectModel& m)
{
    const ProjectEconomy& economy = m.economy;
    for (int f = 0; f < economicsBoxCount; ++f)
        if (std::string fault = economicsEntryFault(f, economy.economics[at(f)], m.identity.unitSystem); !fault.empty())
            return fault;
    for (int f = 0; f < economicsBoxCount; ++f)
        if (std::string fault = economicsRangeFault(f, economy.economics[at(f)], m.identity.unitSystem); !fault.empty())
            return fault;
    // The steps the project holds, as the demand-charge form shows them.
    DemandRows kw, charge;
    for (int i = 1; i <= economy.demandStepCount && i <= maxDemandSteps; ++i) {
        kw[at(i - 1)] = economy.demandSteps[at(i)].kwIncrement;
        charge[at(i - 1)] = economy.demandSteps[at(i)].charge;
    }
    if (std::string fault = demandRowsFault(kw, charge, m.identity.unitSystem); !fault.empty())
        return fault;
    if (std::string fault = demandAnswerFault(economy.demandChargeFlag); !fault.empty())
        return fault;
    if (isYes(economy.demandChargeFlag) && economy.demandStepCount == 0)
        return "The demand charge answer \"" + trimmed(economy.demandChargeFlag) +
               "\" asks for demand charges, but the project holds no demand charge schedule.";
    return std::nullopt;
}

}  // namespace haldrix
