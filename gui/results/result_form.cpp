/*
 * Builds the layout the chart forms share and asks the leave question. The form keeps a
 * ShownResults record: noteResultsShown takes it from the model when the chart is filled, and its
 * number decides whether the results in temp are still the ones shown, both for the leave question
 * and for Save Output. The title bar's close and leaveForMainMenu end in the ResultsArea bringing
 * back the main menu.
 */
#include "results/result_form.h"

#include "common/app_context.h"
#include "common/elided_label.h"
#include "common/form_geometry.h"
#include "common/latin1.h"
#include "common/project_document.h"
#include "platform/messages.h"
#include "results/results_area.h"
#include "results/tabular_viewer.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace haldrix::results {

QString widgetText(const std::string& latin1)
{
    return fromLatin1(latin1);
}

ResultForm::ResultForm(AppContext& context, const std::array<ButtonCaption, 10>& buttons, const QRect& chartDesign,
                       const char* outputLabelName)
    : context_(context), area_(ResultsArea::of(context))
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* grid = new QGridLayout;
    // Buttons 0 to 7 fill a 2-by-4 grid by index: button 5 lands at row 5/4 = 1, column 5%4 = 1.
    // Buttons 8 and 9 then stand beside the grid at its full height, each with stretch 1 against
    // the grid's 4.
    for (int i = 0; i < 8; ++i) {
        auto* b = new QPushButton(buttons[static_cast<std::size_t>(i)].caption, this);
        b->setObjectName(buttons[static_cast<std::size_t>(i)].name);
        grid->addWidget(b, i / 4, i % 4);
    }
    top->addLayout(grid, 4);
    for (int i = 8; i < 10; ++i) {
        auto* b = new QPushButton(buttons[static_cast<std::size_t>(i)].caption, this);
        b->setObjectName(buttons[static_cast<std::size_t>(i)].name);
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        top->addWidget(b, 1);
    }
    layout->addLayout(top);

    header_ = new QGridLayout;
    header_->setHorizontalSpacing(8);
    // Columns 1 and 3 take the spare width, so with addHeader at column 0 or 2 the value labels
    // widen and the captions keep their size.
    header_->setColumnStretch(1, 1);
    header_->setColumnStretch(3, 1);
    layout->addLayout(header_);

    canvas_ = new ChartCanvas(chartDesign, this);
    layout->addWidget(canvas_, 1);

    outputName_ = new ElidedLabel(this);
    outputName_->setObjectName(outputLabelName);
    outputName_->setAlignment(Qt::AlignCenter);
    layout->addWidget(outputName_);
    showOutputName();
}

QPushButton* ResultForm::button(const char* name) const
{
    // Looks the button up by object name among all children; Qt gives null when no child has that
    // name.
    return findChild<QPushButton*>(name);
}

QLabel* ResultForm::addHeader(const char* labelName, const char* caption, const char* valueName,
                              const QColor& valueColour, int row, int column)
{
    auto* label = new QLabel(caption, this);
    label->setObjectName(labelName);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    auto* value = new QLabel(this);
    value->setObjectName(valueName);
    setTextColour(*value, valueColour);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    header_->addWidget(label, row, column);
    header_->addWidget(value, row, column + 1);
    return value;
}

QLabel* ResultForm::addHeaderLine(const char* valueName, const QColor& valueColour, int row)
{
    auto* value = new QLabel(this);
    value->setObjectName(valueName);
    setTextColour(*value, valueColour);
    QFont bold = value->font();
    bold.setBold(true);
    value->setFont(bold);
    header_->addWidget(value, row, 0, 1, 4);
    return value;
}

void ResultForm::showOutputName()
{
    shown_.follow(context_.document().model());
    outputName_->setFullText(widgetText(shown_.outputSetName()));
}

void ResultForm::showCentred()
{
    // Sizing and centring happen only on the first call, so a size the user gave the form later is
    // kept.
    if (!placed_) {
        placed_ = true;
        const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        if (screen) {
            // The chart forms keep the proportions of their design (9510 by 6810 twips).
            const QRect area = screen->availableGeometry();
            // With an available area of 800 by 1000 pixels: h = 850, w = min(850*9510/6810 = 1187,
            // 760) = 760, then h = min(850, 760*6810/9510 + 120 = 664) = 664.
            int h = area.height() * 85 / 100;
            int w = std::min(h * 9510 / 6810, area.width() * 95 / 100);
            h = std::min(h, w * 6810 / 9510 + 120);
            resize(w, h);
            move(area.left() + (area.width() - w) / 2, area.top() + (area.height() - h) / 2);
        }
    }
    showOutputName();
    present(*this);
}

void ResultForm::enableLeaveAndSave()
{
    button("save")->setEnabled(true);
    button("Command1")->setEnabled(true);
}

ResultForm::LeaveAnswer ResultForm::leaveForMainMenu()
{
    const LeaveAnswer answer = askBeforeLeaving();
    if (answer == LeaveAnswer::Leave)
        goToMainMenu();
    return answer;
}

void ResultForm::goToMainMenu()
{
    leaveForm();
    area_.showMainMenu();
}

void ResultForm::closeEvent(QCloseEvent* event)
{
    // Qt's own close is refused; the form goes only when leaveForMainMenu answers Leave, through
    // leaveForm.
    event->ignore();
    leaveForMainMenu();
}

void ResultForm::noteResultsShown()
{
    // Records from the model which results in temp the form now shows; saveShownResults and
    // askBeforeLeaving compare its number with the temp serial.
    shown_.take(context_.document().model());
}

void ResultForm::saveShownResults()
{
    area_.saveShownResults(shown_.number());
}

ResultForm::LeaveAnswer ResultForm::askBeforeLeaving()
{
    // Unsaved results that the form does not show are not its to offer.
    if (!resultsAwaitSaving(context_.document().model()) || !area_.showsResultsInTemp(shown_.number()))
        return LeaveAnswer::Leave;
    const MessageAnswer answer =
        context_.messages().box("The simulation results have not been saved.  Do you want to save them?",
                                "Save Output", MessageButtons::YesNoCancel, MessageIcon::None);
    if (answer == MessageAnswer::Yes) {
        // The form is not left here; AfterSave::MainMenu carries the way to the main menu over to
        // the save.
        area_.showSaveDialogFromResults(AfterSave::MainMenu);
        return LeaveAnswer::Save;
    }
    if (answer == MessageAnswer::No) {
        // The decline is recorded in the project's Session group before the form is left.
        context_.document().edit(ProjectGroup::Session, [](ProjectModel& m) { declineSavingResults(m); });
        return LeaveAnswer::Leave;
    }
    // Cancel, and any other answer, keeps the form on screen.
    return LeaveAnswer::Stay;
}

void ResultForm::changeEvent(QEvent* event)
{
    // Becoming active again rereads the name, so a name changed while another window was active is
    // shown.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        showOutputName();
    QWidget::changeEvent(event);
}

}  // namespace haldrix::results
