// Whatever Finished Sketch turns into zones runs in the engine: the first level of each sample
// (I-P and SI) is given a number of floors and a ceiling height at the bounds the simulation takes
// and one step beyond them, and a zone of one cell at the smallest area it takes and below. Finished
// Sketch either refuses the sketch naming the level or zone, the value and the range (and for a zone
// whether to draw it larger or smaller), changing nothing, or turns it into the project's zones, and
// the engine's input check ends with status 0.
#include "model/files/engine_input_limits.h"
#include "model/sketch/building_sketch.h"
#include "model/sketch/sketch_conversion.h"

#include "gui/support/sample_in_engine.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace haldrix {
namespace {

class SketchLimitsEngineRuns : public ::testing::TestWithParam<const char*> {
protected:
    using Change = std::function<void(BuildingSketch&)>;

    // The sketch opened, changed and finished: the refusal's text, or empty when it was turned into
    // zones.
    std::string finish(const Change& change)
    {
        OpenedSketch opened = BuildingSketch::open(*sample->model);
        EXPECT_FALSE(opened.failed);
        const SketchAsOpened asOpened = sketchAsOpened(*sample->model, opened.sketch);
        change(opened.sketch);
        const FinishOutcome outcome = FinishSketch(*sample->model, opened.sketch, &asOpened);
        if (outcome.result == FinishOutcome::Result::Refused)
            return outcome.notices.empty() ? "refused" : outcome.notices.back().text;
        EXPECT_EQ(outcome.result, FinishOutcome::Result::Converted);
        return "";
    }

    test::ScopedServices services;
    std::unique_ptr<test::SampleInEngine> sample = std::make_unique<test::SampleInEngine>(GetParam());
};

// A cell of level 1 with no zone on it or beside it, and a zone number the level does not use.
struct LoneCell {
    int row = 0, column = 0, zone = 0;
};
LoneCell loneCell(const BuildingSketch& sketch)
{
    LoneCell lone;
    const auto counts = sketch.level(1).cellCounts();
    for (int z = levelZoneCount; z >= 1; --z)
        if (counts[static_cast<std::size_t>(z)] == 0)
            lone.zone = z;
    for (int row = sketchGridRows - 1; row >= 2 && lone.row == 0; --row)
        for (int column = sketchGridColumns - 1; column >= 2 && lone.row == 0; --column) {
            bool empty = true;
            for (int r = row - 1; r <= row + 1; ++r)
                for (int c = column - 1; c <= column + 1; ++c)
                    empty = empty && sketch.level(1).cell(r, c) == 0;
            if (empty)
                lone = {row, column, lone.zone};
        }
    return lone;
}

TEST_P(SketchLimitsEngineRuns, EveryLevelAndZoneFinishedSketchLetsThroughRuns)
{
    const int units = sample->model->identity.unitSystem;
    const bool si = units == UnitSystem::SI;
    const test::BoundaryTexts floors = test::boundaryTexts(EngineValue::Floors, units);
    const test::BoundaryTexts height = test::boundaryTexts(EngineValue::RoomHeight, units);
    const auto floorsOf = [](const std::string& text) -> Change {
        return [text](BuildingSketch& s) { s.setFloorCount(std::stof(text)); };
    };
    const auto heightOf = [](const std::string& text) -> Change {
        return [text](BuildingSketch& s) { s.setCeilingHeight(std::stof(text)); };
    };
    // One cell of a zone of its own, on a grid whose cell is the smallest zone the simulation takes,
    // or smaller: 4 sq.ft, or 0.4 sq.m. as a zone's area is rounded (0.36 sq.m. of a 0.6 m grid;
    // 0.25 sq.m., 0.3 rounded, is 3.2 sq.ft).
    const auto loneZoneOn = [](float grid) -> Change {
        return [grid](BuildingSketch& s) {
            const LoneCell lone = loneCell(s);
            ASSERT_NE(lone.row, 0);
            ASSERT_NE(lone.zone, 0);
            s.setCell(lone.row, lone.column, lone.zone);
            EXPECT_FALSE(s.setGridSize(grid).has_value());
        };
    };
    const std::string range = "; the simulation takes ";
    const struct {
        std::string what;
        Change change;
        std::string refusal;  // empty: turned into zones, and the engine runs them
    } cases[] = {
        {"floors " + floors.taken[1], floorsOf(floors.taken[1]), ""},
        {"floors " + floors.refused[0], floorsOf(floors.refused[0]),
         "Level 1 has " + floors.refused[0] + " floors (Num. Flrs./ Level)" + range + "0 to 200 floors."},
        {"ceiling " + height.taken[0], heightOf(height.taken[0]), ""},
        {"ceiling " + height.taken[1], heightOf(height.taken[1]), ""},
        {"ceiling " + height.refused[0], heightOf(height.refused[0]),
         "Level 1 has a ceiling height of" + signedText(std::stof(height.refused[0])) + " (CeilingHt./ Floor)" +
             range + engineRangeText(EngineValue::RoomHeight, units) + "."},
        {"ceiling " + height.refused[1], heightOf(height.refused[1]),
         "Level 1 has a ceiling height of" + signedText(std::stof(height.refused[1])) + " (CeilingHt./ Floor)" +
             range + engineRangeText(EngineValue::RoomHeight, units) + "."},
        {"a lone cell at the smallest zone", loneZoneOn(si ? 0.6f : 2.0f), ""},
        {"a lone cell below the smallest zone", loneZoneOn(si ? 0.5f : 1.9f),
         " has a floor area of " + std::string(si ? ".3" : "3.6") + range +
             engineRangeText(EngineValue::ZoneFloorArea, units) +
             ". Draw it with more cells or a larger grid size, then finish the sketch again."},
        // A zone too large is drawn smaller, and its area is a number even beyond single precision.
        {"zones on a grid of 1000", [](BuildingSketch& s) { s.setGridSize(1000); },
         "Zone 1-1 has a floor area of " + std::string(si ? "600000000" : "480000000") + range +
             engineRangeText(EngineValue::ZoneFloorArea, units) +
             ". Draw it with fewer cells or a smaller grid size, then finish the sketch again."},
        {"zones on a grid of 1e29", [](BuildingSketch& s) { s.setGridSize(1e29f); },
         "Zone 1-1 has a floor area of " + std::string(si ? "6000000" : "4800000") + std::string(54, '0') + range +
             engineRangeText(EngineValue::ZoneFloorArea, units) +
             ". Draw it with fewer cells or a smaller grid size, then finish the sketch again."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sample = std::make_unique<test::SampleInEngine>(GetParam());  // each case from the sample as shipped
        const std::string refusal = finish(c.change);
        if (!c.refusal.empty()) {
            EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
            continue;
        }
        ASSERT_EQ(refusal, "");
        const test::EngineCheck check = sample->check();
        EXPECT_EQ(check.status, 0) << check.errors;
        EXPECT_EQ(check.errors, "");
    }
}

// Finished Sketch tells a zone too small as too small at any grid size, with its area as a number:
// one whose area rounds to 0 would be left out of the run. Only a sketch without a cell drawn is
// "not drawn".
TEST_P(SketchLimitsEngineRuns, ZonesTooSmallAreToldAtAnyGridSizeAndOnlyNothingDrawnIsNotDrawn)
{
    const bool office = std::string(GetParam()) == test::officeSample;
    const bool si = sample->model->identity.unitSystem == UnitSystem::SI;
    const EngineRange range = engineRange(EngineValue::ZoneFloorArea, sample->model->identity.unitSystem);
    if (!si) {
        ASSERT_EQ(range.low + " to " + range.high + " " + range.unit, "4 to 10000000 sq.ft");
    }
    const std::string roundsToNothing = ", which rounds to 0 (the zone left out of the run); the simulation takes " +
                                        range.low + " to " + range.high + " " + range.unit +
                                        " for a zone drawn. Draw it with more cells or a larger grid size, then finish "
                                        "the sketch again. The project's zones are unchanged.";
    const auto onGrid = [](float grid) -> Change {
        return [grid](BuildingSketch& s) { EXPECT_FALSE(s.setGridSize(grid).has_value()); };
    };
    const auto loneCellOnGrid = [](float grid) -> Change {
        return [grid](BuildingSketch& s) {
            const LoneCell lone = loneCell(s);
            s.setCell(lone.row, lone.column, lone.zone);
            EXPECT_FALSE(s.setGridSize(grid).has_value());
        };
    };
    const auto nothingOnGrid = [](float grid) -> Change {
        return [grid](BuildingSketch& s) {
            while (s.levelCount() > 1) {
                while (!s.onTopLevel())
                    s.levelUp();
                s.eraseLevel(true);
            }
            s.eraseLevel(false);
            EXPECT_FALSE(s.setGridSize(grid).has_value());
        };
    };
    const int loneZone = loneCell(BuildingSketch::open(*sample->model).sketch).zone;
    const struct {
        std::string what;
        Change change;
        FinishOutcome::Result result;
        std::string told;  // the refusal
    } cases[] = {
        // Zone 1-1 holds 480 cells in the office, 600 in the school.
        {"every zone on a grid of .001", onGrid(0.001f), FinishOutcome::Result::Refused,
         "Zone 1-1 has a floor area of " + std::string(office ? ".00048" : ".0006") + roundsToNothing},
        {"a lone cell on a grid of .2", loneCellOnGrid(0.2f), FinishOutcome::Result::Refused,
         "Zone 1-" + std::to_string(loneZone) + " has a floor area of .04" + roundsToNothing},
        {"every zone on a grid of .2", onGrid(0.2f), FinishOutcome::Result::Converted, ""},
        {"a lone cell on the sample's grid", loneCellOnGrid(si ? 1.0f : 2.0f), FinishOutcome::Result::Converted, ""},
        {"nothing drawn on a grid of .001", nothingOnGrid(0.001f), FinishOutcome::Result::NotDrawn, ""},
        {"nothing drawn on a grid of .2", nothingOnGrid(0.2f), FinishOutcome::Result::NotDrawn, ""},
        {"nothing drawn on the sample's grid", nothingOnGrid(si ? 1.0f : 2.0f), FinishOutcome::Result::NotDrawn, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sample = std::make_unique<test::SampleInEngine>(GetParam());
        const int zoneCount = sample->model->zoning.zoneCount;
        OpenedSketch opened = BuildingSketch::open(*sample->model);
        const SketchAsOpened asOpened = sketchAsOpened(*sample->model, opened.sketch);
        c.change(opened.sketch);
        const FinishOutcome outcome = FinishSketch(*sample->model, opened.sketch, &asOpened);
        EXPECT_EQ(outcome.result, c.result);
        if (c.result == FinishOutcome::Result::Refused) {
            ASSERT_EQ(outcome.notices.size(), 1u);
            EXPECT_EQ(outcome.notices[0].text, c.told);
        }
        if (c.result != FinishOutcome::Result::Converted) {
            EXPECT_EQ(sample->model->zoning.zoneCount, zoneCount);
            continue;
        }
        const test::EngineCheck check = sample->check();
        EXPECT_EQ(check.status, 0) << check.errors;
        EXPECT_EQ(check.errors, "");
    }
}

INSTANTIATE_TEST_SUITE_P(BothSamples, SketchLimitsEngineRuns, ::testing::Values(test::officeSample, test::schoolSample));

}  // namespace
}  // namespace haldrix
