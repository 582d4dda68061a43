#include "zones/zone_rules.h"

#include "input_rules/coded_values.h"

#include "model/text/text_layer.h"

namespace haldrix::zones {

std::string normalisedOutdoorAir(std::string_view text, const ProjectModel& model)
{
    OutdoorAir value = parseOutdoorAir(text);
    if (!hasOutdoorAirBasis(value.code) || value.code.size() != 2)
        value.code = OutdoorAirBasis::PerPerson;
    if (value.rate == 0) {
        const int type = model.identity.buildingType;
        const bool known = type >= BuildingType::First && type <= BuildingType::Last;
        value.rate = known ? model.catalog.buildingTypes[static_cast<std::size_t>(type)].codeOutdoorAir : 0;
        if (model.identity.unitSystem == UnitSystem::SI)
            value.rate *= 5.08;
        value.code = OutdoorAirBasis::PerFloorArea;
    }
    return value.code + signedText(value.rate);
}

bool outdoorAirKeptAsWritten(std::string_view text)
{
    const input_rules::OutdoorAirValue air = input_rules::readOutdoorAirValue(text);
    return air.readable() && air.rate != 0;
}

}  // namespace haldrix::zones
