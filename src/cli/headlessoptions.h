#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What to do with an MP3 that is there already.
enum class OverwriteOption
{
    Ask,
    Yes,
    No,
};

// What to do with a file whose volume looks too full for its MP3.
enum class LowSpaceOption
{
    Ask,
    Skip,
    Encode,
};

// Shard index of count, 0-based: 0 <= index < count.
struct Shard
{
    quint32 index = 0;
    quint32 count = 1;
    friend bool operator==(const Shard &, const Shard &) = default;
};

// The command line of `wendrow --encode`. An option left out is empty, so the stored
// settings or the terminal decide it.
struct HeadlessOptions
{
    QStringList paths;
    std::optional<QString> filesFrom; // "-": standard input
    bool nulSeparated = false;
    std::optional<QString> output;
    std::optional<qint32> bitrate;
    std::optional<bool> mono;
    std::optional<bool> crc;
    std::optional<bool> deleteSource;
    std::optional<qint32> priority; // index of the priority names
    std::optional<int> filesAtOnce; // 0: automatic
    std::optional<QString> encoder;
    std::optional<OverwriteOption> overwrite;
    std::optional<LowSpaceOption> lowSpace;
    std::optional<Shard> shard;
    bool help = false;
    bool version = false;
};

struct ParsedOptions
{
    HeadlessOptions options;
    QString error; // a usage error, without the program's name; empty when none
};

// GNU rules: long options as --name=VALUE or --name VALUE, any unambiguous prefix of
// a long name, short options clustered (-0o DIR), options and paths in any order,
// "--" ends the options and "-" alone is a path. "--encode" itself is taken and
// ignored. A run needs at least one path or --files-from.
[[nodiscard]] ParsedOptions parseHeadlessOptions(const QStringList &arguments);

// True when the arguments ask for the headless mode: "--encode" before any "--".
[[nodiscard]] bool asksForHeadless(const QStringList &arguments);

// The text of --help.
[[nodiscard]] QString headlessUsage();
