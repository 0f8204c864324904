#include "widgets/dropdownbutton.h"

#include "widgets/accessibletoolbutton.h"

#include <QAccessible>

using namespace Qt::StringLiterals;

namespace {

class AccessibleDropDownButton : public AccessibleToolButton
{
public:
    explicit AccessibleDropDownButton(DropDownButton *button) : AccessibleToolButton(button) {}

    QAccessible::Role role() const override { return QAccessible::ButtonMenu; }

    QAccessible::State state() const override
    {
        QAccessible::State state = AccessibleToolButton::state();
        state.hasPopup = true;
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << showMenuAction() << pressAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (!isClickAction(action)) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // A popup menu runs its own event loop until it closes, and a screen reader's
        // call is answered only when this returns: opened later, the menu does not
        // hold the call, and the reader hears it open from the menu's own events.
        QToolButton *b = button();
        QMetaObject::invokeMethod(
            b,
            [b] {
                // The button may have been disabled since the call.
                if (!b->isEnabled())
                    return;
                b->setDown(true); // as under the mouse while the menu is up
                b->showMenu();
            },
            Qt::QueuedConnection);
    }

protected:
    bool isClickAction(const QString &action) const override
    {
        return action == showMenuAction() || action == pressAction();
    }
};

QAccessibleInterface *dropDownButtonFactory(const QString &key, QObject *object)
{
    // Asked with each class name up the chain: this one comes before "QToolButton",
    // which Qt's own factory answers.
    if (key != QLatin1String(DropDownButton::staticMetaObject.className()))
        return nullptr;
    auto *button = qobject_cast<DropDownButton *>(object);
    return button ? new AccessibleDropDownButton(button) : nullptr;
}

} // namespace

DropDownButton::DropDownButton(QWidget *parent) : QToolButton(parent)
{
    // Before the first setText(), which makes the interface Qt then keeps.
    QAccessible::installFactory(dropDownButtonFactory);
    setPopupMode(QToolButton::InstantPopup);
}
