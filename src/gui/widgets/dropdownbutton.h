#pragma once

#include <QToolButton>

// A tool button that opens its menu at once, whose accessible show-menu and press
// actions open the menu as a click does. Qt's own interface ignores show-menu on such
// a button, and its press would not return until the menu closed.
class DropDownButton : public QToolButton
{
    Q_OBJECT
public:
    explicit DropDownButton(QWidget *parent = nullptr);
};
