#include "model/project/project_model.h"

namespace haldrix {

ProjectModel::ProjectModel()
{
    applyStartupDefaults(*this);
}

void applyStartupDefaults(ProjectModel& model)
{
    model.unitNames = {"", "IP", "SI"};
    model.dayTypeLabels = {"", "\"M-F\"", "\"Sat\"", "\"Sun\""};
    model.weatherStatLabels = {"",           "",           "",           "",
                               "DB Ave:   ", "Ave Std:  ", "DB Max:   ", "Max Std:  ",
                               "DP Ave:   ", "DP Std:   ", "Solar:    ", "Wind:     "};
    model.energyCodeNames = {"Energy code not selected.", "90.1-2010 (Basic Version)",
                             "90.1-2016 (Latest Version)", "189.1-2017 (Green Buildings)"};
    // Red while no code is chosen, then blue, dark blue and green for the green-building code.
    model.energyCodeColours = {0xC00000, 0x0000C0, 0x000080, 0x008000, 0x000000, 0x000000};
    model.locationCity = "Birmingham";
    model.locationPlace = "Alabama";
    model.projectFilePath = "New_Project.inp";
    model.inputFormatNumber = 4;
    model.sketchRows = 60;
}

int buildingCategoryOf(int buildingType)
{
    if (buildingType == 24 || buildingType == 33)
        return BuildingCategory::Second;
    if (buildingType == 39)
        return BuildingCategory::Third;
    return BuildingCategory::General;
}

bool isYes(const std::string& answer)
{
    return answer == "Yes" || answer == " Yes";
}

std::optional<int> facadeOf(int exposure, int orientation)
{
    if (exposure == SurfaceExposure::Roof)
        return Facade::Roof;
    if (exposure < SurfaceExposure::GroundCoverFirst || exposure > SurfaceExposure::GroundCoverLast)
        return std::nullopt;
    if (orientation < 315 && orientation >= 0)
        return (orientation + 45) / 90;
    return orientation < 0 ? std::nullopt : std::optional<int>(Facade::North);
}

bool isValidZoneNumber(const std::string& number)
{
    if (number.empty() || number.size() > 12)
        return false;
    int hyphens = 0;
    bool digit = false;
    for (char c : number) {
        if (c == '-')
            ++hyphens;
        else if (c >= '0' && c <= '9')
            digit = true;
        else
            return false;
    }
    return digit && hyphens <= 1;
}

}  // namespace haldrix
