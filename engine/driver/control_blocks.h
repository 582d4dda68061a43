#pragma once

namespace tarv {

// RUNCTL (run control), TEXTS (constant word tables) and PROJ (project header texts of every report page).
struct RUNCTL {
};

struct TEXTS {
};

struct PROJ {
};

}  // namespace tarv
