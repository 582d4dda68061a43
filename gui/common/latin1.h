#pragma once
// Texts between the model, which holds Latin-1 bytes, and the widgets, which hold QString. A path
// is not a text: a box that shows or takes one converts it with platform/qt/file_names.h.
#include <QString>

#include <string>
#include <string_view>

namespace haldrix {

QString fromLatin1(std::string_view latin1);
// Characters beyond Latin-1 become '?'.
std::string toLatin1(const QString& text);

// A text from the data (a table, a name the user gave, the city database) as the caption of a
// menu item, button, check box or label with a buddy, which take "&" for a shortcut: every "&"
// doubled, so that the caption shows the text as written ("Chilled Water & C.T.").
QString literalCaption(std::string_view latin1);
// What a button, check box or menu item shows for `caption`: "&&" as "&", a single "&" (the mark
// of its shortcut) not at all.
QString shownCaption(const QString& caption);

}  // namespace haldrix
