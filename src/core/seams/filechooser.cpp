/*
 * Turns each letter that has two cases into a bracket pair and copies every other character.
 */
#include "seams/filechooser.h"

using namespace Qt::StringLiterals;

QString anyCasePattern(const QString &pattern)
{
    QString out;
    for (const QChar c : pattern) {
        if (c.isLetter() && c.toLower() != c.toUpper())
            out += u'[' + QString(c.toLower()) + QString(c.toUpper()) + u']';
        else
            out += c;
    }
    return out;
}
