#pragma once
// The quick-action panel "QuikTab1" of the tool bar: new, open, save and exit.
#include <QWidget>

namespace haldrix {

class AppContext;
class Shell;

class QuickPanelForm : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* formName = "QuikTab1";
    explicit QuickPanelForm(AppContext& context);
    // At the main menu's left edge, 1600 twips below its top.
    void place();
    void newProject();
    void openProject(bool fromLabel);
    void saveProject();
    void exitProgram();
    void backToMenu();

protected:
    void changeEvent(QEvent* event) override;

private:
    Shell& shell_;
};

}  // namespace haldrix
