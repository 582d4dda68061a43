#include "definition/catalog_header.h"

#include "model/project/project_model.h"
#include "model/text/text_layer.h"

namespace haldrix {

CatalogHeader catalogHeader(const ProjectModel& model)
{
    const int type = model.identity.buildingType;
    const int code = model.identity.energyCode;
    CatalogHeader header;
    header.buildingType = signedText(type) + ".  " + model.catalog.buildingTypeNames.at(static_cast<std::size_t>(type));
    header.category = buildingCategoryCaption(type);
    header.climateZone = model.weather.climateZone;
    header.codeLine = "Values based on " + model.vocabulary.energyCodeNames.at(static_cast<std::size_t>(code));
    header.codeColour = model.vocabulary.energyCodeColours.at(static_cast<std::size_t>(code));
    return header;
}

bool isCatalogNumericKey(char key)
{
    return (key >= '0' && key <= '9') || key == '.' || key == ' ' || key == 8 || key == 9 || key == 13;
}

}  // namespace haldrix
