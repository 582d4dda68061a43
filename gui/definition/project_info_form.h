#pragma once
// The project information form "projectinfo" ("Project Information", frame "General Project
// Data"): the project's general texts in fourteen boxes "projectid", and the "Building Type" menu
// whose items give the project a building type with all its defaults. The rules are in
// project_info_rules.h and building_type_rules.h; this widget shows them.
#include "definition/project_info_rules.h"
#include "definition/project_info_view.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <string>

class QLabel;
class QLineEdit;
class QMenu;

namespace haldrix {

class AppContext;
class KeyFilter;
class ProjectBinding;

class ProjectInfoForm : public QWidget, public ProjectInfoView {
    Q_OBJECT
public:
    static constexpr const char* formName = "projectinfo";
    explicit ProjectInfoForm(AppContext& context);

    // What a project load shows (projectid 8 and 13).
    void setFloorAreaText(const std::string& text) override;
    void setEnergyCodeText(const std::string& text) override;

    static constexpr int boxCount = infoBoxCount;
    // A box set by the program (not an edit of the user).
    void setBoxText(int box, const std::string& text);
    std::string boxText(int box) const;
    // projectid(13) in the energy code's colour (0xRRGGBB).
    void setEnergyCodeColour(std::uint32_t colour);
    void enableBuildingTypeMenu();
    bool buildingTypeMenuEnabled() const;

    // Shows the form filled from the project (the project-information step). When another project
    // takes the place of the one it was shown for, the form goes with what it held (Undo Last
    // among it), and nothing of it reaches the project open then.
    void showForm();
    // The form's commands.
    void chooseBuildingType(int type);  // building(type)
    void buildingTypeMenuOpening();     // Btype, before its items drop down
    void ok();
    void cancel();
    void undoLast();
    void getWeather();
    // One tick of the hint's blinking.
    void tick();
    bool hintShown() const;

signals:
    // OK or Cancel closed the form (also its title bar, and the notice that the type chosen is
    // the project's already): the shell brings the main menu back and enables the steps that
    // follow.
    void closed();
    // A building type was applied.
    void buildingTypeApplied();
    // The user confirmed changing the building type of a project that had one.
    void buildingTypeChangeConfirmed();
    void tutorialWanted();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void showBoxes();
    void boxEdited(int box, const QString& text);
    bool keyTyped(int box, char key, const std::string& textAfter);
    void showNotice(const InfoNotice& notice);
    void showHint(bool shown);
    void drop();

    AppContext& context_;
    ProjectBinding* binding_ = nullptr;
    ProjectInfoFormState state_;
    std::array<QLineEdit*, boxCount> boxes_{};
    QLabel* areaUnit_ = nullptr;
    QLabel* costUnit_ = nullptr;
    QLabel* arrow_ = nullptr;
    QLabel* note_ = nullptr;
    QMenu* buildingType_ = nullptr;
    QTimer timer_;
    bool closing_ = false;
    bool refreshing_ = false;
};

}  // namespace haldrix
