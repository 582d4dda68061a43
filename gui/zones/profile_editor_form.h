#pragma once
// The use-profile editor "occupprof": the twelve slots of one profile kind with their day rows
// under an hour ruler. The zone editor stays usable beneath it. OK stores the checked profiles and
// writes the chosen slot into the zone editor; the close box gives the edit up. The rules are
// ProfileEditorState's.
#include "zones/profile_editor_state.h"

#include <QMainWindow>

#include <array>

class QLineEdit;
class QToolButton;

namespace haldrix {

class AppContext;
class ProjectBinding;

namespace zones {

class FilteredBox;

class ProfileEditorForm : public QMainWindow {
    Q_OBJECT
public:
    static constexpr const char* formName = "occupprof";
    explicit ProfileEditorForm(AppContext& context);

    ProfileEditorState& state() { return state_; }
    // Prepares the editor for `kind` of the zone being edited in the zone editor and shows it.
    void open(int kind);
    void ok();
    void undo();
    void copy();
    void cut();
    void paste();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void refresh();

    AppContext& context_;
    ProjectBinding* binding_ = nullptr;
    ProfileEditorState state_;
    QLineEdit* kindName_ = nullptr;
    std::array<QToolButton*, profileSlotCount + 1> numbers_{};
    std::array<QLineEdit*, profileSlotCount + 1> names_{};
    std::array<FilteredBox*, profileValueRows + 1> rows_{};
};

}  // namespace zones
}  // namespace haldrix
