#pragma once

#include "fakeseams.h"
#include "queue/queuemodel.h"
#include "support/audiofixtures.h"
#include "wendrow/wendrow.h"

#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <memory>

// The window on faked seams in a fresh temporary folder, made anew for every test
// function. A test class derives from it and calls setUpWindow() in init() and
// tearDownWindow() in cleanup().
class WindowFixture
{
protected:
    // The pixels the first row's status cell paints in the bar's colour for a status
    // (the style shades the bar; its hue is the highlight's).
    static int statusBarPixels(TWendrow &window, const QString &status)
    {
        QueueModel *q = window.queueModel();
        const QRect cell = window.Queue->visualRect(q->index(0, QueueModel::StatusColumn));
        const QColor bar = window.Queue->palette().color(QPalette::Highlight);
        q->setStatus(q->row(0), status);
        const QImage image = window.Queue->viewport()->grab(cell).toImage();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                n += c.hue() == bar.hue() && c.saturation() > 60;
            }
        return n;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeSeams> m_fakes;
    std::unique_ptr<TWendrow> m_window;

    static void setUpApplication()
    {
        QCoreApplication::setApplicationName(QString::fromLatin1("Wendrow"));
        // Sizes are shown in the locale's digits; the tests read English ones.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void setUpWindow(const QStringList &pathList = {})
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_fakes = std::make_unique<FakeSeams>();
        m_window = std::make_unique<TWendrow>(m_fakes->seams(), pathList);
    }
    void tearDownWindow()
    {
        m_window.reset();
        m_fakes.reset();
        m_dir.reset();
    }

    // An encoder file the start checks find, for the fake launcher to run; the
    // space check off.
    void setUpEncoder()
    {
        const QString encoder = fixtures::write(QDir(m_dir->path()),
                                                QString::fromLatin1("bin/bladeenc"), "#!/bin/sh\n");
        QFile::setPermissions(encoder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_window->BladePath->setText(encoder);
        m_window->OffSpace->setChecked(true);
    }

    TWendrow &w() const { return *m_window; }
    FakeSeams &f() const { return *m_fakes; }
    QueueRow *row(int i) const { return m_window->queueModel()->row(i); }

    // A file in the temporary folder; a folder part in name is made on the way.
    QString file(const QString &name, const QByteArray &bytes = fixtures::wave(1000)) const
    {
        return fixtures::write(QDir(m_dir->path()), name, bytes);
    }
    QStringList queuedPaths() const
    {
        QStringList paths;
        const QueueModel *q = m_window->queueModel();
        for (int i = 0; i < q->count(); ++i)
            paths << q->row(i)->data.Path;
        return paths;
    }
    // The texts of every question and message so far, in order.
    QStringList questions() const
    {
        QStringList texts;
        for (const FakePrompter::Question &q : m_fakes->prompter.asked)
            texts << q.text;
        return texts;
    }
    // Unique paths, positions equal to row indexes, rows owning their records.
    void checkInvariants() const
    {
        const QueueModel *q = m_window->queueModel();
        QSet<QString> seen;
        for (int i = 0; i < q->count(); ++i) {
            const QueueRow *r = q->row(i);
            QCOMPARE(r->data.Position, i);
            QCOMPARE(r->data.Item, r);
            QVERIFY(!seen.contains(r->data.Path));
            seen.insert(r->data.Path);
            QCOMPARE(q->findPath(r->data.Path), r);
        }
    }
};
