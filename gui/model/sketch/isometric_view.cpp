#include "model/sketch/isometric_view.h"

#include "model/project/project_codes.h"
#include "model/text/rounding.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace haldrix {

namespace {

constexpr double pi = 3.1415926;
const double sin24 = std::sin(24 * pi / 180);
const double cos24 = std::cos(24 * pi / 180);
const double sin47 = std::sin(47 * pi / 180);
const double cos47 = std::cos(47 * pi / 180);

// The facades the two drawn faces show, by the quarter the rotation points into.
constexpr std::array<std::array<int, 2>, 4> facesByQuadrant = {{
    {Facade::West, Facade::South},
    {Facade::North, Facade::West},
    {Facade::East, Facade::North},
    {Facade::South, Facade::East},
}};

ViewPoint project(double x, double y, double offset)
{
    return {x * cos24 - y * cos47, offset + x * sin24 + y * sin47};
}

// The zones of a level drawn back to front: the larger rectY2² + rectX1², the earlier; a zone
// without a rectangle is not drawn.
std::vector<int> painterOrder(const SketchLevel& level)
{
    std::array<double, levelZoneCount + 1> key{};
    std::array<int, levelZoneCount + 1> zone{};
    for (int z = 1; z <= levelZoneCount; ++z) {
        const SketchZoneRecord& r = level.zoneRecords[static_cast<std::size_t>(z)];
        const double k = double(r.rectY2) * r.rectY2 + double(r.rectX1) * r.rectX1;
        key[static_cast<std::size_t>(z)] = k < 2 ? 0 : k;
        zone[static_cast<std::size_t>(z)] = z;
    }
    for (std::size_t i = 1; i < levelZoneCount; ++i)
        for (std::size_t j = i + 1; j <= levelZoneCount; ++j)
            if (key[j] > key[i]) {
                std::swap(key[i], key[j]);
                std::swap(zone[i], zone[j]);
            }
    std::vector<int> order;
    for (std::size_t i = 1; i <= levelZoneCount; ++i)
        if (key[i] > 0)
            order.push_back(zone[i]);
    return order;
}

}  // namespace

IsometricView isometricView(const BuildingSketch& sketch, int unitSystem)
{
    IsometricView view;
    view.faceFacades = facesByQuadrant[static_cast<std::size_t>(sketch.rotationQuadrant())];
    for (const SketchLevel& level : sketch.levels())
        view.buildingHeight += static_cast<float>(level.floorCount * level.ceilingHeight);
    const double unitsPerLength = unitSystem == UnitSystem::SI ? 15.4 : 4.3;
    double offset = 300 - std::floor(view.buildingHeight * unitsPerLength);
    view.firstOffset = offset;
    view.heightAlert = std::fabs(offset) > 800;
    view.floorHeights.assign(static_cast<std::size_t>(sketch.levelCount()), 0);
    if (!(sketch.gridSize() > 0))
        return view;
    for (int number = 1; number <= sketch.levelCount(); ++number) {
        const SketchLevel& level = sketch.level(number);
        const double height = level.ceilingHeight * 16.0 / sketch.gridSize();
        view.floorHeights[static_cast<std::size_t>(number - 1)] = height;
        const int floors = static_cast<int>(std::floor(level.floorCount));
        for (int zone : painterOrder(level)) {
            const SketchZoneRecord& r = level.zoneRecords[static_cast<std::size_t>(zone)];
            const double x1 = r.rectX1 + 150.0;
            const double x2 = r.rectX2 + 150.0;
            const std::array<std::pair<double, double>, 4> corners = {
                {{x1, r.rectY1}, {x2, r.rectY1}, {x2, r.rectY2}, {x1, r.rectY2}}};
            double base = offset;
            for (int floor = 1; floor <= floors; ++floor, base += height) {
                IsometricBox box{number, zone, floor, {}, {}};
                for (std::size_t c = 0; c < 4; ++c) {
                    box.base[c] = project(corners[c].first, corners[c].second, base);
                    box.top[c] = project(corners[c].first, corners[c].second, base + height);
                }
                view.boxes.push_back(box);
            }
        }
        offset += level.floorCount * height;
    }
    return view;
}

FaceWindows faceWindows(const IsometricBox& box, BoxFace face, double glassRatio)
{
    FaceWindows windows;
    const std::size_t a = face == BoxFace::A ? 0 : 3;
    const std::size_t b = face == BoxFace::A ? 3 : 2;
    const ViewPoint start = box.base[a];
    const ViewPoint end = box.base[b];
    const double width = end.x - start.x;
    const double height = box.top[a].y - box.base[a].y;
    const double bays = RoundTo(width / 10, 0);
    if (!(bays > 0))
        return windows;
    const double step = RoundTo(width / bays, 0);
    if (!(step > 0))
        return windows;
    double rise = step * (end.y - start.y) / width;
    if (face == BoxFace::A)
        rise = RoundTo(rise, 0);
    const double ratio = glassRatio > 0 ? std::sqrt(glassRatio) : (face == BoxFace::A ? 0.35 : 0.55);
    const double paneHeight = ratio * height;
    const double paneWidth = step * ratio;
    double bottom = start.y;
    int bay = 0;
    for (double x = start.x + step; x <= end.x - step + 1; x += step) {
        ++bay;
        bottom += rise;
        windows.mullions.push_back({ViewPoint{x, bottom}, ViewPoint{x, bottom + height}});
        if (bay % 2 == 0)
            continue;
        const double top = bottom + 0.85 * height;
        const double low = std::max(top - paneHeight, bottom + 0.1 * paneHeight);
        windows.panes.push_back({ViewPoint{x, low}, ViewPoint{x, top}, ViewPoint{x + paneWidth, top + rise},
                                 ViewPoint{x + paneWidth, low + rise}});
    }
    return windows;
}

}  // namespace haldrix
