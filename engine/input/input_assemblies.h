#pragma once

namespace tarv {

struct InputContext;

// Reads the wall and roof assemblies and the window assemblies (input sections 4 and 5), fills
// the assembly tables of BLDG, completes missing decrement factors and checks the keywords and
// the uniqueness of the I.D. numbers. Ends with the opening frame of the use-profile section.
void readAssemblies(InputContext& input);

}  // namespace tarv
