#pragma once

#include <QToolButton>

// A tool button with an on and an off state whose accessible toggle and press
// actions click it. Qt's own toggle action calls toggle(), which emits toggled() but
// not clicked(), so a screen reader would leave the button down and its handler
// unrun. It reads in the accessibility tree as Qt's checkable tool button does.
class ToggleButton : public QToolButton
{
    Q_OBJECT
public:
    explicit ToggleButton(QWidget *parent = nullptr);
};
