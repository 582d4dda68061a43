#pragma once
// The sketch editor "DrawForm", as far as the main menu needs it today: the green-building alert
// of its public command Comply189_Click. The editor comes with the sketch work.
#include <QWidget>


namespace haldrix {

class AppContext;

class DrawForm : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* formName = "DrawForm";
    explicit DrawForm(AppContext& context);
    // Shows the stringency alert for the green building standard (the answer is not used).
    void Comply189_Click(int index);
    int complianceMode() const { return complianceMode_; }

signals:
    // The form was closed: the shell brings the main menu back.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    AppContext& context_;
    int complianceMode_ = 0;
};

}  // namespace haldrix
