# The layers of both programs and what each may include; cmake/check_layers.cmake checks every
# quoted include against these rules (the layer_includes test). A layer's files may always
# include each other; a quoted include without a folder ("x.h") names a file beside the includer.
#
# layer_root(<folder>): quoted includes in files below <folder> are paths relative to it
#   ("io/channel.h" in engine/run/clock.cpp names engine/io/channel.h).
# layer(<folder> [MAY_INCLUDE <folders>...]): the files directly in <folder> may include the
#   headers of their own folder and of the folders listed, nothing else of the program.

# shared_folder(<folder>): a folder at the top of the repository whose headers every layer of
#   both programs may include ("paths/file_path.h").
shared_folder(paths)
# What both programs judge of the engine input by one rule: its ranges, coded words and numbers.
shared_folder(input_rules)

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

# The desktop program's folders have their own rule, checked by cmake/check_gui_includes.cmake.
