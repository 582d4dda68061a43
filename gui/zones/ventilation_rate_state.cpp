#include "zones/ventilation_rate_state.h"

#include "common/common_messages.h"
#include "model/files/engine_input_limits.h"
#include "model/text/text_layer.h"
#include "platform/messages.h"
#include "platform/shell_services.h"
#include "zones/zone_rules.h"

namespace haldrix::zones {

namespace {

const std::string noText;

std::size_t at(int row)
{
    return static_cast<std::size_t>(row);
}

bool validRow(int row)
{
    return row >= 0 && row < ventilationRows;
}

}  // namespace

const char* ventilationCode(int row)
{
    static const char* const codes[ventilationRows] = {OutdoorAirBasis::PerPerson, OutdoorAirBasis::PerFloorArea,
                                                       OutdoorAirBasis::PercentOfSupply};
    return validRow(row) ? codes[row] : "";
}

std::string rateTextOf(const std::string& box)
{
    std::string rate;
    std::size_t k = 0;
    for (std::size_t j = 1; j <= box.size(); ++j) {
        if (box[j - 1] == ' ')
            k = j;
        else
            rate = box.substr(k);
    }
    return rate;
}

void VentilationRateState::open(const std::string& outdoorAir)
{
    rates_.fill({});
    activeRow_ = 0;
    for (int row = 0; row < ventilationRows; ++row)
        if (outdoorAir.compare(0, 2, ventilationCode(row)) == 0) {
            rates_[at(row)] = fromColumn(outdoorAir, 3);
            activeRow_ = row;
            return;
        }
    rates_[0] = outdoorAir;
}

const std::string& VentilationRateState::rate(int row) const
{
    return validRow(row) ? rates_[at(row)] : noText;
}

void VentilationRateState::click(int row)
{
    if (validRow(row))
        activeRow_ = rates_[at(row)].empty() ? -1 : row;
}

KeyVerdict VentilationRateState::keyPress(int row, char code)
{
    if (!validRow(row))
        return {};
    activeRow_ = row;
    return numberKey(code);
}

std::optional<std::string> VentilationRateState::paste(int row, const std::string& text)
{
    return filteredText(text, [&](char c) { return keyPress(row, c); });
}

void VentilationRateState::edit(int row, const std::string& text)
{
    if (validRow(row))
        rates_[at(row)] = text;
}

std::optional<std::string> VentilationRateState::outdoorAirValue(int unitSystem) const
{
    if (!validRow(activeRow_) || rates_[at(activeRow_)].empty()) {
        shellServices().beep();
        messages().box("Please enter the ventilation rate", "Error", MessageButtons::Ok, MessageIcon::Exclamation);
        return std::nullopt;
    }
    const std::string rate = rateTextOf(rates_[at(activeRow_)]);
    if (!isPlainNumber(rate)) {
        shellServices().beep();
        ShowNumericValueMessage();
        return std::nullopt;
    }
    static constexpr EngineValue ranges[ventilationRows] = {
        EngineValue::OutdoorAirPerPerson, EngineValue::OutdoorAirPerArea, EngineValue::OutdoorAirPercent};
    const EngineValue range = ranges[at(activeRow_)];
    if (!engineTakes(range, numberOf(rate), unitSystem)) {
        shellServices().beep();
        messages().box("The ventilation rate \"" + rate + "\" is outside " + engineRangeText(range, unitSystem) +
                           ".  Please correct your input.",
                       "Error", MessageButtons::Ok, MessageIcon::Exclamation);
        return std::nullopt;
    }
    return ventilationCode(activeRow_) + rate;
}

}  // namespace haldrix::zones
