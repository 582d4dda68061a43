#pragma once
// What the three chart forms share: two rows of view buttons with the save and main-menu buttons
// beside them, the project and location lines, the chart canvas, the output set's name at the
// bottom, and the question before leaving unsaved results.
#include "results/chart_canvas.h"
#include "results/shown_results.h"

#include <QWidget>

#include <array>
#include <string>

class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace haldrix {
class AppContext;
class ElidedLabel;
}

namespace haldrix::results {

class ResultsArea;

struct ButtonCaption {
    const char* name;
    const char* caption;
};

class ResultForm : public QWidget {
public:
    // `buttons`: the first row, the second row, then the save and main-menu buttons.
    ResultForm(AppContext& context, const std::array<ButtonCaption, 10>& buttons, const QRect& chartDesign,
               const char* outputLabelName);

    QPushButton* button(const char* name) const;
    ChartCanvas& canvas() { return *canvas_; }
    // Shows at the bottom the name of the output set the chart shown came from.
    void showOutputName();
    // Sizes the form to the screen and centres it (the first time it is shown).
    void showCentred();
    // The save dialog has saved or was cancelled: "Main Menu" and "Save Output" work again.
    void enableLeaveAndSave();

    // The main-menu question when the results are not saved. Leave: nothing to save, or the
    // user answered No; Save: the user answered Yes and the save dialog is open (a save there goes
    // on to the main menu); Stay: Cancel.
    enum class LeaveAnswer { Leave, Save, Stay };
    // "Main Menu" and the title bar's close: after the question the form goes and the main menu
    // comes back (Leave), the save dialog opens over the form (Save), or nothing happens (Stay).
    virtual LeaveAnswer leaveForMainMenu();
    // The form goes and the main menu comes back, without a question (No, or a save that
    // "Main Menu" asked for).
    void goToMainMenu();

protected:
    ResultsArea& area() { return area_; }
    AppContext& context() { return context_; }
    // A header line of a label and a value label (values in `valueColour`).
    QLabel* addHeader(const char* labelName, const char* caption, const char* valueName, const QColor& valueColour,
                      int row, int column = 0);
    // A header line of one value across the header.
    QLabel* addHeaderLine(const char* valueName, const QColor& valueColour, int row);
    LeaveAnswer askBeforeLeaving();
    // The form has just been filled from the results in temp.
    void noteResultsShown();
    // "Save Output": the results the form shows, or nothing when others took their place.
    void saveShownResults();
    // Hides the form (and what belongs to it) on the way to another view or the main menu.
    virtual void leaveForm() { hide(); }
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    AppContext& context_;
    ResultsArea& area_;
    ChartCanvas* canvas_ = nullptr;
    QGridLayout* header_ = nullptr;
    ElidedLabel* outputName_ = nullptr;
    bool placed_ = false;
    ShownResults shown_;
};

// The text of a model string for a widget, and back.
QString widgetText(const std::string& latin1);

}  // namespace haldrix::results
