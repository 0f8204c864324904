#pragma once

#include "headlessoptions.h"

#include <QByteArrayView>
#include <QString>

// FNV-1a, 64 bits: fixed by its definition, so every machine and every run gives
// the same value for the same bytes (Qt's own hash is seeded per process).
[[nodiscard]] quint64 fnv1a64(QByteArrayView bytes);

// Whether the file whose MP3 ends up at mp3Path (its bytes as the file system
// names it) belongs to the shard.
[[nodiscard]] bool inShard(const Shard &shard, const QString &mp3Path);
