#pragma once

#include "seams/taskbarprogress.h"

#include <QStringList>

using namespace Qt::StringLiterals;

// Records what the task-bar entry was told, in order: the fraction as text ("0.25")
// for a progress, "hidden" for a hide.
class FakeTaskbarProgress : public ITaskbarProgress
{
public:
    void setProgress(double fraction) override { sent << QString::number(fraction); }
    void hideProgress() override { sent << u"hidden"_s; }

    QStringList sent;
};
