#pragma once
// The economics form "Economicsform" ("Economics Data"): the project's economic life, system
// lives, discount and escalation rates and the energy and water costs, with quick-pick menus of
// lives and rates, Undo Last and the demand-charge answer that opens the demand-charge form. The
// rules are in economics_rules.h.
#include "definition/economics_rules.h"

#include <QWidget>

#include <array>
#include <string>

class QLabel;
class QLineEdit;
class QToolButton;

namespace haldrix {

class AppContext;
class ProjectBinding;

class EconomicsForm : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* formName = "Economicsform";
    explicit EconomicsForm(AppContext& context);

    // The economics step: the boxes take the project's values and the form is shown. When another
    // project takes the place of the one it was shown for, the form (with the demand-charge form)
    // goes with what it held, and nothing of it reaches the project open then.
    void showForm();
    std::string boxText(int field) const;
    QString demandCaption() const;

    // The form's commands.
    void pickLife(int item);   // csm(1..5)
    void pickRate(int item);   // ed(1..6)
    void undoLast();
    void clickDemand();
    void ok();
    void cancel();
    // The demand-charge form closed: the form takes input again and shows the answer.
    void demandFormClosed();

signals:
    // OK or Cancel closed the form: the shell brings the main menu back.
    void closed();
    void tutorialWanted();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showBox(int field);
    void showDemand();
    void showCaptions();
    void drop();

    AppContext& context_;
    ProjectBinding* binding_ = nullptr;
    EconomicsFormState state_;
    std::array<QLineEdit*, economicsBoxCount> boxes_{};
    QLabel* gasUnit_ = nullptr;
    QLabel* waterUnit_ = nullptr;
    QToolButton* demand_ = nullptr;
};

// The demand-charge form "Demandcharge" ("Demand Charge"): the kW increment and cost per kW of up
// to three steps of the electric demand rate schedule.
class DemandChargeForm : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* formName = "Demandcharge";
    explicit DemandChargeForm(AppContext& context);

    // Shows the form with the project's steps in its rows; it goes with its project, as the
    // economics form does.
    void showForm();
    QLineEdit& kwBox(int row) const { return *kw_[static_cast<std::size_t>(row)]; }
    QLineEdit& chargeBox(int row) const { return *charge_[static_cast<std::size_t>(row)]; }
    void ok();
    void cancel();

signals:
    // The form went (OK or Cancel).
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    AppContext& context_;
    ProjectBinding* binding_ = nullptr;
    DemandChargeFormState state_;
    std::array<QLineEdit*, maxDemandSteps> kw_{};
    std::array<QLineEdit*, maxDemandSteps> charge_{};
};

}  // namespace haldrix
