#pragma once
// What both catalogs show above their grids, and the key filter of their numeric cells.
#include <cstdint>
#include <string>

namespace haldrix {

struct ProjectModel;

struct CatalogHeader {
    std::string buildingType;  // " 26.  Office Building"
    std::string category;      // "Nonresidential", "Residential" or "Semiheated"
    std::string climateZone;
    std::string codeLine;      // "Values based on " and the energy code's name
    std::uint32_t codeColour = 0;
};
CatalogHeader catalogHeader(const ProjectModel& model);

// A key typed into a numeric cell of a catalog: the digits, the point, the blank, backspace, tab
// and enter are taken.
bool isCatalogNumericKey(char key);

}  // namespace haldrix
