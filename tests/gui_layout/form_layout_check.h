#pragma once
// What a legible, uncluttered form means, as a check over its widgets: the form fits on the
// screen, no named control lies outside its parent or over a visible sibling, and no caption is
// cut short.
#include <QWidget>

#include <string>
#include <vector>

namespace haldrix::test {

// The faults found in `form` as shown now, one line each (empty when there are none).
std::vector<std::string> layoutFaults(QWidget& form);

// Fails the running test for each fault of `form` as shown now (it must be shown), and with
// HALDRIX_SCREENSHOTS naming a folder saves its picture there as <width>x<height>-<name>.png.
void checkShownForm(QWidget& form, const std::string& name);

}  // namespace haldrix::test
