#pragma once
// The window sizer's boxes: the window-to-wall percentage of each facade and the skylight
// percentage of the roof as typed, and with them the overhang projection factor of each wall
// facade and the ratios that the sketch turns into glass areas (ZoneTables::projectionFactorTexts
// and windowRatioByFacade). Other parts of the program read and write them while the sizer's
// window is closed (the building-type choice writes default percentages, the sketch reads the
// ratios and projection factors), so they live with the project, not in the window.
#include "input_rules/value_ranges.h"
#include "model/project/project_codes.h"

#include <array>
#include <string>

namespace haldrix {

struct ProjectModel;

constexpr int wallFacadeCount = 4;  // north, east, south, west

struct WindowSizerBoxes {
    // The boxes were filled from the committed percentages (the sizer is loaded); a new project,
    // a project read and Cancel All Changes empty them, and the next use fills them again.
    bool loaded = false;
    std::array<std::string, facadeCount> percentTexts;  // "WinAr", by Facade
};

// The projection factors a freshly loaded sizer shows: none on the north wall, a quarter of the
// window height elsewhere.
inline constexpr const char* designedProjectionFactors[wallFacadeCount] = {"0.", ".25", ".25", ".25"};

// Loads the boxes when they are not loaded: each percentage box shows the signed text of the
// committed percentage, each ratio follows it, the projection factors start as designed.
void loadWindowSizer(ProjectModel& model);
// Empties the boxes; the next use loads them again. The projection factors show as designed
// meanwhile.
void unloadWindowSizer(ProjectModel& model);

// A percentage box gets `text` (loading the boxes first); the facade's ratio follows the number
// in it.
void setWindowPercentText(ProjectModel& model, int facade, const std::string& text);
// The deepest overhang the engine takes, as its projection over the window's height.
inline constexpr double maximumProjectionFactor = input_rules::ranges::kOverhangProjectionFactor.high;
// A projection-factor box gets `text` as a number the engine reads: its digits and its first
// point, a digit that would carry it past the deepest overhang left out ("-0.3a" -> "0.3",
// "1.2.5" -> "1.25", "500" -> "50").
void setProjectionFactorText(ProjectModel& model, int facade, const std::string& text);
std::string projectionFactorDigits(const std::string& text);
// The value the sketch writes after an overhang's letter: the box's text, or "0." (no overhang)
// for a box that holds no digit (empty, or a point alone), which the sizer counts as 0.
std::string overhangValueText(const std::string& projectionFactor);

// What the sketch reads (loading the boxes first): the text of a wall facade's projection-factor
// box and the ratio of a facade.
const std::string& projectionFactorText(ProjectModel& model, int facade);
float windowRatio(ProjectModel& model, int facade);

}  // namespace haldrix
