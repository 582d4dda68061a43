#pragma once
// The energy-code form "CodeOption" ("Energy Code Selection Form"): two pictures choose the ASHRAE
// 90.1 family (asking for the version) or 189.1-2017; the choice takes effect once the user
// confirms it.
#include <QWidget>

namespace haldrix {

class AppContext;
class ProjectBinding;

class CodeOptionForm : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* formName = "CodeOption";
    explicit CodeOptionForm(AppContext& context);

    // A click on picture `family` (CodeFamily): the version question for 90.1, the confirmation,
    // and on Yes the new code. On No the project keeps the code it had. The form goes when another
    // project takes the place of the one it was shown for, and chooses nothing for that one.
    void choose(int family);
    // "<< Main Menu".
    void backToMenu();

signals:
    // A choice was confirmed: the main menu shows the new code and badge `family`.
    void codeChosen(int family);
    // The form went: the shell brings the main menu back.
    void closed();
    void tutorialWanted();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    AppContext& context_;
    ProjectBinding* binding_ = nullptr;
};

}  // namespace haldrix
