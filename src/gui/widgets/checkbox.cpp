/*
 * Gives check boxes and radio buttons an accessible interface whose toggle and press actions go
 * through click(), so handlers of clicked() run. Each constructor installs the factory before it
 * sets the caption, and Qt then asks the factory for the interface by class name.
 */
#include "widgets/checkbox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeySequence>

using namespace Qt::StringLiterals;

namespace {

// Serves both kinds of button, which differ only in the role passed in.
class AccessibleCheckBox : public QAccessibleWidget
{
public:
    AccessibleCheckBox(QAbstractButton *box, QAccessible::Role role) : QAccessibleWidget(box, role)
    {
        // Qt reports the objects connected to this signal as controlled by the button.
        addControllingSignal(u"toggled(bool)"_s);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            // A name set explicitly is used as it stands; only the caption has its mnemonic
            // removed.
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? withoutMnemonic(box()->text()) : name;
        }
        if (t == QAccessible::Accelerator)
            return QKeySequence::mnemonic(box()->text()).toString(QKeySequence::NativeText);
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = box()->isChecked();
        state.pressed = box()->isDown();
        return state;
    }

    QStringList actionNames() const override
    {
        // A disabled button does not offer the toggle, and doAction() ignores it there too.
        QStringList names;
        if (widget()->isEnabled())
            names << toggleAction();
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
            box()->click();
    }

private:
    QAbstractButton *box() const { return static_cast<QAbstractButton *>(widget()); }

    // A single '&' marks the mnemonic and "&&" stands for one '&'.
    static QString withoutMnemonic(QString text)
    {
        // After a removal the loop steps over the character that moved up, so "R&&D &mode" becomes
        // "R&D mode".
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i) == u'&')
                text.remove(i, 1);
        }
        return text;
    }
};

// Returning null lets Qt go on to its other factories. An interface returned here belongs to Qt.
QAccessibleInterface *checkBoxFactory(const QString &key, QObject *object)
{
    // Asked with each class name up the chain: ours come before Qt's.
    if (key == QLatin1String(CheckBox::staticMetaObject.className())) {
        auto *box = qobject_cast<CheckBox *>(object);
        return box ? new AccessibleCheckBox(box, QAccessible::CheckBox) : nullptr;
    }
    if (key == QLatin1String(RadioButton::staticMetaObject.className())) {
        auto *button = qobject_cast<RadioButton *>(object);
        return button ? new AccessibleCheckBox(button, QAccessible::RadioButton) : nullptr;
    }
    return nullptr;
}

} // namespace

CheckBox::CheckBox(const QString &caption, QWidget *parent) : QCheckBox(parent)
{
    // Qt keeps the first interface made for a widget, and setText() makes one, so
    // the factory must be there before.
    QAccessible::installFactory(checkBoxFactory);
    setText(caption);
}

RadioButton::RadioButton(const QString &caption, QWidget *parent) : QRadioButton(parent)
{
    // Before setText(), for the same reason as in CheckBox.
    QAccessible::installFactory(checkBoxFactory);
    setText(caption);
}
