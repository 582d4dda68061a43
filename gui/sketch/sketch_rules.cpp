#include "sketch/sketch_rules.h"

#include "model/text/rounding.h"
#include "model/text/text_layer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

namespace haldrix {

namespace {

constexpr double pi = 3.1415926;

double sinDegrees(double degrees) { return std::sin(degrees * pi / 180); }
double cosDegrees(double degrees) { return std::cos(degrees * pi / 180); }

// A distance of drawing units in feet or metres, to 0.1.
double lengthOf(double units, float gridSize)
{
    return std::floor(units * (gridSize / cellUnits) * 10 + 0.5) / 10;
}

}  // namespace

int nearestGridLine(double units)
{
    return static_cast<int>(std::floor(units / cellUnits + 0.5)) * cellUnits;
}

int cellIndex(double units)
{
    return static_cast<int>(std::floor(units / cellUnits)) + 1;
}

bool onSheet(double x, double y)
{
    return x >= 0 && y >= 0 && x <= sheetWidthUnits && y <= sheetHeightUnits;
}

std::string positionReadout(int x, int y, float gridSize)
{
    return "X,Y=" + signedText(lengthOf(x, gridSize)) + "," + signedText(lengthOf(y, gridSize));
}

std::string dragReadout(int startX, int startY, int x, int y, float gridSize)
{
    return std::string("Dim: ") + (x > startX ? ">" : "<") + signedText(lengthOf(std::abs(x - startX), gridSize)) +
           ", " + (y > startY ? "^" : "v") + signedText(lengthOf(std::abs(y - startY), gridSize));
}

std::string zoneAreaReadout(float area) { return "Zn area=" + signedText(RoundTo(area, 0)); }
std::string buildingAreaReadout(float area) { return "BldArea=" + signedText(RoundTo(area, 0)); }
std::string storiesReadout(float stories) { return "Stories=" + signedText(stories); }
std::string levelReadout(int level) { return "Level= " + std::to_string(level); }

bool numberBoxTextAccepted(std::string_view text)
{
    int points = 0;
    for (char c : text) {
        if (c == '.')
            ++points;
        else if (c != ' ' && (c < '0' || c > '9'))
            return false;
    }
    return points <= 1;
}

bool floorsTextAccepted(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '0' && c <= '9'); });
}

bool rotationTextAccepted(std::string_view text)
{
    return numberBoxTextAccepted(text) && numberOf(text) <= maxBuildingRotation;
}

std::string boxText(double value)
{
    return sketchHeaderValueShown(value);
}

namespace {

std::string doesNotFit(const std::string& quoted)
{
    return quoted + " does not fit the " + std::to_string(sketchHeaderValueWidth) +
           " characters the sketch file holds for it.";
}

std::string capitalised(std::string text)
{
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

}  // namespace

std::string sketchBoxRefusal(const std::string& what, const std::string& typed, double held)
{
    if (sketchHeaderValueText(numberOf(typed)))
        return {};
    return doesNotFit("The " + what + " \"" + trimmed(typed) + "\"") + "  " + capitalised("the " + what) +
           " stays " + boxText(held) + ".";
}

double rotationWithinOneTurn(double degrees)
{
    return std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0);
}

std::optional<float> gridSizeForSheetWidth(double width)
{
    const double size = std::floor(2 * width / sketchGridColumns + 0.98) * 0.5;
    if (!(size > 0))
        return std::nullopt;
    return static_cast<float>(size);
}

std::string sheetWidthRefusal(const std::string& typedWidth, float gridSize, float held)
{
    if (sketchHeaderValueText(gridSize))
        return {};
    return doesNotFit("A drawing sheet \"" + trimmed(typedWidth) + "\" wide gives a grid size that") +
           "  The grid size stays " + boxText(held) + ".";
}

std::string gridSizeMessage(float gridSize)
{
    return "Your drawing grid scale will be" + signedText(gridSize) +
           " units per grid.  After confirming, move your mouse cursor to the top of the drawing sheet area to be "
           "sure the vertical dimension will also fit.";
}

SketchZoneRecord drawnRectangle(int x1, int y1, int x2, int y2, double nameWidth)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 < y2)
        std::swap(y1, y2);
    SketchZoneRecord record;
    record.nameBoxY =
        static_cast<int>(wholeNumber(y1 - std::floor((y1 - y2) * 0.5 / cellUnits + 0.5) * cellUnits));
    record.rectX1 = static_cast<float>(x1);
    record.rectY1 = static_cast<float>(y1);
    record.rectX2 = static_cast<float>(x2);
    record.rectY2 = static_cast<float>(y2);
    record.nameBoxX = centredNameX(record, nameWidth);
    return record;
}

bool windowHoldsRectangle(int x1, int y1, int x2, int y2, const SketchZoneRecord& r)
{
    return x1 <= r.rectX1 && x2 >= r.rectX2 && y2 <= r.rectY2 && y1 >= r.rectY1;
}

std::vector<CompassLine> compassLines(double degrees)
{
    const auto along = [&](double fromX, double fromY, double length, double turn) {
        return std::pair{fromX + length * sinDegrees(degrees + turn), fromY + length * cosDegrees(degrees + turn)};
    };
    const double cx = compassCentreX;
    const double cy = compassCentreY;
    const auto [tx, ty] = along(cx, cy, 20, 0);
    const auto [h1x, h1y] = along(tx, ty, 6, 140);
    const auto [h2x, h2y] = along(tx, ty, 6, -140);
    const auto [p1x, p1y] = along(cx, cy, 8, 90);
    const auto [p2x, p2y] = along(p1x, p1y, 8, 180);
    const auto [p3x, p3y] = along(p2x, p2y, 16, 270);
    const auto [p4x, p4y] = along(p3x, p3y, 8, 360);
    return {
        {cx, cy, tx, ty, false},    {tx, ty, h1x, h1y, false},    {tx, ty, h2x, h2y, false},
        {cx, cy, p1x, p1y, false},  {p1x, p1y, p2x, p2y, false},  {p2x, p2y, p3x, p3y, false},
        {p3x, p3y, p4x, p4y, false}, {p4x, p4y, cx, cy, false},
        {-20, 31, -20, 42, true},   {-20, 42, -17, 36, true},     {-20, 42, -23, 36, true},
    };
}

const char* const greenCodeAlertText =
    "The latest 189.1-2017 requirements are much more stringent than the 90.1-2016 requirements when it comes to "
    "window areas on the East and West exposures, sometimes limiting East and West windows to 15% to 20% below what "
    "the 90.1-2016 standard would allow. Before you proceed, you should decide if meeting the green building standard "
    "is still an acceptable goal. If you don't wish to comply to 189.1-2017 stipulations, you should go back and "
    "choose the ASHRAE Standard 90.1 that is less stringent.";

}  // namespace haldrix
