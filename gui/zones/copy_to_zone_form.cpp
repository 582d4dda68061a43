#include "zones/copy_to_zone_form.h"

#include "common/app_context.h"
#include "common/form_geometry.h"
#include "common/latin1.h"
#include "common/named_widgets.h"
#include "common/owned_window.h"
#include "common/project_binding.h"
#include "common/project_document.h"
#include "platform/messages.h"
#include "platform/shell_services.h"
#include "platform/qt/qt_screen.h"
#include "zones/zone_copies.h"
#include "zones/zone_editor_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace haldrix::zones {

CopyToZoneForm::CopyToZoneForm(AppContext& context) : context_(context)
{
    setWindowTitle("Copy to Zone ...");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(named(new QLabel("Data to be copied to zone(s):"), "Label1"));
    auto* panel = new QWidget;
    panel->setObjectName("zoneboxes");
    boxes_ = new QGridLayout(panel);
    boxes_->setContentsMargins(0, 0, 0, 0);
    boxes_->setHorizontalSpacing(16);
    boxes_->setVerticalSpacing(2);
    layout->addWidget(panel);
    auto* buttons = new QHBoxLayout;
    auto* okButton = namedButton("OK", "okey");
    auto* cancel = namedButton("Cancel", "Cancel");
    connect(okButton, &QPushButton::clicked, this, &CopyToZoneForm::ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    binding_ = new ProjectBinding(context.document(), *this, [this] { hide(); });
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancel);
    buttons->addStretch();
    layout->addSpacing(fontMetrics().height());
    layout->addLayout(buttons);
}

void CopyToZoneForm::open(ZoneCopyMode mode)
{
    mode_ = mode;
    for (QCheckBox* box : zoneBoxes_)
        delete box;
    zoneBoxes_.clear();
    const ProjectModel& m = context_.document().model();
    const int count = std::min(m.zoning.zoneCount, maxZones);
    for (int z = 1; z <= count; ++z) {
        const ZoneRecord& zone = m.zoning.zones[static_cast<std::size_t>(z)];
        const std::string caption = zone.number + ". " + zone.name;
        auto* box = new QCheckBox(literalCaption(caption));
        box->setAccessibleName(fromLatin1(caption));  // as written, whatever the shortcut marks
        box->setObjectName(QString("zname_%1").arg(z));
        const CopyBoxPlace place = copyBoxPlace(z);
        boxes_->addWidget(box, place.row, place.column);
        zoneBoxes_.push_back(box);
    }
    setMinimumWidth(copyDialogWidthTwips(count) / twipsPerPixel);
    adjustSize();
    centreOnScreen(*this);
    // The zone editor stays usable beneath it; the dialog stays above the editor it copies from.
    ownBy(*this, context_.forms().form<ZoneEditorForm>());
    present(*this);
}

std::vector<int> CopyToZoneForm::tickedZones() const
{
    std::vector<int> ticked;
    for (std::size_t i = 0; i < zoneBoxes_.size(); ++i)
        if (zoneBoxes_[i]->isChecked())
            ticked.push_back(static_cast<int>(i) + 1);
    return ticked;
}

void CopyToZoneForm::tellRefused(const ZoneFault& fault, const char* title)
{
    context_.shell().beep();
    context_.messages().box(copyRefusalText(fault), title, MessageButtons::Ok, MessageIcon::Exclamation);
}

void CopyToZoneForm::ok()
{
    if (!binding_->mayAct())
        return;
    ZoneEditorForm& editor = context_.forms().form<ZoneEditorForm>();
    ZoneEditorState& state = editor.state();
    const std::vector<int> zones = tickedZones();
    if (mode_ == ZoneCopyMode::Parameters) {
        // With no zone ticked nothing is copied, and the zone's edits still count as not copied.
        if (!zones.empty()) {
            const auto refused = context_.document().edit(
                ProjectGroup::Zoning, [&](ProjectModel& m) { return copyEditsToZones(m, state, zones); });
            // A zone ticked whose OK would refuse the copy is named; the dialog stays for another choice.
            if (refused) {
                tellRefused(*refused, "Copy Data");
                return;
            }
            state.clearChangeFlags();
        }
    } else {
        if (!state.fractionsInRange()) {
            context_.messages().box("Window fractions must be between 0 and 1, please re-enter.", "FractiOn Error!",
                                    MessageButtons::Ok, MessageIcon::Exclamation);
            return;
        }
        const WindowCopy copy = context_.document().edit(
            ProjectGroup::Zoning, [&](ProjectModel& m) { return copyWindowFractions(m, state, zones); });
        if (copy.refused) {
            tellRefused(*copy.refused, "Copy Window Data");
            return;
        }
        // The zone being edited takes its fractions' glass areas only when it was ticked too: the
        // sizer has already given them to the facades whose fraction the user typed.
        if (std::find(zones.begin(), zones.end(), state.zone()) != zones.end()) {
            state.applyFractions();
            editor.refresh();
        }
    }
    accept();
}

}  // namespace haldrix::zones
