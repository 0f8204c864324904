/*
 * Runs the queue model through appending, removing, moving, reordering and lookup, and checks
 * after most changes that its parts still agree. Every test function, and every row of its table,
 * gets a new model from init, filled through fill and rowFor. An item model tester listens along,
 * so a wrongly announced change fails a test even when the final order is right. checkInvariants
 * then compares positions, back pointers, captions and the path index with the rows.
 */
#include "queue/queuemodel.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Builds a record with just a path and a display name; Position, Item and the caption have to be
// right once append has taken it over. The name ends at the first dot after the last slash, so
// /m/a.b.wav would be shown as a.
std::unique_ptr<QueueRow> rowFor(const QString &path)
{
    auto row = std::make_unique<QueueRow>();
    row->data.Path = path;
    row->data.DisplayName = path.section(u'/', -1).section(u'.', 0, 0);
    return row;
}

} // namespace

class QueueModelTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QueueModel> m_model;
    // Watches m_model through a plain pointer, so it has to go before the model does.
    std::unique_ptr<QAbstractItemModelTester> m_tester;

    // The queue's paths in row order.
    QStringList paths() const
    {
        QStringList list;
        for (int i = 0; i < m_model->count(); ++i)
            list << m_model->row(i)->data.Path;
        return list;
    }
    // Position is the row index, each record points at its row, and the path
    // index finds exactly the queued paths.
    void checkInvariants() const
    {
        // A failing QCOMPARE returns from this helper only. The test is marked as failed, but the
        // caller carries on with its next line.
        for (int i = 0; i < m_model->count(); ++i) {
            const QueueRow *r = m_model->row(i);
            QCOMPARE(r->data.Position, i);
            QCOMPARE(r->data.Item, r);
            // This comparison by pointer relies on the tests queuing each path once.
            QCOMPARE(m_model->findPath(r->data.Path), r);
            QCOMPARE(m_model->data(m_model->index(i, QueueModel::NameColumn)).toString(),
                     r->caption);
        }
    }
    void fill(const QStringList &list)
    {
        for (const QString &p : list)
            m_model->append(rowFor(p));
    }

private Q_SLOTS:
    void init()
    {
        m_model = std::make_unique<QueueModel>();
        // Checks every signal the model sends against what views expect.
        m_tester = std::make_unique<QAbstractItemModelTester>(
            m_model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }
    void cleanup()
    {
        // Reverse order of init: the tester must not outlive the model it watches.
        m_tester.reset();
        m_model.reset();
    }

    void append()
    {
        fill({u"/m/a.wav"_s, u"/m/b.wav"_s});
        QCOMPARE(paths(), (QStringList{u"/m/a.wav"_s, u"/m/b.wav"_s}));
        QCOMPARE(m_model->row(1)->caption, u"b"_s);
        QCOMPARE(m_model->row(1)->status, u"Queued"_s);
        QVERIFY(!m_model->findPath(u"/m/c.wav"_s));
        checkInvariants();
    }

    void remove()
    {
        fill({u"/a"_s, u"/b"_s, u"/c"_s, u"/d"_s});
        const quint64 before = m_model->generation();
        m_model->removeAt(1);
        QCOMPARE(paths(), (QStringList{u"/a"_s, u"/c"_s, u"/d"_s}));
        QVERIFY(!m_model->findPath(u"/b"_s));
        QVERIFY(m_model->generation() != before);
        checkInvariants();
        // After the first removal the rows are a, c, d. Taking 2 before 0 keeps the second index
        // valid; the other way round, index 2 would no longer exist.
        m_model->removeAt(2);
        m_model->removeAt(0);
        QCOMPARE(paths(), QStringList{u"/c"_s});
        checkInvariants();
    }

    void move_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("order");
        // The target is the row at which the block starts after the move, not the row it is
        // inserted before. Taking a out leaves bcde, and a at row 2 gives bcade; Qt's own
        // beginMoveRows would count this destination as 3.
        QTest::newRow("one down") << 0 << 1 << 2 << u"bcade"_s;
        QTest::newRow("one up") << 3 << 1 << 0 << u"dabce"_s;
        QTest::newRow("two down to the end") << 1 << 2 << 3 << u"adebc"_s;
        QTest::newRow("two up by one") << 2 << 2 << 1 << u"acdbe"_s;
        QTest::newRow("all rows, nowhere to go") << 0 << 5 << 0 << u"abcde"_s;
        QTest::newRow("in place") << 2 << 1 << 2 << u"abcde"_s;
        // The whole block has to fit: 4 + 2 rows would end at 6 in a queue of 5. Such a move is
        // refused outright, not clamped.
        QTest::newRow("past the end refused") << 3 << 2 << 4 << u"abcde"_s;
        QTest::newRow("range past the end refused") << 4 << 2 << 0 << u"abcde"_s;
        QTest::newRow("negative refused") << -1 << 1 << 0 << u"abcde"_s;
        QTest::newRow("empty range") << 1 << 0 << 3 << u"abcde"_s;
    }
    void move()
    {
        QFETCH(int, first);
        QFETCH(int, count);
        QFETCH(int, to);
        QFETCH(QString, order);
        fill({u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s});
        QSignalSpy moved(m_model.get(), &QAbstractItemModel::rowsMoved);
        m_model->move(first, count, to);
        QCOMPARE(paths().join(QString()), order);
        // A block moves with a single rowsMoved signal whatever its length. An unchanged order
        // stands for a refused or empty move, which must stay silent.
        QCOMPARE(moved.size(), order == u"abcde" ? 0 : 1);
        checkInvariants();
    }

    void removeRows_data()
    {
        QTest::addColumn<QList<int>>("indexes");
        QTest::addColumn<QString>("order");
        QTest::newRow("none") << QList<int>{} << u"abcde"_s;
        // The indexes mean rows before any removal. Applied one after another as given, 3, 0, 1
        // would take d, a and c and leave be instead of ce.
        QTest::newRow("spread, any order") << QList<int>{3, 0, 1} << u"ce"_s;
        // A repeated index counts once; a second removal at 2 would take d as well.
        QTest::newRow("repeated") << QList<int>{2, 2} << u"abde"_s;
        QTest::newRow("the last") << QList<int>{4} << u"abcd"_s;
        QTest::newRow("all") << QList<int>{4, 3, 2, 1, 0} << QString();
    }
    void removeRows()
    {
        QFETCH(QList<int>, indexes);
        QFETCH(QString, order);
        fill({u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s});
        const quint64 before = m_model->generation();
        m_model->removeRows(std::vector<int>(indexes.cbegin(), indexes.cend()));
        QCOMPARE(paths().join(QString()), order);
        // An empty list must leave the generation alone, since nothing changed for those who keep
        // sums by it.
        QCOMPARE(m_model->generation() != before, !indexes.isEmpty());
        for (const QString &gone : {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s})
            QCOMPARE(m_model->findPath(gone) != nullptr, order.contains(gone));
        checkInvariants();
    }

    // Rows keep their records and persistent indexes follow them.
    void reorder()
    {
        fill({u"a"_s, u"b"_s, u"c"_s, u"d"_s});
        QueueRow *c = m_model->row(2);
        const QPersistentModelIndex atC = m_model->index(2, QueueModel::StatusColumn);
        const quint64 before = m_model->generation();
        // Entry i names the old row that comes to row i: old row 3 goes first, giving dcab. Read
        // the other way, as the new place of each old row, the list would give cdba.
        m_model->reorder({3, 2, 0, 1});
        QCOMPARE(paths().join(QString()), u"dcab"_s);
        QCOMPARE(m_model->row(1), c);
        QCOMPARE(atC.row(), 1);
        QCOMPARE(atC.column(), int(QueueModel::StatusColumn));
        QVERIFY(m_model->generation() != before);
        checkInvariants();
    }

    void reorderRefusesNonPermutations_data()
    {
        QTest::addColumn<QList<int>>("order");
        // The list must name each of the three rows exactly once. Anything else would lose or
        // double a record, so the model keeps its order and its generation.
        QTest::newRow("short") << QList<int>{1, 0};
        QTest::newRow("repeated") << QList<int>{0, 0, 1};
        QTest::newRow("out of range") << QList<int>{0, 1, 3};
    }
    void reorderRefusesNonPermutations()
    {
        QFETCH(QList<int>, order);
        fill({u"a"_s, u"b"_s, u"c"_s});
        const quint64 before = m_model->generation();
        m_model->reorder(std::vector<int>(order.cbegin(), order.cend()));
        QCOMPARE(paths().join(QString()), u"abc"_s);
        QCOMPARE(m_model->generation(), before);
        checkInvariants();
    }

    void sortedOrderIsStable()
    {
        fill({u"b2"_s, u"a1"_s, u"b1"_s, u"a2"_s});
        const auto order = m_model->sortedOrder([](const QueueRow &x, const QueueRow &y) {
            return x.data.Path.front() < y.data.Path.front();
        });
        // Only first letters are compared, so a1 and a2 tie, as do b2 and b1, and ties keep their
        // queue order. The result lists old rows by new place, the form reorder takes.
        QCOMPARE(order, (std::vector<int>{1, 3, 0, 2}));
    }

    void clearCuts()
    {
        fill({u"a"_s, u"b"_s, u"c"_s});
        m_model->setCut(m_model->row(0), true);
        m_model->setCut(m_model->row(2), true);
        // The spy starts after the cuts are set, so it counts only the signals of clearCuts: one
        // for both rows.
        QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
        m_model->clearCuts();
        QCOMPARE(changed.size(), 1);
        for (int i = 0; i < 3; ++i)
            QVERIFY(!m_model->data(m_model->index(i, 0), QueueModel::CutRole).toBool());
    }

    void clear()
    {
        fill({u"/a"_s, u"/b"_s});
        m_model->clear();
        QCOMPARE(m_model->count(), 0);
        QVERIFY(!m_model->findPath(u"/a"_s));
        // Queuing a cleared path again would show up an entry left behind in the path index.
        fill({u"/a"_s});
        checkInvariants();
    }

    // One file is found whichever spelling queued it, for as long as its row
    // stands; each way of removing a row takes its key along.
    void sameFileByIdentity_data()
    {
        QTest::addColumn<QString>("removal");
        QTest::newRow("kept") << QString();
        QTest::newRow("removeAt") << u"removeAt"_s;
        QTest::newRow("removeRows") << u"removeRows"_s;
        QTest::newRow("clear") << u"clear"_s;
    }
    void sameFileByIdentity()
    {
        QFETCH(QString, removal);
        QTemporaryDir dir;
        const QString a = dir.filePath(u"a.wav"_s), b = dir.filePath(u"b.wav"_s);
        for (const QString &path : {a, b}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(QFile::link(a, dir.filePath(u"link.wav"_s)));
        // A row without an identity goes first, so that the file looked up stands at row 1 and not
        // at the default 0.
        fill({u"/other"_s});
        m_model->append(rowFor(a), fileIdentity(a));
        m_model->append(rowFor(b), fileIdentity(b));
        // Taken through the link, yet equal to the identity of a. The files stay on disk
        // throughout, so a later miss can only come from the removed row.
        const std::optional<FileIdentity> viaLink = fileIdentity(dir.filePath(u"link.wav"_s));
        QVERIFY(viaLink);
        QCOMPARE(m_model->findFile(*viaLink), m_model->row(1));
        if (removal == u"removeAt")
            m_model->removeAt(1);
        else if (removal == u"removeRows")
            m_model->removeRows({0, 1});
        else if (removal == u"clear")
            m_model->clear();
        QCOMPARE(m_model->findFile(*viaLink) != nullptr, removal.isEmpty());
        // The file b goes only with clear; the other removals must leave its key in place although
        // its row moves up.
        QCOMPARE(m_model->findFile(*fileIdentity(b)) != nullptr, removal != u"clear");
        checkInvariants();
    }

    // A queued file deleted and its inode given to a new file: the new file is not
    // taken for the row, whose path leads elsewhere now.
    void identityOfAFileThatWentAway()
    {
        QTemporaryDir dir;
        const QString gone = dir.filePath(u"gone.wav"_s), fresh = dir.filePath(u"new.wav"_s);
        QFile f(fresh);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Reuse of an inode cannot be forced, so the new file's identity is handed to a row whose
        // path does not exist. findFile must therefore check where the row's path leads, not just
        // match the key.
        const FileIdentity reused = *fileIdentity(fresh);
        m_model->append(rowFor(gone), reused); // as the row held it before the deletion
        QVERIFY(!m_model->findFile(reused));
        QCOMPARE(m_model->findPath(gone), m_model->row(0)); // its text still is queued
    }

    // Appends alone leave the generation, so sums kept across appends stay valid;
    // every other change moves it.
    void generation()
    {
        const quint64 start = m_model->generation();
        fill({u"/a"_s, u"/b"_s, u"/c"_s});
        QCOMPARE(m_model->generation(), start);
        m_model->move(0, 1, 2);
        const quint64 afterMove = m_model->generation();
        QVERIFY(afterMove != start);
        // For edits made directly on the records, which the model cannot notice itself; the order
        // stays, but the generation has to move.
        m_model->noteRowsEdited();
        QVERIFY(m_model->generation() != afterMove);
    }
};

// No application object is needed: the signals checked here arrive by direct calls, without an
// event loop.
QTEST_APPLESS_MAIN(QueueModelTest)
#include "test_queuemodel.moc"
