#pragma once
// The controls of the main menu that the shell's project commands set. The main menu form
// implements this; tests record what it is told.
#include <string>

namespace haldrix {

struct EnergyCodeDisplay;

class MainMenuView {
public:
    virtual ~MainMenuView() = default;
    virtual void setMenuVisible(bool visible) = 0;
    virtual void setToolbarIconEnabled(int image7Index, bool enabled) = 0;
    virtual void showEnergyCode(const EnergyCodeDisplay& display) = 0;
    virtual void setCodeMenuEnabled(bool enabled) = 0;
    virtual void setUnitsCaption(const std::string& caption) = 0;
};

}  // namespace haldrix
