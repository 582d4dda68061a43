#pragma once
// The exit dialog "warning": save the project before leaving, leave without saving, or stay.
#include <QWidget>

#include <string>

class QLabel;

namespace haldrix {

class AppContext;
class Shell;

class ExitForm : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* formName = "warning";
    explicit ExitForm(AppContext& context);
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

}  // namespace haldrix
