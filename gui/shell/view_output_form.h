#pragma once
// The panel "ViewOutput" of the tool bar: the current results, or a saved output set.
#include <QWidget>

namespace haldrix {

class AppContext;
class Shell;

class ViewOutputForm : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* formName = "ViewOutput";
    explicit ViewOutputForm(AppContext& context);
    // 2000 twips right of the main menu's left edge, 1600 twips below its top.
    void place();

private:
    Shell& shell_;
};

}  // namespace haldrix
