#pragma once
// The zone list "zonename": the project's zones (number, name, place in the list) between the main
// menu and the zone editor. The main menu's zone step prepares the zones and shows it; OK or a
// double click opens the chosen zone in the editor; "<< Menu" ends the zone step.
#include "zones/zone_step.h"

#include <QWidget>

class QLabel;
class QTableView;

namespace haldrix {

class AppContext;
class ProjectBinding;

namespace zones {

class ZoneListTable;

class ZoneListForm : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* formName = "zonename";
    explicit ZoneListForm(AppContext& context);

    // The main menu's zone step: prepares the zones and, unless refused, shows the list.
    ZonePreparation openFromMainMenu();
    // Shows the list again (after the editor's OK or Cancel) with the zone edited current. The list
    // goes when another project takes the place of the one it was shown for; the zone step of
    // that project starts afresh from the main menu.
    void showAgain();

    int currentZone() const { return currentZone_; }
    // A click on a row of the grid (zone 1 to 100).
    void selectZone(int zone);
    void openZone();   // OK >>
    void back();       // << Menu

signals:
    // The zone step has ended: the main menu comes back. `resketched` when the building had been
    // sketched again (the run waits for a save).
    void zoneStepEnded(bool resketched);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void activate();

    AppContext& context_;
    ProjectBinding* binding_ = nullptr;
    ZoneListTable* table_ = nullptr;
    QTableView* grid_ = nullptr;
    QLabel* projectName_ = nullptr;
    QLabel* location_ = nullptr;
    int currentZone_ = 0;
};

}  // namespace zones
}  // namespace haldrix
