// The shipped lamp types read through the program's reader: a zone's lighting power scales with
// the ratio of the default lamp's efficacy to the chosen one's, so a switch from a high-intensity
// discharge lamp to LED must lower it.
#include "model/data/building_type_defaults.h"
#include "model/project/project_model.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace haldrix {
namespace {

float efficacyOf(const ProjectModel& model, const std::string& name)
{
    for (int l = 1; l <= 9; ++l)
        if (model.catalog.lampTypes[static_cast<std::size_t>(l)].name == name)
            return model.catalog.lampTypes[static_cast<std::size_t>(l)].efficacy;
    ADD_FAILURE() << "no lamp type " << name;
    return 0;
}

TEST(ShippedLampTypes, LedIsMoreEfficaciousThanTheDischargeLampsItReplaces)
{
    auto model = std::make_unique<ProjectModel>();
    model->appPath = std::string(SOURCE_DIR) + "/data";
    ReadBuildingTypeDefaults(*model, 40, true);
    const float led = efficacyOf(*model, "LED");
    for (const char* lamp : {"Metal halide", "High pressure sodium", "Tubular fluorescent"})
        EXPECT_GT(led, efficacyOf(*model, lamp)) << lamp;
}

}  // namespace
}  // namespace haldrix
