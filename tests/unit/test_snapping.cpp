#include "window/snapping.h"

#include <QTest>

class SnappingTest : public QObject
{
    Q_OBJECT

    // Edges: left 100, top 50, right 1700, bottom 950.
    const QRect m_workArea{100, 50, 1600, 900};

private Q_SLOTS:
    void snap_data()
    {
        QTest::addColumn<QRect>("proposed");
        QTest::addColumn<QPoint>("expected");

        // A 400 x 300 window; the other coordinate stays clear of its edges.
        QTest::newRow("left 14") << QRect(114, 400, 400, 300) << QPoint(100, 400);
        QTest::newRow("left 15") << QRect(115, 400, 400, 300) << QPoint(115, 400);
        QTest::newRow("left -14") << QRect(86, 400, 400, 300) << QPoint(100, 400);
        QTest::newRow("left -15") << QRect(85, 400, 400, 300) << QPoint(85, 400);

        QTest::newRow("top 14") << QRect(600, 64, 400, 300) << QPoint(600, 50);
        QTest::newRow("top 15") << QRect(600, 65, 400, 300) << QPoint(600, 65);
        QTest::newRow("top -14") << QRect(600, 36, 400, 300) << QPoint(600, 50);
        QTest::newRow("top -15") << QRect(600, 35, 400, 300) << QPoint(600, 35);

        // Distance from the window's right edge x + 400 to 1700.
        QTest::newRow("right 14") << QRect(1286, 400, 400, 300) << QPoint(1300, 400);
        QTest::newRow("right 15") << QRect(1285, 400, 400, 300) << QPoint(1285, 400);
        QTest::newRow("right -14") << QRect(1314, 400, 400, 300) << QPoint(1300, 400);
        QTest::newRow("right -15") << QRect(1315, 400, 400, 300) << QPoint(1315, 400);

        // Distance from the window's bottom edge y + 300 to 950.
        QTest::newRow("bottom 14") << QRect(600, 636, 400, 300) << QPoint(600, 650);
        QTest::newRow("bottom 15") << QRect(600, 635, 400, 300) << QPoint(600, 635);
        QTest::newRow("bottom -14") << QRect(600, 664, 400, 300) << QPoint(600, 650);
        QTest::newRow("bottom -15") << QRect(600, 665, 400, 300) << QPoint(600, 665);

        QTest::newRow("corner") << QRect(110, 60, 400, 300) << QPoint(100, 50);
        QTest::newRow("far from every edge") << QRect(600, 400, 400, 300) << QPoint(600, 400);

        // Nearly as wide or as high as the work area: both rules apply, the later wins.
        QTest::newRow("right over left") << QRect(105, 400, 1590, 300) << QPoint(110, 400);
        QTest::newRow("bottom over top") << QRect(600, 55, 400, 890) << QPoint(600, 60);
        // At x 110 the right edge is 15 off; only the left snap to 100 brings it to 5.
        QTest::newRow("right measured after left snap")
            << QRect(110, 400, 1605, 300) << QPoint(95, 400);
        QTest::newRow("bottom measured after top snap")
            << QRect(600, 60, 400, 905) << QPoint(600, 45);
    }
    void snap()
    {
        QFETCH(QRect, proposed);
        QFETCH(QPoint, expected);
        QCOMPARE(snapToWorkArea(proposed, m_workArea), expected);
    }
};

QTEST_APPLESS_MAIN(SnappingTest)
#include "test_snapping.moc"
