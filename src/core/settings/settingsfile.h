#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// The text of the settings file, in the INI form QSettings reads and writes:
// "[General]" and name=value lines, with QSettings' escapes in names and values,
// so files written by earlier versions read as they did. Unlike QSettings, a line
// that does not parse costs only itself: every other line still counts.
//
// Lines that are not ours (other sections, values that are not text, comments)
// are written back as they were; a line that did not parse is left out.
class SettingsFile
{
public:
    [[nodiscard]] static SettingsFile parse(QByteArrayView bytes);

    struct Value
    {
        QString name; // as written in the file
        QString text;
        bool operator==(const Value &) const = default;
    };
    // The text values of the general section in file order, one per name in any
    // letter case: of lines whose names differ only in case, the last counts.
    [[nodiscard]] QList<Value> values() const;
    // Lines that did not parse.
    [[nodiscard]] int badLines() const { return m_badLines; }

    // One line for the name in the general section: the line that counts takes
    // the text and keeps its name, other lines of the name in another case go; a
    // new name is added at the end of the section.
    void set(const QString &name, const QString &text);

    [[nodiscard]] QByteArray toBytes() const;

private:
    struct Line
    {
        QByteArray raw;
        bool general = false;        // in the general section
        bool header = false;         // a section header
        std::optional<QString> name; // of a name=value line of the general section
        std::optional<QString> text; // its value, when that is text
    };
    // Where set() adds a new name; -1 when there is no general section to add to.
    [[nodiscard]] qsizetype insertionPoint() const;

    QList<Line> m_lines;
    int m_badLines = 0;
};
