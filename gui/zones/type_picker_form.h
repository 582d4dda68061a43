#pragma once
// The wall and window type picker "wallwin": the project's wall or window types in a paged grid,
// edited there and picked into the zone editor's marked surface row. The zone editor stays usable
// beneath it. OK stores the edited types and the zone editor shows its rows again; the close box
// drops the edits. The rules are TypePickerState's.
#include "zones/type_picker_state.h"

#include <QMainWindow>

#include <array>

class QLabel;
class QLineEdit;
class QScrollBar;
class QToolButton;

namespace haldrix {

class AppContext;
class ProjectBinding;

namespace zones {

class FilteredBox;

class TypePickerForm : public QMainWindow {
    Q_OBJECT
public:
    static constexpr const char* formName = "wallwin";
    explicit TypePickerForm(AppContext& context);

    TypePickerState& state() { return state_; }
    // Opened by the zone editor on the wall or window table: loads the tables when the picker is
    // not open yet, else shows the other table with the edits of both kept.
    void open(TypeTable table);
    void ok();
    void undoSelect();
    void copy();
    void paste();

signals:
    // Help > Tutorial of the table shown.
    void helpWanted(TypeTable table);
    // OK stored the types: the zone editor shows its rows again.
    void stored();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void refresh();
    void showHeader();

    AppContext& context_;
    ProjectBinding* binding_ = nullptr;
    TypePickerState state_;
    std::array<QToolButton*, pickerRows> ids_{};
    std::array<std::array<FilteredBox*, pickerColumnCount>, pickerRows> boxes_{};
    QScrollBar* scroll_ = nullptr;
    QLabel* note_ = nullptr;
    int focusRow_ = -1;
    int focusColumn_ = 0;
    std::string copyText_;
    bool refreshing_ = false;
};

}  // namespace zones
}  // namespace haldrix
