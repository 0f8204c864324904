#pragma once

#include "seams/settingsstore.h"

#include <QMap>
#include <QSet>
#include <QString>

// The settings as the INI file <config home>/Ulvesk/Wendrow.conf, in the form
// QSettings reads and writes, so files of earlier versions read as before. The
// folder Ulvesk is made when the store is opened; the file only by the first sync
// that has something to write. A sync writes the file whole or not at all, so a
// full disk leaves the old file as it was; a link to the file stays a link. Values
// are plain strings, so the file stays readable and editable by hand. A name keeps
// the letter case it was first written in.
//
// The values are read once, when the store is opened. A line that does not parse
// costs only itself. A file that could not be read whole is kept as
// Wendrow.conf.bad before it is replaced. Something other than a regular file in
// its place gives no values and is never removed or written over.
class QSettingsStore final : public ISettingsStore
{
public:
    enum class Access
    {
        ReadWrite,
        ReadOnly, // reads as ReadWrite does, and never makes, keeps aside or writes a file
    };
    explicit QSettingsStore(const QString &configHome, Access access = Access::ReadWrite);

    // $XDG_CONFIG_HOME when it is an absolute path, else ~/.config.
    [[nodiscard]] static QString defaultConfigHome();

    [[nodiscard]] std::optional<QString> value(const QString &name) override;
    void setValue(const QString &name, const QString &text) override;
    void erase() override;
    [[nodiscard]] bool sync() override;
    [[nodiscard]] QString syncError() const override { return m_error; }
    [[nodiscard]] ReadState readState() const override { return m_state; }

    [[nodiscard]] QString fileName() const { return m_path; }
    // Where a file that could not be read whole is kept.
    [[nodiscard]] QString keptFileName() const { return m_path + u".bad"; }

private:
    [[nodiscard]] bool failed(const QString &why);

    struct Entry
    {
        QString name;
        QString text;
    };
    QString m_path;
    QMap<QString, Entry> m_values; // by case-folded name
    QSet<QString> m_changed;       // case-folded names set since the last sync
    ReadState m_state = ReadState::Whole;
    Access m_access = Access::ReadWrite;
    bool m_erasePending = false;
    QString m_error;
};
