#include "zones/ventilation_rate_form.h"

#include "common/app_context.h"
#include "common/form_geometry.h"
#include "common/latin1.h"
#include "common/named_widgets.h"
#include "common/owned_window.h"
#include "common/project_binding.h"
#include "common/project_document.h"
#include "zones/filtered_box.h"
#include "zones/zone_editor_form.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace haldrix::zones {

namespace {

std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

struct RowCaptions {
    const char* ip;
    const char* si;
    const char* spoken;
};
const RowCaptions rowCaptions[ventilationRows] = {{"CFM/person", "L/s per person", "Rate per person"},
                                                   {"CFM/sq.ft", "L/s per sq.m.", "Rate per floor area"},
                                                   {"% outside air", "% outside air", "Percent outside air"}};

}  // namespace

VentilationRateForm::VentilationRateForm(AppContext& context) : context_(context)
{
    setWindowTitle("Ventilation Rate");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(named(new QLabel("Enter the ventilation rate below:"), "Text2"));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    const int digit = fontMetrics().horizontalAdvance('0');
    for (int row = 0; row < ventilationRows; ++row) {
        if (row > 0)
            grid->addWidget(named(new QLabel("or:"), row == 1 ? "Text1_0" : "Text1_1"), 2 * row - 1, 0);
        grid->addWidget(named(new QLabel(ventilationCode(row)), QString("Text1_%1").arg(row + 2).toLatin1().constData()),
                        2 * row, 0);
        auto* rate = new FilteredBox;
        rate->setObjectName(QString("ven_%1").arg(row));
        rate->setAccessibleName(rowCaptions[row].spoken);
        rate->setFixedWidth(digit * 9 + 12);
        FilteredBox::Hooks hooks;
        hooks.keyPress = [this, row](char code) {
            const KeyVerdict verdict = state_.keyPress(row, code);
            refresh();
            if (verdict.accepted && code == 13) {
                ok();
                return KeyVerdict{};
            }
            return verdict;
        };
        hooks.paste = [this, row](const std::string& text) {
            const auto passed = state_.paste(row, text);
            refresh();
            return passed;
        };
        hooks.edited = [this, row](const std::string& text) { state_.edit(row, text); };
        rate->setHooks(std::move(hooks));
        connect(rate, &FilteredBox::clicked, this, [this, row] {
            state_.click(row);
            refresh();
        });
        rates_[at(row)] = rate;
        grid->addWidget(rate, 2 * row, 1);
        grid->addWidget(named(new QLabel(rowCaptions[row].ip), QString("Text3_%1").arg(row).toLatin1().constData()),
                        2 * row, 2);
    }
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    auto* okButton = namedButton("OK", "Command1");
    auto* cancelButton = namedButton("Cancel", "Command2");
    okButton->setAutoDefault(false);
    cancelButton->setAutoDefault(false);
    connect(okButton, &QPushButton::clicked, this, &VentilationRateForm::ok);
    connect(cancelButton, &QPushButton::clicked, this, &VentilationRateForm::cancel);
    binding_ = new ProjectBinding(context.document(), *this, [this] { finish(); });
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
}

void VentilationRateForm::open(const std::string& outdoorAir)
{
    state_.open(outdoorAir);
    const bool si = context_.document().model().identity.unitSystem == UnitSystem::SI;
    for (int row = 0; row < ventilationRows; ++row)
        findChild<QLabel*>(QString("Text3_%1").arg(row))->setText(si ? rowCaptions[row].si : rowCaptions[row].ip);
    for (int row = 0; row < ventilationRows; ++row)
        rates_[at(row)]->setText(fromLatin1(state_.rate(row)));
    refresh();
    holdOpener(*this, context_.forms().form<ZoneEditorForm>());
    adjustSize();
    centreOnScreen(*this);
    present(*this);
    for (int row = 0; row < ventilationRows; ++row)
        if (!state_.rate(row).empty()) {
            rates_[at(row)]->setFocus();
            break;
        }
}

void VentilationRateForm::refresh()
{
    for (int row = 0; row < ventilationRows; ++row) {
        QPalette palette = rates_[at(row)]->palette();
        palette.setColor(QPalette::Text, state_.active(row) ? QPalette().color(QPalette::Text) : QColor(192, 192, 192));
        rates_[at(row)]->setPalette(palette);
    }
}

void VentilationRateForm::ok()
{
    if (!binding_->mayAct())
        return;
    const auto value = state_.outdoorAirValue(context_.document().model().identity.unitSystem);
    if (!value)
        return;
    ZoneEditorForm& editor = context_.forms().form<ZoneEditorForm>();
    editor.state().applyChoice(ZoneField::OutdoorAir, {{ZoneField::OutdoorAir, *value}});
    editor.state().markFieldChanged(ZoneField::OutdoorAir);
    editor.refresh();
    finish();
}

void VentilationRateForm::cancel()
{
    if (binding_->mayCancel())
        finish();
}

void VentilationRateForm::finish()
{
    context_.forms().form<ZoneEditorForm>().setEnabled(true);
    hide();
}

void VentilationRateForm::reject()
{
    finish();
}

void VentilationRateForm::closeEvent(QCloseEvent* event)
{
    // However the window goes, the zone editor takes input again.
    context_.forms().form<ZoneEditorForm>().setEnabled(true);
    event->accept();
}

}  // namespace haldrix::zones
