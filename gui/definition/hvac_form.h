#pragma once
// The HVAC systems catalog "hvac": the HVAC table of the project's energy code with its
// efficiencies, supply air and costs in the project's units. Edits are kept by the table's rows;
// Update Database (or Yes to OK's question) checks the edited table and writes it whole to the
// table the zone editor and the engine read, with its printable report. The rules are in
// hvac_rules.h.
#include "definition/hvac_rules.h"

#include <QWidget>

class QLabel;

namespace haldrix {

class AppContext;
class CatalogGrid;
class CatalogHeaderView;
class ProjectBinding;

class HvacForm : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* formName = "hvac";
    explicit HvacForm(AppContext& context);

    // The main menu's catalog command with CatalogKind::Hvac: the project's table is read and
    // shown. Without an energy code, or when the table cannot be read, that is told and closed()
    // brings the main menu back. When another project takes the place of the one it was shown for,
    // the catalog goes with its edits, and no table is written for that project.
    void showCatalog();
    const HvacFormState& state() const { return state_; }
    CatalogGrid& grid() const { return *grid_; }

    // The form's commands.
    void ok();
    void updateDatabase();   // Command1
    void cancel();           // Command2, and the title bar's close
    void copyCell();         // Edit > Copy
    void pasteCell();        // Edit > Paste

signals:
    void closed();
    void tutorialWanted();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showRow(int row);
    void showGrid();
    // Saves the edits; true when the table was written.
    bool save();
    void leave();

    AppContext& context_;
    ProjectBinding* binding_ = nullptr;
    HvacFormState state_;
    CatalogHeaderView* header_ = nullptr;
    CatalogGrid* grid_ = nullptr;
    QLabel* source_ = nullptr;
};

}  // namespace haldrix
