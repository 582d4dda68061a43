#pragma once
// The run options "RunOptions": a run with heating and air conditioning, or a passive comfort run.
#include <QWidget>

namespace haldrix {

class AppContext;
class Shell;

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

}  // namespace haldrix
