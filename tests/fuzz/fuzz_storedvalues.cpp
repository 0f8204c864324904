// The settings' integer reader on any UTF-16 text, against Qt's own number parsing
// of the two forms it takes.
#include "fuzzcheck.h"
#include "settings/storedvalues.h"

#include <QRegularExpression>
#include <QString>

#include <cstdint>
#include <limits>

namespace {

// \z, for $ would match before a closing line feed too.
std::optional<qint32> expected(const QString &text)
{
    static const QRegularExpression decimal(QStringLiteral("^ *([+-]?[0-9]+)\\z"));
    static const QRegularExpression hex(QStringLiteral("^ *\\$([0-9A-Fa-f]+)\\z"));
    bool ok = false;
    if (const QRegularExpressionMatch m = decimal.match(text); m.hasMatch()) {
        const qlonglong value = m.capturedView(1).toLongLong(&ok);
        if (ok && value >= std::numeric_limits<qint32>::min() &&
            value <= std::numeric_limits<qint32>::max())
            return qint32(value);
        return std::nullopt;
    }
    if (const QRegularExpressionMatch m = hex.match(text); m.hasMatch()) {
        const qulonglong value = m.capturedView(1).toULongLong(&ok, 16);
        if (ok && value <= 0xFFFFFFFFu)
            return qint32(quint32(value));
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Any code units, lone surrogates and NULs too: a settings file can hold them.
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    for (std::size_t i = 0; i + 1 < size; i += 2)
        text[qsizetype(i / 2)] = QChar(char16_t(data[i] | data[i + 1] << 8));
    const std::optional<qint32> value = parseStoredInteger(text);
    FUZZ_CHECK(value == expected(text));
    // What writeInteger stores reads back as the same number.
    if (value)
        FUZZ_CHECK(parseStoredInteger(QString::number(*value)) == value);
    return 0;
}
