/*
 * Answers accessibility queries from the live state of a tool button. Subclasses decide through
 * isClickAction() which actions count as a click, and those alone report the shortcut.
 */
#include "widgets/accessibletoolbutton.h"

#include <QKeySequence>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// A single '&' marks the mnemonic and "&&" stands for one '&'.
QString withoutMnemonic(QString text)
{
    // Removing a '&' moves the next character into its place, and the loop then steps over it. So
    // "A&&B" keeps one '&'.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&')
            text.remove(i, 1);
    }
    return text;
}

} // namespace

AccessibleToolButton::AccessibleToolButton(QToolButton *button) : QAccessibleWidget(button) {}

QString AccessibleToolButton::text(QAccessible::Text t) const
{
    QString text;
    if (t == QAccessible::Name) {
        text = widget()->accessibleName();
        text = withoutMnemonic(text.isEmpty() ? button()->text() : text);
    } else if (t == QAccessible::Accelerator) {
        text = QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
    }
    // Whatever is still empty, or was not handled above, is left to Qt's own answer.
    return text.isEmpty() ? QAccessibleWidget::text(t) : text;
}

QAccessible::State AccessibleToolButton::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    const QToolButton *b = button();
    state.checkable = b->isCheckable();
    state.checked = b->isChecked();
    state.pressed = b->isDown();
    state.hotTracked = b->autoRaise();
    return state;
}

QStringList AccessibleToolButton::keyBindingsForAction(const QString &action) const
{
    const QKeySequence shortcut = button()->shortcut();
    if (isClickAction(action) && !shortcut.isEmpty())
        return {shortcut.toString()};
    return {};
}

QToolButton *AccessibleToolButton::button() const
{
    // The constructor accepts only a QToolButton, so the cast holds.
    return static_cast<QToolButton *>(widget());
}
