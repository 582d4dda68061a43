#pragma once
// The zone editor "zoneform": one zone's thirty values, its Yes/No answers, its window fractions
// and its surface grid of twelve visible rows paged over the zone's 33. The widgets only show the
// editor's state (ZoneEditorState) and hand it every key, paste, click and menu choice; OK stores
// the working copy into the project, Cancel and the title bar's close give it up.
#include "zones/zone_editor_state.h"

#include <QMainWindow>

#include <array>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QToolButton;
class QGridLayout;

namespace haldrix {

class AppContext;
class ProjectBinding;

namespace zones {

class FilteredBox;

class ZoneEditorForm : public QMainWindow {
    Q_OBJECT
public:
    static constexpr const char* formName = "zoneform";
    explicit ZoneEditorForm(AppContext& context);

    ZoneEditorState& state() { return state_; }
    // The zone list's OK: prepares zone `zone` afresh and shows the editor. When another project
    // takes the place of the one it was opened for, the editor and its satellites go with the
    // working copy: nothing of it reaches the project open then.
    void openZone(int zone);
    void ok();
    void cancel();
    void undo();
    // Shows what the state now holds.
    void refresh();

    // The E-Z copies: the edited values (mode 0) or the window fractions (mode 1) to all zones or
    // to the zones chosen in the copy dialog.
    void copyToAllZones(int mode);
    void copyToChosenZones(int mode);
    // The type picker on the wall (1) or window (2) table.
    void openTypePicker(int table);

signals:
    // OK stored the zone, or the edit was given up: the zone list comes back.
    void closed();
    // Help > Tutorial.
    void helpWanted();
    // The type picker's Help > Tutorial on the wall (1) or window (2) table.
    void typeHelpWanted(int table);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    QWidget* buildZoneBoxes();
    QWidget* buildGrid();
    QWidget* buildSide();
    FilteredBox* zoneBox(int field, const QString& caption);
    void clickBox(int field);
    void showUnitCaptions();
    void showLampCaptions();
    void openVentilationEntry();
    // The use-profile editor, the type picker, the copy dialog and the ventilation entry work on
    // this zone: they go when the zone's edit ends.
    void closeSatellites();

    AppContext& context_;
    ProjectBinding* binding_ = nullptr;
    ZoneEditorState state_;
    std::array<FilteredBox*, zoneFieldCount + 1> boxes_{};
    std::array<std::array<FilteredBox*, gridColumnCount>, visibleGridRows + 1> cells_{};
    std::array<QString, gridColumnCount> columnNames_;
    // The captions a box or column stands under: its accessible name, in the project's units.
    std::array<std::vector<QLabel*>, zoneFieldCount + 1> boxCaptions_{};
    std::array<QLabel*, gridColumnCount> columnCaptions_{};
    std::array<QToolButton*, 3> answers_{};
    std::array<QString, 3> answerNames_;
    std::array<FilteredBox*, facadeCount> fractions_{};
    QScrollBar* scroll_ = nullptr;
    QLabel* buildingType_ = nullptr;
    QLabel* projectName_ = nullptr;
    QLabel* location_ = nullptr;
    bool refreshing_ = false;
    bool pickerConnected_ = false;
};

}  // namespace zones
}  // namespace haldrix
