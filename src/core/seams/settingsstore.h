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
    virtual ~ISettingsStore() = default;

    // Nothing when the value is missing.
    [[nodiscard]] virtual std::optional<QString> value(const QString &name) = 0;
    virtual void setValue(const QString &name, const QString &text) = 0;
    // Deletes every value: the whole group goes, not just what was read.
    virtual void erase() = 0;
    // Writes what was set or erased; false when it could not be written.
    [[nodiscard]] virtual bool sync() = 0;
    // False when the stored values could not be read: the store then writes nothing
    // until it is erased, so a damaged file is kept until the owner decides.
    [[nodiscard]] virtual bool isReadable() const = 0;
};
