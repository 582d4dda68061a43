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
// The named controls of `form` shown now that have no accessible name, one line each.
std::vector<std::string> accessibleNameFaults(QWidget& form);

// Fails the running test with each layout fault of `form` (shown as `name`), after the events
// waiting to lay it out; with HALDRIX_SCREENSHOTS set to a folder, also saves its picture there
// as "<screen width>x<screen height>-<name>.png".
void checkLayout(QWidget& form, const std::string& name);

}  // namespace haldrix::test
