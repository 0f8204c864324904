/*
 * Puts one question in a modal QMessageBox and maps the pressed button back to an Answer.
 */
#include "qtdialogs/messageboxprompter.h"

#include <QMessageBox>

IPrompter::Answer MessageBoxPrompter::ask(const QString &text, const QString &title, Icon icon,
                                          Buttons buttons)
{
    QMessageBox box(m_owner);
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    QString shown = text;
    // The replacement edits in place, hence the copy. Each carriage return becomes a line break,
    // so "a\rb" shows as two lines.
    box.setText(shown.replace(u'\r', u'\n'));
    box.setIcon(icon == Icon::Error     ? QMessageBox::Critical
                : icon == Icon::Warning ? QMessageBox::Warning
                                        : QMessageBox::Question);
    if (buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
    }
    if (buttons == Buttons::YesNoAll) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No |
                               QMessageBox::NoToAll);
        box.setDefaultButton(QMessageBox::Yes);
        switch (box.exec()) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::YesToAll:
            return Answer::YesToAll;
        case QMessageBox::NoToAll:
            return Answer::NoToAll;
        // No, and whatever else exec() may return, refuses this one question and not those that
        // follow.
        default:
            return Answer::No;
        }
    }
    // Any other button set gets a lone Ok, so the result needs no look.
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return Answer::Ok;
}
