// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pressable.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {

// The dynamic property that holds a marked widget's role as an int; mark() sets it, and isMarked()
// and factory() only test whether it is present.
const char *const roleProperty = "pressableRole";

// The accessible face of a marked widget: it reports the role given at marking, offers the press
// action ahead of the base actions, and falls back to the widget's "text" property for its name.
class PressableAccessible : public QAccessibleWidget
{
public:
    PressableAccessible(QWidget *widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role)
    {
        // The signal is looked up by its normalized signature, so only widgets that really declare
        // clicked() get it as their controlling signal.
        if (widget->metaObject()->indexOfSignal("clicked()") >= 0)
            addControllingSignal(QStringLiteral("clicked()"));
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        // Any action other than press goes to the base class unchanged.
        if (actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        // A click in the middle, as the pointer would give it.
        QWidget *w = widget();
        const QPointF centre = QRectF(w->rect()).center();
        const QPointF global = w->mapToGlobal(centre);
        // The release lands at the centre, inside rect(), so Pressable::press() counts the pair as
        // a click; both events are sent synchronously, so the click has run before doAction()
        // returns.
        QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }

    QString text(QAccessible::Text t) const override
    {
        QString value = QAccessibleWidget::text(t);
        // A label's own caption names it when nothing else does.
        if (t == QAccessible::Name && value.isEmpty())
            value = widget()->property("text").toString();
        return value;
    }
};

// Null for anything that is not a widget or carries no role, which leaves those objects to Qt's
// other factories; the stored int is turned back into a Role.
QAccessibleInterface *factory(const QString &, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(roleProperty);
    if (!role.isValid())
        return nullptr;
    return new PressableAccessible(static_cast<QWidget *>(object), QAccessible::Role(role.toInt()));
}

} // namespace

namespace Pressable {

void mark(QWidget *widget, QAccessible::Role role)
{
    widget->setProperty(roleProperty, int(role));
}

bool isMarked(const QWidget *widget)
{
    return widget->property(roleProperty).isValid();
}

void installAccessibility()
{
    QAccessible::installFactory(factory);
}

bool press(const QWidget *widget, QEvent *event, const std::function<void()> &click)
{
    // A disabled widget gets false without the event being accepted, so the event goes on as
    // usual.
    if (!widget->isEnabled())
        return false;
    bool clicked = false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A left press or double click is only taken, never a click: a double click yields two
        // clicks through the two releases around it.
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        break;
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // The release position is in widget coordinates; outside rect() the press ends without a
        // click and the event is not accepted.
        if (mouse->button() != Qt::LeftButton || !widget->rect().contains(mouse->position().toPoint()))
            return false;
        clicked = true;
        break;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Keys click on the press itself, not on their release.
        if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        clicked = true;
        break;
    }
    default:
        return false;
    }
    // Every event taken is accepted; click runs only for a release inside the widget or a clicking
    // key.
    event->accept();
    if (clicked)
        click();
    return true;
}

} // namespace Pressable
