#pragma once
// The project information form "projectinfo", as far as the main menu needs it today: its
// fourteen boxes "projectid" and its building-type menu "Btype". Its editing comes with the
// project definition forms.
#include "definition/project_info_view.h"

#include <QWidget>

#include <cstdint>
#include <string>

class QLineEdit;
class QMenu;

namespace haldrix {

class AppContext;

class ProjectInfoForm : public QWidget, public ProjectInfoView {
    Q_OBJECT
public:
    static constexpr const char* formName = "projectinfo";
    explicit ProjectInfoForm(AppContext& context);

    // What a project load shows (projectid 8 and 13).
    void setFloorAreaText(const std::string& text) override;
    void setEnergyCodeText(const std::string& text) override;

    static constexpr int boxCount = 14;
    void setBoxText(int box, const std::string& text);
    std::string boxText(int box) const;
    // projectid(13) in the energy code's colour (0xRRGGBB).
    void setEnergyCodeColour(std::uint32_t colour);
    void enableBuildingTypeMenu();
    bool buildingTypeMenuEnabled() const;

signals:
    // The form was closed: the shell brings the main menu back.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLineEdit* boxes_[boxCount] = {};
    QMenu* buildingType_ = nullptr;
};

}  // namespace haldrix
