/*
 * Checks how settings kept as text are read as integers, switches and plain texts, and written
 * back. parseStoredInteger holds the number grammar, and the number and switch readers are
 * expected to follow it, giving the caller's fallback when a value is missing or unreadable. The
 * write helpers produce text that the readers must return unchanged. Each test makes its own
 * in-memory store, which logs writes and counts syncs, so no state passes between tests.
 */
#include "fakes/fakesettingsstore.h"
#include "settings/storedvalues.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

using OptionalInt = std::optional<qint32>;
// Makes the optional known to Qt's type system, through which the table columns store their
// values.
Q_DECLARE_METATYPE(OptionalInt)

namespace {

// Needs the full type: a bare std::nullopt streamed into a row would not match the OptionalInt
// column.
const OptionalInt none = std::nullopt;

// Shown in a failure message as the number or "none".
QString shown(OptionalInt value)
{
    return value ? QString::number(*value) : u"none"_s;
}

} // namespace

class StoredValuesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The grammar is: leading spaces, then either an optional sign with decimal digits, or "$"
    // with hex digits and no sign. Nothing may follow the digits, and one wrong character rejects
    // the whole text instead of ending the number early.
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<OptionalInt>("expected");

        QTest::newRow("decimal") << u"128"_s << OptionalInt(128);
        QTest::newRow("hex A0") << u"$A0"_s << OptionalInt(160);
        QTest::newRow("hex lower case") << u"$a0"_s << OptionalInt(160);
        QTest::newRow("hex mixed case") << u"$aBcD"_s << OptionalInt(0xABCD);
        QTest::newRow("letter after digits") << u"12a"_s << none;
        QTest::newRow("blanks then plus") << u"  +42"_s << OptionalInt(42);
        QTest::newRow("blanks then hex") << u"  $10"_s << OptionalInt(16);
        QTest::newRow("minus") << u"-7"_s << OptionalInt(-7);
        QTest::newRow("zero") << u"0"_s << OptionalInt(0);
        QTest::newRow("minus zero") << u"-0"_s << OptionalInt(0);
        QTest::newRow("leading zeros") << u"000000000000042"_s << OptionalInt(42);
        // Hex is read as a 32-bit pattern, not as a magnitude: $80000000 becomes the lowest value
        // and $FFFFFFFF becomes -1. Decimal 2147483648, the same number, is refused further down.
        QTest::newRow("hex 80000000 is the lowest")
            << u"$80000000"_s << OptionalInt(std::numeric_limits<qint32>::min());
        QTest::newRow("hex FFFFFFFF is -1") << u"$FFFFFFFF"_s << OptionalInt(-1);
        QTest::newRow("hex 7FFFFFFF") << u"$7FFFFFFF"_s << OptionalInt(2147483647);
        // The limit is on the value, not on the count of digits: nine digits fit here, while the
        // nine of $100000000 need a 33rd bit.
        QTest::newRow("hex leading zeros fit") << u"$000000001"_s << OptionalInt(1);
        QTest::newRow("hex beyond 32 bits") << u"$100000000"_s << none;
        // A sum kept in 64 bits could wrap round to an acceptable value here, so the range has to
        // be checked while digits are added, not only at the end.
        QTest::newRow("hex far beyond 64 bits") << u"$1000000000000000000"_s << none;
        QTest::newRow("highest") << u"2147483647"_s << OptionalInt(2147483647);
        QTest::newRow("one past highest") << u"2147483648"_s << none;
        QTest::newRow("far past highest") << u"99999999999999999999"_s << none;
        // The negative side reaches one further than the positive. Parsing 2147483648 as a
        // positive qint32 and negating it afterwards would overflow.
        QTest::newRow("lowest") << u"-2147483648"_s
                                << OptionalInt(std::numeric_limits<qint32>::min());
        QTest::newRow("one below lowest") << u"-2147483649"_s << none;
        QTest::newRow("plus highest") << u"+2147483647"_s << OptionalInt(2147483647);
        QTest::newRow("empty") << QString() << none;
        QTest::newRow("blank") << u" "_s << none;
        QTest::newRow("dollar alone") << u"$"_s << none;
        QTest::newRow("plus alone") << u"+"_s << none;
        QTest::newRow("minus alone") << u"-"_s << none;
        QTest::newRow("0x prefix") << u"0x10"_s << none;
        QTest::newRow("trailing blank") << u"1 "_s << none;
        QTest::newRow("blank inside") << u"1 2"_s << none;
        QTest::newRow("sign before dollar") << u"-$10"_s << none;
        QTest::newRow("dollar before sign") << u"$-10"_s << none;
        QTest::newRow("two signs") << u"+-1"_s << none;
        QTest::newRow("blank after sign") << u"- 1"_s << none;
        QTest::newRow("hex letter in decimal") << u"1F"_s << none;
        QTest::newRow("not hex after dollar") << u"$G"_s << none;
        QTest::newRow("decimal point") << u"1.0"_s << none;
        QTest::newRow("tab is no blank") << u"\t5"_s << none;
        // Only ASCII digits count. Unicode-aware checks such as QChar::isDigit accept these
        // characters too, so they cannot be used alone.
        QTest::newRow("non-ASCII digits") << u"\u0661\u0662"_s << none;
        QTest::newRow("full-width digit") << u"\uFF11"_s << none;
        // The literal keeps its embedded NUL, giving a text of two characters. Code that stopped
        // at the NUL would read 5.
        QTest::newRow("NUL after digits") << u"5\0"_s << none;
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(OptionalInt, expected);
        QCOMPARE(shown(parseStoredInteger(text)), shown(expected));
    }

    // A number; any but 0 is on; anything else, or nothing, gives the fallback.
    void readOnOff_data()
    {
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<bool>("fallback");
        QTest::addColumn<bool>("expected");

        const std::optional<QString> missing;
        // Each readable value is paired with the opposite fallback, so a pass cannot come from the
        // fallback by accident. The unreadable and missing rows expect the fallback itself.
        QTest::newRow("0, fallback on") << std::optional(u"0"_s) << true << false;
        QTest::newRow("1, fallback off") << std::optional(u"1"_s) << false << true;
        QTest::newRow("7 is on") << std::optional(u"7"_s) << false << true;
        QTest::newRow("-1 is on") << std::optional(u"-1"_s) << false << true;
        QTest::newRow("$0 is off") << std::optional(u"$0"_s) << true << false;
        QTest::newRow("x, fallback off") << std::optional(u"x"_s) << false << false;
        QTest::newRow("x, fallback on") << std::optional(u"x"_s) << true << true;
        QTest::newRow("empty, fallback on") << std::optional(QString()) << true << true;
        QTest::newRow("true is no number") << std::optional(u"true"_s) << false << false;
        QTest::newRow("missing, fallback off") << missing << false << false;
        QTest::newRow("missing, fallback on") << missing << true << true;
    }
    void readOnOff()
    {
        QFETCH(std::optional<QString>, stored);
        QFETCH(bool, fallback);
        QFETCH(bool, expected);
        FakeSettingsStore store;
        // A missing value is tested by leaving the name out of the store, which differs from
        // storing an empty text.
        if (stored)
            store.preset(u"Savelist"_s, *stored);
        QCOMPARE(::readOnOff(store, u"Savelist"_s, fallback), expected);
        // Reading must not store the fallback. preset fills the store without being logged, so any
        // entry here would come from the reader.
        QVERIFY(store.writes.isEmpty());
    }

    // The fallback is 128 throughout, and no readable row uses that number, so 128 always means
    // that the stored text was refused or absent.
    void readInteger_data()
    {
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<qint32>("expected");

        QTest::newRow("160") << std::optional(u"160"_s) << 160;
        QTest::newRow("$A0") << std::optional(u"$A0"_s) << 160;
        QTest::newRow("12a gives the fallback") << std::optional(u"12a"_s) << 128;
        QTest::newRow("8 is a number") << std::optional(u"8"_s) << 8;
        QTest::newRow("negative") << std::optional(u"-40"_s) << -40;
        QTest::newRow("empty gives the fallback") << std::optional(QString()) << 128;
        // 4294967296 is 2^32; cut down to 32 bits it would be 0, so the fallback proves that the
        // range was checked.
        QTest::newRow("too big gives the fallback") << std::optional(u"4294967296"_s) << 128;
        QTest::newRow("missing") << std::optional<QString>() << 128;
    }
    void readInteger()
    {
        QFETCH(std::optional<QString>, stored);
        QFETCH(qint32, expected);
        FakeSettingsStore store;
        if (stored)
            store.preset(u"Bitrate"_s, *stored);
        QCOMPARE(::readInteger(store, u"Bitrate"_s, 128), expected);
    }

    // Names are found whatever the letter case, by the helpers as by the store.
    void namesInAnyCase()
    {
        FakeSettingsStore store;
        store.preset(u"OffOverwrite"_s, u"1"_s);
        QCOMPARE(::readOnOff(store, u"OffOverWrite"_s, false), true);
        QCOMPARE(::readOnOff(store, u"offoverwrite"_s, false), true);
        QCOMPARE(::readInteger(store, u"OFFOVERWRITE"_s, 5), 1);
        // This spelling differs from the stored one in a single letter. The write must replace the
        // value under the existing name, leaving one entry with its first spelling.
        writeOnOff(store, u"OffOverWrite"_s, false);
        QCOMPARE(store.values.size(), 1);
        QCOMPARE(store.storedName(u"offoverwrite"_s), u"OffOverwrite"_s);
        // The fallback is true, so false can only come from the value just written.
        QCOMPARE(::readOnOff(store, u"OffOverwrite"_s, true), false);
    }

    void readText()
    {
        FakeSettingsStore store;
        QCOMPARE(::readText(store, u"BladePath"_s, u"bladeenc"_s), u"bladeenc"_s);
        store.preset(u"BladePath"_s, u"/opt/enc/bladeenc"_s);
        QCOMPARE(::readText(store, u"bladepath"_s, u"bladeenc"_s), u"/opt/enc/bladeenc"_s);
        // An empty text is a value, not a missing one.
        store.preset(u"Output"_s, QString());
        // The fallback applies only when the name is absent. QString's == treats null and empty as
        // equal, so either form passes here.
        QCOMPARE(::readText(store, u"Output"_s, u"/fallback"_s), QString());
        QVERIFY(store.writes.isEmpty());
    }

    // Decimal digits with a minus when negative, "0"/"1", and texts unchanged, in
    // the order written.
    void writes()
    {
        FakeSettingsStore store;
        writeInteger(store, u"Bitrate"_s, 160);
        writeInteger(store, u"Top"_s, -12);
        // The lowest value is the risky one to format: its positive counterpart does not fit in a
        // qint32, so negating it first would overflow.
        writeInteger(store, u"Left"_s, std::numeric_limits<qint32>::min());
        writeOnOff(store, u"CRC"_s, true);
        writeOnOff(store, u"Mono"_s, false);
        // Outer spaces, "=" and ";" must pass through untouched; the helper neither trims nor
        // escapes.
        writeText(store, u"Output"_s, u" /mnt/a=b;c "_s);
        writeText(store, u"Path"_s, QString());
        QCOMPARE(store.writes,
                 (QStringList{u"Bitrate=160"_s, u"Top=-12"_s, u"Left=-2147483648"_s, u"CRC=1"_s,
                              u"Mono=0"_s, u"Output= /mnt/a=b;c "_s, u"Path="_s}));
        // The write helpers do not sync by themselves, so several writes can be followed by one
        // sync from the caller.
        QCOMPARE(store.syncs, 0);
        // What is written reads back as it was meant.
        QCOMPARE(::readInteger(store, u"Top"_s, 0), -12);
        QCOMPARE(::readInteger(store, u"Left"_s, 0), std::numeric_limits<qint32>::min());
        QCOMPARE(::readOnOff(store, u"CRC"_s, false), true);
        QCOMPARE(::readOnOff(store, u"Mono"_s, true), false);
        QCOMPARE(::readText(store, u"Output"_s, {}), u" /mnt/a=b;c "_s);
    }

    // Every integer written reads back as itself.
    void writtenIntegersReadBack_data()
    {
        QTest::addColumn<qint32>("value");
        // Covers zero, both signs and both ends of the range. The printed number serves as the row
        // name, which keeps the names distinct.
        for (const qint32 v : {0, 1, -1, 15, 128, 99999, std::numeric_limits<qint32>::max(),
                               std::numeric_limits<qint32>::min()})
            QTest::addRow("%d", v) << v;
    }
    void writtenIntegersReadBack()
    {
        QFETCH(qint32, value);
        FakeSettingsStore store;
        writeInteger(store, u"N"_s, value);
        // 12345 is not among the values, so a failed read that gave the fallback could not pass.
        QCOMPARE(::readInteger(store, u"N"_s, 12345), value);
    }

    // Checks the fake itself, since other tests rely on it. A sync that is told to fail is still
    // counted, which makes two, and erase empties the store and is counted apart.
    void fakeSync()
    {
        FakeSettingsStore store;
        QVERIFY(store.sync());
        store.failSync = true;
        QVERIFY(!store.sync());
        QCOMPARE(store.syncs, 2);
        store.preset(u"A"_s, u"1"_s);
        store.erase();
        // Looked up in lower case although stored as "A": lookups ignore case, so a miss here
        // means that the value is gone.
        QVERIFY(!store.value(u"a"_s));
        QCOMPARE(store.erases, 1);
    }
};

QTEST_APPLESS_MAIN(StoredValuesTest)
#include "test_storedvalues.moc"
