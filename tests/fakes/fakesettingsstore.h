#pragma once

#include "seams/settingsstore.h"

#include <QMap>
#include <QStringList>

using namespace Qt::StringLiterals;

// Values in memory, found without regard to letter case. Every write is recorded
// in order, and sync can be made to fail.
class FakeSettingsStore : public ISettingsStore
{
public:
    std::optional<QString> value(const QString &name) override
    {
        const auto found = values.constFind(name.toCaseFolded());
        if (found == values.cend())
            return std::nullopt;
        return found->text;
    }
    void setValue(const QString &name, const QString &text) override
    {
        writes << name + u'=' + text;
        Entry &entry = values[name.toCaseFolded()];
        if (entry.name.isEmpty())
            entry.name = name;
        entry.text = text;
    }
    void erase() override
    {
        values.clear();
        ++erases;
    }
    bool sync() override
    {
        ++syncs;
        return !failSync;
    }
    QString syncError() const override { return failSync ? failure : QString(); }
    ReadState readState() const override { return state; }

    ReadState state = ReadState::Whole;
    QString failure = u"Wendrow.conf: No space left on device"_s;

    // Sets a value as a test's starting state, without recording it as a write.
    void preset(const QString &name, const QString &text)
    {
        values.insert(name.toCaseFolded(), Entry{name, text});
    }
    // The name a value is kept under: the case it was first written in.
    [[nodiscard]] QString storedName(const QString &name) const
    {
        return values.value(name.toCaseFolded()).name;
    }

    struct Entry
    {
        QString name;
        QString text;
    };
    QMap<QString, Entry> values; // by case-folded name
    QStringList writes;          // "name=value", in order
    int syncs = 0;
    int erases = 0;
    bool failSync = false;
};
