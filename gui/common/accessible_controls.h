#pragma once
// How assistive technology (screen readers, the accessibility bus) sees the program's own kinds
// of control: a clickable label or picture is a push button named by its caption or, for a
// picture, its tooltip, whose press clicks it; a radio button or check box is pressed and toggled
// by a click, so that a choice made through the accessibility bus runs what a mouse click runs; a
// text box takes text put into it as typed (common/accessible_text_box.h).
namespace haldrix {

// Installs these accessibility interfaces for the process, ahead of the widgets' own; a later call
// puts them ahead again.
// The application context installs them, so that every form built with one has them.
void installAccessibleControls();

}  // namespace haldrix
