/*
 * Builds the Qt form for the project's window sizer and keeps each box in step with the Zoning
 * part of the project. Each user edit is written to the project at once through a Zoning edit of
 * the document. If the binding says an edit cannot reach the project (typed during a run), the
 * text is held in heldPercents_ or heldProjectionFactors_ instead. A later CHECK/APPLY or Save
 * writes the held texts into the project first through applyHeld. showBoxes refreshes the boxes
 * from the project on each Zoning change while the form is visible, and it leaves held boxes as
 * they are. Closing the window is routed through Cancel, which may refuse.
 */
#include "definition/window_sizer_form.h"

#include "common/app_context.h"
#include "common/form_geometry.h"
#include "common/latin1.h"
#include "common/named_widgets.h"
#include "common/project_binding.h"
#include "common/project_document.h"
#include "definition/window_sizer_rules.h"
#include "platform/messages.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace haldrix {

namespace {

const char* const introText =
    "The Window/Wall Ratios (WWR) will set window areas on each exposed wall orientation. These are tentative until "
    "you click the CHECK/APPLY button (which applies your chosen Energy Code limits) or edit them manually. Be aware "
    "that increasing any value might exceed the code limitations. The ASHRAE energy standards specify that glass "
    "areas ratios be no greater than 40% on North and South facing walls, but East and West facing walls are "
    "restricted even further. Typically, the west exposure is the most critical as large areas can lead to "
    "overheating and unwanted air conditioning loads. The values for the 4 main exposures shown can be changed to be "
    "compatible with your design objectives. When ready, click the SAVE key to accept what is shown.";

const char* const noteText =
    "* NOTE: If you want to disregard code mandated limits on window areas (WWRs) or the overhang shades (PFs), do "
    "not click the CHECK/APPLY button; but do click the Save and Continue button. The values shown will be saved but "
    "will not be guaranteed to comply with any code. After you click SAVE, the ratios will be applied to the "
    "exterior walls of each zone in the building for both the window areas and the PF shade values. Since these are "
    "shown as percentages and fractions, you will not see the actual window areas until returning to the mainmenu "
    "and then accessing the zone description screens.  At that point, you can edit both the areas and PF values "
    "individually in each zone. Skylight areas can also be edited or removed in zone description form.";

// Captions by facade index; the wall facades come first and the skylight last, so the loop gives a
// projection factor box to the first wallFacadeCount entries only.
const char* const facadeCaptions[facadeCount] = {"North", "East", "South", "West", "Skylight Ratio"};

// Names the label through named() and turns on word wrap only for the two long texts.
QLabel* label(const QString& text, const char* name, bool wrap = false)
{
    auto* l = named(new QLabel(text), name);
    l->setWordWrap(wrap);
    return l;
}

}  // namespace

WindowSizerForm::WindowSizerForm(AppContext& context) : context_(context)
{
    // Grid rows 1..facadeCount hold one facade each; row 0 holds the column headings, and the row
    // after the last facade holds the footnote label.
    setWindowTitle("Automatic Window Size and Overhang Selector");
    // Columns: facade, its compass quadrant, the window percentage, the projection factor.
    auto* grid = new QGridLayout;
    grid->addWidget(label("Tentative Code Limits on Window/Wall Ratios", "Label7"), 0, 3);
    grid->addWidget(label("Overhang shade PF (Projection Factor)", "Label4"), 0, 4);
    for (int f = 0; f < facadeCount; ++f) {
        const std::size_t i = static_cast<std::size_t>(f);
        grid->addWidget(label(facadeCaptions[f], QString("ElevName_%1").arg(f).toLatin1().constData()), f + 1, 0);
        percent_[i] = named(new QLineEdit, QString("WinAr_%1").arg(f).toLatin1().constData());
        percent_[i]->setToolTip(f < wallFacadeCount ? "Window area percentage of wall."
                                                    : "Percent of roof covered by skylights.");
        percent_[i]->setAccessibleName(QString(facadeCaptions[f]) + (f < wallFacadeCount ? " window percentage"
                                                                                           : " percentage of roof"));
        // The box is capped at the width of ten zeros in its own font, so short numbers do not
        // stretch the grid.
        percent_[i]->setMaximumWidth(percent_[i]->fontMetrics().horizontalAdvance(QString(10, '0')));
        // Qt emits textEdited only for user edits, not for setText, so showBoxes refilling a box
        // does not come back here as an edit.
        connect(percent_[i], &QLineEdit::textEdited, this, [this, f](const QString& text) {
            // A form left open for a project that is no longer open drops the keystroke: nothing
            // is written and nothing is held.
            if (!binding_->forOpenProject())
                return;
            // During a run the text waits in the held slot, and showBoxes will not overwrite it
            // until applyHeld or forgetHeld clears it.
            if (!binding_->reachesProject()) {
                heldPercents_[static_cast<std::size_t>(f)] = toLatin1(text);
                return;
            }
            // The slot is cleared before writing, so an older held text cannot later overwrite
            // this newer edit in applyHeld.
            heldPercents_[static_cast<std::size_t>(f)].reset();
            context_.document().edit(ProjectGroup::Zoning,
                                     [&](ProjectModel& m) { setWindowPercentText(m, f, toLatin1(text)); });
        });
        grid->addWidget(percent_[i], f + 1, 3);
        if (f < wallFacadeCount) {
            // The quadrant column shows the facade's index number, indented by two spaces.
            grid->addWidget(label(QString("  %1").arg(f), QString("Bearing_%1").arg(f).toLatin1().constData()), f + 1, 1);
            projection_[i] = named(new QLineEdit, QString("PF_%1").arg(f).toLatin1().constData());
            projection_[i]->setToolTip("PF = Overhang Projection divided by window height.");
            projection_[i]->setAccessibleName(QString(facadeCaptions[f]) + " projection factor");
            projection_[i]->setMaximumWidth(projection_[i]->fontMetrics().horizontalAdvance(QString(10, '0')));
            // The filter catches mouse presses, so a click alone also pushes the box's current
            // text to the project (see eventFilter).
            projection_[i]->installEventFilter(this);
            // Unlike percentage edits, a projection factor change re-shows the boxes at once, so
            // the box shows the text the project kept.
            connect(projection_[i], &QLineEdit::textEdited, this, [this, f] { projectionFactorTouched(f); });
            grid->addWidget(projection_[i], f + 1, 4);
        }
    }
    grid->addWidget(label("<-- Compass Quadrant.", "Label5"), 1, 2);
    grid->addWidget(label("<<=====", "Label6"), 1, 5);
    grid->addWidget(label("% limit by code. (Not actual area)", "Label3"), facadeCount + 1, 3, 1, 2);
    // Only the empty column after the arrows stretches, which keeps the box columns at their fixed
    // widths when the form widens.
    grid->setColumnStretch(5, 1);

    auto* apply = namedButton("CHECK/APPLY    Code Restrictions *", "Apply");
    auto* save = namedButton("Save and Continue Dwg", "SaveExit");
    auto* cancel = namedButton("Cancel All Changes", "Cancel");
    connect(apply, &QPushButton::clicked, this, &WindowSizerForm::checkAndApply);
    connect(save, &QPushButton::clicked, this, &WindowSizerForm::saveAndContinue);
    connect(cancel, &QPushButton::clicked, this, &WindowSizerForm::cancelAllChanges);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(apply);
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label(introText, "Label1", true));
    layout->addWidget(label("[---Nominal Wall Facing Directions in Terms of Code Definitions---]", "Label8"));
    layout->addLayout(grid);
    layout->addWidget(label(noteText, "Label2", true));
    layout->addLayout(buttons);

    // Only Zoning changes matter here, and a hidden form skips the refresh; showForm refills the
    // boxes anyway when the form is shown.
    connect(&context.document(), &ProjectDocument::changed, this, [this](ProjectGroups groups) {
        if (isVisible() && groups.testFlag(ProjectGroup::Zoning))
            showBoxes();
    });
    // When the binding runs this callback, the held texts are dropped before hiding, so they
    // cannot be applied later by a command on this form.
    binding_ = new ProjectBinding(context.document(), *this, [this] {
        forgetHeld();
        hide();
    });
}

void WindowSizerForm::forgetHeld()
{
    heldPercents_.fill(std::nullopt);
    heldProjectionFactors_.fill(std::nullopt);
}

// The held slots are emptied before showBoxes runs; otherwise showBoxes would skip those boxes and
// the text the project made of them would not appear.
void WindowSizerForm::applyHeld()
{
    const auto held = [](const auto& boxes) {
        return std::any_of(boxes.begin(), boxes.end(), [](const auto& typed) { return typed.has_value(); });
    };
    // With nothing held, no edit is made, so no Zoning change is signalled.
    if (!held(heldPercents_) && !held(heldProjectionFactors_))
        return;
    // All held texts go in one Zoning edit: percentages for every facade, projection factors for
    // the wall facades only.
    context_.document().edit(ProjectGroup::Zoning, [this](ProjectModel& m) {
        for (int f = 0; f < facadeCount; ++f)
            if (const auto& typed = heldPercents_[static_cast<std::size_t>(f)])
                setWindowPercentText(m, f, *typed);
        for (int f = 0; f < wallFacadeCount; ++f)
            if (const auto& typed = heldProjectionFactors_[static_cast<std::size_t>(f)])
                setProjectionFactorText(m, f, *typed);
    });
    forgetHeld();
    showBoxes();
}

// The held texts are dropped first, so nothing typed for an earlier showing survives.
// loadWindowSizer then runs inside a Zoning edit before the boxes are filled.
void WindowSizerForm::showForm()
{
    forgetHeld();
    context_.document().edit(ProjectGroup::Zoning, [](ProjectModel& m) { loadWindowSizer(m); });
    showBoxes();
    adjustSize();
    centreOnScreen(*this);
    present(*this);
}

// Percentages come from the sizer's percentTexts, but projection factors come straight from
// zoning.projectionFactorTexts.
void WindowSizerForm::showBoxes()
{
    const ProjectModel& m = context_.document().model();
    const WindowSizerBoxes& boxes = m.zoning.windowSizer;
    // A box typed into beside a run keeps what was typed.
    for (int f = 0; f < facadeCount; ++f) {
        const QString text = fromLatin1(boxes.percentTexts[static_cast<std::size_t>(f)]);
        // setText is called only when the text differs, so a box whose text already matches keeps
        // its cursor and edit state.
        if (!heldPercents_[static_cast<std::size_t>(f)] && percent_[static_cast<std::size_t>(f)]->text() != text)
            percent_[static_cast<std::size_t>(f)]->setText(text);
    }
    for (int f = 0; f < wallFacadeCount; ++f) {
        const QString text = fromLatin1(m.zoning.projectionFactorTexts[static_cast<std::size_t>(f)]);
        if (!heldProjectionFactors_[static_cast<std::size_t>(f)] && projection_[static_cast<std::size_t>(f)]->text() != text)
            projection_[static_cast<std::size_t>(f)]->setText(text);
    }
}

// Reads the text from the box itself, so a click (through eventFilter) and a keystroke take the
// same path.
void WindowSizerForm::projectionFactorTouched(int facade)
{
    if (!binding_->forOpenProject())
        return;
    const std::string typed = toLatin1(projection_[static_cast<std::size_t>(facade)]->text());
    if (!binding_->reachesProject()) {
        heldProjectionFactors_[static_cast<std::size_t>(facade)] = typed;
        return;
    }
    heldProjectionFactors_[static_cast<std::size_t>(facade)].reset();
    context_.document().edit(ProjectGroup::Zoning, [&](ProjectModel& m) { setProjectionFactorText(m, facade, typed); });
    showBoxes();
}

// The event is still passed on to QWidget::eventFilter, so the click also places the cursor in the
// box as usual.
bool WindowSizerForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        for (int f = 0; f < wallFacadeCount; ++f)
            if (watched == projection_[static_cast<std::size_t>(f)])
                projectionFactorTouched(f);
    return QWidget::eventFilter(watched, event);
}

// Held text is applied before the check, so CheckWindowSizer judges what the user typed during the
// run.
void WindowSizerForm::checkAndApply()
{
    if (!binding_->mayAct())
        return;
    applyHeld();
    const SizerCheck check = context_.document().edit(ProjectGroup::Zoning, [](ProjectModel& m) {
        return CheckWindowSizer(m);
    });
    showBoxes();
    // Each notice is shown as its own message box, in the order CheckWindowSizer added them.
    for (const SizerNotice& notice : check.notices)
        context_.messages().box(notice.text, notice.title, MessageButtons::Ok, MessageIcon::None);
    // A check that ran and changed nothing goes straight on to save. A refusal (checked false) or
    // any correction leaves the form open so the corrected boxes can be seen.
    if (check.checked && !check.changed)
        saveAndContinue();
}

void WindowSizerForm::saveAndContinue()
{
    if (!binding_->mayAct())
        return;
    applyHeld();
    // windowPercentFault refuses a non-numeric or out-of-range box; the form then stays open and
    // SaveWindowSizer does not run.
    const std::optional<SizerNotice> refused =
        context_.document().edit(ProjectGroup::Zoning, [](ProjectModel& m) { return windowPercentFault(m); });
    if (refused) {
        context_.messages().box(refused->text, refused->title, MessageButtons::Ok, MessageIcon::None);
        return;
    }
    const SizerNotice notice =
        context_.document().edit(ProjectGroup::Zoning, [](ProjectModel& m) { return SaveWindowSizer(m); });
    context_.messages().box(notice.text, notice.title, MessageButtons::Ok, MessageIcon::None);
    hide();
}

// If the binding refuses the cancel, nothing happens and the form stays open.
void WindowSizerForm::cancelAllChanges()
{
    if (!binding_->mayCancel())
        return;
    forgetHeld();
    // CancelWindowSizer restores the saved percentages before the form hides. allChangesCancelled
    // is emitted last, once the project is back to its saved state.
    context_.document().edit(ProjectGroup::Zoning, [](ProjectModel& m) { CancelWindowSizer(m); });
    hide();
    emit allChangesCancelled();
}

void WindowSizerForm::closeEvent(QCloseEvent* event)
{
    // The close is ignored, so the window closes only when cancelAllChanges itself hides it; a
    // refused cancel keeps it open.
    event->ignore();
    cancelAllChanges();
}

}  // namespace haldrix
