/*
 * Checks the ID3v1 code from the genre list up to the bytes at the end of an MP3. The tests follow
 * the path of a tag: typed fields are cut and stored in a record, the record becomes a 128-byte
 * block, and the block is appended to a file or cut from it. Expected blocks are put together by
 * helpers here, independently of the code under test. The file tests share one temporary folder,
 * except those on special files, which make their own. The locale is set to Turkish before the
 * first test, since the sorted genre list is built once and then kept.
 */
#include "support/audiofixtures.h"
#include "support/filebytes.h"
#include "tags/genres.h"
#include "tags/id3v1.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// Lets a TagFields travel through the columns of a test table. It has to stand outside the
// namespaces and before the first use as a column type.
Q_DECLARE_METATYPE(TagFields)

namespace {

// The sorted genre list with each name's genre number, written out: a change of
// the order would move every genre kept in a saved job list.
struct SortedGenre
{
    QStringView name;
    // What the last byte of a block holds. The position in the array below is a different number,
    // and it is the one a record keeps: "A Capella" is at position 0 and has number 123.
    int number;
};
// Names are ordered with case ignored, which is why "Jazz+Funk" stands before "JPop". genreTable()
// compares the spelling letter by letter, so a name cannot be changed here alone.
constexpr SortedGenre SortedOrder[] = {
    {u"A Capella", 123},
    {u"Acid", 34},
    {u"Acid Jazz", 74},
    {u"Acid Punk", 73},
    {u"Acoustic", 99},
    {u"Alt.Rock", 40},
    {u"Alternative", 20},
    {u"Ambient", 26},
    {u"Anime", 145},
    {u"Avantgarde", 90},
    {u"Ballad", 116},
    {u"Bass", 41},
    {u"Beat", 135},
    {u"Bebob", 85},
    {u"Big Band", 96},
    {u"Black Metal", 138},
    {u"Bluegrass", 89},
    {u"Blues", 0},
    {u"Booty Bass", 107},
    {u"BritPop", 132},
    {u"Cabaret", 65},
    {u"Celtic", 88},
    {u"Chamber Music", 104},
    {u"Chanson", 102},
    {u"Chorus", 97},
    {u"Christian Gangsta", 136},
    {u"Christian Rap", 61},
    {u"Christian Rock", 141},
    {u"Classic Rock", 1},
    {u"Classical", 32},
    {u"Club", 112},
    {u"Club-House", 128},
    {u"Comedy", 57},
    {u"Contemporary Christian", 140},
    {u"Country", 2},
    {u"Crossover", 139},
    {u"Cult", 58},
    {u"Dance", 3},
    {u"Dance Hall", 125},
    {u"Darkwave", 50},
    {u"Death Metal", 22},
    {u"Disco", 4},
    {u"Dream", 55},
    {u"Drum & Bass", 127},
    {u"Drum Solo", 122},
    {u"Duet", 120},
    {u"Easy Listening", 98},
    {u"Electronic", 52},
    {u"Ethnic", 48},
    {u"Euro-House", 124},
    {u"Euro-Techno", 25},
    {u"Eurodance", 54},
    {u"Fast Fusion", 84},
    {u"Folk", 80},
    {u"Folk/Rock", 81},
    {u"Folklore", 115},
    {u"Freestyle", 119},
    {u"Funk", 5},
    {u"Fusion", 30},
    {u"Game", 36},
    {u"Gangsta Rap", 59},
    {u"Goa", 126},
    {u"Gospel", 38},
    {u"Gothic", 49},
    {u"Gothic Rock", 91},
    {u"Grunge", 6},
    {u"Hard Rock", 79},
    {u"Hardcore", 129},
    {u"Heavy Metal", 137},
    {u"Hip-Hop", 7},
    {u"House", 35},
    {u"Humour", 100},
    {u"Indie", 131},
    {u"Industrial", 19},
    {u"Instrumental", 33},
    {u"Instrumental Pop", 46},
    {u"Instrumental Rock", 47},
    {u"Jazz", 8},
    {u"Jazz+Funk", 29},
    {u"JPop", 146},
    {u"Jungle", 63},
    {u"Latin", 86},
    {u"Lo-Fi", 71},
    {u"Meditative", 45},
    {u"Merengue", 142},
    {u"Metal", 9},
    {u"Musical", 77},
    {u"National Folk", 82},
    {u"Native American", 64},
    {u"Negerpunk", 133},
    {u"New Age", 10},
    {u"New Wave", 66},
    {u"Noise", 39},
    {u"Oldies", 11},
    {u"Opera", 103},
    {u"Other", 12},
    {u"Polka", 75},
    {u"Polsk Punk", 134},
    {u"Pop", 13},
    {u"Pop-Folk", 53},
    {u"Pop/Funk", 62},
    {u"Porn Groove", 109},
    {u"Power Ballad", 117},
    {u"Pranks", 23},
    {u"Primus", 108},
    {u"Progressive Rock", 92},
    {u"Psychadelic", 67},
    {u"Psychedelic Rock", 93},
    {u"Punk", 43},
    {u"Punk Rock", 121},
    {u"R&B", 14},
    {u"Rap", 15},
    {u"Rave", 68},
    {u"Reggae", 16},
    {u"Retro", 76},
    {u"Revival", 87},
    {u"Rhythmic Soul", 118},
    {u"Rock", 17},
    {u"Rock & Roll", 78},
    {u"Salsa", 143},
    {u"Samba", 114},
    {u"Satire", 110},
    {u"Showtunes", 69},
    {u"Ska", 21},
    {u"Slow Jam", 111},
    {u"Slow Rock", 95},
    {u"Sonata", 105},
    {u"Soul", 42},
    {u"Sound Clip", 37},
    {u"Soundtrack", 24},
    {u"Southern Rock", 56},
    {u"Space", 44},
    {u"Speech", 101},
    {u"Swing", 83},
    {u"Symphonic Rock", 94},
    {u"Symphony", 106},
    {u"Synthpop", 147},
    {u"Tango", 113},
    {u"Techno", 18},
    {u"Techno-Industrial", 51},
    {u"Terror", 130},
    {u"Top 40", 60},
    {u"Trailer", 70},
    {u"Trance", 31},
    {u"Trash Metal", 144},
    {u"Tribal", 72},
    {u"Trip-Hop", 27},
    {u"Vocal", 28},
};

// The expected order as a QStringList, the type sortedGenres() is compared with.
QStringList sortedNames()
{
    QStringList names;
    for (const SortedGenre &g : SortedOrder)
        names.append(g.name.toString());
    return names;
}

// The result is -1 for a name that is not in the list, which is also the value for "no genre". A
// test that relies on the position has to rule that out first.
int sortedPosition(const QString &name)
{
    return int(sortedGenres().indexOf(name));
}

// Field bytes padded with zero bytes, as the block is expected to hold them.
QByteArray field(const QByteArray &bytes, int width)
{
    // Only pads: a text longer than the width is not cut and makes the block too long, which
    // block() notices by its check for 128 bytes.
    return bytes + QByteArray(width - bytes.size(), '\0');
}

// The texts are bytes already in ISO-8859-1, and the genre is the number itself, not a position.
// The default 255 means no genre.
QByteArray tagBlock(const QByteArray &title, const QByteArray &artist = {},
                    const QByteArray &album = {}, const QByteArray &year = {},
                    const QByteArray &comment = {}, quint8 genre = 255)
{
    // The widths add up to 3 + 30 + 30 + 30 + 4 + 30 + 1 = 128 bytes, without separators, so a
    // field is found by its offset alone.
    return "TAG" + field(title, 30) + field(artist, 30) + field(album, 30) + field(year, 4) +
           field(comment, 30) + char(genre);
}

// The fields set directly, so the block's own cutting is what a row sees.
TFileData recordOf(const TagFields &f)
{
    TFileData r;
    r.HasTag = true;
    r.TagTitle = f.title;
    r.TagArtist = f.artist;
    r.TagAlbum = f.album;
    r.TagYear = f.year;
    r.TagComment = f.comment;
    r.TagGenre = f.genre;
    return r;
}

// Stand-in audio without the letters of a block marker.
QByteArray audio(int size)
{
    QByteArray a(size, '\0');
    // The remainder is at most 126, so the bytes run from 0x80 to 0xFE and none can be a "T",
    // which is 0x54. For i = 20 it is 140 % 127 = 13, giving 0x8D. Equal sizes give equal bytes,
    // so a test may call this again for its expected value.
    for (int i = 0; i < size; ++i)
        a[i] = char(0x80 | (i * 7 % 0x7F));
    return a;
}

} // namespace

class Id3v1Test : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Raised before use, so the files are song1.mp3, song2.mp3 and so on, and no row meets the
    // file of an earlier one.
    int m_files = 0;

    QString writeFile(const QByteArray &bytes)
    {
        const QString path =
            fixtures::write(QDir(m_dir.path()), u"song%1.mp3"_s.arg(++m_files), bytes);
        // QVERIFY leaves a function by a plain return and cannot be used where a value is
        // returned, so a failure here ends the whole run.
        if (path.isEmpty())
            qFatal("cannot write a fixture");
        return path;
    }
    // The tag that the file tests write. The 3 is a position in the sorted list, "Acid Punk", so
    // the block ends in the byte 73.
    static TFileData newTag()
    {
        return recordOf({u"New"_s, u"Artist"_s, u"Album"_s, u"2001"_s, u"Note"_s, 3});
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The sorted list is built at its first use, here under a Turkish locale,
        // where "I" folds to a dotless "ı" and a locale-aware order would move it.
        std::setlocale(LC_ALL, "tr_TR.UTF-8"); // best effort: glibc may lack it
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    }
    void cleanupTestCase()
    {
        // The empty name takes the C locale from the environment again.
        std::setlocale(LC_ALL, "");
        QLocale::setDefault(QLocale::system());
    }

    void genreTable()
    {
        // The size comes first because the loop below indexes the table; a failed QCOMPARE leaves
        // the slot before that.
        QCOMPARE(Genres.size(), size_t(148));
        QCOMPARE(Genres.front(), u"Synthpop");
        QCOMPARE(Genres.back(), u"Blues");
        QCOMPARE(std::size(SortedOrder), size_t(148));
        // Every name spelled exactly, at its number counted from the end.
        for (const SortedGenre &g : SortedOrder)
            QCOMPARE(Genres[147 - g.number], g.name);
    }

    // Two names that differ only in case would be equal to the sort, which could then leave them
    // in either order and so swap their positions.
    void genreNamesDifferIgnoringCase()
    {
        for (size_t i = 0; i < Genres.size(); ++i)
            for (size_t j = i + 1; j < Genres.size(); ++j)
                QVERIFY2(Genres[i].compare(Genres[j], Qt::CaseInsensitive) != 0,
                         qPrintable(Genres[i].toString()));
    }

    void sortedOrder()
    {
        QCOMPARE(sortedGenres(), sortedNames());
        // Walks the positions and compares the numbers, so names and numbers are both held to the
        // written list.
        for (int i = 0; i < 148; ++i)
            QCOMPARE(genreNumberOfSorted(i), SortedOrder[i].number);
    }

    // 148 different values within 0 to 147 leave no gap, so every genre number can be reached from
    // some position.
    void sortedNumbersDistinct()
    {
        QSet<int> numbers;
        for (int i = 0; i < 148; ++i) {
            const int n = genreNumberOfSorted(i);
            QVERIFY(n >= 0 && n <= 147);
            numbers.insert(n);
        }
        QCOMPARE(numbers.size(), 148);
    }

    void genreNumber_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("number");
        QTest::newRow("Blues") << sortedPosition(u"Blues"_s) << 0;
        QTest::newRow("Synthpop") << sortedPosition(u"Synthpop"_s) << 147;
        QTest::newRow("Psychadelic") << sortedPosition(u"Psychadelic"_s) << 67;
        QTest::newRow("first") << 0 << 123; // "A Capella"
        QTest::newRow("last") << 147 << 28; // "Vocal"
        // A position outside 0 to 147 gives 255 instead of an index into the table. The rows take
        // the values next to both ends and the extremes of int.
        QTest::newRow("no genre") << -1 << 255;
        QTest::newRow("past the list") << 148 << 255;
        QTest::newRow("least") << int(INT_MIN) << 255;
        QTest::newRow("greatest") << int(INT_MAX) << 255;
    }
    void genreNumber()
    {
        QFETCH(int, position);
        // QTEST compares with the column of that name, so it needs no QFETCH.
        QTEST(genreNumberOfSorted(position), "number");
    }

    // How blanks and signs sort: after folding, plain code-unit order.
    void signOrder_data()
    {
        QTest::addColumn<QString>("earlier");
        QTest::addColumn<QString>("later");
        // The signs stand in this order by their codes: blank 0x20, & 0x26, + 0x2B, - 0x2D, .
        // 0x2E, / 0x2F, then the digits, then the folded letters from 0x61.
        QTest::newRow("blank before letters") << u"A Capella"_s << u"Acid"_s;
        QTest::newRow("blank before a longer name") << u"Acid"_s << u"Acid Jazz"_s;
        QTest::newRow("& before letters") << u"R&B"_s << u"Rap"_s;
        QTest::newRow("& after blank") << u"Drum & Bass"_s << u"Drum Solo"_s;
        QTest::newRow("prefix before & continuation") << u"Rock"_s << u"Rock & Roll"_s;
        QTest::newRow("+ continuation") << u"Jazz"_s << u"Jazz+Funk"_s;
        QTest::newRow("- before letters") << u"Euro-Techno"_s << u"Eurodance"_s;
        QTest::newRow("- before /") << u"Pop-Folk"_s << u"Pop/Funk"_s;
        QTest::newRow(". before letters") << u"Alt.Rock"_s << u"Alternative"_s;
        QTest::newRow("/ before letters") << u"Folk/Rock"_s << u"Folklore"_s;
        QTest::newRow("digits before letters") << u"Top 40"_s << u"Trailer"_s;
        // Unfolded, the "P" (0x50) would come before the "a" (0x61) and put "JPop" first.
        QTest::newRow("case ignored, Jazz+Funk before JPop") << u"Jazz+Funk"_s << u"JPop"_s;
        QTest::newRow("case ignored, BritPop after Blues") << u"Blues"_s << u"BritPop"_s;
        QTest::newRow("capital I folds to i") << u"Indie"_s << u"Jazz"_s;
    }
    void signOrder()
    {
        QFETCH(QString, earlier);
        QFETCH(QString, later);
        QVERIFY(genreNameLess(earlier, later));
        // Asked both ways round, so a comparison that answers true to everything does not pass.
        QVERIFY(!genreNameLess(later, earlier));
        // Without this a misspelt earlier name would give -1 and pass the next check.
        QVERIFY(sortedPosition(earlier) >= 0);
        QVERIFY(sortedPosition(earlier) < sortedPosition(later));
    }

    void sameOrderInEveryLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("C") << u"C"_s;
        QTest::newRow("Turkish") << u"tr_TR"_s;
        QTest::newRow("Swedish") << u"sv_SE"_s;
        QTest::newRow("Lithuanian") << u"lt_LT"_s;
        QTest::newRow("German") << u"de_DE"_s;
    }
    void sameOrderInEveryLocale()
    {
        QFETCH(QString, locale);
        // With a null pointer setlocale() only reports the current locale. The string belongs to
        // the C library and may change with the next call, hence the copy.
        const QByteArray oldC = std::setlocale(LC_ALL, nullptr);
        const QLocale oldQt;
        // A failed QCOMPARE returns early, so the restoring is left to a guard and the next slot
        // still finds the locale it expects.
        const auto restore = qScopeGuard([&] {
            std::setlocale(LC_ALL, oldC.constData());
            QLocale::setDefault(oldQt);
        });
        std::setlocale(LC_ALL, QByteArray(locale.toLatin1() + ".UTF-8").constData()); // best effort
        QLocale::setDefault(QLocale(locale));
        // Makes sure that Qt knows the locale; otherwise the row would pass without having tested
        // it.
        QCOMPARE(QLocale().name(), locale);

        // sortedGenres() was sorted long before this row, so only a fresh sort puts the comparison
        // to work under this locale.
        QStringList names;
        for (const QStringView g : Genres)
            names.append(g.toString());
        std::sort(names.begin(), names.end(), genreNameLess);
        QCOMPARE(names, sortedNames());
        QCOMPARE(sortedGenres(), sortedNames());
    }

    void block_data()
    {
        QTest::addColumn<TagFields>("fields");
        QTest::addColumn<QByteArray>("expected");
        // 26 letters and 4 digits fill a field exactly; the ten characters added in s40 must be
        // gone from the block.
        const QString s30 = u"abcdefghijklmnopqrstuvwxyz0123"_s;
        const QString s40 = s30 + u"4567890xyz"_s;

        // A row names only the fields it is about. The block it expects has zero bytes for the
        // other texts and 255 for the genre.
        QTest::newRow("three-letter title") << TagFields{.title = u"abc"_s} << tagBlock("abc");
        QTest::newRow("30-byte title, no zero")
            << TagFields{.title = s30} << tagBlock(s30.toLatin1());
        QTest::newRow("too-long title cut") << TagFields{.title = s40} << tagBlock(s30.toLatin1());
        // The two bytes left over are zeros, not blanks and not a century put in front.
        QTest::newRow("two-digit year") << TagFields{.year = u"99"_s} << tagBlock({}, {}, {}, "99");
        QTest::newRow("too-long year cut")
            << TagFields{.year = u"20245"_s} << tagBlock({}, {}, {}, "2024");
        // ID3v1.1 keeps a track number in the last two bytes of the comment. Here the text has
        // them, so no track is written.
        QTest::newRow("comment fills all 30 bytes")
            << TagFields{.comment = s40} << tagBlock({}, {}, {}, {}, s30.toLatin1());
        QTest::newRow("fields in their places")
            << TagFields{u"T"_s, u"Ar"_s, u"Alb"_s, u"1999"_s, u"Comm"_s, -1}
            << tagBlock("T", "Ar", "Alb", "1999", "Comm");
        QTest::newRow("euro sign") << TagFields{.title = u"€uro"_s} << tagBlock("?uro");
        QTest::newRow("Japanese") << TagFields{.title = u"日本"_s} << tagBlock("??");
        // The note is two UTF-16 units but one character, so it becomes one "?" and not two.
        QTest::newRow("outside the BMP, one character")
            << TagFields{.title = u"a🎵b"_s} << tagBlock("a?b");
        QTest::newRow("e acute") << TagFields{.title = u"é"_s} << tagBlock("\xE9");
        QTest::newRow("Latin-1 letters")
            << TagFields{.title = u"Ångström ÿ"_s} << tagBlock("\xC5ngstr\xF6m \xFF");
        // The letter and its accent are joined before the conversion; taken singly, the accent has
        // no place in ISO-8859-1 and would become a "?".
        QTest::newRow("combining accent composed")
            << TagFields{.title = u"e\u0301"_s} << tagBlock("\xE9");
        // The title has 32 units. Its 30th character is the note, which becomes the last "?", and
        // the "b" is the 31st and falls away.
        QTest::newRow("cut counts characters, not UTF-16 units")
            << TagFields{.title = QString(29, u'a') + u"🎵b"_s}
            << tagBlock(QByteArray(29, 'a') + "?");
        QTest::newRow("no genre") << TagFields{.genre = -1} << tagBlock({});
        QTest::newRow("genre past the list") << TagFields{.genre = 148} << tagBlock({});
        // Number 0 is a real genre, so the byte must be 0 and must not be taken for "none".
        QTest::newRow("genre Blues")
            << TagFields{.genre = sortedPosition(u"Blues"_s)} << tagBlock({}, {}, {}, {}, {}, 0);
        QTest::newRow("genre Synthpop") << TagFields{.genre = sortedPosition(u"Synthpop"_s)}
                                        << tagBlock({}, {}, {}, {}, {}, 147);
        QTest::newRow("genre Negerpunk") << TagFields{.genre = sortedPosition(u"Negerpunk"_s)}
                                         << tagBlock({}, {}, {}, {}, {}, 133);
    }
    void block()
    {
        QFETCH(TagFields, fields);
        QFETCH(QByteArray, expected);
        // Checks the row itself: a text too long for its field in tagBlock() shows up here and not
        // as a puzzling difference in the next line.
        QCOMPARE(expected.size(), 128);
        QCOMPARE(id3v1Block(recordOf(fields)), expected);
    }

    void shorterTitleReplacesLonger()
    {
        TFileData r;
        storeTagFields(r, {.title = u"A rather long title of a song"_s});
        // Stored over the longer title in the same record. The block must have zeros after
        // "Short", with no rest of the earlier text.
        storeTagFields(r, {.title = u"Short"_s});
        QCOMPARE(id3v1Block(r), tagBlock("Short"));
    }

    void storing_data()
    {
        QTest::addColumn<TagFields>("fields");
        QTest::addColumn<TagFields>("stored");
        const QString s30 = QString(30, u'x');
        const QString s40 = QString(40, u'x');
        QTest::newRow("short texts kept")
            << TagFields{u"Title"_s, u"Artist"_s, u"Album"_s, u"1999"_s, u"Comment"_s, 5}
            << TagFields{u"Title"_s, u"Artist"_s, u"Album"_s, u"1999"_s, u"Comment"_s, 5};
        QTest::newRow("30 characters kept") << TagFields{s30, s30, s30, u"2000"_s, s30, 0}
                                            << TagFields{s30, s30, s30, u"2000"_s, s30, 0};
        // The texts are cut to 30 characters and the year to 4. The genre is kept as the position
        // it came in as, not turned into its number.
        QTest::newRow("cut to 30 and 4") << TagFields{s40, s40, s40, u"199999"_s, s40, 147}
                                         << TagFields{s30, s30, s30, u"1999"_s, s30, 147};
        QTest::newRow("no genre") << TagFields{.genre = -1} << TagFields{.genre = -1};
        // One character each in ISO-8859-1, whatever UTF-16 makes of it.
        QTest::newRow("a pair of surrogates is one character")
            << TagFields{.title = QString(29, u'a') + u"🎵b"_s}
            << TagFields{.title = QString(29, u'a') + u"🎵"_s};
        // 31 letters with their accents are 62 units. Composed first they are 31 characters, of
        // which 30 stay; cutting the raw text at 30 units would leave only 15.
        QTest::newRow("composed before cutting") << TagFields{.title = u"e\u0301"_s.repeated(31)}
                                                 << TagFields{.title = u"é"_s.repeated(30)};
        // The record keeps what was typed; only the block turns it into "?".
        QTest::newRow("outside ISO-8859-1 kept")
            << TagFields{.title = u"日本"_s} << TagFields{.title = u"日本"_s};
    }
    void storing()
    {
        QFETCH(TagFields, fields);
        QFETCH(TagFields, stored);
        TFileData r;
        r.HasTag = true;
        // Leftover text, so a row without a comment shows that storing replaces the field and does
        // not skip an empty one.
        r.TagComment = u"earlier"_s;
        ::storeTagFields(r, fields);
        QCOMPARE(r.TagTitle, stored.title);
        QCOMPARE(r.TagArtist, stored.artist);
        QCOMPARE(r.TagAlbum, stored.album);
        QCOMPARE(r.TagYear, stored.year);
        QCOMPARE(r.TagComment, stored.comment);
        QCOMPARE(r.TagGenre, stored.genre);
        // Was true before the call and must still be: storing the texts does not clear it.
        QCOMPARE(r.HasTag, true);
    }

    // What a tag box counts while the user types: the bytes of the field.
    void textBytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("bytes");
        QTest::newRow("empty") << QString() << qsizetype(0);
        QTest::newRow("ASCII") << u"Title"_s << qsizetype(5);
        QTest::newRow("é ß") << u"é ß"_s << qsizetype(3);
        // Counted after composing, so the two units make one byte.
        QTest::newRow("a combining accent joins its letter") << u"e\u0301"_s << qsizetype(1);
        QTest::newRow("a pair of surrogates") << u"🎵"_s << qsizetype(1);
        // Neither character exists in ISO-8859-1, but each still takes a byte, the one its "?"
        // will fill.
        QTest::newRow("outside ISO-8859-1") << u"日本"_s << qsizetype(2);
    }
    void textBytes()
    {
        QFETCH(QString, text);
        QFETCH(qsizetype, bytes);
        QCOMPARE(tagTextLength(text), bytes);
    }

    // Where a tag box marks the end of what the field keeps: where storing cuts.
    void textCut_data()
    {
        QTest::addColumn<QString>("text");
        // A place in the text as typed, counted in UTF-16 units, so it can be larger than 30
        // although the field holds 30 characters.
        QTest::addColumn<qsizetype>("cut");
        QTest::newRow("shorter") << u"Title"_s << qsizetype(5);
        QTest::newRow("longer") << QString(40, u'x') << qsizetype(30);
        // 29 letters and the two units of the note make 31; a cut at 30 would fall inside the
        // pair.
        QTest::newRow("a pair of surrogates is not split")
            << QString(29, u'a') + u"🎵b"_s << qsizetype(31);
        // The field keeps 30 composed letters, and each was typed as two units, hence 60.
        QTest::newRow("decomposed counted as composed")
            << u"e\u0301"_s.repeated(31) << qsizetype(60);
        // The accent joins the 30th letter and needs no byte of its own, so the cut comes after
        // it, at 31, and only the "b" is lost.
        QTest::newRow("a mark after the last character kept stays")
            << QString(30, u'a') + u"\u0301b"_s << qsizetype(31);
    }
    void textCut()
    {
        QFETCH(QString, text);
        QFETCH(qsizetype, cut);
        QCOMPARE(tagTextCut(text, TagTextWidth), cut);
        TFileData r;
        storeTagFields(r, {.title = text});
        // Ties the two functions together: what stands before the mark, once composed, must be
        // just what storing keeps. A change to one alone fails here.
        QCOMPARE(r.TagTitle, text.left(cut).normalized(QString::NormalizationForm_C));
    }

    void blanking()
    {
        TFileData r = newTag();
        ::blankTagFields(r);
        QCOMPARE(r.HasTag, false);
        // Blanked texts are zero characters at full width, not empty strings, and QCOMPARE tells
        // the two apart.
        const QString zeros30(30, QChar(0));
        QCOMPARE(r.TagTitle, zeros30);
        QCOMPARE(r.TagArtist, zeros30);
        QCOMPARE(r.TagAlbum, zeros30);
        QCOMPARE(r.TagComment, zeros30);
        QCOMPARE(r.TagYear, QString(4, QChar(0)));
        QCOMPARE(r.TagGenre, -1);
        // The four texts and the year give 4 * 30 + 4 = 124 zero bytes between the marker and the
        // genre byte. The block is built although HasTag is false.
        QCOMPARE(id3v1Block(r), "TAG" + QByteArray(124, '\0') + "\xFF");
    }

    // The file as the encoder left it, and its audio without any block.
    void writeTwice_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("audio");
        const QByteArray a = audio(1000);
        QTest::newRow("audio") << a << a;
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("shorter than a block") << audio(100) << audio(100);
        // The marker counts only 128 bytes before the end, so these three letters are part of the
        // audio and must stay.
        QTest::newRow("TAG early in the audio") << "TAG" + a << "TAG" + a;
        QTest::newRow("block of another program") << a + tagBlock("Old", "Other") << a;
    }
    void writeTwice()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, audio);
        const QString path = writeFile(before);
        // Fills its text fields to the last byte, so remains of it would show behind the shorter
        // texts of the second tag.
        TFileData first = recordOf({QString(30, u'L'), QString(30, u'L'), QString(30, u'L'),
                                    u"1970"_s, QString(30, u'L'), 0});
        QVERIFY(writeTagFile(path, first));
        QVERIFY(writeTagFile(path, newTag()));
        // After two writes there is one block, the second, and the audio before it is unchanged.
        // An old block from elsewhere is replaced, not followed by another.
        QCOMPARE(readAll(path), audio + id3v1Block(newTag()));
    }

    void removeLeavesAlone_data()
    {
        QTest::addColumn<QByteArray>("before");
        const QByteArray tail = audio(125);
        QTest::newRow("no block") << audio(1000);
        // 872 + 3 + 125 = 1000, so the letters are exactly where a marker belongs and only their
        // case is wrong.
        QTest::newRow("lower-case tag") << audio(872) + "tag" + tail;
        QTest::newRow("mixed-case Tag") << audio(872) + "Tag" + tail;
        // This row and the next move a proper marker by one byte to either side of its place: 873
        // + 3 + 124 and 871 + 3 + 126 are 1000 too.
        QTest::newRow("TAG 127 before the end") << audio(873) + "TAG" + audio(124);
        QTest::newRow("TAG 129 before the end") << audio(871) + "TAG" + audio(126);
        // 127 bytes, one too few for a block. Going back 128 from the end would land before the
        // start of the file.
        QTest::newRow("shorter than a block, starting TAG") << "TAG" + audio(124);
        QTest::newRow("TAG alone") << QByteArray("TAG");
        QTest::newRow("empty") << QByteArray();
    }
    void removeLeavesAlone()
    {
        QFETCH(QByteArray, before);
        const QString path = writeFile(before);
        QVERIFY(removeTagFile(path)); // nothing to cut is no failure
        QCOMPARE(readAll(path), before);
    }

    void removeCuts_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        const QByteArray a = audio(1000);
        QTest::newRow("audio and block") << a + tagBlock("x") << a;
        QTest::newRow("block alone") << tagBlock("x") << QByteArray();
        // Only the last block goes, so a file with two of them still ends in a tag after one call.
        QTest::newRow("one block per call")
            << a + tagBlock("1") + tagBlock("2") << a + tagBlock("1");
        // The marker alone decides: what follows it need not look like fields, and the 128 bytes
        // are cut.
        QTest::newRow("bare marker") << a + "TAG" + audio(125) << a;
    }
    void removeCuts()
    {
        QFETCH(QByteArray, before);
        const QString path = writeFile(before);
        QVERIFY(removeTagFile(path));
        QTEST(readAll(path), "after");
    }

    void notFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("write");
        for (const QString &kind :
             {u"missing"_s, u"dangling link"_s, u"fifo"_s, u"fifo with a reader"_s, u"folder"_s}) {
            QTest::addRow("%s, write", qPrintable(kind)) << kind << true;
            QTest::addRow("%s, remove", qPrintable(kind)) << kind << false;
        }
    }
    // Both calls have to fail with a message and leave what is at the path as it was. A folder of
    // its own per row lets the kinds share one file name.
    void notFiles()
    {
        QFETCH(QString, kind);
        QFETCH(bool, write);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(u"song.mp3"_s);
        const QByteArray name = QFile::encodeName(path);
        const QString target = dir.filePath(u"target.mp3"_s);
        int reader = -1;
        // The target is never made. Opening the link in a way that creates files would bring it
        // into being, which is looked for below.
        if (kind == u"dangling link") {
            QVERIFY(QFile::link(target, path));
        } else if (kind.startsWith(u"fifo")) {
            // Without a reader an open for writing would wait; with one, whatever
            // were written into the pipe would wait here.
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
            if (kind == u"fifo with a reader") {
                // O_NONBLOCK lets the reading end open at once; without it the call would wait for
                // a writer.
                reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                QVERIFY(reader >= 0);
            }
        } else if (kind == u"folder") {
            QVERIFY(QDir(dir.path()).mkdir(u"song.mp3"_s));
        }
        // Copies the descriptor, so the guard has to come after the open; made earlier it would
        // hold the -1.
        const auto closeReader = qScopeGuard([reader] {
            if (reader >= 0)
                ::close(reader);
        });

        const TagFileResult result = write ? writeTagFile(path, newTag()) : removeTagFile(path);
        QVERIFY(!result);
        QVERIFY(!result.error.isEmpty());

        struct stat st
        {
        };
        // lstat() looks at the link itself. stat() would follow it and report a dangling link as
        // missing.
        const bool exists = ::lstat(name.constData(), &st) == 0;
        if (kind == u"missing") {
            QVERIFY(!exists);
        } else if (kind == u"dangling link") {
            QVERIFY(exists && S_ISLNK(st.st_mode));
            QVERIFY(!QFile::exists(target));
        } else if (kind.startsWith(u"fifo")) {
            QVERIFY(exists && S_ISFIFO(st.st_mode));
            char byte;
            // A result of 0 means that no writer has the pipe open, and -1 that nothing is
            // waiting; only a positive one would be a byte that got through. The kind without a
            // reader passes by the first half.
            QVERIFY(reader < 0 || ::read(reader, &byte, 1) <= 0);
        } else {
            QVERIFY(exists && S_ISDIR(st.st_mode));
            QVERIFY(QDir(path).isEmpty());
        }
    }

    // A write that the file size limit stops part way or at once leaves the MP3 as
    // it was. headroom: how far the limit lies beyond the audio, the file without
    // its old block.
    void failedWrite_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("headroom");
        QTest::addColumn<QByteArray>("after");
        const QByteArray a = audio(1000);
        const QByteArray old = a + tagBlock("Old");
        const QByteArray fresh = id3v1Block(newTag());
        // The limit is at 1010, so 10 of the 128 bytes fit and then have to be taken off again.
        QTest::newRow("append, short write") << a << 10 << a;
        QTest::newRow("append, no room") << a << 0 << a;
        QTest::newRow("append, one byte short") << a << 127 << a;
        // Here the file is shorter than a block even with the piece written, 110 bytes, so going
        // back 128 from its end is no way to undo it.
        QTest::newRow("short file, short write") << audio(50) << 60 << audio(50);
        // The file is 1128 bytes long and the limit lies at 1010, inside the old block. That block
        // must be whole again afterwards, not half replaced.
        QTest::newRow("old block, short write") << old << 10 << old;
        QTest::newRow("old block, no room") << old << 0 << old;
        QTest::newRow("old block, one byte short") << old << 127 << old;
        // The control: with room for the block the same write goes through.
        QTest::newRow("append, room for the block") << a << 128 << a + fresh;
        QTest::newRow("old block, room for the block") << old << 128 << a + fresh;
    }
    void failedWrite()
    {
        QFETCH(QByteArray, before);
        QFETCH(int, headroom);
        const QString path = writeFile(before);
        // Finds the old block by the marker 128 bytes before the end, so that the headroom is
        // counted from where the new block will start.
        const qint64 audioSize = before.size() >= 128 && before.right(128).startsWith("TAG")
                                     ? before.size() - 128
                                     : before.size();

        struct rlimit oldLimit
        {
        };
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
        struct sigaction ignore
        {
        }, oldAction{};
        // By default this signal ends the process. Ignored, it lets the write fail with EFBIG,
        // which is the case to be tested.
        ignore.sa_handler = SIG_IGN;
        QCOMPARE(::sigaction(SIGXFSZ, &ignore, &oldAction), 0);
        // Kept in variables that outlive the inner block, as the checks have to wait until the
        // limit is lifted.
        bool limited = false;
        TagFileResult result;
        {
            // Restored before any check, so a failure's own log is never cut short.
            const auto restore = qScopeGuard([&] {
                ::setrlimit(RLIMIT_FSIZE, &oldLimit);
                ::sigaction(SIGXFSZ, &oldAction, nullptr);
            });
            struct rlimit limit = oldLimit;
            // Only the soft limit is lowered. The hard one stays as it was, so the guard may raise
            // the soft one again without special rights.
            limit.rlim_cur = rlim_t(audioSize + headroom);
            limited = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
            if (limited)
                result = writeTagFile(path, newTag());
        }
        QVERIFY(limited);
        QTEST(readAll(path), "after");
        // Said in the system's words, for the row that shows it.
        const bool room = headroom >= 128;
        // The call has to succeed from 128 bytes of room on and to fail at 127, with nothing in
        // between.
        QCOMPARE(result.ok, room);
        // A write that stops after 10 bytes sets no error of its own, yet these rows expect EFBIG
        // as well. Undoing the write must not put another error in its place either.
        QCOMPARE(result.error, room ? QString() : qt_error_string(EFBIG));
    }

    // Works on an open descriptor, one level below writeTagFile() and removeTagFile(). The file is
    // read by its path after the steps that matter, while the descriptor stays open.
    void descriptorResults()
    {
        const QByteArray a = audio(300);
        const QString path = writeFile(a);
        const QByteArray b = id3v1Block(newTag());
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
        QVERIFY(fd >= 0);
        const auto closeFd = qScopeGuard([fd] { ::close(fd); });
        QVERIFY(removeId3v1(fd)); // no block: nothing to do
        // A block one byte short or one byte long is refused before anything is written, as the
        // unchanged file shows.
        QVERIFY(!appendId3v1(fd, b.left(127)));
        QVERIFY(!appendId3v1(fd, b + 'x'));
        QCOMPARE(readAll(path), a);
        QVERIFY(appendId3v1(fd, b));
        QCOMPARE(readAll(path), a + b);
        // Removing what was just appended gives back the 300 bytes of audio, so the two calls undo
        // each other on the same descriptor.
        QVERIFY(removeId3v1(fd));
        QCOMPARE(readAll(path), a);

        const int readOnly = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(readOnly >= 0);
        const auto closeReadOnly = qScopeGuard([readOnly] { ::close(readOnly); });
        // The descriptor cannot be written to, so the append has to report failure and not pass
        // over it.
        QVERIFY(!appendId3v1(readOnly, b));
        QCOMPARE(readAll(path), a);
    }
};

// Creates a core application without a GUI, so the tests run without a display.
QTEST_GUILESS_MAIN(Id3v1Test)
#include "test_id3v1.moc"
