#include "gui/model/sketch/resketch_invariants.h"

#include "definition/project_info_rules.h"
#include "model/files/project_file_writer.h"
#include "model/files/project_save.h"
#include "model/files/zone_surface_file.h"
#include "model/project/surface_glass.h"
#include "model/sketch/building_sketch.h"
#include "model/sketch/wall_window.h"
#include "model/text/rounding.h"
#include "model/text/text_layer.h"
#include "gui/support/qt_application.h"
#include "sketch/sketch_editor.h"
#include "sketch/sketch_picture.h"
#include "sketch/sketch_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace haldrix::test {

namespace {

// How wide the editor prints a zone's name, in drawing units: the sessions place labels for it.
double labelWidth(const std::string& name)
{
    qtApplication();
    return nameWidthUnits(name);
}

// The zones' floor areas on all their floors (those of `drawing`, where it draws the zone: a
// project as opened holds no floors of its zones until the sketch gives them).
double zonesOnAllFloors(const ProjectModel& m, const SketchConversion* drawing = nullptr)
{
    double floors = 0;
    for (int z = 1; z <= m.zoning.zoneCount; ++z) {
        const ZoneRecord& zone = m.zoning.zones[static_cast<std::size_t>(z)];
        int multiplier = zone.floorMultiplier;
        if (drawing)
            for (const ConvertedZone& drawn : drawing->zones)
                if (drawn.number == zone.number)
                    multiplier = drawn.floorMultiplier;
        floors += static_cast<double>(zone.floorArea) * multiplier;
    }
    return floors;
}

// The sides of a zone that face no way: its roof, its floor's edge strip and its core.
constexpr long roofSide = -1, floorEdgeSide = -2, floorCoreSide = -3;

long sideOfSurface(const SurfaceRecord& s, float turn = 0);

long orientationKey(float orientation)
{
    long key = std::lround(static_cast<double>(orientation) * 100) % 36000;
    return key < 0 ? key + 36000 : key;
}

bool isWall(const SurfaceRecord& s)
{
    return s.exposure >= SurfaceExposure::GroundCoverFirst && s.exposure <= SurfaceExposure::GroundCoverLast;
}

bool isDoor(const SurfaceRecord& s)
{
    return isWall(s) && s.wallId == doorWallType;
}

bool isFloor(const SurfaceRecord& s)
{
    return s.exposure == SurfaceExposure::SlabEdge ||
           (s.exposure >= SurfaceExposure::BelowGradeFirst && s.exposure <= SurfaceExposure::BelowGradeLast);
}

// The side a surface stands on; a facade by the way it faces turned by `turn` degrees.
long sideOfSurface(const SurfaceRecord& s, float turn)
{
    if (s.exposure == SurfaceExposure::Roof)
        return roofSide;
    if (s.exposure == SurfaceExposure::SlabEdge)
        return floorEdgeSide;
    if (isFloor(s))
        return floorCoreSide;
    return orientationKey(s.orientation + turn);
}

std::string sideName(const SideOfZone& side)
{
    if (side.second == roofSide)
        return "roof";
    if (side.second == floorEdgeSide)
        return "floor edge";
    if (side.second == floorCoreSide)
        return "floor core";
    static const char* facing[] = {"north", "east", "south", "west"};
    return facing[((side.second + 4500) / 9000) % 4];
}

double areaOf(const std::vector<SurfaceRecord>& surfaces)
{
    double sum = 0;
    for (const SurfaceRecord& s : surfaces)
        sum += s.area;
    return sum;
}

double glassOf(const std::vector<SurfaceRecord>& surfaces)
{
    double sum = 0;
    for (const SurfaceRecord& s : surfaces)
        sum += s.glassArea;
    return sum;
}

// What a wall is besides the parts a drawing gives it: its types, window heights (unless
// `withWindow` is false: a window the drawing gives each piece), ground and the fins the user set.
std::string identityOf(const SurfaceRecord& s, bool withWindow = true)
{
    const std::string window = withWindow ? decimalText(s.sillHeight) + "/" + decimalText(s.windowHeight) : "drawn";
    std::string id = std::to_string(s.wallId) + "/" + std::to_string(s.windowId) + "/" + window + "/" +
                     decimalText(s.groundReflectance) + "/" + trimmed(s.swb) + "/" + std::to_string(s.blind) + "/" +
                     decimalText(s.diffuseTransmittance);
    const auto devices = blankSeparatedWords(s.shading);
    for (std::size_t d = 0; d < 2 && devices.size() == 3; ++d)
        if (devices[d] != "N0." && devices[d] != "R1." && devices[d] != "L1.")
            id += "/" + std::string(devices[d]);
    return id;
}

// A project file's text without the surfaces of `sides`.
std::string withoutSides(const std::string& body, const std::set<SideOfZone>& sides)
{
    if (sides.empty())
        return body;
    const std::vector<std::string> lines = splitLines(body);
    std::string kept, zone;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].starts_with("Zone No.  "))
            zone = trimmed(lines[i].substr(10));
        if (lines[i].starts_with("Wall ID.") && i + surfaceValueCount <= lines.size() && !zone.empty()) {
            SurfaceRecord s;
            s.exposure = static_cast<int>(numberOf(lines[i + 3].substr(10)));
            s.orientation = static_cast<float>(numberOf(lines[i + 2].substr(10)));
            const long key = sideOfSurface(s);
            if (sides.count({zone, key})) {
                i += surfaceValueCount - 1;
                continue;
            }
        }
        kept += lines[i] + "\r\n";
    }
    return kept;
}

void paint(SketchLevel& level, const Rectangle& r)
{
    for (int row = std::min(r.row1, r.row2); row <= std::max(r.row1, r.row2); ++row)
        for (int column = std::min(r.column1, r.column2); column <= std::max(r.column1, r.column2); ++column)
            if (row >= 1 && row <= sketchGridRows && column >= 1 && column <= sketchGridColumns)
                level.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                    static_cast<std::uint8_t>(r.zone);
}

// The rectangles that make the cells of `now` within `within` (of level `within.level`) those of
// `target`: for each zone (0 erasing) as large as the cells it takes allow, from the bottom left.
std::vector<Rectangle> rectanglesToDraw(const SketchLevel& now, const SketchLevel& target, const Rectangle& within)
{
    const int row1 = std::min(within.row1, within.row2), row2 = std::max(within.row1, within.row2);
    const int column1 = std::min(within.column1, within.column2), column2 = std::max(within.column1, within.column2);
    std::set<std::pair<int, int>> taken;
    const auto wanted = [&](int row, int column, int zone) {
        return now.cell(row, column) != target.cell(row, column) && target.cell(row, column) == zone &&
               !taken.count({row, column});
    };
    std::vector<Rectangle> rectangles;
    for (int row = row1; row <= row2; ++row)
        for (int column = column1; column <= column2; ++column) {
            const int zone = target.cell(row, column);
            if (!wanted(row, column, zone))
                continue;
            int right = column;
            while (right < column2 && wanted(row, right + 1, zone))
                ++right;
            int top = row;
            for (bool whole = true; whole && top < row2;) {
                for (int c = column; c <= right && whole; ++c)
                    whole = wanted(top + 1, c, zone);
                if (whole)
                    ++top;
            }
            for (int r = row; r <= top; ++r)
                for (int c = column; c <= right; ++c)
                    taken.insert({r, c});
            rectangles.push_back({within.level, zone, row, column, top, right});
        }
    return rectangles;
}

// ---- The user's facades ---------------------------------------------------------------------------

struct UsersFacade {
    int zone = 0;
    int wall = 0;  // its first wall
    float orientation = 0;
    std::vector<int> doors;
};

std::vector<UsersFacade> usersFacades(const ProjectModel& m)
{
    std::vector<UsersFacade> facades;
    for (int z = 1; z <= m.zoning.zoneCount; ++z) {
        const auto& surfaces = m.zoning.surfaces[static_cast<std::size_t>(z)];
        for (int s = 1; s <= m.zoning.zones[static_cast<std::size_t>(z)].surfaceCount; ++s) {
            const SurfaceRecord& r = surfaces[static_cast<std::size_t>(s)];
            if (!isWall(r) || isDoor(r) ||
                std::any_of(facades.begin(), facades.end(), [&](const UsersFacade& f) {
                    return f.zone == z && f.orientation == r.orientation;
                }))
                continue;
            UsersFacade facade{z, s, r.orientation, {}};
            for (int d = 1; d <= m.zoning.zones[static_cast<std::size_t>(z)].surfaceCount; ++d)
                if (isDoor(surfaces[static_cast<std::size_t>(d)]) && surfaces[static_cast<std::size_t>(d)].orientation == r.orientation)
                    facade.doors.push_back(d);
            facades.push_back(facade);
        }
    }
    return facades;
}

SurfaceRecord& surfaceAt(ProjectModel& m, int zone, int s)
{
    return m.zoning.surfaces[static_cast<std::size_t>(zone)][static_cast<std::size_t>(s)];
}

void append(ProjectModel& m, int zone, const SurfaceRecord& s)
{
    ZoneRecord& record = m.zoning.zones[static_cast<std::size_t>(zone)];
    surfaceAt(m, zone, ++record.surfaceCount) = s;
}

// A window of its own on `wall`: its sill `up` higher, its top as high or lower under `height`, and
// no more glass than its band holds.
void ownWindow(SurfaceRecord& wall, float up, float height, int glassDecimals)
{
    wall.sillHeight = RoundTo(wall.sillHeight + up, 2);
    wall.windowHeight = std::min(height, std::max(wall.windowHeight, wall.sillHeight + 4 * up));
    const float band = (wall.windowHeight - wall.sillHeight) * wall.area / height;
    wall.glassArea = std::min(wall.glassArea, RoundTo(std::floor(band * 0.9f), glassDecimals));
}

}  // namespace

std::string describe(const Rectangle& r)
{
    return "zone " + std::to_string(r.zone) + " on level " + std::to_string(r.level) + ", rows " +
           std::to_string(r.row1) + "-" + std::to_string(r.row2) + ", columns " + std::to_string(r.column1) + "-" +
           std::to_string(r.column2);
}

const char* variantName(Variant v)
{
    switch (v) {
    case Variant::None: return "as shipped";
    case Variant::TwoWalls: return "a facade in two walls";
    case Variant::ThreeWalls: return "a facade in three walls";
    case Variant::TwoDoors: return "two doors on a facade";
    case Variant::DoorsInTwoWalls: return "doors in two walls of a facade";
    case Variant::Fins: return "fins of the user's";
    case Variant::SillAndTop: return "a sill and top of the user's on every wall";
    case Variant::ThreeWallsDoorsInTwo: return "a facade in three walls with doors in two";
    case Variant::FinsAndOverhang: return "fins and an overhang of the user's";
    }
    return "";
}

void makeVariant(ProjectModel& m, Variant variant, int facade)
{
    const bool si = m.identity.unitSystem == UnitSystem::SI;
    const int glassDecimals = si ? 1 : 0;
    const float step = si ? 0.1f : 0.5f;
    std::vector<UsersFacade> facades = usersFacades(m);
    std::vector<UsersFacade> withDoors;
    for (const UsersFacade& f : facades)
        if (!f.doors.empty())
            withDoors.push_back(f);
    const bool needsDoor = variant == Variant::TwoDoors || variant == Variant::DoorsInTwoWalls ||
                           variant == Variant::ThreeWallsDoorsInTwo;
    const std::vector<UsersFacade>& from = needsDoor && !withDoors.empty() ? withDoors : facades;
    const UsersFacade chosen = from[static_cast<std::size_t>(facade) % from.size()];
    const OpenedSketch opened = BuildingSketch::open(m);
    const int level = levelOfZoneNumber(m.zoning.zones[static_cast<std::size_t>(chosen.zone)].number);
    const float height = opened.sketch.level(level).ceilingHeight;
    SurfaceRecord& wall = surfaceAt(m, chosen.zone, chosen.wall);
    const auto splitOff = [&](float share, float up) {
        SurfaceRecord part = wall;
        part.area = RoundTo(wall.area * share, 1);
        part.glassArea = RoundTo(wall.glassArea * share, glassDecimals);
        wall.area = RoundTo(wall.area - part.area, 1);
        wall.glassArea = RoundTo(wall.glassArea - part.glassArea, glassDecimals);
        ownWindow(part, up, height, glassDecimals);
        append(m, chosen.zone, part);
    };
    const auto addDoor = [&](SurfaceRecord& into) {
        SurfaceRecord door = chosen.doors.empty() ? into : surfaceAt(m, chosen.zone, chosen.doors[0]);
        door.wallId = doorWallType;
        door.area = RoundTo(std::min(into.area / 8, si ? 3.0f : 40.0f), 1);
        door.glassArea = RoundTo(door.area / 2, glassDecimals);
        door.sillHeight = 0;
        door.windowHeight = std::min(height, si ? 2.1f : 7.0f);
        into.area = RoundTo(into.area - door.area, 1);
        into.glassArea = std::min(into.glassArea, into.area);
        append(m, chosen.zone, door);
    };
    switch (variant) {
    case Variant::None: break;
    case Variant::TwoWalls: splitOff(0.52f, step); break;
    case Variant::ThreeWalls:
        splitOff(0.35f, step);
        splitOff(0.4f, 2 * step);
        break;
    case Variant::TwoDoors: addDoor(wall); break;
    case Variant::ThreeWallsDoorsInTwo:
        splitOff(0.35f, step);
        [[fallthrough]];
    case Variant::DoorsInTwoWalls: {
        splitOff(0.5f, step);
        const int last = m.zoning.zones[static_cast<std::size_t>(chosen.zone)].surfaceCount;
        SurfaceRecord second = surfaceAt(m, chosen.zone, last);
        --m.zoning.zones[static_cast<std::size_t>(chosen.zone)].surfaceCount;
        addDoor(second);
        SurfaceRecord door = surfaceAt(m, chosen.zone, last);
        surfaceAt(m, chosen.zone, last) = second;
        append(m, chosen.zone, door);
        break;
    }
    case Variant::Fins:
        for (const UsersFacade& f : facades)
            if (f.zone % 2 == chosen.zone % 2) {
                SurfaceRecord& w = surfaceAt(m, f.zone, f.wall);
                const auto devices = blankSeparatedWords(w.shading);
                w.shading = "R.3 L.3 " + (devices.size() == 3 ? std::string(devices[2]) : std::string("N0."));
            }
        break;
    case Variant::FinsAndOverhang:
        for (const UsersFacade& f : facades)
            if (f.zone % 2 == chosen.zone % 2)
                surfaceAt(m, f.zone, f.wall).shading = si ? "R.4 L.4 T.3" : "R.5 L.5 T.3";
        break;
    case Variant::SillAndTop:
        for (const UsersFacade& f : facades)
            if (f.zone == chosen.zone)
                ownWindow(surfaceAt(m, f.zone, f.wall), step * static_cast<float>(1 + f.wall % 3), height,
                          glassDecimals);
        break;
    }
}

void InvariantRoad::start(const char* sample, const std::function<void(ProjectModel&)>& edit, bool otherUnits,
                          const std::function<void(ProjectModel&)>& unsaved)
{
    openSample(sample);
    if (otherUnits) {
        SaveProjectAs(*model, app.file("units.inp"),
                      model->identity.unitSystem == UnitSystem::SI ? UnitSystem::IP : UnitSystem::SI);
        open(app.file("units.inp"), ProjectSource::File);
        // Saved in the other units, the sketch holds its grid size and ceiling heights to the
        // decimals of those units (2 ft as .6 m) and the zones their floor areas converted: the road
        // starts from the file as it stands, as a user reopening it would.
    }
    edit(*model);
    save("start.inp");
    open(app.file("start.inp"), ProjectSource::File);
    const ProjectModel filed = *model;
    if (unsaved)
        unsaved(*model);
    startBody_ = projectFileBody(*model);
    const OpenedSketch started = BuildingSketch::open(*model);
    startLevels_ = started.sketch.levels();
    startRotation_ = rotation_ = heldRotation_ = started.sketch.rotation();
    startCeilings_.clear();
    for (std::size_t l = 0; l < startLevels_.size(); ++l)
        startCeilings_[static_cast<int>(l + 1)] = startLevels_[l].ceilingHeight;
    ceilings_ = startCeilings_;
    sides_ = sidesOf(*model, planSketchConversion(*model, started.sketch));
    proportions_.clear();
    startDoors_.clear();
    usersDevices_.clear();
    for (const auto& [side, facts] : sides_) {
        if (facts.drawn > 0)
            proportions_[side] = (areaOf(facts.walls) + areaOf(facts.doors)) / facts.drawn;
        startDoors_[side] = static_cast<int>(facts.doors.size());
        for (const SurfaceRecord& wall : facts.walls) {
            const auto devices = blankSeparatedWords(wall.shading);
            for (std::size_t d = 0; d < 3 && devices.size() == 3; ++d)
                if (std::none_of(facts.pieces.begin(), facts.pieces.end(), [&](const SurfaceRecord& piece) {
                        const auto drawn = blankSeparatedWords(piece.shading);
                        return drawn.size() == 3 && drawn[d] == devices[d];
                    }))
                    usersDevices_[side][d].insert(std::string(devices[d]));
        }
    }
    standing_.clear();
    nextRectangle_ = 0;
    holders_.clear();
    for (const auto& [side, facts] : sides_)
        holders_[side] = side;
    anewProportions_.clear();
    levelsBefore_ = filedLevels_ = startLevels_;
    filedSides_ = sidesHeld(filed);
    gone_.clear();
    savedWithoutThem_.clear();
    savedSinceStart_ = false;
    savesSinceStart_ = 0;
    removedUnsaved_.clear();
    ownPlaces_.clear();
    carried_.clear();
    carriedAsOpened_.clear();
    toldUsersDeviceNowDrawn_.clear();
    savedUsersDeviceAsDrawn_.clear();
    sessions_ = 0;
    told_.clear();
}

// Each side's surfaces with the glass area each glass value stands for (in I-P a value of 1 or less
// is a fraction of its surface).
InvariantRoad::Sides InvariantRoad::sidesOf(const ProjectModel& m, const SketchConversion& drawing) const
{
    const auto withGlassArea = [&m](SurfaceRecord r) {
        r.glassArea = static_cast<float>(glassAreaOf(r, m.identity.unitSystem));
        return r;
    };
    Sides sides;
    for (int z = 1; z <= m.zoning.zoneCount; ++z) {
        const ZoneRecord& zone = m.zoning.zones[static_cast<std::size_t>(z)];
        for (int s = 1; s <= zone.surfaceCount; ++s) {
            const SurfaceRecord r = withGlassArea(m.zoning.surfaces[static_cast<std::size_t>(z)][static_cast<std::size_t>(s)]);
            Side& side = sides[{zone.number, sideOfSurface(r, startRotation_ - rotation_)}];
            (isDoor(r) ? side.doors : side.walls).push_back(r);
        }
    }
    for (const ConvertedZone& zone : drawing.zones)
        for (const SurfaceRecord& held : zone.surfaces) {
            const SurfaceRecord r = withGlassArea(held);
            Side& side = sides[{zone.number, sideOfSurface(r, startRotation_ - rotation_)}];
            side.drawn += r.area;
            side.height = zone.ceilingHeight;
            side.drawnWindows.emplace_back(r.sillHeight, r.windowHeight);
            side.pieces.push_back(r);
        }
    return sides;
}

std::string rowText(const Step& step)
{
    const auto rectangle = [](const Rectangle& r) {
        return "{" + std::to_string(r.level) + ", " + std::to_string(r.zone) + ", " + std::to_string(r.row1) + ", " +
               std::to_string(r.column1) + ", " + std::to_string(r.row2) + ", " + std::to_string(r.column2) + "}";
    };
    std::string text = "{{";
    for (std::size_t k = 0; k < step.drawn.size(); ++k)
        text += (k ? ", " : "") + rectangle(step.drawn[k]);
    text += "}, {";
    for (std::size_t k = 0; k < step.givenBack.size(); ++k)
        text += (k ? ", " : "") + std::to_string(step.givenBack[k]);
    text += "}, ";
    text += step.after == Between::Nothing ? "Between::Nothing" : step.after == Between::Save ? "Between::Save"
                                                                                               : "Between::SaveAndReopen";
    text += ", {}, {}";
    const auto floatText = [](float x) {
        const std::string t = decimalText(x);
        return t + (t.find('.') == std::string::npos ? ".0f" : "f");
    };
    if (step.turnTo || step.ceiling || step.typedRotation)
        text += ", " + (step.turnTo ? floatText(*step.turnTo) : std::string("{}"));
    if (step.ceiling || step.typedRotation)
        text += step.ceiling ? ", std::pair<int, float>(" + std::to_string(step.ceiling->first) + ", " +
                                   floatText(step.ceiling->second) + ")"
                             : std::string(", {}");
    if (step.typedRotation)
        text += ", " + floatText(*step.typedRotation);
    return text + "}";
}

namespace {
std::set<std::pair<int, int>> cellsOf(const std::vector<SketchLevel>& levels, const std::string& number,
                                      std::optional<int> direction);
}  // namespace

bool InvariantRoad::session(const Step& step)
{
    const std::vector<Rectangle>& drawn = step.drawn;
    const std::vector<int>& givenBack = step.givenBack;
    const Between after = step.after;
    const std::map<int, Rectangle> standingBefore = standing_;
    carriedAsOpened_ = carried_;
    const float rotationBefore = rotation_;
    const std::map<int, float> ceilingsBefore = ceilings_;
    if (step.typedRotation) {
        // Project Information's rotation typed and confirmed: the project's rotation, which the
        // sketch opens with.
        ProjectInfoFormState info;
        info.activate(*model);
        info.edited(ProjectInfoField::Rotation, decimalText(*step.typedRotation));
        EXPECT_FALSE(info.confirm(*model).has_value());
        heldRotation_ = *step.typedRotation;
    }
    rotation_ = step.turnTo ? *step.turnTo : heldRotation_;
    if (step.ceiling)
        ceilings_[step.ceiling->first] = step.ceiling->second;
    ++sessions_;
    std::string what = "session " + std::to_string(sessions_) + ":";
    for (int number : givenBack) {
        what += " rectangle " + std::to_string(number) + " given back;";
        standing_.erase(number);
    }
    const int firstDrawn = nextRectangle_;
    for (const Rectangle& r : drawn) {
        what += " rectangle " + std::to_string(nextRectangle_) + " (" + describe(r) + ") drawn;";
        standing_[nextRectangle_++] = r;
    }
    // (Rectangles drawn in this session and given back in it after, in their order.)
    std::map<int, Rectangle> givenBackLater;
    for (int k : step.givenBackAfter) {
        what += " then rectangle " + std::to_string(firstDrawn + k) + " given back;";
        givenBackLater[firstDrawn + k] = standing_.at(firstDrawn + k);
        standing_.erase(firstDrawn + k);
    }
    if (step.typedRotation)
        what += " project information's rotation typed" + signedText(*step.typedRotation) + ";";
    if (rotation_ != startRotation_)
        what += " the building turned to" + signedText(rotation_) + " degrees;";
    for (const auto& [level, height] : ceilings_)
        if (height != startCeilings_.at(level))
            what += " level " + std::to_string(level) + "'s ceiling at" + signedText(height) + ";";
    what += after == Between::Nothing ? " nothing between" : after == Between::Save ? " saved" : " saved and opened again";
    SCOPED_TRACE(what);
    OpenedSketch opened = BuildingSketch::open(*model);
    EXPECT_FALSE(opened.failed);
    // (By the editor's presses and releases, or cell by cell as they leave the cells and names.)
    std::optional<SketchEditor> editor;
    if (byTheEditor_) {
        editor.emplace(std::move(opened.sketch), services.messages);
        editor->redraw();
    }
    BuildingSketch& sketch = editor ? editor->sketch() : opened.sketch;
    const SketchAsOpened asOpened = sketchAsOpened(*model, sketch);
    // The sketch opens with the rotation the project holds.
    if (const auto held = projectRotation(*model))
        sketch.setRotation(static_cast<float>(*held));
    EXPECT_EQ(sketch.rotation(), heldRotation_) << "the sketch opened with another rotation than the project's";
    for (int level = 1; level <= sketch.levelCount(); ++level) {
        const auto targetOf = [&](const std::map<int, Rectangle>& standing) {
            SketchLevel target = startLevels_[static_cast<std::size_t>(level - 1)];
            for (const auto& [number, r] : standing)
                if (r.level == level)
                    paint(target, r);
            return target;
        };
        // By the editor, each rectangle drawn as one press and release, which gives a zone whose cells
        // it erased all its default name again; each given back (the cells within it, or on the
        // whole level, made `target`'s) by the rectangles of each zone it gives back.
        const auto pressAndRelease = [&](const Rectangle& r) {
            if (r.zone == 0)
                editor->chooseWindowErase();
            else
                editor->pickZone(r.zone);
            // (Pressed at the top right corner: a press off the sheet's left edge keeps names.)
            const double x1 = (std::max(r.column1, r.column2)) * 10.0, y1 = (std::max(r.row1, r.row2)) * 10.0;
            const double x2 = (std::min(r.column1, r.column2) - 1) * 10.0, y2 = (std::min(r.row1, r.row2) - 1) * 10.0;
            editor->press(true, x1, y1);
            editor->move(x2, y2, true);
            editor->release(true, x2, y2, labelWidth);
        };
        // Cell by cell, each rectangle given back or drawn as the editor's presses and releases leave it: a zone
        // drawn takes the rectangle drawn as its last, its label centred on the name it shows; an
        // erasing window takes the rectangle it holds; a zone whose cells it erased all loses its
        // rectangle and takes its default name again. (Cells given back that are no rectangle of one
        // zone are drawn cell by cell with the grid tool, which places no label.)
        const auto asTheEditorLeaves = [&](const Rectangle* within, bool drawnThere, const SketchLevel& target) {
            const auto held = sketch.level(level).cellCounts();
            struct Bounds {
                int row1 = sketchGridRows + 1, column1 = sketchGridColumns + 1, row2 = 0, column2 = 0, cells = 0;
            };
            std::array<Bounds, levelZoneCount + 1> changed{};
            for (int row = 1; row <= sketchGridRows; ++row)
                for (int column = 1; column <= sketchGridColumns; ++column) {
                    const bool inside = !within || (row >= std::min(within->row1, within->row2) &&
                                                    row <= std::max(within->row1, within->row2) &&
                                                    column >= std::min(within->column1, within->column2) &&
                                                    column <= std::max(within->column1, within->column2));
                    const int cell = drawnThere ? within->zone : target.cell(row, column);
                    if (inside && sketch.cell(row, column) != cell) {
                        sketch.setCell(row, column, cell);
                        Bounds& b = changed[static_cast<std::size_t>(cell)];
                        b = {std::min(b.row1, row), std::min(b.column1, column), std::max(b.row2, row),
                             std::max(b.column2, column), b.cells + 1};
                    }
                }
            for (int z = 0; z <= levelZoneCount; ++z) {
                Bounds b = changed[static_cast<std::size_t>(z)];
                if (drawnThere && z == within->zone)
                    b = {std::min(within->row1, within->row2), std::min(within->column1, within->column2),
                         std::max(within->row1, within->row2), std::max(within->column1, within->column2),
                         (std::abs(within->row2 - within->row1) + 1) * (std::abs(within->column2 - within->column1) + 1)};
                if (b.cells == 0 || b.cells != (b.row2 - b.row1 + 1) * (b.column2 - b.column1 + 1))
                    continue;
                const int left = (b.column1 - 1) * 10, top = b.row2 * 10, right = b.column2 * 10, bottom = (b.row1 - 1) * 10;
                if (z > 0) {
                    sketch.setZoneRecord(z, drawnRectangle(left, top, right, bottom, labelWidth(sketch.zoneName(z))));
                    continue;
                }
                for (int r = 1; r <= levelZoneCount; ++r)
                    if (const SketchZoneRecord& record = sketch.zoneRecord(r);
                        record != SketchZoneRecord{} && windowHoldsRectangle(left, top, right, bottom, record)) {
                        sketch.setZoneRecord(r, {});
                        break;
                    }
            }
            sketch.forgetEmptyZones(held);
        };
        const auto giveBack = [&](const Rectangle* within, const SketchLevel& target) {
            if (!editor) {
                asTheEditorLeaves(within, false, target);
                return;
            }
            const Rectangle whole{level, 0, 1, 1, sketchGridRows, sketchGridColumns};
            for (const Rectangle& r : rectanglesToDraw(sketch.level(level), target, within ? *within : whole))
                pressAndRelease(r);
        };
        const SketchLevel target = targetOf(standing_);
        for (int number : givenBack)
            if (const auto r = standingBefore.find(number); r != standingBefore.end() && r->second.level == level)
                giveBack(&r->second, target);
        for (const Rectangle& r : drawn)
            if (r.level == level) {
                if (editor)
                    pressAndRelease(r);
                else
                    asTheEditorLeaves(&r, true, target);
            }
        std::map<int, Rectangle> later = givenBackLater;
        for (int k : step.givenBackAfter) {
            const Rectangle r = later.at(firstDrawn + k);
            later.erase(firstDrawn + k);
            std::map<int, Rectangle> standingThen = standing_;
            standingThen.insert(later.begin(), later.end());
            if (r.level == level)
                giveBack(&r, targetOf(standingThen));
        }
        giveBack(nullptr, target);
        if (ceilings_.count(level))
            sketch.setCeilingHeight(ceilings_.at(level));
        if (level < sketch.levelCount()) {
            if (editor)
                editor->levelUp();
            else
                sketch.levelUp();
        }
    }
    if (step.turnTo)
        sketch.setRotation(*step.turnTo);
    const ProjectState before = heldStateOf(*model);
    const SketchConversion drawnAsOpened = planSketchConversion(*model, asOpened.sketch);
    const double gapBefore = numberOf(before.floorArea) - zonesOnAllFloors(*model, &drawnAsOpened);
    const FinishOutcome outcome = FinishSketch(*model, sketch, &asOpened, labelWidth);
    if (outcome.result == FinishOutcome::Result::Refused) {
        standing_ = standingBefore;
        rotation_ = rotationBefore;  // (the project keeps a rotation typed in project information)
        ceilings_ = ceilingsBefore;
        return false;
    }
    EXPECT_TRUE(outcome.result == FinishOutcome::Result::Converted || outcome.result == FinishOutcome::Result::Unchanged ||
                outcome.result == FinishOutcome::Result::SketchFileOnly)
        << static_cast<int>(outcome.result);
    heldRotation_ = rotation_;
    lastMessage_ = outcome.replaced ? outcome.replaced->text : "";
    told_ += what + "\n" + lastMessage_ + "\n";
    for (const std::string& fault : untrueWords(lastMessage_))
        ADD_FAILURE() << fault << "\n" << told_;
    if (outcome.result == FinishOutcome::Result::Converted) {
        if (step.zoneStep)
            zoneStep();
        const ProjectState held = heldStateOf(*model);
        for (const std::string& fault : unexplained(before, held, lastMessage_))
            ADD_FAILURE() << fault << "\n" << told_;
        // The building's floor area, which the message names, is its zones' on all their floors; a
        // project that holds another (one saved in the other units rounds the two apart) keeps it
        // as far apart from theirs as it was.
        const double floors = zonesOnAllFloors(*model);
        EXPECT_NEAR(numberOf(held.floorArea) - gapBefore, floors, 0.5 + 1e-6 * floors)
            << "the building's floor area is not its zones' (held " << gapBefore << " apart before the step)\n" << told_;
        // A zone removed since the save and drawn again takes back its record and name; a zone of
        // its building type's data is one the project held no record of.
        for (const auto& [number, zone] : held.zones) {
            if (before.zones.count(number))
                continue;
            const auto removed = removedUnsaved_.find(number);
            EXPECT_EQ(lastMessage_.find("Zone " + number + ": added as drawn, with its building type's zone data") ==
                          std::string::npos,
                      removed != removedUnsaved_.end())
                << "zone " << number << "\n" << told_;
            if (removed != removedUnsaved_.end()) {
                EXPECT_EQ(zone.name, removed->second) << "zone " << number << " drawn again\n" << told_;
            }
        }
        for (const auto& [number, zone] : before.zones)
            if (!held.zones.count(number))
                removedUnsaved_[number] = zone.name;
        // Where each zone stands: a zone removed since the save keeps its own place; drawn again
        // elsewhere, it carries its own sides there (no exchange of places takes them), until it
        // stands on its own place again.
        const auto carriedNow = carried_;
        for (const auto& [number, zone] : before.zones)
            if (!held.zones.count(number)) {
                ownPlaces_[number] = carriedNow.count(number) ? carriedNow.at(number) : cellsOf(levelsBefore_, number, std::nullopt);
                carried_.erase(number);
            }
        for (const auto& [number, zone] : held.zones) {
            const auto cells = cellsOf(sketch.levels(), number, std::nullopt);
            if (!before.zones.count(number) && ownPlaces_.count(number)) {
                if (cells != ownPlaces_.at(number))
                    carried_[number] = ownPlaces_.at(number);
                ownPlaces_.erase(number);
            } else if (carried_.count(number) && carried_.at(number) == cells) {
                carried_.erase(number);
            }
        }
    }
    const Sides now = sidesOf(*model, planSketchConversion(*model, sketch));
    const std::map<SideOfZone, SideOfZone> holdersBefore = holders_;
    followPlaces(now, sketch.levels());
    checkGeometry(now);
    checkShares(sides_, now, lastMessage_, holdersBefore, rotation_ != rotationBefore || ceilings_ != ceilingsBefore);
    // A side saved while the drawing gave nothing of it comes back as drawn, and says so (a zone that
    // comes back whole is told as a zone).
    for (const SideOfZone& side : savedWithoutThem_)
        if (gone_.count(side) && now.count(side) && now.at(side).drawn > 0 && before.zones.count(side.first)) {
            // (As drawn, or as a file saved since holds it: as drawn, or as the user made it since.)
            const std::string line = "Zone " + side.first + ": " + sideName(side) + (side.second < 0 ? "" : " wall");
            EXPECT_TRUE(lastMessage_.find(line + " added as drawn") != std::string::npos ||
                        lastMessage_.find(line + " given back") != std::string::npos ||
                        lastMessage_.find(line + " added, taken from zone ") != std::string::npos ||
                        lastMessage_.find(line + " stays removed (zone ") != std::string::npos)
                << line << "\n" << told_;
        }
    // A side the user removed that the drawing no longer gives is told: saved so, it comes back as
    // drawn.
    for (const auto& [side, p] : proportions_)
        if (p == 0 && sides_.count(side) && sides_.at(side).drawn > 0 && sides_.at(side).walls.empty() &&
            !(now.count(side) && now.at(side).drawn > 0) && stateOf(*model).zones.count(side.first) &&
            before.zones.count(side.first)) {
            // (Named by the way it faces now that the building turned.)
            const SideOfZone facing{side.first, side.second < 0 ? side.second
                                                                : orientationKey(static_cast<float>(side.second) / 100 +
                                                                                 rotation_ - startRotation_)};
            const std::string line = "Zone " + side.first + ": " + sideName(facing) + (side.second < 0 ? "" : " wall") +
                                     " stays removed (";
            EXPECT_NE(lastMessage_.find(line), std::string::npos) << line << "\n" << told_;
        }
    for (const std::string& line : splitLines(lastMessage_))
        if (line.starts_with("Zone ") && line.find(" stays the project's, which the drawing now gives it too") != std::string::npos)
            toldUsersDeviceNowDrawn_.insert(line.substr(5, line.find(": ") - 5));
    sides_ = now;
    gone_.clear();
    for (const auto& [side, holder] : holders_)
        if (!now.count(holder) || !(now.at(holder).drawn > 0))
            gone_.insert(side);
    EXPECT_TRUE(after == Between::Nothing || !model->session.resketched) << "a save before the zone step";
    between(after, "between.inp");
    if (after != Between::Nothing) {
        savedSinceStart_ = true;
        ++savesSinceStart_;
        removedUnsaved_.clear();
        filedLevels_ = sketch.levels();
        filedSides_ = sidesHeld(*model);
        ownPlaces_.clear();
        carried_.clear();
        savedUsersDeviceAsDrawn_.insert(toldUsersDeviceNowDrawn_.begin(), toldUsersDeviceNowDrawn_.end());
        savedWithoutThem_.insert(gone_.begin(), gone_.end());
    }
    if (asStarted())
        checkGivenBack();
    return true;
}

std::set<SideOfZone> InvariantRoad::sidesHeld(const ProjectModel& m) const
{
    std::set<SideOfZone> held;
    for (int z = 1; z <= m.zoning.zoneCount; ++z)
        for (int s = 1; s <= m.zoning.zones[static_cast<std::size_t>(z)].surfaceCount; ++s)
            held.insert({m.zoning.zones[static_cast<std::size_t>(z)].number,
                         sideOfSurface(m.zoning.surfaces[static_cast<std::size_t>(z)][static_cast<std::size_t>(s)],
                                       startRotation_ - rotation_)});
    return held;
}

bool InvariantRoad::asStarted() const
{
    return standing_.empty() && rotation_ == startRotation_ && ceilings_ == startCeilings_;
}

namespace {

// The cells of zone `number` ("1-3") on `levels` where a wall of it stands that faces `direction`
// (0 north, 1 east, 2 south, 3 west, as drawn), or with none every cell of it.
std::set<std::pair<int, int>> cellsOf(const std::vector<SketchLevel>& levels, const std::string& number,
                                      std::optional<int> direction)
{
    std::set<std::pair<int, int>> cells;
    const int level = std::stoi(number.substr(0, number.find('-')));
    const int zone = std::stoi(number.substr(number.find('-') + 1));
    if (level < 1 || level > static_cast<int>(levels.size()))
        return cells;
    const SketchLevel& l = levels[static_cast<std::size_t>(level - 1)];
    static const int rowStep[] = {1, 0, -1, 0}, columnStep[] = {0, 1, 0, -1};
    for (int row = 1; row <= sketchGridRows; ++row)
        for (int column = 1; column <= sketchGridColumns; ++column) {
            if (l.cell(row, column) != zone)
                continue;
            if (direction) {
                const int r = row + rowStep[*direction], c = column + columnStep[*direction];
                if (r >= 1 && r <= sketchGridRows && c >= 1 && c <= sketchGridColumns && l.cell(r, c) != 0)
                    continue;
            }
            cells.insert({row, column});
        }
    return cells;
}

}  // namespace

std::optional<SideOfZone> InvariantRoad::originOf(const SideOfZone& side) const
{
    for (const auto& [origin, holder] : holders_)
        if (holder == side)
            return origin;
    return std::nullopt;
}

void InvariantRoad::followPlaces(const Sides& now, const std::vector<SketchLevel>& levels)
{
    const auto drawn = [](const Sides& sides, const SideOfZone& side) {
        return sides.count(side) && sides.at(side).drawn > 0;
    };
    // The cells a side stands on: a facade's wall cells, a roof's or floor's the zone's.
    const auto place = [&](const std::vector<SketchLevel>& on, const SideOfZone& side) {
        std::optional<int> direction;
        if (side.second >= 0)
            direction = static_cast<int>(orientationKey(static_cast<float>(side.second) / 100 - startRotation_) / 9000);
        return cellsOf(on, side.first, direction);
    };
    const auto level = [](const std::string& number) { return number.substr(0, number.find('-')); };
    const auto inProjectBefore = [&](const std::string& zone) {
        return std::any_of(sides_.begin(), sides_.end(), [&](const auto& side) { return side.first.first == zone; });
    };
    // Zones that exchanged their places whole (the very cells), each place taken by one of them:
    // every side of a zone goes with its place.
    std::set<std::string> zones;
    for (const auto& [side, facts] : sides_)
        if (now.count(side) || std::any_of(now.begin(), now.end(), [&](const auto& n) { return n.first.first == side.first; }))
            zones.insert(side.first);
    // A zone drawn on its own place as the project file holds it takes back each side of its own
    // from the side that holds it (of a zone in the project, or removed since the save), which takes
    // what the zone held of that side.
    std::set<std::string> holding = zones;
    for (const auto& [number, name] : removedUnsaved_)
        holding.insert(number);
    std::set<std::string> takingBack;  // the zones that take a side back or give one
    std::set<SideOfZone> sidesBack;    // their sides so taken or given
    std::set<SideOfZone> movedBack;    // the origins so moved
    for (const std::string& zone : holding) {
        const auto cells = cellsOf(levels, zone, std::nullopt);
        if (cells.empty() || cells != cellsOf(filedLevels_, zone, std::nullopt))
            continue;
        for (auto& [origin, holder] : holders_)
            if (origin.first == zone && holder != origin) {
                const std::optional<SideOfZone> displaced = originOf(origin);
                const SideOfZone was = holder;
                holder = origin;
                if (displaced && *displaced != origin)
                    holders_[*displaced] = was;
                // (A side the zone drew anew meanwhile goes to that side in exchange.)
                if (!displaced && drawn(sides_, origin)) {
                    if (const auto anew = anewProportions_.find(origin); anew != anewProportions_.end())
                        anewProportions_[was] = anew->second;
                    else if (const auto own = proportions_.find(origin); own != proportions_.end())
                        anewProportions_[was] = own->second;
                }
                takingBack.insert({zone, was.first});
                sidesBack.insert({origin, was});
                movedBack.insert(origin);
                if (displaced)
                    movedBack.insert(*displaced);
            }
    }
    // (A zone carried to another's place takes no part in an exchange, nor one that takes its own
    // sides back.)
    std::map<std::string, std::string> standsOn;  // by zone: the zone whose place it stands on
    for (const std::string& zone : zones) {
        const auto cells = cellsOf(levels, zone, std::nullopt);
        if (cells == cellsOf(levelsBefore_, zone, std::nullopt) || carriedAsOpened_.count(zone) || takingBack.count(zone))
            continue;
        for (const std::string& other : zones)
            if (other != zone && level(other) == level(zone) && cellsOf(levelsBefore_, other, std::nullopt) == cells &&
                !carriedAsOpened_.count(other) && !takingBack.count(other))
                standsOn[zone] = other;
    }
    for (bool changed = true; changed;) {
        changed = false;
        for (auto it = standsOn.begin(); it != standsOn.end();) {
            const bool placeTaken = std::any_of(standsOn.begin(), standsOn.end(),
                                                [&](const auto& other) { return other.second == it->first; });
            if (!standsOn.count(it->second) || !placeTaken) {
                it = standsOn.erase(it);
                changed = true;
            } else {
                ++it;
            }
        }
    }
    std::map<std::string, std::string> placeTakenBy;
    for (const auto& [zone, other] : standsOn)
        placeTakenBy[other] = zone;
    // Gone now: a side new to a zone of the project, drawn where it stood, takes its walls (a
    // facade, unless the project file holds the zone's own, which comes back); a roof or floor
    // edge goes with a zone that stands on the whole of its zone's place.
    const auto takenWhereItStood = [&](const SideOfZone& holder) -> std::optional<SideOfZone> {
        const auto before = place(levelsBefore_, holder);
        for (const auto& [side, facts] : now)
            if (side.second == holder.second && side.first != holder.first && level(side.first) == level(holder.first) &&
                drawn(now, side) && sides_.count(side) == 0 && inProjectBefore(side.first) && !standsOn.count(side.first) &&
                !sidesBack.count(side) && !sidesBack.count(holder) && !(side.second >= 0 && filedSides_.count(side)) &&
                (holder.second >= 0 ? place(levels, side) == before
                                    : cellsOf(levels, side.first, std::nullopt) ==
                                          cellsOf(levelsBefore_, holder.first, std::nullopt)))
                return side;
        return std::nullopt;
    };
    // A side drawn anew (holding none of the user's sides as they started) goes likewise.
    for (const auto& [side, facts] : sides_) {
        if (!drawn(sides_, side) || originOf(side))
            continue;
        std::optional<SideOfZone> to;
        if (const auto taker = placeTakenBy.find(side.first); taker != placeTakenBy.end())
            to = SideOfZone{taker->second, side.second};
        else if (!drawn(now, side) && side.second >= 0)
            to = takenWhereItStood(side);
        if (!to)
            continue;
        if (const auto anew = anewProportions_.find(side); anew != anewProportions_.end())
            anewProportions_[*to] = anew->second;
        else if (const auto own = proportions_.find(side); own != proportions_.end())
            anewProportions_[*to] = own->second;
    }
    for (auto& [origin, holder] : holders_) {
        if (movedBack.count(origin))
            continue;
        if (const auto taker = placeTakenBy.find(holder.first); taker != placeTakenBy.end() && drawn(sides_, holder)) {
            holder.first = taker->second;
            continue;
        }
        if (!drawn(sides_, holder)) {
            // Gone before this session: drawn again, it is its own zone's again (unless that side
            // holds another's, which stays).
            const bool holdsAnother = std::any_of(holders_.begin(), holders_.end(), [&](const auto& other) {
                return other.first != origin && other.second == origin;
            });
            if (drawn(now, origin) && !holdsAnother)
                holder = origin;
            continue;
        }
        if (drawn(now, holder) || (holder.second < 0 && holder.second != roofSide && holder.second != floorEdgeSide))
            continue;
        if (const std::optional<SideOfZone> taker = takenWhereItStood(holder))
            holder = *taker;
    }
    // A side new to a zone (of a zone that takes no other's place) takes back its own from a side
    // that no longer draws it; and a side whose walls stand nowhere drawn, drawn again new to its
    // zone (which the project file gives it back), holds them again where no side does.
    for (auto& [origin, holder] : holders_) {
        const bool isNew = drawn(now, origin) && !sides_.count(origin) && !standsOn.count(origin.first) &&
                           !placeTakenBy.count(origin.first) && !sidesBack.count(origin);
        const std::optional<SideOfZone> heldThere = originOf(origin);
        if (holder != origin && !drawn(now, holder) && isNew && (!heldThere || *heldThere == origin) &&
            !placeTakenBy.count(holder.first))
            holder = origin;
        else if (!drawn(now, holder) && drawn(now, origin) && !heldThere && !drawn(sides_, origin) &&
                 proportions_.count(origin) && proportions_.at(origin) > 0)
            holder = origin;
    }
    levelsBefore_ = levels;
}

void InvariantRoad::checkGeometry(const Sides& now)
{
    constexpr double slack = 1e-3;
    for (const auto& [side, facts] : now) {
        const std::string where = "zone " + side.first + " " + sideName(side) + ": ";
        for (const auto* list : {&facts.walls, &facts.doors})
            for (const SurfaceRecord& s : *list) {
                EXPECT_LE(s.glassArea, s.area + slack) << where << "glass beyond its surface\n" << told_;
                EXPECT_GE(s.glassArea, 0) << where << told_;
                // (A door's glass stands between its sill and top as a wall's window does.)
                if (side.second >= 0 && s.glassArea > 0) {
                    EXPECT_LE(s.sillHeight, s.windowHeight + slack) << where << "sill above top\n" << told_;
                    EXPECT_LE(s.windowHeight, facts.height + slack) << where << "top above the ceiling\n" << told_;
                }
            }
        if (side.second < 0)
            continue;
        const double total = areaOf(facts.walls) + areaOf(facts.doors);
        const std::size_t count = facts.walls.size() + facts.doors.size();
        if (!(facts.drawn > 0)) {
            EXPECT_EQ(count, 0u) << where << "walls where the drawing gives none\n" << told_;
            continue;
        }
        // The user's proportion of the side whose walls it holds, or the drawing's for a side new
        // to the zone or given back as drawn after a save without it.
        const std::optional<SideOfZone> origin = originOf(side);
        const auto started = origin ? proportions_.find(*origin) : proportions_.end();
        std::vector<double> proportions;
        if (started != proportions_.end())
            proportions.push_back(started->second);
        if (started == proportions_.end() || savedWithoutThem_.count(*origin))
            proportions.push_back(1);
        // (A side that holds no other's, drawn again on a zone given back, may take back the zone's
        // own as it started, its walls the user removed among them.)
        if (!origin && proportions_.count(side))
            proportions.push_back(proportions_.at(side));
        if (!origin && anewProportions_.count(side))
            proportions.push_back(anewProportions_.at(side));
        const double tolerance = 0.05 * static_cast<double>(count + 1) + 1e-4 * facts.drawn;
        EXPECT_TRUE(std::any_of(proportions.begin(), proportions.end(),
                                [&](double p) { return std::fabs(total - p * facts.drawn) <= tolerance; }))
            << where << "walls and doors of " << total << " on a side drawn " << facts.drawn << "\n" << told_;
        // (No surface is larger than the side at the largest of those proportions.)
        const double proportion = std::max(1.0, *std::max_element(proportions.begin(), proportions.end()));
        const double most = proportion * facts.drawn + tolerance;
        for (const auto* list : {&facts.walls, &facts.doors})
            for (const SurfaceRecord& s : *list)
                EXPECT_LE(s.area, most) << where << "a surface larger than its side\n" << told_;
        for (const SurfaceRecord& door : facts.doors)
            EXPECT_TRUE(std::any_of(facts.walls.begin(), facts.walls.end(),
                                    [&](const SurfaceRecord& w) { return w.area > door.area; }))
                << where << "a door of " << door.area << " without a wall larger than it\n" << told_;
        const auto doors = origin ? startDoors_.find(*origin) : startDoors_.end();
        EXPECT_LE(static_cast<int>(facts.doors.size()), doors == startDoors_.end() ? 0 : doors->second)
            << where << "more doors than the user gave it\n" << told_;
        const auto devices = origin ? usersDevices_.find(*origin) : usersDevices_.end();
        checkPieces(side, facts, proportion,
                    devices != usersDevices_.end() ? devices->second : std::array<std::set<std::string>, 3>{});
    }
}

namespace {

// Whether `wall` may stand on `piece` of a facade drawn as `pieces`: each of its fins and its
// shade is the piece's or one of the user's (one the user set on the side, `usersDevices`, or a
// device the drawing gives no piece of the facade there).
bool mayStandOn(const SurfaceRecord& wall, const SurfaceRecord& piece, const std::vector<SurfaceRecord>& pieces,
                const std::array<std::set<std::string>, 3>& usersDevices)
{
    const auto devices = blankSeparatedWords(wall.shading), drawn = blankSeparatedWords(piece.shading);
    if (devices.size() != 3 || drawn.size() != 3)
        return true;
    for (std::size_t d = 0; d < 3; ++d) {
        if (devices[d] == drawn[d] || usersDevices[d].count(std::string(devices[d])))
            continue;
        if (std::any_of(pieces.begin(), pieces.end(), [&](const SurfaceRecord& other) {
                const auto theirs = blankSeparatedWords(other.shading);
                return theirs.size() == 3 && theirs[d] == devices[d];
            }))
            return false;
    }
    return true;
}

// Whether the surfaces `areas` can stand on the pieces, each spread over pieces it may stand on
// (`may`, by surface and piece; a wall alike on several pieces is one record over them), none
// holding more than it has `room` for: every set of pieces has room for the surfaces that may
// stand on none but them.
bool placeable(const std::vector<double>& areas, const std::vector<std::vector<bool>>& may, const std::vector<double>& room)
{
    const std::size_t pieces = room.size();
    for (const std::vector<bool>& on : may)
        if (std::none_of(on.begin(), on.end(), [](bool m) { return m; }))
            return false;
    if (pieces > 16)
        return true;  // (too many to try: taken as placed)
    for (std::uint32_t set = 1; set < (1u << pieces); ++set) {
        double held = 0, within = 0;
        for (std::size_t p = 0; p < pieces; ++p)
            if (set & (1u << p))
                held += room[p];
        for (std::size_t s = 0; s < areas.size(); ++s) {
            bool inside = true;
            for (std::size_t p = 0; p < pieces && inside; ++p)
                inside = !may[s][p] || (set & (1u << p));
            if (inside)
                within += areas[s];
        }
        if (within > held)
            return false;
    }
    return true;
}

}  // namespace

void InvariantRoad::checkPieces(const SideOfZone& side, const Side& facts, double proportion,
                                const std::array<std::set<std::string>, 3>& usersDevices)
{
    if (facts.pieces.empty())
        return;
    // The walls largest first, then the doors, which stand in any wall.
    std::vector<const SurfaceRecord*> surfaces;
    for (const SurfaceRecord& w : facts.walls)
        surfaces.push_back(&w);
    std::stable_sort(surfaces.begin(), surfaces.end(),
                     [](const SurfaceRecord* a, const SurfaceRecord* b) { return a->area > b->area; });
    for (const SurfaceRecord& d : facts.doors)
        surfaces.push_back(&d);
    std::vector<double> areas, left;
    std::vector<std::vector<bool>> may;
    for (const SurfaceRecord* s : surfaces) {
        areas.push_back(s->area);
        std::vector<bool> on;
        for (const SurfaceRecord& piece : facts.pieces)
            on.push_back(s->wallId == doorWallType || mayStandOn(*s, piece, facts.pieces, usersDevices));
        may.push_back(on);
    }
    const double tolerance = 0.05 * static_cast<double>(surfaces.size() + 1);
    for (const SurfaceRecord& piece : facts.pieces)
        left.push_back(std::max(1.0, proportion) * piece.area + tolerance + 1e-4 * piece.area);
    if (placeable(areas, may, left))
        return;
    std::string walls, pieces;
    for (const SurfaceRecord* s : surfaces)
        walls += " " + decimalText(s->area) + " (" + trimmed(s->shading) + ")";
    for (const SurfaceRecord& piece : facts.pieces)
        pieces += " " + decimalText(piece.area) + " (" + trimmed(piece.shading) + ")";
    ADD_FAILURE() << "zone " << side.first << " " << sideName(side) << ": a wall beyond its piece: walls" << walls
                  << " on pieces" << pieces << "\n" << told_;
}

namespace {

// A line that gives a window back as the project file holds it (one replaced because it did not
// fit a ceiling drawn lower, drawn back): its glass is the file's, not a share.
bool givesBackFilesWindow(const std::string& line)
{
    return line.ends_with("(as the project file holds it)") &&
           (line.find(" sill ") != std::string::npos || line.find(" top ") != std::string::npos);
}

// Whether `wall`'s window is one the drawing gives: a piece's of its side, or the one the sketch
// gives a wall of its length and glass (its top raised where the band must hold more glass), as the
// merge gives a wall drawn in parts the drawing's window.
bool drawingsWindow(const SurfaceRecord& wall, const std::vector<std::pair<float, float>>& drawnWindows, double height,
                    double doors, bool si)
{
    if (std::find(drawnWindows.begin(), drawnWindows.end(), std::pair(wall.sillHeight, wall.windowHeight)) !=
        drawnWindows.end())
        return true;
    if (!(height > 0))
        return false;
    for (const double gross : {static_cast<double>(wall.area), wall.area + doors}) {
        const WallWindow drawn = drawnWindow(wall.glassArea, static_cast<float>(gross / height), static_cast<float>(height),
                                             si ? 0.75f : 2.5f, si ? 2.25f : 7.5f);
        if (drawn.sill == wall.sillHeight && drawn.top == wall.windowHeight)
            return true;
    }
    return false;
}

}  // namespace

void InvariantRoad::checkShares(const Sides& before, const Sides& now, const std::string& message,
                                const std::map<SideOfZone, SideOfZone>& holdersBefore, bool windowsRedrawn)
{
    const bool si = model->identity.unitSystem == UnitSystem::SI;
    const double glassUnit = si ? 0.1 : 1;
    for (const auto& [sideBefore, was] : before) {
        // The side that holds its walls now (a side's walls go with its place).
        SideOfZone side = sideBefore;
        for (const auto& [origin, holder] : holdersBefore)
            if (holder == sideBefore)
                side = holders_.at(origin);
        const auto found = now.find(side);
        if (side.second < 0 || found == now.end())
            continue;
        const Side& is = found->second;
        const double totalWas = areaOf(was.walls) + areaOf(was.doors), totalIs = areaOf(is.walls) + areaOf(is.doors);
        if (!(was.drawn > 0) || !(is.drawn > 0) || !(totalWas > 0) || !(totalIs > 0) ||
            std::fabs(totalWas / was.drawn - totalIs / is.drawn) > 2e-3)
            continue;
        const std::string where = "zone " + side.first + " " + sideName(side) + ": ";
        bool replaced = false;
        for (const std::string& line : splitLines(message))
            if (line.starts_with("Zone " + side.first + ": " + sideName(side) + " ") &&
                (line.find("did not fit") != std::string::npos || line.find("new window ratio") != std::string::npos ||
                 line.find("no wall larger") != std::string::npos || givesBackFilesWindow(line)))
                replaced = true;
        if (replaced)
            continue;
        const double ratio = (is.drawn / is.height) / (was.drawn / was.height);
        // A window the drawing gave is rounded on each piece as the conversion rounds it, to the
        // decimals of its kind (a wall alike on several pieces, one record, holds the glass of each);
        // glass with more decimals is a share the merge worked out, held within a few thousandths of
        // that last decimal.
        const int kindDecimals = si ? 1 : 0;
        const auto rounded = [&](const Side& facade) {
            double count = 0;
            for (const SurfaceRecord& w : facade.walls)
                count += decimalsOfNumber(decimalText(w.glassArea)) <= kindDecimals ? 1 : 0;
            if (count > 0 && facade.pieces.size() > facade.walls.size())
                count += static_cast<double>(facade.pieces.size() - facade.walls.size());
            return count;
        };
        const double shares = std::max(
            0.0, static_cast<double>(is.walls.size() + was.walls.size()) - rounded(is) - rounded(was));
        const double tolerance = 0.5 * glassUnit * (rounded(is) + rounded(was) * ratio) + 0.05 * glassUnit * shares + 1e-3;
        // (Walls whose windows are the drawing's hold the glass the drawing gives: a ceiling drawn
        // higher, or the building turned onto a facade of another window ratio, gives them other
        // glass than the facade's length.)
        const double doorsWere = areaOf(was.doors);
        const bool drawingsWindows = std::any_of(was.walls.begin(), was.walls.end(), [&](const SurfaceRecord& w) {
            return drawingsWindow(w, was.drawnWindows, was.height, doorsWere, si);
        });
        if (!drawingsWindows || !windowsRedrawn) {
            EXPECT_NEAR(glassOf(is.walls), glassOf(was.walls) * ratio, tolerance)
                << where << "glass not following the facade's length\n" << told_;
        }
        EXPECT_EQ(is.doors.size(), was.doors.size()) << where << "a door lost\n" << told_;
        // (A door is worked out from the user's as the project held it, not from the value held
        // between, which was rounded to its last decimal: that rounding, grown with the facade, is
        // allowed besides.)
        const auto unitOf = [](float value) {
            return std::pow(10.0, -std::max(1, decimalsOfNumber(decimalText(value))));
        };
        for (std::size_t d = 0; d < std::min(is.doors.size(), was.doors.size()); ++d) {
            EXPECT_NEAR(is.doors[d].area, was.doors[d].area * ratio,
                        unitOf(is.doors[d].area) + 0.5 * unitOf(was.doors[d].area) * ratio + 1e-3)
                << where << "a door not following the facade's length\n" << told_;
            EXPECT_NEAR(is.doors[d].glassArea, was.doors[d].glassArea * ratio, glassUnit + 1e-3)
                << where << "a door's glass not following the facade's length\n" << told_;
        }
        // A wall whose window is one the drawing gives a piece of its side is the same wall with the
        // window the drawing gives it now.
        std::set<std::string> identitiesIs;
        for (const SurfaceRecord& w : is.walls) {
            identitiesIs.insert(identityOf(w));
            identitiesIs.insert(identityOf(w, false));
        }
        for (const SurfaceRecord& w : was.walls) {
            const std::string id = identityOf(w, !drawingsWindow(w, was.drawnWindows, was.height, doorsWere, si));
            EXPECT_TRUE(identitiesIs.count(id)) << where << "a wall of the user's lost: " << id << "\n" << told_;
        }
    }
}

namespace {

// A project file's text with the walls next to each other in a zone's list that are alike in every
// value but their area and glass written as one wall holding both: the merge takes them for one
// wall drawn in parts, which changes nothing the engine computes (resketch_merge.h), and a saved
// file drawn small enough no longer tells them apart by their glass per area.
std::string alikeWallsAsOne(const std::string& body)
{
    const std::vector<std::string> lines = splitLines(body);
    std::vector<std::string> out;
    std::size_t lastWall = std::string::npos;  // where the last surface written starts in `out`
    const auto isValue = [](const std::string& line, const char* key) { return line.starts_with(key); };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].starts_with("Wall ID.") || i + surfaceValueCount > lines.size()) {
            out.push_back(lines[i]);
            lastWall = std::string::npos;
            continue;
        }
        const std::vector<std::string> block(lines.begin() + static_cast<std::ptrdiff_t>(i),
                                             lines.begin() + static_cast<std::ptrdiff_t>(i + surfaceValueCount));
        i += surfaceValueCount - 1;
        bool alike = lastWall != std::string::npos && !trimmed(block[0].substr(10)).starts_with("11");
        for (std::size_t k = 0; alike && k < block.size(); ++k)
            alike = isValue(block[k], "Wall Area ") || isValue(block[k], "Win. Area ") || block[k] == out[lastWall + k];
        if (!alike) {
            lastWall = out.size();
            out.insert(out.end(), block.begin(), block.end());
            continue;
        }
        for (std::size_t k = 0; k < block.size(); ++k)
            if (isValue(block[k], "Wall Area ") || isValue(block[k], "Win. Area "))
                out[lastWall + k] = block[k].substr(0, 10) +
                                    printForm(static_cast<float>(numberOf(out[lastWall + k].substr(10)) +
                                                                 numberOf(block[k].substr(10))));
    }
    std::string text;
    for (const std::string& line : out)
        text += line + "\r\n";
    return text;
}

}  // namespace

std::string labelLines(const std::string& body)
{
    std::string kept;
    for (const std::string& line : splitLines(body))
        if (line.starts_with("ZoneName["))
            kept += line + "\r\n";
    return kept;
}

std::vector<std::string> untrueWords(const std::string& message)
{
    std::vector<std::string> faults;
    for (const std::string& line : splitLines(message)) {
        // A value is named with what it holds: no name followed by nothing.
        if (line.find("  ") != std::string::npos || line.find(" ,") != std::string::npos ||
            line.find("-> ") == line.size() - 3 || (!line.empty() && line.back() == ' '))
            faults.push_back("a line names an empty value: " + line);
        // "drawn A, less than the B by which ...": A is less than B.
        const std::string drawn = "(drawn ", less = ", less than the ";
        if (const std::size_t d = line.find(drawn), l = line.find(less); d != std::string::npos && l != std::string::npos &&
                                                                           l > d &&
                                                                           !(numberOf(line.substr(d + drawn.size(), l - d - drawn.size())) <
                                                                             numberOf(line.substr(l + less.size()))))
            faults.push_back("a line calls a number less than one it is not less than: " + line);
    }
    return faults;
}

std::string labelPlacesLeftOut(const std::string& body)
{
    std::string kept;
    for (const std::string& line : splitLines(body))
        kept += (line.starts_with("ZoneName[") ? line.substr(0, line.find(':') + 1 + sketchZoneNameWidth) : line) + "\r\n";
    return kept;
}

void InvariantRoad::checkGivenBack()
{
    const std::string body = projectFileBody(*model);
    if (!savedSinceStart_) {
        EXPECT_EQ(body, startBody_) << "nothing saved between, the project is not given back to the byte\n" << told_;
        return;
    }
    // The shading of a zone whose fin or shade of the user's was saved as the drawing's is the
    // drawing's again (both steps named it).
    const auto compared = [&](const std::string& text) {
        std::string kept, zone;
        for (const std::string& line :
             splitLines(alikeWallsAsOne(withoutSides(labelPlacesLeftOut(text), savedWithoutThem_)))) {
            if (line.starts_with("Zone No.  "))
                zone = trimmed(line.substr(10));
            if (!line.starts_with("Ext. Shd. ") || !savedUsersDeviceAsDrawn_.count(zone))
                kept += line + "\r\n";
        }
        return kept;
    };
    for (const std::string& fault : beyondRounding(compared(body), compared(startBody_), {}, savesSinceStart_))
        ADD_FAILURE() << "the project not given back: " << fault << "\n" << told_;
}

}  // namespace haldrix::test
