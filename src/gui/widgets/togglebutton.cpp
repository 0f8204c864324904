#include "widgets/togglebutton.h"

#include "widgets/accessibletoolbutton.h"

#include <QAccessible>

using namespace Qt::StringLiterals;

namespace {

class AccessibleToggleButton : public AccessibleToolButton
{
public:
    explicit AccessibleToggleButton(ToggleButton *button) : AccessibleToolButton(button)
    {
        addControllingSignal(u"toggled(bool)"_s);
    }

    QAccessible::Role role() const override
    {
        return button()->isCheckable() ? QAccessible::CheckBox : QAccessible::PushButton;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << (button()->isCheckable() ? toggleAction() : pressAction());
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (!isClickAction(action)) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // As the mouse does: the state changes, then toggled() and clicked() follow.
        if (widget()->isEnabled())
            button()->click();
    }

protected:
    bool isClickAction(const QString &action) const override
    {
        return action == toggleAction() || action == pressAction();
    }
};

QAccessibleInterface *toggleButtonFactory(const QString &key, QObject *object)
{
    // Asked with each class name up the chain: this one comes before "QToolButton",
    // which Qt's own factory answers.
    if (key != QLatin1String(ToggleButton::staticMetaObject.className()))
        return nullptr;
    auto *button = qobject_cast<ToggleButton *>(object);
    return button ? new AccessibleToggleButton(button) : nullptr;
}

} // namespace

ToggleButton::ToggleButton(QWidget *parent) : QToolButton(parent)
{
    // Qt keeps the first interface made for a widget, and the first setText() makes
    // one, so the factory must be there before. Installing it again does nothing;
    // a new QApplication starts with none of ours.
    QAccessible::installFactory(toggleButtonFactory);
    setCheckable(true);
}
