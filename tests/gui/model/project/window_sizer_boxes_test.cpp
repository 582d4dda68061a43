#include "model/project/window_sizer_boxes.h"

#include "model/project/project_model.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace haldrix {
namespace {

TEST(WindowSizerBoxes, LoadedFromTheCommittedPercentagesOnFirstUse)
{
    auto m = std::make_unique<ProjectModel>();
    m->zoning.windowPercentByFacade = {30, 20, 40, 15, 5};
    EXPECT_EQ(projectionFactorText(*m, Facade::North), "0.");
    EXPECT_EQ(projectionFactorText(*m, Facade::West), ".25");
    EXPECT_EQ(m->zoning.windowSizer.percentTexts[Facade::South], " 40");
    EXPECT_FLOAT_EQ(windowRatio(*m, Facade::Roof), 0.05f);

    // A box's text sets its ratio; projection factors keep only digits and points.
    setWindowPercentText(*m, Facade::East, "25.5 %");
    EXPECT_FLOAT_EQ(windowRatio(*m, Facade::East), 0.255f);
    setProjectionFactorText(*m, Facade::South, "-0.3a");
    EXPECT_EQ(projectionFactorText(*m, Facade::South), "0.3");
    EXPECT_EQ(projectionFactorDigits("1 . 2x"), "1.2");
    // The text is a number the engine reads, within the deepest overhang it takes.
    for (const auto& [typed, kept] : std::vector<std::pair<std::string, std::string>>{
             {"1.2.5", "1.25"}, {"..5", ".5"}, {"1.5", "1.5"}, {"100", "100"}, {"500", "50"}, {"1000.5", "100."},
             {"100.5", "100."}, {"0100", "0100"}, {".", "."}, {"", ""}})
        EXPECT_EQ(projectionFactorDigits(typed), kept) << typed;
    // The overhang the sketch writes of a box without a digit is none.
    EXPECT_EQ(overhangValueText(""), "0.");
    EXPECT_EQ(overhangValueText("."), "0.");
    EXPECT_EQ(overhangValueText(".25"), ".25");

    // Loading again changes nothing; a new project or a read starts the boxes anew, a read with
    // no percentages until the file's glass gives them.
    m->zoning.windowPercentByFacade[Facade::East] = 10;
    loadWindowSizer(*m);
    EXPECT_EQ(m->zoning.windowSizer.percentTexts[Facade::East], "25.5 %");
    m->startReadProject();
    EXPECT_FALSE(m->zoning.windowSizer.loaded);
    EXPECT_EQ(m->zoning.windowPercentByFacade, (std::array<int, facadeCount>{}));
    EXPECT_EQ(m->zoning.savedWindowPercentByFacade, (std::array<int, facadeCount>{}));
    m->zoning.windowPercentByFacade[Facade::East] = 10;  // the east glass of the file
    EXPECT_EQ(projectionFactorText(*m, Facade::South), ".25");
    EXPECT_EQ(m->zoning.windowSizer.percentTexts[Facade::East], " 10");
}

}  // namespace
}  // namespace haldrix
