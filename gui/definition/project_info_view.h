#pragma once
// The two boxes of the project information form that loading a project fills. The project
// information form implements this; the shell sets it after a load.
#include <string>

namespace haldrix {

class ProjectInfoView {
public:
    virtual ~ProjectInfoView() = default;
    // projectid(8)
    virtual void setFloorAreaText(const std::string& text) = 0;
    // projectid(13): enabled and filled
    virtual void setEnergyCodeText(const std::string& text) = 0;
};

}  // namespace haldrix
