#pragma once

#include <QAccessibleWidget>

class QToolButton;

// What our tool buttons read alike in the accessibility tree, as Qt's own tool button
// reads: the caption without its mnemonic as the name, the mnemonic as the
// accelerator, down and auto-raise as pressed and hot-tracked, the shortcut as the
// key of the button's own actions.
class AccessibleToolButton : public QAccessibleWidget
{
public:
    explicit AccessibleToolButton(QToolButton *button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList keyBindingsForAction(const QString &action) const override;

protected:
    QToolButton *button() const;
    // The actions that a click stands for; the shortcut is theirs.
    virtual bool isClickAction(const QString &action) const = 0;
};
