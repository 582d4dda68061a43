#include "common/accessible_controls.h"

#include "common/clickable_label.h"
#include "gui/support/accessibility_check.h"
#include "gui/support/qt_application.h"

#include <QAccessible>
#include <QCheckBox>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace haldrix {
namespace {

// A click may open a modal box (the units choice asks whether to keep them as the default): the
// press an assistive tool asks for must be answered before that box's loop runs, or the tool waits
// unanswered for as long as the box is up. So the press returns first, and the control then
// clicks once, as a mouse click would.
TEST(AccessibleControls, APressIsAnsweredBeforeTheClickRunsAndThenClicksOnce)
{
    test::qtApplication();
    installAccessibleControls();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* radio = new QRadioButton("I-P Units");
    auto* check = new QCheckBox("Hourly output");
    auto* label = new ClickableLabel("Zone List");
    layout->addWidget(radio);
    layout->addWidget(check);
    layout->addWidget(label);
    window.show();

    int radioClicks = 0, checkClicks = 0, labelClicks = 0;
    QObject::connect(radio, &QRadioButton::clicked, [&] { ++radioClicks; });
    QObject::connect(check, &QCheckBox::clicked, [&] { ++checkClicks; });
    QObject::connect(label, &ClickableLabel::clicked, [&] { ++labelClicks; });

    const struct {
        QWidget* control;
        QString action;
        const int* clicks;
    } cases[] = {
        {radio, QAccessibleActionInterface::pressAction(), &radioClicks},
        {check, QAccessibleActionInterface::toggleAction(), &checkClicks},
        {check, QAccessibleActionInterface::pressAction(), &checkClicks},
        {label, QAccessibleActionInterface::pressAction(), &labelClicks},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control->metaObject()->className() + std::string(" ") + c.action.toStdString());
        const int before = *c.clicks;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(c.control);
        ASSERT_TRUE(iface && iface->actionInterface());
        ASSERT_TRUE(iface->actionInterface()->actionNames().contains(c.action));
        iface->actionInterface()->doAction(c.action);
        EXPECT_EQ(*c.clicks, before) << "the click ran inside the assistive tool's call";
        test::waitForAnimatedClick(*c.control);
        EXPECT_EQ(*c.clicks, before + 1);
    }
    EXPECT_TRUE(radio->isChecked());
    EXPECT_FALSE(check->isChecked()) << "pressed twice";
}

}  // namespace
}  // namespace haldrix
