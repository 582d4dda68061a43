// Writes the blank sketch template data/sketch/bld_mtx9.000 with the program's own level-file
// writer: one level, grid size 2, rotation 0, one floor 10 high, every zone with its default name
// and no cell drawn. A new project's sketch starts from it.
//   cmake --build build --target make_sketch_template && build/tools/make_sketch_template data
#include "model/sketch/sketch_level.h"
#include "model/text/text_layer.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sketch_template <the data folder>\n");
        return 2;
    }
    const std::string path = std::string(argv[1]) + "/sketch/bld_mtx9.000";
    try {
        haldrix::replaceFileAtomically(path, haldrix::crLfJoined(haldrix::sketchFileLines({haldrix::blankLevel(1, 10)}, 2, 0)));
    } catch (const haldrix::FileError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::printf("wrote %s\n", path.c_str());
    return 0;
}
