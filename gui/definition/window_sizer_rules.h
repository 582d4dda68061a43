#pragma once
// The window sizer's rules: the code limits on window-to-wall ratios, skylights and overhangs
// (CHECK/APPLY), committing the percentages to the project and every zone (Save and Continue),
// and putting the committed percentages back (Cancel All Changes). They work on the sizer's boxes
// in the project model (model/project/window_sizer_boxes.h).
#include <optional>
#include <string>
#include <vector>

namespace haldrix {

struct ProjectModel;

// The limits of an energy code for given north and south percentages: east and west together
// with the north and south (half of their sum for 90.1-2010, a quarter for 90.1-2016, a sixth for
// 189.1-2017), and the skylights (5 % and 3 %). No value without an energy code. The east-west
// limit is worked out from the percentages, not from their single-precision ratios, whose sum may
// fall short of theirs: north 7 % and south 13 % give east and west 5 % under 90.1-2016.
struct CodeWindowLimits {
    double eastWestLimitPercent = 0;
    double eastWestRatio = 0;
    int eastWestPercent = 0;  // the whole-number part of the percentage
    double skylightRatio = 0;
    int skylightPercent = 0;
};
std::optional<CodeWindowLimits> codeWindowLimits(int energyCode, double northPercent, double southPercent);

// Whether the overhangs are checked in a climate zone: zones 0 to 4, but not 4A (the zone is
// compared without its blanks); not without a climate zone.
bool overhangsChecked(const std::string& climateZone);
// Whether a building type must have skylights on at least 1 % of its roof.
bool needsSkylights(int buildingType);

// A message of the sizer: all have an OK button only and no icon.
struct SizerNotice {
    std::string text;
    std::string title;
};

// CHECK/APPLY: checks the boxes against the limits of the building type and the energy code in
// the order north, south, east, west, skylights, skylight minimum, corrects each value that
// breaks a limit and returns the notices in that order. `changed` tells whether a percentage, a
// skylight above its limit or a projection factor was corrected; when nothing was, the caller
// commits at once (Save and Continue). A percentage box that holds no number (emptied, or a
// word) is no 0 %: the one notice names it and nothing is checked or changed; nor is anything
// without an energy code, which the one notice says.
struct SizerCheck {
    std::vector<SizerNotice> notices;
    bool changed = false;
    bool checked = true;
};
SizerCheck CheckWindowSizer(ProjectModel& model);

// Save and Continue's check: each percentage box holds a number (an emptied one is refused, not
// read as 0 %), and a window takes at most its whole wall and a skylight its whole roof,
// so each holds 0 to 100 (a wall of more glass than wall area, or of less than none,
// is refused by the simulation). The notice naming the first box that does not; none when all do.
std::optional<SizerNotice> windowPercentFault(ProjectModel& model);

// Save and Continue: the percentages in the boxes (whole numbers) become the project's, the
// ratios follow them rounded to 2 places, and every zone slot takes them as its window
// fractions. Returns the notice that tells so.
SizerNotice SaveWindowSizer(ProjectModel& model);

// Cancel All Changes: the boxes, ratios and percentages return to the project file's or the
// building type's percentages; the boxes are then emptied (the projection factors start again
// as designed at the next use). The zones keep their fractions.
void CancelWindowSizer(ProjectModel& model);

}  // namespace haldrix
