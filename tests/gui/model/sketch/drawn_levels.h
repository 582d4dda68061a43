#pragma once
// Sketch levels drawn as text for the sketch's tests: each string is one row of cells, the
// northern (top) row first; "." is an empty cell, "1" to "9" and "A" to "P" are zones 1 to 25.
#include "model/sketch/sketch_level.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace haldrix::test {

// Places `picture` with its top-left cell at row `top` (rows count from 1 at the bottom) and
// column `left`.
inline void drawOnLevel(SketchLevel& level, const std::vector<std::string>& picture, int top, int left)
{
    for (std::size_t k = 0; k < picture.size(); ++k)
        for (std::size_t c = 0; c < picture[k].size(); ++c) {
            const char ch = picture[k][c];
            const int zone = ch == '.' ? 0 : cellZone(ch).value_or(-1);
            ASSERT_GE(zone, 0) << "picture character " << ch;
            const int row = top - static_cast<int>(k);
            const int column = left + static_cast<int>(c);
            ASSERT_TRUE(row >= 1 && row <= sketchGridRows && column >= 1 && column <= sketchGridColumns);
            level.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                static_cast<std::uint8_t>(zone);
        }
}

// A level `number` of `floors` floors and `height` with `picture` drawn away from the grid's edges.
inline SketchLevel drawnLevel(int number, const std::vector<std::string>& picture, float height = 10,
                              float floors = 1, int top = 40, int left = 20)
{
    SketchLevel level = blankLevel(number, height);
    level.floorCount = floors;
    drawOnLevel(level, picture, top, left);
    return level;
}

// A rectangle of one zone, `width` cells wide and `depth` deep.
inline std::vector<std::string> block(int width, int depth, char zone = '1')
{
    return std::vector<std::string>(static_cast<std::size_t>(depth), std::string(static_cast<std::size_t>(width), zone));
}

}  // namespace haldrix::test
