#pragma once
// A text box as assistive technology sees it. Text that a screen reader or voice control puts into
// the box is typed into it, key by key: the box's key checks judge each character (with their beep
// or message) and the form takes the text as the user's edit, as it takes typing. (Setting the text
// as the program does would show it in the box while the form kept the value before.)
class QAccessibleInterface;
class QLineEdit;

namespace haldrix {

QAccessibleInterface* makeAccessibleTextBox(QLineEdit* box);

}  // namespace haldrix
