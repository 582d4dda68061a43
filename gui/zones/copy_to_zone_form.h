#pragma once
// The copy dialog "copytozone": one check box per zone of the project, in columns of ten, for the
// zone editor's E-Z copies to chosen zones (the edited values, or the window fractions). The zone
// editor stays usable beneath it; OK copies what the editor holds at that moment.
#include <QDialog>

#include <vector>

class QCheckBox;
class QGridLayout;

namespace haldrix {

class AppContext;
class ProjectBinding;
struct ZoneFault;

namespace zones {

// What the dialog copies: the E-Z frame whose "Selected Zones ..." button opened it.
enum class ZoneCopyMode { Parameters = 0, Windows = 1 };

class CopyToZoneForm : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* formName = "copytozone";
    explicit CopyToZoneForm(AppContext& context);

    // Builds a box for every zone of the project, none ticked, and shows the dialog.
    void open(ZoneCopyMode mode);
    ZoneCopyMode mode() const { return mode_; }
    std::vector<int> tickedZones() const;
    void ok();

private:
    void tellRefused(const ZoneFault& fault, const char* title);

    AppContext& context_;
    ProjectBinding* binding_ = nullptr;
    ZoneCopyMode mode_ = ZoneCopyMode::Parameters;
    QGridLayout* boxes_ = nullptr;
    std::vector<QCheckBox*> zoneBoxes_;
};

}  // namespace zones
}  // namespace haldrix
