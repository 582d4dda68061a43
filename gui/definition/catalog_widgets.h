#pragma once
// The widgets both catalogs are built of. The header: the project's building type, category and
// climate zone in read-only boxes and the energy code's line in its colour. The grid: rows of text boxes under column headings with a scroll bar
// ("envscroll") beside them. Each box is named by its column and row ("UF_3"). What a key, an
// edit, the focus or the scroll bar means is the form's: the grid hands them on. Copy and Paste
// typed in a box (Ctrl+C, Ctrl+V) are the form's Edit menu, not the system clipboard's.
#include <QLineEdit>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QMenuBar;
class QPushButton;
class QScrollBar;

namespace haldrix {

class AppContext;
struct CatalogHeader;

// The menu bar of both catalogs: "Edit" ("ed") with "Copy" (edit_1, Ctrl+C) and "Paste" (edit_2,
// Ctrl+V), and "Help" ("hlp") with "Tutorial" ("help").
struct CatalogMenus {
    QMenuBar* bar = nullptr;
    QAction* copy = nullptr;
    QAction* paste = nullptr;
    QAction* tutorial = nullptr;
};
CatalogMenus addCatalogMenus();

// The buttons of both catalogs: "OK " (OK), "Update Database" (Command1) and "Cancel" (Command2).
struct CatalogButtons {
    QPushButton* ok = nullptr;
    QPushButton* update = nullptr;
    QPushButton* cancel = nullptr;
};
CatalogButtons catalogButtons();

// The key filter of a catalog cell: a key in a number column that is not a number key sounds a
// beep and shows the common numeric-value message, and is refused.
bool takeCatalogKey(AppContext& context, bool numberColumn, char key);

// "Bldg Type" (Btype), "Category" (Cat), "Climate Zone" (CZone) and the code line (Code).
class CatalogHeaderView : public QWidget {
    Q_OBJECT
public:
    explicit CatalogHeaderView(QWidget* parent = nullptr);
    void show(const CatalogHeader& header);
    QLabel& codeLine() const { return *code_; }

private:
    QLineEdit* type_ = nullptr;
    QLineEdit* category_ = nullptr;
    QLineEdit* zone_ = nullptr;
    QLabel* code_ = nullptr;
};

// Shows a catalog form centred on its screen, sized to show all of its contents within the work
// area (a window's own adjustSize would keep it within two thirds of the screen and squeeze the
// grid's headings).
void presentCatalogForm(QWidget& form);

// One box of the grid.
class CatalogCell : public QLineEdit {
    Q_OBJECT
public:
    explicit CatalogCell(QWidget* parent = nullptr);
    // Shows a Latin-1 text unless the box shows it already (the caret then stays).
    void showText(const std::string& text);
    // The width the box asks for when there is room.
    void setPreferredWidth(int pixels) { preferredWidth_ = pixels; }
    QSize sizeHint() const override;

signals:
    void focused();
    void copyWanted();
    void pasteWanted();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int preferredWidth_ = 0;
};

class CatalogGrid : public QWidget {
    Q_OBJECT
public:
    struct Column {
        const char* name;             // the box names: name, "_", row
        int widthCharacters;          // the box's least width in characters of "0"
        int preferredCharacters = 0;  // the width it asks for when there is room (0: the least)
        bool stretches = false;       // the column takes the room a wider form gives
    };
    struct Hooks {
        // A character typed into a box (backspace 8, tab 9, enter 13); false refuses it.
        std::function<bool(int row, int column, char key)> key;
        std::function<void(int row, int column, const std::string& text)> edited;
        std::function<void(int row, int column)> focused;
        std::function<void()> copy;
        std::function<void()> paste;
        std::function<void(int value)> scrolled;
    };

    // `headingPrefix` names the headings ("Label1" gives "Label1_0" ...).
    CatalogGrid(std::vector<Column> columns, int rows, const char* headingPrefix, int scrollMax,
                QWidget* parent = nullptr);
    void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }

    int rowCount() const { return rows_; }
    int columnCount() const { return static_cast<int>(columns_.size()); }
    CatalogCell& cell(int row, int column) const;
    QLabel& heading(int column) const;
    // The column headings, left to right; the heading row grows to show each one whole.
    void setHeadings(const std::vector<QString>& texts);
    // The scroll bar back at its top, without a scroll.
    void scrollToTop();
    QScrollBar& scrollBar() const { return *scroll_; }

private:
    std::vector<Column> columns_;
    int rows_;
    std::vector<CatalogCell*> cells_;  // row by row
    std::vector<QLabel*> headings_;
    QScrollBar* scroll_ = nullptr;
    Hooks hooks_;
};

}  // namespace haldrix
