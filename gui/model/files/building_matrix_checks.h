#pragma once
// The building matrix as the simulation reads it after the zones: from each level, in level order,
// its number of floors and room height (header lines 3 and 4, from column 14), and from the k-th
// zone line of level L the floors and height of zone L-k, whatever the line's own number. Finished
// Sketch judges the levels it writes by these rules, and a run judges the matrix of the project it
// is given by them before the engine starts (one a project file brought), so that the engine never
// meets a level or a zone it refuses.
#include <optional>
#include <string>

namespace haldrix {

struct ProjectModel;

// What a level's number of floors or room height the simulation refuses: "Level 2 has 500 floors
// (Num. Flrs./ Level); the simulation takes 0 to 200", "Level 1 has a ceiling height of 1000
// (CeilingHt./ Floor); the simulation takes 0.9 to 152.4 m". Each value in the project's units,
// judged as a run writes it (an SI height converted), quoted as `floorsShown` and `heightShown`.
struct LevelValueFault {
    std::string statement;
    bool floors = false;  // else the room height
};
std::optional<LevelValueFault> levelValueFault(int level, double floors, const std::string& floorsShown,
                                               double height, const std::string& heightShown, int unitSystem);
// "Level 1 has 0 floors (Num. Flrs./ Level); a level with zones stands for at least one floor": the
// simulation counts each of the level's zones once for every whole floor.
std::string levelWithoutFloorsText(int level, const std::string& floorsShown);

// Why the simulation would refuse the project's building matrix, in the sketch's words with where
// to mend it; none when it takes it. The levels it reads (as many as the run keeps zones, up to the
// levels the matrix holds) each within the ranges of levelValueFault; a level a zone of the run
// stands on stands for at least one floor; each zone the run keeps (a floor area other than 0) has
// its zone line: its level among those read, its number on the level one of the level's zone lines
// (1 to 25, or 10 in a level of the older layout). A sketch that cannot be read whole is the
// writer's to refuse.
std::optional<std::string> buildingMatrixFault(const ProjectModel& model);

}  // namespace haldrix
