// Whatever the window sizer's Save and Continue lets through runs in the engine: each sample's
// skylight percentage typed at 0 and 100 (and a window percentage at 0) is saved, the sketch
// finished with it, and the engine's input check ends with status 0; a percentage above 100 or
// below 0 is refused naming the box, and nothing is saved. (A wall drawn again keeps the doors the
// project set into it, beside the window the sizer sizes on the whole wall: the zone editor's OK
// refuses such a wall whose window outgrows it.)
#include "definition/window_sizer_rules.h"

#include "gui/support/sample_in_engine.h"
#include "model/project/window_sizer_boxes.h"
#include "model/sketch/building_sketch.h"
#include "model/sketch/sketch_conversion.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace haldrix {
namespace {

class WindowSizerEngineRuns : public ::testing::TestWithParam<const char*> {
protected:
    test::ScopedServices services;
};

TEST_P(WindowSizerEngineRuns, EveryPercentageSaveAndContinueLetsThroughRuns)
{
    const struct {
        int facade;
        const char* typed;
        std::string refusal;  // empty: saved, and the sketch finished with it runs
    } cases[] = {
        {Facade::East, "0", ""},
        {Facade::Roof, "0", ""},
        {Facade::Roof, "100", ""},
        {Facade::East, "101",
         "The East window percentage of the wall \"101\" is not between 0 and 100: a window takes at most its whole "
         "wall.  Please re-enter."},
        {Facade::East, "-5", "The East window percentage of the wall \"-5\" is not between 0 and 100"},
        {Facade::Roof, "150",
         "The skylight percentage of the roof \"150\" is not between 0 and 100: a window takes at most its whole "
         "roof.  Please re-enter."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("facade ") + std::to_string(c.facade) + " typed \"" + c.typed + "\"");
        test::SampleInEngine sample(GetParam());
        ProjectModel& m = *sample.model;
        OpenedSketch opened = BuildingSketch::open(m);
        ASSERT_FALSE(opened.failed);
        const SketchAsOpened asOpened = sketchAsOpened(m, opened.sketch);
        loadWindowSizer(m);
        const auto percentsBefore = m.zoning.windowPercentByFacade;
        setWindowPercentText(m, c.facade, c.typed);
        const std::optional<SizerNotice> refused = windowPercentFault(m);
        if (!c.refusal.empty()) {
            ASSERT_TRUE(refused.has_value());
            EXPECT_NE(refused->text.find(c.refusal), std::string::npos) << refused->text;
            EXPECT_EQ(refused->title, "Window Area limit exceeded.");
            EXPECT_EQ(m.zoning.windowSizer.percentTexts[static_cast<std::size_t>(c.facade)], c.typed);
            EXPECT_EQ(m.zoning.windowPercentByFacade, percentsBefore) << "nothing saved";
            continue;
        }
        ASSERT_FALSE(refused.has_value()) << refused->text;
        SaveWindowSizer(m);
        const FinishOutcome outcome = FinishSketch(m, opened.sketch, &asOpened);
        // A percentage the project held already changes nothing.
        ASSERT_TRUE(outcome.result == FinishOutcome::Result::Converted ||
                    outcome.result == FinishOutcome::Result::Unchanged)
            << (outcome.notices.empty() ? "" : outcome.notices.back().text);
        const test::EngineCheck check = sample.check();
        EXPECT_EQ(check.status, 0) << check.errors;
        EXPECT_EQ(check.errors, "");
    }
}

INSTANTIATE_TEST_SUITE_P(BothSamples, WindowSizerEngineRuns, ::testing::Values(test::officeSample, test::schoolSample));

}  // namespace
}  // namespace haldrix
