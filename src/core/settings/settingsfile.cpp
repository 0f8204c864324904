/*
 * Turns the bytes of an INI file into a list of lines, lets values in the general section be read
 * or replaced there, and joins the lines into bytes again. Parsing cuts the input with readLine,
 * decodes names with unescapedName and values with valueText, and keeps the raw bytes beside what
 * was decoded. Lookups go by the decoded fields while writing uses the raw bytes alone, so both
 * must agree in a line that set builds. When names differ only in case the last line wins, in
 * reading and in replacing alike.
 */
#include "settings/settingsfile.h"

#include <QHash>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

constexpr char hexDigits[] = "0123456789ABCDEF";

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArrayView trimmed(QByteArrayView bytes)
{
    return bytes.trimmed();
}

// A name as QSettings writes it: letters, digits and "_-." as they are, "/" as
// "\", others as %XX or %UXXXX.
QByteArray escapedName(const QString &name)
{
    QByteArray out;
    for (const QChar qc : name) {
        const char16_t c = qc.unicode();
        if (c == u'/') {
            out += '\\';
        } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                   (c >= u'0' && c <= u'9') || c == u'_' || c == u'-' || c == u'.') {
            out += char(c);
        } else if (c <= 0xFF) {
            // Always two digits, so the reader knows where the escape ends: a space becomes %20
            // and é becomes %E9. "%" and "\" come here too, as %25 and %5C, which keeps them apart
            // from escapes and from a written "/".
            out += '%';
            out += hexDigits[c / 16];
            out += hexDigits[c % 16];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += hexDigits[(c >> shift) & 0xF];
        }
    }
    return out;
}

QString unescapedName(QByteArrayView bytes)
{
    // Decodes UTF-8 before the escapes, so a name with plain non-ASCII bytes reads as well as an
    // escaped one. An escape that does not parse stays in the name as it stands.
    const QString decoded = QString::fromUtf8(bytes);
    QString out;
    for (qsizetype i = 0; i < decoded.size();) {
        const QChar c = decoded.at(i);
        if (c == u'\\') {
            out += u'/';
            ++i;
            continue;
        }
        // A "%" at the very end has nothing after it; taking it as text here also keeps the look
        // at the next character in range.
        if (c != u'%' || i == decoded.size() - 1) {
            out += c;
            ++i;
            continue;
        }
        qsizetype first = i + 1;
        int digits = 2;
        if (decoded.at(first) == u'U') {
            ++first;
            digits = 4;
        }
        bool ok = false;
        // The length is checked first because sliced() must not reach past the end; an escape cut
        // short, as in "a%4", leaves ok false.
        const ushort code = first + digits <= decoded.size()
                                ? QStringView(decoded).sliced(first, digits).toUShort(&ok, 16)
                                : 0;
        if (!ok) {
            out += u'%';
            ++i;
            continue;
        }
        out += QChar(code);
        i = first + digits;
    }
    return out;
}

// A text as QSettings writes a string value.
QByteArray escapedText(QString text)
{
    // A leading "@" marks a value of another type, so text that starts with one gets a second:
    // "@Size(1 2)" is written "@@Size(1 2)" and valueText takes one off. Text with a null
    // character is wrapped instead, and valueText then undoes the wrapper alone, so the two must
    // not be combined.
    if (text.contains(QChar::Null))
        text = u"@String("_s + text + u')';
    else if (text.startsWith(u'@'))
        text.prepend(u'@');

    QByteArray out;
    bool needsQuotes = false;
    bool escapeNextIfHex = false;
    QString run; // plain characters, encoded together so surrogate pairs stay whole
    const auto flush = [&] {
        out += run.toUtf8();
        run.clear();
    };
    for (const QChar qc : std::as_const(text)) {
        const char16_t c = qc.unicode();
        if (c == u';' || c == u',' || c == u'=')
            needsQuotes = true;
        // After a \x or \0 escape a hexadecimal digit would read as part of it.
        if (escapeNextIfHex && c < 0x80 && hexValue(char(c)) >= 0) {
            // What was gathered goes out before the escape to keep the order. The flag stays set
            // after this escape, since the next digit could join it as well: U+0001 followed by
            // "ab" becomes \x1\x61\x62.
            flush();
            out += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeNextIfHex = false;
        const char *escape = nullptr;
        switch (c) {
        case u'\0':
            escape = "\\0";
            escapeNextIfHex = true;
            break;
        case u'\a':
            escape = "\\a";
            break;
        case u'\b':
            escape = "\\b";
            break;
        case u'\f':
            escape = "\\f";
            break;
        case u'\n':
            escape = "\\n";
            break;
        case u'\r':
            escape = "\\r";
            break;
        case u'\t':
            escape = "\\t";
            break;
        case u'\v':
            escape = "\\v";
            break;
        case u'"':
            escape = "\\\"";
            break;
        case u'\\':
            escape = "\\\\";
            break;
        default:
            if (c <= 0x1F) {
                flush();
                out += "\\x" + QByteArray::number(c, 16);
                escapeNextIfHex = true;
            } else {
                run += qc;
            }
            continue;
        }
        flush();
        out += escape;
    }
    flush();
    // Unquoted, a ";" would begin a comment, a "," would split a list, and spaces at the ends
    // would be skipped as padding. Tabs need no test, as they are already \t here.
    if (needsQuotes || out.startsWith(' ') || out.endsWith(' ')) {
        out.prepend('"');
        out += '"';
    }
    return out;
}

void chopTrailingBlanks(QString &text, qsizetype limit)
{
    // Characters before limit came from quotes or escapes, or precede them, and stay even when
    // blank.
    while (text.size() > limit && (text.back() == u' ' || text.back() == u'\t'))
        text.chop(1);
}

// QSettings' reading of a value: quotes, escapes, and commas making a list.
struct Unescaped
{
    QString text;
    QStringList list;
    bool isList = false;
};

Unescaped unescapedValue(QByteArrayView bytes)
{
    // Goes through the bytes once, gathering the current item in text and moving it to list at
    // each unquoted comma. The value a,"b,c" gives two items, a and b,c.
    Unescaped out;
    QString &text = out.text;
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    bool inQuotes = false;
    bool quoted = false; // the current item had quotes: its blanks are its own
    const auto skipBlanks = [&] {
        while (i < n && isBlank(bytes[i]))
            ++i;
    };
    skipBlanks();
    // Length of text that trimming may not touch. In the value a\t followed by two spaces it is 2,
    // so the tab from the escape stays and the spaces go.
    qsizetype chopLimit = 0;
    while (i < n) {
        const char c = bytes[i];
        if (c == '\\') {
            ++i;
            if (i >= n)
                break;
            const char e = bytes[i++];
            static constexpr std::pair<char, char16_t> simple[] = {
                {'a', u'\a'}, {'b', u'\b'}, {'f', u'\f'}, {'n', u'\n'},  {'r', u'\r'}, {'t', u'\t'},
                {'v', u'\v'}, {'"', u'"'},  {'?', u'?'},  {'\'', u'\''}, {'\\', u'\\'}};
            bool done = false;
            for (const auto &[code, ch] : simple) {
                if (e == code) {
                    text += QChar(ch);
                    done = true;
                    break;
                }
            }
            if (!done) {
                if (e == 'x' && i < n && hexValue(bytes[i]) >= 0) {
                    char16_t value = 0;
                    // Takes as many digits as follow and keeps the low 16 bits: \x12345 gives
                    // U+2345. This is why escapedText must escape a hexadecimal digit that comes
                    // after such an escape.
                    while (i < n && hexValue(bytes[i]) >= 0)
                        value = char16_t((value << 4) + hexValue(bytes[i++]));
                    text += QChar(value);
                } else if (e >= '0' && e <= '7') {
                    char16_t value = char16_t(e - '0');
                    while (i < n && bytes[i] >= '0' && bytes[i] <= '7')
                        value = char16_t((value << 3) + (bytes[i++] - '0'));
                    text += QChar(value);
                } else if (e == '\n' || e == '\r') {
                    // A line continued on the next.
                    if (i < n && (bytes[i] == '\n' || bytes[i] == '\r') && bytes[i] != e)
                        ++i;
                }
                // Any other escaped character is dropped, as QSettings drops it.
            }
            chopLimit = text.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            // Blanks between a closing quote and the next comma are padding, and must go here
            // because the trimming at the comma passes over quoted items.
            if (!inQuotes)
                skipBlanks();
            chopLimit = text.size();
        } else if (c == ',' && !inQuotes) {
            if (!quoted)
                chopTrailingBlanks(text, chopLimit);
            out.isList = true;
            out.list.append(text);
            text.clear();
            quoted = false;
            ++i;
            skipBlanks();
            chopLimit = 0;
        } else {
            // Starts one past i because a comma inside quotes lands here and must be taken for the
            // loop to move on. The bytes it stops at are all ASCII, so a UTF-8 sequence is never
            // cut in two.
            qsizetype j = i + 1;
            while (j < n && bytes[j] != '\\' && bytes[j] != '"' && bytes[j] != ',')
                ++j;
            text += QString::fromUtf8(bytes.sliced(i, j - i));
            i = j;
        }
    }
    if (!quoted)
        chopTrailingBlanks(text, chopLimit);
    if (out.isList)
        out.list.append(text);
    return out;
}

// "@..." values of QSettings that hold something other than text.
bool isTypedValue(const QString &text)
{
    if (!text.endsWith(u')'))
        return false;
    for (const QLatin1StringView prefix : {"@ByteArray("_L1, "@Variant("_L1, "@DateTime("_L1,
                                           "@Rect("_L1, "@Size("_L1, "@Point("_L1})
        if (text.startsWith(prefix))
            return true;
    return text == "@Invalid()"_L1;
}

// The value as text, as QSettings gives a string or a list of strings; nothing
// for the other types it writes.
std::optional<QString> valueText(QByteArrayView bytes)
{
    Unescaped value = unescapedValue(bytes);
    if (value.isList) {
        for (QString &item : value.list) {
            if (!item.startsWith(u'@'))
                continue;
            // One item with a single "@" at its start makes the whole list unreadable as text;
            // "@@" is a real "@" doubled in writing.
            if (!item.startsWith("@@"_L1))
                return std::nullopt;
            item.remove(0, 1);
        }
        // An unquoted comma typed by hand makes a list of the value.
        return value.list.join(u", "_s);
    }
    QString &text = value.text;
    if (text.startsWith(u'@')) {
        if (text.startsWith("@String("_L1) && text.endsWith(u')'))
            return text.sliced(8).chopped(1);
        if (isTypedValue(text))
            return std::nullopt;
        if (text.startsWith("@@"_L1))
            return text.sliced(1);
    }
    return text;
}

struct RawLine
{
    // Both views point into the bytes given to readLine and are valid only while those are.
    QByteArrayView raw;     // the whole line, a comment after ";" too
    QByteArrayView content; // without leading blanks and comment
    qsizetype equals = -1;  // of the first "=" outside quotes, in content
    bool openQuote = false;
};

// One line, as QSettings reads lines: a backslash carries the line on past its
// end, ";" outside quotes begins a comment. Unlike QSettings, quotes end with
// the line, so one stray quote cannot swallow the lines after it.
RawLine readLine(QByteArrayView bytes, qsizetype &pos)
{
    // Moves pos past the line and its end, by at least one byte when there are bytes left, so a
    // loop over pos comes to an end.
    const qsizetype n = bytes.size();
    const qsizetype start = pos;
    qsizetype i = pos;
    qsizetype contentEnd = -1;
    qsizetype equals = -1;
    bool inQuotes = false;
    while (i < n) {
        const char c = bytes[i];
        if (c == '\n' || c == '\r')
            break;
        // The byte after a backslash is passed over unseen, so an escaped quote does not toggle
        // inQuotes and an escaped ";" begins no comment.
        if (c == '\\') {
            ++i;
            if (i < n) {
                const char e = bytes[i++];
                // "\r\n" and "\n\r" after a backslash are one line end.
                if ((e == '\n' || e == '\r') && i < n && (bytes[i] == '\n' || bytes[i] == '\r') &&
                    bytes[i] != e)
                    ++i;
            }
            continue;
        }
        if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == '=' && !inQuotes && equals < 0) {
            equals = i;
        } else if (c == ';' && !inQuotes) {
            contentEnd = i;
            // Backslashes are not looked at here, so a comment is not carried on to the next line.
            while (i < n && bytes[i] != '\n' && bytes[i] != '\r')
                ++i;
            break;
        }
        ++i;
    }
    const qsizetype end = i;
    if (i < n && bytes[i] == '\r' && i + 1 < n && bytes[i + 1] == '\n')
        i += 2;
    else if (i < n)
        ++i;
    pos = i;

    RawLine line;
    line.raw = bytes.sliced(start, end - start);
    qsizetype first = start;
    while (first < end && isBlank(bytes[first]))
        ++first;
    const qsizetype last = contentEnd >= 0 ? contentEnd : end;
    line.content = bytes.sliced(first, qMax<qsizetype>(last - first, 0));
    // Made relative to content: in "  a=1 ;x" content is "a=1 " and equals goes from 3 to 1.
    line.equals = equals >= 0 && equals < last ? equals - first : -1;
    line.openQuote = inQuotes;
    return line;
}

} // namespace

SettingsFile SettingsFile::parse(QByteArrayView bytes)
{
    SettingsFile file;
    // The byte order mark would otherwise hide a header on the first line. It is not kept, so
    // toBytes writes none.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    // Lines before the first header belong to the general section.
    bool general = true;
    for (qsizetype pos = 0; pos < bytes.size();) {
        const RawLine raw = readLine(bytes, pos);
        Line line;
        line.raw = raw.raw.toByteArray();
        if (raw.content.startsWith('[')) {
            const qsizetype close = raw.content.indexOf(']');
            const QByteArrayView name =
                trimmed(close < 0 ? raw.content.sliced(1) : raw.content.sliced(1, close - 1));
            // An unclosed header is damage, but says which section follows.
            if (close < 0) {
                ++file.m_badLines;
                line.raw = '[' + name.toByteArray() + ']';
            }
            general = name.compare("general", Qt::CaseInsensitive) == 0;
            line.header = true;
        } else if (!raw.content.isEmpty()) {
            if (raw.equals < 0 || raw.openQuote) {
                ++file.m_badLines;
                continue;
            }
            if (general) {
                const QString name = unescapedName(trimmed(raw.content.first(raw.equals)));
                // "Group/Name" is a value of a group of its own, none of ours.
                if (!name.contains(u'/')) {
                    line.name = name;
                    line.text = valueText(raw.content.sliced(raw.equals + 1));
                }
            }
        }
        line.general = general;
        file.m_lines.append(std::move(line));
    }
    return file;
}

QList<SettingsFile::Value> SettingsFile::values() const
{
    // A later line of a name, text or not, puts the earlier ones out of use.
    QHash<QString, qsizetype> last; // by case-folded name
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].name)
            last.insert(m_lines[i].name->toCaseFolded(), i);
    }
    QList<Value> out;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const Line &line = m_lines[i];
        if (line.name && line.text && last.value(line.name->toCaseFolded()) == i)
            out.append({*line.name, *line.text});
    }
    return out;
}

qsizetype SettingsFile::insertionPoint() const
{
    qsizetype begin = -1;
    // The first "[General]", or else the lines before the first header when they
    // hold values.
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].header && m_lines[i].general) {
            begin = i + 1;
            break;
        }
    }
    if (begin < 0) {
        begin = 0;
        bool values = false;
        for (qsizetype i = 0; i < m_lines.size() && !m_lines[i].header; ++i)
            values = values || !trimmed(m_lines[i].raw).isEmpty();
        if (!values)
            return -1;
    }
    // Blank lines at the end of the section stay below the new one. With the lines "[General]",
    // "a=1", "" and "[Other]" this returns 2, right after "a=1".
    qsizetype end = begin;
    qsizetype afterLast = begin;
    for (; end < m_lines.size() && !m_lines[end].header; ++end) {
        if (!trimmed(m_lines[end].raw).isEmpty())
            afterLast = end + 1;
    }
    return afterLast;
}

void SettingsFile::set(const QString &name, const QString &text)
{
    const QString folded = name.toCaseFolded();
    qsizetype counts = -1;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].name && m_lines[i].name->toCaseFolded() == folded)
            counts = i;
    }
    const QString kept = counts >= 0 ? *m_lines[counts].name : name;
    Line line;
    line.raw = escapedName(kept) + '=' + escapedText(text);
    line.general = true;
    line.name = kept;
    line.text = text;
    if (counts >= 0) {
        m_lines[counts] = std::move(line);
        // From the end down, so that removing a line does not shift those still to be looked at.
        for (qsizetype i = m_lines.size() - 1; i >= 0; --i) {
            if (i != counts && m_lines[i].name && m_lines[i].name->toCaseFolded() == folded)
                m_lines.removeAt(i);
        }
        return;
    }
    qsizetype at = insertionPoint();
    if (at < 0) {
        // A general section of its own, before every other.
        Line header;
        header.raw = "[General]";
        header.general = true;
        header.header = true;
        // The header goes before the first one there is, or at the end when there is none; lines
        // above it can only be blank, or insertionPoint would have given a place.
        qsizetype first = 0;
        while (first < m_lines.size() && !m_lines[first].header)
            ++first;
        m_lines.insert(first, header);
        at = first + 1;
        // The blank line separates the new section from the next. The value is then inserted at
        // the same index and pushes it down: "[General]", the value, "", "[Other]".
        if (at < m_lines.size())
            m_lines.insert(at, Line{});
    }
    m_lines.insert(at, std::move(line));
}

QByteArray SettingsFile::toBytes() const
{
    QByteArray out;
    // Each line gets "\n" whatever ended it in the input, the last line included.
    for (const Line &line : m_lines)
        out += line.raw + '\n';
    return out;
}
