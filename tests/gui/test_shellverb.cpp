// The toggle "File manager menu" and the two toggles that run its handler too:
// what they ask of the file-manager entry, and what a failure shows.

#include "windowfixture.h"

#include <QCoreApplication>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

class ShellVerbWindowTest : public QObject, public WindowFixture
{
    Q_OBJECT

    QAbstractButton *toggle(const QString &name) const
    {
        return w().findChild<QAbstractButton *>(name);
    }
    static QString added() { return u"add "_s + QCoreApplication::applicationFilePath(); }

private Q_SLOTS:
    void initTestCase() { setUpApplication(); }
    void init() { setUpWindow(); }
    void cleanup() { tearDownWindow(); }

    // Whichever toggle is clicked, the entry follows RegistryButton as it stands
    // after the click.
    void clicks_data()
    {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<bool>("shellBefore");
        QTest::addColumn<QString>("call");
        QTest::newRow("turned on") << u"RegistryButton"_s << false << added();
        QTest::newRow("turned off") << u"RegistryButton"_s << true << u"remove"_s;
        QTest::newRow("space check, menu on") << u"OffSpace"_s << true << added();
        QTest::newRow("space check, menu off") << u"OffSpace"_s << false << u"remove"_s;
        QTest::newRow("overwrite check, menu on") << u"OffOverWrite"_s << true << added();
        QTest::newRow("overwrite check, menu off") << u"OffOverWrite"_s << false << u"remove"_s;
    }
    void clicks()
    {
        QFETCH(QString, clicked);
        QFETCH(bool, shellBefore);
        QFETCH(QString, call);
        w().RegistryButton->setChecked(shellBefore);
        QAbstractButton *button = toggle(clicked);
        QVERIFY(button);
        const bool before = button->isChecked();
        button->click();
        QCOMPARE(f().shellVerb.calls, QStringList{call});
        QCOMPARE(button->isChecked(), !before);
        QVERIFY(f().prompter.asked.isEmpty());
    }

    // The system's reason in an error message; the toggle stays as clicked and
    // nothing else is touched.
    void failureIsShown()
    {
        const QString why = u"/home/u/.local/share/nemo/actions: Permission denied"_s;
        f().shellVerb.failure = why;
        const QString messageBefore = w().messageText();
        w().RegistryButton->click();
        QCOMPARE(f().prompter.asked.size(), 1);
        const FakePrompter::Question q = f().prompter.asked.first();
        QCOMPARE(q.text, why);
        QCOMPARE(q.title, u"Error"_s);
        QCOMPARE(q.icon, IPrompter::Icon::Error);
        QCOMPARE(q.buttons, IPrompter::Buttons::Ok);
        QVERIFY(w().RegistryButton->isChecked());
        QCOMPARE(f().shellVerb.calls, QStringList{added()});
        QVERIFY(f().settings.writes.isEmpty());
        QCOMPARE(w().messageText(), messageBefore);
    }

    // Loading sets the toggle only, so an entry removed by other means stays away.
    void loadingLeavesTheEntry()
    {
        tearDownWindow();
        m_fakes = std::make_unique<FakeSeams>();
        m_fakes->settings.preset(u"Shell"_s, u"1"_s);
        m_window = std::make_unique<TWendrow>(m_fakes->seams(), QStringList{});
        QVERIFY(w().RegistryButton->isChecked());
        w().LoadSettings();
        QVERIFY(f().shellVerb.calls.isEmpty());
    }

    void erasingRemovesTheEntry()
    {
        w().RegistryButton->setChecked(true);
        w().EraseSettings();
        QVERIFY(!w().RegistryButton->isChecked());
        QCOMPARE(f().shellVerb.calls, QStringList{u"remove"_s});
    }
};

QTEST_MAIN(ShellVerbWindowTest)
#include "test_shellverb.moc"
