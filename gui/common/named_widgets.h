#pragma once
// Building controls that carry their established names, so that the shell and the tests find
// them by those names.
#include <QPushButton>
#include <QString>

namespace haldrix {

// `widget` with `name` as its objectName.
template <typename Widget>
Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

inline QPushButton* namedButton(const QString& caption, const char* name)
{
    return named(new QPushButton(caption), name);
}

}  // namespace haldrix
