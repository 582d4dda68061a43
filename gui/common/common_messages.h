#pragma once
// The messages every form shows alike.

namespace haldrix {

// "You should use numerical value." (title "Error"); its callers beep first.
void ShowNumericValueMessage();
// Beeps, then shows the warning given before a profile or property that is already used gets
// changed.
void WarnProfileInUse();

}  // namespace haldrix
