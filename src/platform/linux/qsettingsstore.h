#pragma once

#include "seams/settingsstore.h"

#include <QMap>
#include <QSet>
#include <QString>

// The settings as the INI file <config home>/Ulvesk/Wendrow.conf, through QSettings.
// The folder Ulvesk is made when the store is opened; the file only by the first
// sync that has something to write. A sync writes a new file beside the old one and
// renames it over the old one once it reads back whole, so a full disk leaves the
// old file as it was. Values are plain strings, so the file stays readable and
// editable by hand. A name keeps the letter case it was first written in.
//
// The values are read once, when the store is opened. A file that cannot be read
// or parsed, or something other than a regular file in its place, gives no values
// and is never written over; erase() and a sync remove such a file (never a folder).
class QSettingsStore final : public ISettingsStore
{
public:
    explicit QSettingsStore(const QString &configHome);

    // $XDG_CONFIG_HOME when it is an absolute path, else ~/.config.
    [[nodiscard]] static QString defaultConfigHome();

    [[nodiscard]] std::optional<QString> value(const QString &name) override;
    void setValue(const QString &name, const QString &text) override;
    void erase() override;
    [[nodiscard]] bool sync() override;

    // False while the file there could not be read: sync() then writes nothing
    // and returns false, unless erase() was called.
    [[nodiscard]] bool isReadable() const override { return m_readable; }
    [[nodiscard]] QString fileName() const { return m_path; }

private:
    [[nodiscard]] bool removeFile() const;

    struct Entry
    {
        QString name;
        QString text;
    };
    QString m_path;
    QMap<QString, Entry> m_values; // by case-folded name
    QSet<QString> m_changed;       // case-folded names set since the last sync
    bool m_readable = true;
    bool m_erasePending = false;
};
