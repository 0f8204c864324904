#pragma once

#include "seams/shellverb.h"

#include <QStringList>

using namespace Qt::StringLiterals;

// Records every call ("add <path>" or "remove") and answers with failure, which is
// empty for success.
class FakeShellVerb : public IShellVerb
{
public:
    QString add(const QString &executablePath) override
    {
        calls << u"add "_s + executablePath;
        return failure;
    }
    QString remove() override
    {
        calls << u"remove"_s;
        return failure;
    }

    QStringList calls;
    QString failure;
};
