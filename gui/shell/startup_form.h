#pragma once
// The start-up form "mainform": the program's first window. It chooses the project's units and,
// with "Begin >>", shows the main menu; it then goes from the screen and stays loaded, disabled,
// for the program's life.
#include <QWidget>

#include <string>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace haldrix {

class AppContext;
class Shell;
class StripAnimation;

class StartupForm : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* formName = "mainform";
    explicit StartupForm(AppContext& context);

    // The city count caption (Label8), set again whenever the regions are counted.
    void setCityCountCaption(const std::string& caption);
    // Selects the units button of `unitSystem` (1 or 2) without asking anything.
    void selectUnits(int unitSystem);

    // The units buttons' release and Begin.
    void unitsChosen(int index);
    void begin();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The schedule library read again for `units`, and the rounding of their values.
    void loadLibraryFor(int units);

    Shell& shell_;
    QGroupBox* frame_ = nullptr;
    QRadioButton* units_[3] = {};
    QPushButton* begin_ = nullptr;
    QLabel* cityCount_ = nullptr;
    StripAnimation* globe_ = nullptr;
    bool unitsClicked_ = false;  // a units button was clicked in this session
};

}  // namespace haldrix
