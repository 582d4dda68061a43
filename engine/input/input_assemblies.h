#pragma once

namespace tarv {

struct InputContext;

// Input section 4, on a new page: the wall and roof assemblies into the assembly table of BLDG
// (the window table is emptied), with missing decrement factors completed. Checks the keyword and
// the uniqueness of the I.D. numbers and each value against its range, counting each error in
// NERR.
void readWallAssemblies(InputContext& input);

// Input section 5: the window assemblies into the window table of BLDG, with the keyword and the
// I.D. numbers checked as for the walls.
void readWindowAssemblies(InputContext& input);

}  // namespace tarv
