# The layers of both programs and what each may include; cmake/check_layers.cmake checks every
# quoted include against these rules (the layer_includes test). A layer's files may always
# include each other; a quoted include without a folder ("x.h") names a file beside the includer.
#
# layer_root(<folder>): quoted includes in files below <folder> are paths relative to it
#   ("io/channel.h" in engine/run/clock.cpp names engine/io/channel.h).
# layer(<folder> [MAY_INCLUDE <folders>...]): the files directly in <folder> may include the
#   headers of their own folder and of the folders listed, nothing else of the program.

layer_root(engine)
layer(engine/io)
layer(engine/blocks   MAY_INCLUDE engine/io)
layer(engine/numerics MAY_INCLUDE engine/io engine/blocks)
layer(engine/input    MAY_INCLUDE engine/io engine/blocks engine/numerics)
layer(engine/weather  MAY_INCLUDE engine/io engine/blocks engine/numerics engine/input)
# The load calculation's layers never call the weather: only run calls across weather, loads,
# systems and reports.
layer(engine/loads    MAY_INCLUDE engine/io engine/blocks engine/numerics engine/input)
layer(engine/zone_air MAY_INCLUDE engine/io engine/blocks engine/numerics engine/input engine/loads)
layer(engine/systems  MAY_INCLUDE engine/io engine/blocks engine/numerics engine/input engine/loads
                                  engine/zone_air)
# Reports read the run state and never change it: no input reader, weather step or load routine.
layer(engine/reports  MAY_INCLUDE engine/io engine/blocks engine/numerics)
layer(engine/run      MAY_INCLUDE engine/io engine/blocks engine/numerics engine/input engine/weather
                                  engine/loads engine/zone_air engine/systems engine/reports)

# The desktop program, once gui/ is laid out in these folders. An area never includes a sibling;
# shell composes the areas. The order inside gui/model is the model's own.
#
# set(GUI_BASE gui/platform gui/model/text gui/model/data gui/model/project gui/model/files gui/common)
# layer_root(gui)
# layer(gui/platform)
# layer(gui/platform/qt      MAY_INCLUDE gui/platform)
# layer(gui/model/text       MAY_INCLUDE gui/platform)
# layer(gui/model/data       MAY_INCLUDE gui/platform gui/model/text)
# layer(gui/model/project    MAY_INCLUDE gui/platform gui/model/text gui/model/data)
# layer(gui/model/files      MAY_INCLUDE gui/platform gui/model/text gui/model/data gui/model/project)
# layer(gui/common           MAY_INCLUDE gui/platform gui/model/text gui/model/data gui/model/project
#                                        gui/model/files)
# foreach(area results zones definition sketch weather)
#   layer(gui/${area}        MAY_INCLUDE ${GUI_BASE})
# endforeach()
# layer(gui/shell            MAY_INCLUDE ${GUI_BASE} gui/platform/qt gui/results gui/zones
#                                        gui/definition gui/sketch gui/weather)
