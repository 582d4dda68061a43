#pragma once
// The shell's small windows: the exit dialog "warning", the quick-action panel "QuikTab1", the
// run options "RunOptions" and the output panel "ViewOutput".
#include <QWidget>

#include <string>

class QLabel;

namespace haldrix {

class AppContext;
class Shell;

class ExitDialog : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* formName = "warning";
    explicit ExitDialog(AppContext& context);
    // The question and the project file named in it.
    void prepare(const std::string& question, const std::string& file, bool showFile);
    void ok();        // save, then leave as No does
    void no();        // leave, offering to save unsaved results first
    void cancel();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Shell& shell_;
    QLabel* question_ = nullptr;
    QLabel* file_ = nullptr;
};

class QuickPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* formName = "QuikTab1";
    explicit QuickPanel(AppContext& context);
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

class RunOptionsForm : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* formName = "RunOptions";
    explicit RunOptionsForm(AppContext& context);
    void choose(int runType);   // 3 or 4; 0 is Cancel

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Shell& shell_;
};

class ViewOutputPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* formName = "ViewOutput";
    explicit ViewOutputPanel(AppContext& context);
    // 2000 twips right of the main menu's left edge, 1600 twips below its top.
    void place();

private:
    Shell& shell_;
};

}  // namespace haldrix
