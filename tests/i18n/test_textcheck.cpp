// The check for texts shown without tr(): each planted literal is named with its
// line, and the same call with its text wrapped, or with a text that is no words,
// passes.

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The exit code starts at -1, a value that no test here expects, so a default-made result fails
// the comparison instead of passing for a clean run.
struct Checked
{
    int exitCode = -1;
    QString output;
};

// Runs the check script on one file and waits for it to end. WENDROW_TEXT_CHECK has to be a string
// literal set by the build, since QStringLiteral accepts nothing else.
Checked runCheck(const QString &path)
{
    QProcess check;
    check.start(u"python3"_s, {QStringLiteral(WENDROW_TEXT_CHECK), path});
    // False both when python3 cannot be started and when the minute runs out; either way the
    // caller gets exit code -1.
    if (!check.waitForFinished(60000))
        return {};
    // Only standard output is kept, so what the script writes to standard error does not reach the
    // comparisons.
    return {check.exitCode(), QString::fromUtf8(check.readAllStandardOutput())};
}

} // namespace

class TextCheckTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row is one run of snippet(): a piece of source, and whether the check has to report it.
    void snippet_data()
    {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<bool>("caught");
        // Planted: each must be named.
        QTest::newRow("label text") << QByteArray("label->setText(u\"Hello there\"_s);") << true;
        QTest::newRow("caption constructor")
            << QByteArray("auto *l = new QLabel(u\"Caption\"_s, this);") << true;
        QTest::newRow("plain literal") << QByteArray("box->setToolTip(\"Plain words\");") << true;
        QTest::newRow("QStringLiteral")
            << QByteArray("setWindowTitle(\n    QStringLiteral(\"Title here\"));") << true;
        QTest::newRow("message text beside a wrapped title")
            << QByteArray("ask(u\"Really go?\"_s + name, tr(\"Warning\"));") << true;
        // One wrapped branch must not excuse the other.
        QTest::newRow("one side of a choice")
            << QByteArray("button->setText(on ? tr(\"On\") : u\"Off now\"_s);") << true;
        // Pairs with the "object name of a helper" row: there the second argument is the same bare
        // "Open" and passes, so only the caption may be reported.
        QTest::newRow("window's button helper")
            << QByteArray("Open = makeButton(bar, \"Open\", u\"&Add\"_s);") << true;
        QTest::newRow("chooser title") << QByteArray("request.title = u\"Add files\"_s;") << true;
        QTest::newRow("notification")
            << QByteArray("m_seams.notifier->notify(u\"Batch done\"_s, body);") << true;
        QTest::newRow("menu entry") << QByteArray("menu->addAction(u\"Remove\"_s);") << true;
        QTest::newRow("accessible name")
            << QByteArray("edit->setAccessibleName(u\"Target folder\"_s);") << true;
        QTest::newRow("message box")
            << QByteArray("QMessageBox::warning(this, tr(\"Title\"), u\"Gone wrong\"_s);") << true;
        QTest::newRow("headless error")
            << QByteArray("error(u\"cannot read %1\"_s.arg(name));") << true;
        // Right as they are.
        QTest::newRow("wrapped") << QByteArray("label->setText(tr(\"Hello there\"));") << false;
        QTest::newRow("translated elsewhere")
            << QByteArray("l->setText(QCoreApplication::translate(\"Space\", \"Unknown\"));")
            << false;
        QTest::newRow("object name") << QByteArray("b->setObjectName(u\"Open\"_s);") << false;
        QTest::newRow("object name of a helper")
            << QByteArray("Open = makeButton(bar, \"Open\", tr(\"&Add\"));") << false;
        QTest::newRow("figure") << QByteArray("AllBar2->setText(2, u\"0.00x\"_s);") << false;
        QTest::newRow("bit rate") << QByteArray("Bitrate->setText(u\"128kbps\"_s);") << false;
        QTest::newRow("the program's name")
            << QByteArray("BladePath->setText(u\"bladeenc\"_s);") << false;
        // The literal sits inside setText() but belongs to the inner call, where it is a key and
        // not shown text.
        QTest::newRow("a settings key in a nested call")
            << QByteArray("edit->setText(readText(s, u\"Output\"_s, QString()));") << false;
        QTest::newRow("an argument of a wrapped text")
            << QByteArray("b->setText(tr(\"Attributes : %1\").arg(u\"mds proc\"_s));") << false;
        QTest::newRow("commented out") << QByteArray("// label->setText(u\"Hello\"_s);") << false;
    }

    // Writes the row's code to a file of its own and compares the exit code, 1 for a finding and 0
    // for none, then the output.
    void snippet()
    {
        QFETCH(QByteArray, code);
        QFETCH(bool, caught);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"planted.cpp"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Two lines before it, so the line number is seen to be counted.
        file.write("#include \"x.h\"\n\n" + code + '\n');
        // Closing flushes the buffered text; the script, a separate process, could otherwise read
        // an empty file.
        file.close();
        const Checked result = runCheck(path);
        // Python also exits with 1 on an uncaught exception, so a caught row needs the path and
        // line below as well.
        QCOMPARE(result.exitCode, caught ? 1 : 0);
        if (caught)
            QVERIFY2(result.output.contains(path + u":3: "_s), qPrintable(result.output));
        else
            QCOMPARE(result.output, QString());
    }

    // A path that is not there is no clean source.
    void missingPath()
    {
        QTemporaryDir dir;
        // Exit code 2 keeps an unreadable path apart from both a clean file and a finding.
        QCOMPARE(runCheck(dir.filePath(u"gone"_s)).exitCode, 2);
    }
};

QTEST_GUILESS_MAIN(TextCheckTest)
#include "test_textcheck.moc"
