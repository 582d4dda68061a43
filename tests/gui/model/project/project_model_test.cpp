/*
 * Checks the project model's fixed rules and the state a fresh model starts in: the facade given
 * by a first argument and an angle in degrees, which zone number texts pass, the building category
 * of a type number, and the word lists and identity set at construction. Each check calls a free
 * function or reads a field.
 */
#include "model/project/project_model.h"

#include <gtest/gtest.h>

#include <memory>

namespace haldrix {
namespace {

TEST(ProjectModelRules, FacadesAndZoneNumbers)
{
    EXPECT_EQ(facadeOf(6, 123), Facade::Roof);
    // 315 is the first angle that is North; one degree less, 314, already falls to West.
    EXPECT_EQ(facadeOf(1, 315), Facade::North);
    EXPECT_EQ(facadeOf(1, 314), Facade::West);
    EXPECT_EQ(facadeOf(5, 45), Facade::East);
    EXPECT_EQ(facadeOf(2, 180), Facade::South);
    // A first argument of 7 or 76 gives no facade at all, an empty optional rather than a default
    // side.
    EXPECT_FALSE(facadeOf(7, 180).has_value());
    EXPECT_FALSE(facadeOf(76, 0).has_value());
    for (const char* good : {"1-1", "2-03", "-5", "12-25"})
        EXPECT_TRUE(isValidZoneNumber(good)) << good;
    // Refused: empty text, a lone dash, a second dash, letters, slashes of either kind, "..", and
    // a blank at either end.
    for (const char* bad : {"", "-", "../x", "1-1-1", " 1-1", "1/2", "1\\2", "1-a", "..", "1-1 "})
        EXPECT_FALSE(isValidZoneNumber(bad)) << bad;
    EXPECT_EQ(buildingCategoryOf(24), BuildingCategory::Second);
    EXPECT_EQ(buildingCategoryOf(39), BuildingCategory::Third);
    EXPECT_EQ(buildingCategoryOf(1), BuildingCategory::General);
}

TEST(ProjectModelRules, StartUpVocabularies)
{
    auto model = std::make_unique<ProjectModel>();
    const ProjectModel& m = *model;
    EXPECT_EQ(m.vocabulary.unitNames[2], "SI");
    EXPECT_EQ(m.vocabulary.dayTypeLabels[1], "\"M-F\"");
    EXPECT_EQ(m.vocabulary.weatherStatLabels[11], "Wind:     ");
    EXPECT_EQ(m.vocabulary.energyCodeNames[3], "189.1-2017 (Green Buildings)");
    EXPECT_EQ(m.identity.projectFilePath, "New_Project.inp");
    EXPECT_EQ(m.identity.locationCity, "Birmingham");
}

}  // namespace
}  // namespace haldrix
