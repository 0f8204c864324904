#pragma once

#include "space/space.h"
#include "wendrow/wendrow.h"

#include <QString>
#include <QStringList>

// The window's sums of its first rows; appends add to them, anything else starts
// them over.
struct TWendrow::TotalsCache
{
    quint64 generation = 0;
    QString driveRoot;
    QString outputFolder;
    QStringList mountPoints;
    int rows = 0;
    Totals totals;
};
