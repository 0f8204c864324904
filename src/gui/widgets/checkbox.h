#pragma once

#include <QCheckBox>
#include <QRadioButton>

// A check box whose accessible toggle and press actions click it. Qt's own toggle
// action calls toggle(), which emits toggled() but not clicked(), so a screen reader
// would turn an option over without running its handler.
class CheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit CheckBox(const QString &caption, QWidget *parent = nullptr);
};

// The same for a choice of a radio group: a screen reader's toggle picks it.
class RadioButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit RadioButton(const QString &caption, QWidget *parent = nullptr);
};
