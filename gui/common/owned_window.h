#pragma once
// A window opened over the window it came from, and owned by it: the window system keeps it above
// its opener, brings it to the front with it and gives the opener back its place when it goes (the
// opener's window is its transient parent, and it is a dialog, the kind of window a window manager
// keeps over its owner). A window that takes input away from its opener (disables it, or is modal)
// is always owned by it, so that a click on the greyed opener never hides the one window that
// answers.
class QWidget;

namespace haldrix {

// `window` is owned by the window of `opener` from now on; set before the window is shown.
void ownBy(QWidget& window, QWidget& opener);

// `opener` takes no input while `window` is up (whoever closes `window` enables it again), and
// `window` is owned by it.
void holdOpener(QWidget& window, QWidget& opener);

// `window` is owned by no window any more (an opening that leaves its opener free).
void releaseOwner(QWidget& window);

}  // namespace haldrix
