#pragma once
// A click on the item of a list that shows a text, as the user picks a file or a folder.
#include <QListWidget>
#include <QTest>

namespace haldrix::test {

// Clicks the item of `list` that shows `text`; false when the list does not show it exactly once.
inline bool clickListItem(QListWidget& list, const QString& text)
{
    const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchExactly);
    if (found.size() != 1)
        return false;
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(found.front()).center());
    return true;
}

}  // namespace haldrix::test
