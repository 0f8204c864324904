/*
 * Splits files among shards by hashing their MP3 paths.
 */
#include "shard.h"

#include <QFile>

quint64 fnv1a64(QByteArrayView bytes)
{
    quint64 hash = 14695981039346656037ull;
    for (const char c : bytes) {
        // Uncast, a negative char would sign-extend into the high bits.
        hash ^= quint8(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

bool inShard(const Shard &shard, const QString &mp3Path)
{
    return fnv1a64(QFile::encodeName(mp3Path)) % shard.count == shard.index;
}
