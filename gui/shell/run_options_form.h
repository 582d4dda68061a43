#pragma once
// The run options "RunOptions": a run with heating and air conditioning, or a passive comfort run.
#include <QWidget>

namespace haldrix {

class AppContext;
class ProjectBinding;
class Shell;

class RunOptionsForm : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* formName = "RunOptions";
    explicit RunOptionsForm(AppContext& context);
    // 3 or 4; 0 is Cancel. Shown for a project no longer open, it does nothing (it went when the
    // other project came).
    void choose(int runType);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Shell& shell_;
    ProjectBinding* binding_ = nullptr;
};

}  // namespace haldrix
