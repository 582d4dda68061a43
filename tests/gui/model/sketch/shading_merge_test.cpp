// A surface's shading is three devices: what a new drawing gives anew replaces only its own device,
// never one the user set.
#include "model/sketch/shading_merge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace haldrix {
namespace {

TEST(ShadingDevices, EachDeviceTheDrawingGivesAnewReplacesOnlyTheDrawingsOwn)
{
    const struct {
        const char* what;
        const char* stored;
        const char* before;
        const char* now;
        const char* merged;
    } cases[] = {
        {"the overhang gone, the user's fins kept", "R.3 L.3 T.25", " N0. N0. T.25", " N0. N0. N0.", "R.3 L.3 N0."},
        {"and given back", "R.3 L.3 N0.", " N0. N0. N0.", " N0. N0. T.25", "R.3 L.3 T.25"},
        {"nothing given anew: the text as stored", "N0. N0. T.5", " N0. N0. T.5", " N0. N0. T.5", "N0. N0. T.5"},
        {"a fin the drawing gives", "N0.  N0.  T.5", " N0. N0. T.5", " R1. N0. T.5", "R1.  N0.  T.5"},
        {"the user's fin stays where the drawing gives a fin", "R.3 L.3 N0.", " N0. N0. N0.", " N0. L1. N0.", "R.3 L.3 N0."},
        {"and where the drawing's fin goes again", "R.3 L.3 N0.", " N0. L1. N0.", " N0. N0. N0.", "R.3 L.3 N0."},
        {"the user's overhang stays", "N0. N0. T.3", " N0. N0. T.5", " N0. N0. N0.", "N0. N0. T.3"},
        {"the user's overhang already what the drawing gives", "N0. N0. N0.", " N0. N0. T.25", " N0. N0. N0.",
         "N0. N0. N0."},
        {"a text of two devices is one value", "N0. T.3", " N0. N0. T.5", " N0. N0. N0.", "N0. T.3"},
        {"one value the drawing's", " N0. T.5", " N0. T.5", " N0. N0. N0.", " N0. N0. N0."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mergeShading(c.stored, c.before, c.now), c.merged) << c.what;
}

// The devices the user set, as the message after Finished Sketch names those of a surface taken
// away: both fins where either is the user's, then the third device.
TEST(ShadingDevices, TheUsersDevicesAreNamedForWhatTheyAre)
{
    const struct {
        const char* stored;
        const char* drawn;
        std::vector<std::string> named;
    } cases[] = {
        {"N0. N0. T.5", " N0. N0. T.5", {}},
        {"R.3 L.3 T.25", " N0. N0. T.5", {"fins R.3 L.3", "overhang T.25"}},
        {"R.3 N0. T.5", " N0. N0. T.5", {"fins R.3 N0."}},
        {"N0. N0. F.4", " N0. N0. T.5", {"shade F.4"}},
        {"R.3 L.3 N0.", " N0. N0. T.5", {"fins R.3 L.3", "no overhang"}},
        {"N0. N0. N0.", " N0. N0. F.4", {"no shade"}},
        {"N0. t.3", " N0. N0. T.5", {"shading N0. t.3"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(usersShadingDevices(c.stored, c.drawn), c.named) << c.stored;
}

}  // namespace
}  // namespace haldrix
