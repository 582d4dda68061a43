#pragma once
// The code-default construction catalog "catalog": the wall, roof, floor and door assemblies (or
// the windows and skylights) that the project's energy code sets for its climate zone and
// building category. OK copies them into the project's type tables and, after edits, offers to
// write them to the export file. The rules are in catalog_rules.h.
#include "definition/catalog_rules.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace haldrix {

class AppContext;
class CatalogGrid;
class CatalogHeaderView;
class ProjectBinding;

class CatalogForm : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* formName = "catalog";
    explicit CatalogForm(AppContext& context);

    // The main menu's catalog command with CatalogKind::Walls or Windows: the catalog of the
    // project's climate zone is read and shown. When the project lacks what the catalog needs,
    // or the file cannot be read, that is told and closed() brings the main menu back. When
    // another project takes the place of the one it was shown for, the catalog goes with its
    // edits; nothing of it reaches that project or the export file.
    void showCatalog(int kind);
    const CatalogFormState& state() const { return state_; }
    CatalogGrid& grid() const { return *grid_; }

    // The form's commands.
    void ok();
    void updateDatabase();   // Command1
    void cancel();           // Command2, and the title bar's close
    void copyCell();         // Edit > Copy
    void pasteCell();        // Edit > Paste

signals:
    // The form went: the shell brings the main menu back.
    void closed();
    void tutorialWanted(int kind);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showRow(int row);
    void showGrid();
    void leave();

    AppContext& context_;
    ProjectBinding* binding_ = nullptr;
    CatalogFormState state_;
    CatalogHeaderView* header_ = nullptr;
    CatalogGrid* grid_ = nullptr;
    QLabel* note_ = nullptr;
};

// The chooser "MaterialsDB" ("Materials Catalogs"): its two pictures open the wall catalog and the
// window catalog through the main menu's catalog command.
class MaterialsForm : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* formName = "MaterialsDB";
    explicit MaterialsForm(AppContext& context);
    // Shown by the main menu's tool bar, 3500 twips right of and 1600 twips below its corner.
    void showBeside(const QWidget& mainMenu);
    // A picture clicked: 0 the wall catalog, 1 the window catalog.
    void choose(int picture);

signals:
    // The catalog of a CatalogKind is wanted (dbase_Click with the picture's index plus 1).
    void catalogWanted(int kind);
};

}  // namespace haldrix
