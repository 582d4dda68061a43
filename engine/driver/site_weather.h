#pragma once

namespace tarv {

// WXSTAT: site data, monthly weather statistics and design temperatures from the project input.
struct WXSTAT {
};

}  // namespace tarv
