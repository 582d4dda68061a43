#pragma once
// The colours of the building sketch, 0xRRGGBB. Zone z of a level is drawn in zoneColors[z - 1]:
// zones 1 to 15 in the classic sixteen-colour palette's colours 0 to 14, zones 16 to 23 in its
// colours 4 to 11 with red raised by 32, zones 24 and 25 in its colours 12 and 13 with red
// lowered by 32; zoneColors[25] is an empty cell's white.
#include <array>
#include <cstdint>

namespace haldrix {

inline constexpr std::array<std::uint32_t, 26> zoneColors = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00,
    0xA00000, 0xA00080, 0xA08000, 0xE0C0C0, 0xA08080, 0x2000FF, 0x20FF00, 0x20FFFF,
    0xDF0000, 0xDF00FF,
    0xFFFFFF};

// The colour of zone 1 to 25; white for 0 (an empty cell).
constexpr std::uint32_t zoneColour(int zone)
{
    return zone >= 1 && zone <= 25 ? zoneColors[static_cast<std::size_t>(zone - 1)] : zoneColors[25];
}

// The grey of a traced rectangle of the level below, and the colour of the grid dots and traced
// outlines (black with red 16).
inline constexpr std::uint32_t tracingGrey = 0xE1E1E1;
inline constexpr std::uint32_t gridDotColour = 0x100000;

}  // namespace haldrix
