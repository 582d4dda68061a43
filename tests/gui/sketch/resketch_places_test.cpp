// A zone drawn against the outside of a sample and erased again, as a user does it, at places
// along every outside wall of both samples and both levels of each (at either end of a wall, in its
// middle, past a corner, off a corner and apart from the building): the sample saved, the sketch
// editor with the zone drawn, "<< Back", the zone step with every zone confirmed, the sketch again
// with Edit > Erase Window over the same rectangle, "<< Back", the zone step, the project saved.
// The project saved at the end is the one saved before, byte for byte, and each re-sketch's
// message names exactly what differs between the project before it and after its zone step: every
// value changed on a surface that stands, every surface and zone added or removed.
#include "gui/model/sketch/resketch_road.h"
#include "model/sketch/sketch_conversion.h"
#include "sketch/sketch_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace haldrix {
namespace {

using test::Between;
using test::ProjectState;

// A zone drawn on `level` over the cells of columns `column1` to `column2` and rows `row1` to `row2`
// (from 1 at the left and the bottom).
struct Place {
    std::string what;
    int level;
    int zone;
    int column1, row1, column2, row2;
};

// The places along the four sides of a building whose level fills columns `c0` to `c1` and rows
// `r0` to `r1`, for a zone `depth` cells deep and `length` cells long: at either end of each side,
// in its middle, past either corner, and off two corners.
std::vector<Place> placesAround(const std::string& what, int level, int zone, int c0, int r0, int c1, int r1, int depth,
                                int westDepth, int length)
{
    std::vector<Place> places;
    const int half = length / 2;
    const auto along = [&](const std::string& side, int from, int to, auto place) {
        const int middle = (from + to) / 2;
        place(side + " end at the start", from, from + length - 1);
        place(side + " middle", middle - half, middle - half + length - 1);
        place(side + " end at the end", to - length + 1, to);
        place(side + " past the start corner", from - half, from - half + length - 1);
        place(side + " past the end corner", to - half + 1, to - half + length);
    };
    const auto name = [&](const std::string& text) { return what + ", level " + std::to_string(level) + ", " + text; };
    // A place past a corner at the sheet's edge stops there.
    const auto column = [](int c) { return std::clamp(c, 1, 90); };
    const auto row = [](int r) { return std::clamp(r, 1, 60); };
    along("south", c0, c1, [&](const std::string& t, int a, int b) { places.push_back({name(t), level, zone, column(a), r0 - depth, column(b), r0 - 1}); });
    along("north", c0, c1, [&](const std::string& t, int a, int b) { places.push_back({name(t), level, zone, column(a), r1 + 1, column(b), r1 + depth}); });
    along("west", r0, r1, [&](const std::string& t, int a, int b) { places.push_back({name(t), level, zone, c0 - westDepth, row(a), c0 - 1, row(b)}); });
    along("east", r0, r1, [&](const std::string& t, int a, int b) { places.push_back({name(t), level, zone, c1 + 1, row(a), c1 + depth, row(b)}); });
    places.push_back({name("off the south-west corner"), level, zone, c0 - westDepth, r0 - depth, c0 - 1, r0 - 1});
    places.push_back({name("off the north-east corner"), level, zone, c1 + 1, r1 + 1, c1 + depth, r1 + depth});
    return places;
}

// The places of both samples: along every outside wall of both levels of each, and the places the
// faults were found at.
struct Sample {
    const char* file;
    std::vector<Place> places;
};
std::vector<Sample> samplePlaces()
{
    std::vector<Place> office = placesAround("office", 1, 6, 11, 11, 70, 50, 4, 4, 8);
    // The office's upper level is its ground floor again: its middles and the corners off it do.
    for (const Place& p : placesAround("office", 2, 6, 11, 11, 70, 50, 4, 4, 8))
        if (p.what.find("middle") != std::string::npos || p.what.find("off the") != std::string::npos)
            office.push_back(p);
    office.push_back({"office, zone 6 against the middle of 1-1's south wall", 1, 6, 31, 7, 38, 10});
    office.push_back({"office, zone 6 against 1-4's west wall", 1, 6, 7, 31, 10, 38});
    office.push_back({"office, zone 6 apart from the building", 1, 6, 86, 55, 89, 58});
    std::vector<Place> school = placesAround("school", 1, 5, 21, 16, 80, 45, 4, 4, 8);
    const std::vector<Place> gymnasium = placesAround("school", 2, 2, 3, 17, 20, 46, 4, 2, 8);
    school.insert(school.end(), gymnasium.begin(), gymnasium.end());
    school.push_back({"school, zone 5 against 1-1's south wall", 1, 5, 41, 12, 48, 15});
    school.push_back({"school, zone 2 against the gymnasium's east wall", 2, 2, 21, 26, 24, 33});
    school.push_back({"school, zone 5 against 1-4's east wall", 1, 5, 81, 26, 84, 33});
    school.push_back({"school, zone 5 against 1-2's east wall", 1, 5, 81, 36, 84, 43});
    return {{"Office-Miami.inp", office}, {"School-Minneapolis.inp", school}};
}

class ResketchPlaces : public test::ResketchRoad {
protected:
    // One session of the sketch editor: the sketch opened, `edit` on the level, "<< Back".
    FinishOutcome sketchSession(int level, const std::function<void(SketchEditor&)>& edit)
    {
        OpenedSketch opened = BuildingSketch::open(*model);
        EXPECT_FALSE(opened.failed);
        SketchEditor editor(std::move(opened.sketch), services.messages);
        editor.redraw();
        const SketchAsOpened asOpened = sketchAsOpened(*model, editor.sketch());
        for (int l = 1; l < level; ++l)
            editor.levelUp();
        edit(editor);
        return FinishSketch(*model, editor.sketch(), &asOpened);
    }
    static void drag(SketchEditor& editor, const Place& p)
    {
        const auto width = [](const std::string& name) { return 6.0 * static_cast<double>(name.size()); };
        editor.press(true, (p.column1 - 1) * 10, (p.row1 - 1) * 10);
        editor.move(p.column2 * 10, p.row2 * 10, true);
        editor.release(true, p.column2 * 10, p.row2 * 10, width);
    }

    // One re-sketch and its zone step; the message must name exactly what changed.
    void resketch(const Place& p, bool erase, const std::string& step)
    {
        const ProjectState before = test::stateOf(*model);
        const FinishOutcome outcome = sketchSession(p.level, [&](SketchEditor& editor) {
            if (erase)
                editor.chooseWindowErase();
            else
                editor.pickZone(p.zone);
            drag(editor, p);
        });
        ASSERT_EQ(outcome.result, FinishOutcome::Result::Converted) << step;
        zoneStep();
        const std::string message = outcome.replaced ? outcome.replaced->text : "";
        for (const std::string& fault : test::unexplained(before, test::stateOf(*model), message))
            ADD_FAILURE() << step << ": " << fault << "\nthe message:\n" << message;
        // A zone drawn beside a wall changes its length, never its height: no window the user set
        // gives way to the drawing's.
        EXPECT_EQ(message.find("did not fit"), std::string::npos) << step << ":\n" << message;
        messages.push_back(step + ":\n" + message);
        lastMessage = message;
    }
    std::string told() const
    {
        std::string text;
        for (const std::string& m : messages)
            text += m + "\n";
        return text;
    }

    // The zone of the building beside the place (across one of its sides, else across a corner)
    // on the sketch as it stands; 0 for none.
    int zoneBeside(const Place& p) const
    {
        const OpenedSketch opened = BuildingSketch::open(*model);
        const SketchLevel& level = opened.sketch.level(p.level);
        for (int row = p.row1; row <= p.row2; ++row)
            for (int column : {p.column1 - 1, p.column2 + 1})
                if (level.cell(row, column) > 0)
                    return level.cell(row, column);
        for (int column = p.column1; column <= p.column2; ++column)
            for (int row : {p.row1 - 1, p.row2 + 1})
                if (level.cell(row, column) > 0)
                    return level.cell(row, column);
        for (int row : {p.row1 - 1, p.row2 + 1})
            for (int column : {p.column1 - 1, p.column2 + 1})
                if (level.cell(row, column) > 0)
                    return level.cell(row, column);
        return 0;
    }

    std::vector<std::string> messages;
    std::string lastMessage;
};

TEST_F(ResketchPlaces, AZoneDrawnAndErasedGivesTheProjectBackAndEveryStepSaysWhatItChanged)
{
    for (const Sample& sample : samplePlaces())
        for (const Place& place : sample.places) {
            SCOPED_TRACE(place.what);
            openSample(sample.file);
            const std::string saved = save("before.inp");
            messages.clear();
            resketch(place, false, "drawn");
            resketch(place, true, "erased");
            EXPECT_EQ(save("after.inp"), saved) << told();
        }
}

// The same roads with the project saved between drawing the zone and erasing it, and with the
// program ended and the file opened again there (a test each, so that they run side by side): the
// project comes back within the rounding of the numbers its file holds, and otherwise to the byte.
// A wall the zone covered whole is not in the file saved between: it comes back as the drawing
// gives it (after the surface the drawing gives before it), and the step names it so.
class ResketchPlacesSavedBetween : public ResketchPlaces {
protected:
    void everyPlace(Between road)
    {
        for (const Sample& sample : samplePlaces())
            for (const Place& place : sample.places) {
                SCOPED_TRACE(place.what);
                openSample(sample.file);
                const std::string saved = save("before.inp");
                const ProjectState original = test::stateOf(*model);
                messages.clear();
                resketch(place, false, "drawn");
                between(road, "between.inp");
                resketch(place, true, "erased");
                const std::set<test::SurfacePlace> asDrawn = test::addedAsDrawn(*model, original, lastMessage);
                for (const std::string& fault : test::beyondRounding(save("after.inp"), saved, asDrawn))
                    ADD_FAILURE() << fault << "\n" << told();
            }
    }
};

TEST_F(ResketchPlacesSavedBetween, AZoneDrawnAndErasedGivesTheProjectBackWhenItWasSavedBetween)
{
    everyPlace(Between::Save);
}

TEST_F(ResketchPlacesSavedBetween, AZoneDrawnAndErasedGivesTheProjectBackWhenItWasOpenedAgainBetween)
{
    everyPlace(Between::SaveAndReopen);
}

// Two zones drawn and erased in crossed order (the first drawn is the first erased), the project
// saved, or saved and opened again, after every step: it comes back within the rounding of the
// numbers its file holds.
TEST_F(ResketchPlaces, TwoZonesDrawnAndErasedInCrossedOrderWithSavesBetweenGiveTheProjectBack)
{
    const struct {
        const char* sample;
        Place first, second;
    } chains[] = {
        {"Office-Miami.inp", {"zone 6 against 1-1's south wall", 1, 6, 31, 7, 38, 10},
         {"zone 7 against 1-1's south wall east of it", 1, 7, 45, 7, 52, 10}},
        {"Office-Miami.inp", {"zone 6 against 1-4's west wall", 1, 6, 7, 31, 10, 38},
         {"zone 7 off the south-west corner", 1, 7, 7, 7, 10, 10}},
        {"School-Minneapolis.inp", {"zone 5 against 1-1's south wall", 1, 5, 41, 12, 48, 15},
         {"zone 6 against 1-4's east wall", 1, 6, 81, 26, 84, 33}},
        {"School-Minneapolis.inp", {"zone 2 against the gymnasium's east wall", 2, 2, 21, 26, 24, 33},
         {"zone 3 against the gymnasium's south wall", 2, 3, 8, 13, 15, 16}},
    };
    for (const auto& chain : chains)
        for (const Between road : {Between::Save, Between::SaveAndReopen}) {
            SCOPED_TRACE(std::string(chain.sample) + ": " + chain.first.what + ", then " + chain.second.what +
                         (road == Between::Save ? ", saved between" : ", saved and opened again between"));
            openSample(chain.sample);
            const std::string saved = save("before.inp");
            messages.clear();
            resketch(chain.first, false, "first drawn");
            between(road, "step1.inp");
            resketch(chain.second, false, "second drawn");
            between(road, "step2.inp");
            resketch(chain.first, true, "first erased");
            between(road, "step3.inp");
            resketch(chain.second, true, "second erased");
            for (const std::string& fault : test::beyondRounding(save("after.inp"), saved))
                ADD_FAILURE() << fault << "\n" << told();
        }
}

// A zone of the building extended by a rectangle of its own number at every place beside it, and
// the rectangle erased again: the project saved is the one saved before, byte for byte (the doors
// of walls the rectangle did not lengthen as they were, each surface in its place, the zone's
// rectangle in the sketch as it was), and each step names what it changed.
TEST_F(ResketchPlaces, AZoneExtendedAndCutBackGivesTheProjectBack)
{
    std::vector<Sample> samples = samplePlaces();
    // The gymnasium over the classrooms' roof, its rectangle of its own number.
    samples[1].places.push_back({"school, the gymnasium over the classrooms' roof", 2, 1, 21, 17, 28, 46});
    samples[1].places.push_back({"school, a bump on the gymnasium's south side", 2, 1, 9, 13, 16, 16});
    samples[0].places.push_back({"office, zone 1 east of the building", 1, 1, 71, 15, 78, 18});
    for (const Sample& sample : samples)
        for (Place place : sample.places) {
            openSample(sample.file);
            place.zone = zoneBeside(place);
            if (place.zone == 0)
                continue;
            SCOPED_TRACE(place.what + ", zone " + std::to_string(place.level) + "-" + std::to_string(place.zone));
            const std::string saved = save("before.inp");
            messages.clear();
            resketch(place, false, "extended");
            resketch(place, true, "cut back");
            EXPECT_EQ(save("after.inp"), saved) << told();
        }
}

}  // namespace
}  // namespace haldrix
