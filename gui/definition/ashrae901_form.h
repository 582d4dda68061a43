#pragma once
// The 90.1 version form "ASHRAE901" ("Select code version"), opened from the main menu's tool
// bar: two option buttons choose 90.1-2010 or 90.1-2016 at once.
#include <QWidget>

class QRadioButton;

namespace haldrix {

class AppContext;
class ProjectBinding;

class Ashrae901Form : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* formName = "ASHRAE901";
    explicit Ashrae901Form(AppContext& context);

    // Shows the form centred, its options showing the project's 90.1 version.
    void showForm();
    // Option1(index): 0 chooses 90.1-2010, 1 chooses 90.1-2016. The form goes when another project
    // takes the place of the one it was shown for, and chooses nothing for that one.
    void choose(int index);
    // "<< Return".
    void returnToMenu();

signals:
    // A version was chosen: the main menu shows the new code.
    void versionChosen();
    // The form went.
    void returned();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    AppContext& context_;
    ProjectBinding* binding_ = nullptr;
    QRadioButton* options_[2] = {};
};

}  // namespace haldrix
