#pragma once
// The main menu "mainmenu": the hub of the program, with its menu bar, tool bar, the seven
// numbered workflow steps, the energy-code hint and the retrieve buttons. It shows the state the
// shell keeps in MainMenuState and sends every command to the shell.
#include "shell/main_menu_view.h"

#include <QMainWindow>
#include <QTimer>

#include <map>
#include <string>

class QAction;
class QLabel;
class QMenu;

namespace haldrix {

class AppContext;
class Shell;
struct MainMenuState;

class MainMenuForm : public QMainWindow, public MainMenuView {
    Q_OBJECT
public:
    static constexpr const char* formName = "mainmenu";
    explicit MainMenuForm(AppContext& context);

    // What the project commands set, kept in the shell's menu state and shown.
    void setMenuVisible(bool visible) override;
    void setToolbarIconEnabled(int image7Index, bool enabled) override;
    void showEnergyCode(const EnergyCodeDisplay& display) override;
    void setCodeMenuEnabled(bool enabled) override;
    void setUnitsCaption(const std::string& caption) override;

    // Shows `state`: enabled and visible states, captions and the hint's colour (the catalogs'
    // availability brought up to date in it first).
    void showState(MainMenuState& state);
    // The control (widget or menu action) of a name, nullptr when there is none.
    QObject* control(const std::string& name) const;
    // The activation step: the state brought up to date and the window placed.
    void activate();
    // One tick of the 500 ms timer.
    void tick();
    QTimer& timer() { return timer_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenus();
    QWidget* buildToolbar();
    QWidget* buildBand();
    QWidget* buildSteps();
    QWidget* buildSide();
    QWidget* buildRetrieveRow();
    QWidget* buildFirstTimeBox();
    QWidget* buildHints();
    QAction* addAction(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut = {});
    void remember(const std::string& name, QObject* control);

    Shell& shell_;
    std::map<std::string, QObject*> controls_;
    QLabel* hint_ = nullptr;
    QLabel* units_ = nullptr;
    QTimer timer_;
    bool placed_ = false;
};

}  // namespace haldrix
