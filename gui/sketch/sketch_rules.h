#pragma once
// The sketch editor's small rules in drawing units (a cell is 10 units square; x from 0 at the
// sheet's left edge to 900, y from 0 at its bottom edge to 600): snapping the pointer, the
// readouts' texts, the boxes' texts, the sheet size and the compass.
#include "model/sketch/sketch_level.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace haldrix {

constexpr int cellUnits = 10;                          // drawing units a cell side
constexpr int sheetWidthUnits = sketchGridColumns * cellUnits;   // 900
constexpr int sheetHeightUnits = sketchGridRows * cellUnits;     // 600
constexpr double maxBuildingRotation = 359;            // degrees

// The nearest grid line to a coordinate (a rectangle's corner, a guideline's end).
int nearestGridLine(double units);
// The column (from x) or row (from y) of the cell under a coordinate; 0 or 61/91 off the sheet.
int cellIndex(double units);
// Whether a point lies on the sheet (edges included).
bool onSheet(double x, double y);

// ---- Readouts ------------------------------------------------------------------------------
// "X,Y=" and the snapped position in feet or metres (to 0.1).
std::string positionReadout(int x, int y, float gridSize);
// During a drag from (startX, startY): "Dim: ", ">" or "<", the x distance, ", ", "^" or "v" and
// the y distance, in feet or metres.
std::string dragReadout(int startX, int startY, int x, int y, float gridSize);
inline constexpr const char* pressReadout = "Dim: 0., 0.";
std::string zoneAreaReadout(float area);       // "Zn area= 120"
std::string buildingAreaReadout(float area);   // "BldArea= 2400"
std::string storiesReadout(float stories);     // "Stories= 3"
std::string levelReadout(int level);           // "Level= 2"

// ---- Boxes ---------------------------------------------------------------------------------
// A number box (grid size, floors, ceiling height, rotation) holds digits, points and blanks
// only, with at most one point.
bool numberBoxTextAccepted(std::string_view text);
// The floors box holds whole numbers: digits and blanks only.
bool floorsTextAccepted(std::string_view text);
// The rotation box also holds no more than 359 degrees.
bool rotationTextAccepted(std::string_view text);
// A value of the grid size, floors or ceiling height box as the box shows it: as the sketch file
// holds it (sketchHeaderValueText) without a blank before it ("3.5", "9999999999").
std::string boxText(double value);
// Why a number typed in the grid size, floors or ceiling height box (`what`: "ceiling height") is
// not taken, quoting it as typed: its number does not fit the 10 characters the sketch file holds
// for it ("The ceiling height "123456789012" does not fit ...  The ceiling height stays 10."); empty
// when it does. `held` is the value the box keeps.
std::string sketchBoxRefusal(const std::string& what, const std::string& typed, double held);
// A rotation kept from an older file beyond a full turn, as the same rotation within one: 0 up to
// 360 degrees (-90 is 270, 450 is 90).
double rotationWithinOneTurn(double degrees);

// ---- Sheet -------------------------------------------------------------------------------------
// "Drawing Sheet Setup": the grid size for a sheet `width` feet or metres across, 90 cells: the
// width over 90 raised to the next half unit (a hundredth above one is not raised); no value
// when it is not above 0.
std::optional<float> gridSizeForSheetWidth(double width);
// Why the grid size a sheet `typedWidth` wide gives (`gridSize`) is not taken: it does not fit the
// 10 characters the sketch file holds for it; empty when it does. `held` is the grid size kept.
std::string sheetWidthRefusal(const std::string& typedWidth, float gridSize, float held);
std::string gridSizeMessage(float gridSize);

// ---- Zones ---------------------------------------------------------------------------------
// The record of a zone rectangle drawn from one corner to the other (snapped): the corners
// ordered with y1 the top edge, the name centred across it at a grid line near the middle, for
// a name `nameWidth` units wide.
SketchZoneRecord drawnRectangle(int x1, int y1, int x2, int y2, double nameWidth);
// Whether the window (x1 <= x2, y1 >= y2) holds a zone's whole last rectangle.
bool windowHoldsRectangle(int x1, int y1, int x2, int y2, const SketchZoneRecord& record);

// ---- Compass -----------------------------------------------------------------------------------
// The compass around (-20, 20) for a rotation of `degrees` clockwise from the sheet's up: the
// red arrow with its head and the box behind its foot, then the fixed dark-blue north arrow.
struct CompassLine {
    double x1, y1, x2, y2;
    bool fixedNorth;   // the dark-blue north arrow
};
std::vector<CompassLine> compassLines(double degrees);
constexpr double compassCentreX = -20;
constexpr double compassCentreY = 20;
constexpr double compassRingRadius = 12;

// ---- The green-building code ---------------------------------------------------------------------
// What 189.1-2017 asks of the east and west windows beyond 90.1-2016: told when that code is
// chosen from the tool bar, at the first picture of a new drawing under it, and from the editor's
// menu.
inline constexpr const char* greenCodeAlertTitle = "Green Buildings Standard Stringency Alert!";
extern const char* const greenCodeAlertText;

}  // namespace haldrix
