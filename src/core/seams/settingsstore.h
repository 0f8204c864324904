#pragma once

#include <QString>

#include <optional>

// The program's one group of settings: named string values. Names match without
// regard to letter case in every operation: a value written as "OffOverwrite" is
// read as "OffOverWrite", and writing it in another case replaces it under the name
// it already has.
class ISettingsStore
{
public:
    // What opening the store found.
    enum class ReadState
    {
        Whole,    // every stored value was read (or nothing was stored)
        Damaged,  // some or all could not be read; the rest take their defaults, and
                  // the old file is kept aside before it is replaced
        NotAFile, // something else is in the file's place: nothing read, nothing saved
    };

    virtual ~ISettingsStore() = default;

    // Nothing when the value is missing.
    [[nodiscard]] virtual std::optional<QString> value(const QString &name) = 0;
    virtual void setValue(const QString &name, const QString &text) = 0;
    // Deletes every value: the whole group goes, not just what was read.
    virtual void erase() = 0;
    // Writes what was set or erased; false when it could not be written, and then
    // what was set stays to be written by a later sync.
    [[nodiscard]] virtual bool sync() = 0;
    // Why the last sync failed, for the user to read.
    [[nodiscard]] virtual QString syncError() const = 0;
    [[nodiscard]] virtual ReadState readState() const = 0;
};
