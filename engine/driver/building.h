#pragma once

namespace tarv {

// BLDG: the building description: assemblies, use profiles, zones and surfaces.
struct BLDG {
};

}  // namespace tarv
