#include "widgets/togglebutton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeySequence>

using namespace Qt::StringLiterals;

namespace {

// A single '&' marks the mnemonic and "&&" stands for one '&'.
QString withoutMnemonic(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&')
            text.remove(i, 1);
    }
    return text;
}

class AccessibleToggleButton : public QAccessibleWidget
{
public:
    explicit AccessibleToggleButton(ToggleButton *button) : QAccessibleWidget(button)
    {
        addControllingSignal(u"toggled(bool)"_s);
    }

    QAccessible::Role role() const override
    {
        return button()->isCheckable() ? QAccessible::CheckBox : QAccessible::PushButton;
    }

    QString text(QAccessible::Text t) const override
    {
        QString text;
        if (t == QAccessible::Name) {
            text = widget()->accessibleName();
            text = withoutMnemonic(text.isEmpty() ? button()->text() : text);
        } else if (t == QAccessible::Accelerator) {
            text = QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
        }
        return text.isEmpty() ? QAccessibleWidget::text(t) : text;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const QToolButton *b = button();
        state.checkable = b->isCheckable();
        state.checked = b->isChecked();
        state.pressed = b->isDown();
        state.hotTracked = b->autoRaise();
        return state;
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
        if (action != toggleAction() && action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // As the mouse does: the state changes, then toggled() and clicked() follow.
        if (widget()->isEnabled())
            button()->click();
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        const QKeySequence shortcut = button()->shortcut();
        if ((action == toggleAction() || action == pressAction()) && !shortcut.isEmpty())
            return {shortcut.toString()};
        return {};
    }

private:
    QToolButton *button() const { return static_cast<QToolButton *>(widget()); }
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
