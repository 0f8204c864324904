/*
 * Checks where a window is put back when the screens may have changed since its position was
 * stored. Each row gives the window's rectangle, the usable areas of the screens and the index of
 * the primary one, and place() compares the top-left corner that placeOnScreen() returns. A window
 * with enough of itself showing keeps its position; otherwise it is moved just far enough to fit
 * into the nearest area, with the primary screen deciding a tie. No real screen is needed, since
 * everything is plain rectangles.
 */
#include "window/placement.h"

#include <QTest>

using Areas = QList<QRect>;

class PlacementTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void place_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<Areas>("areas");
        QTest::addColumn<qsizetype>("primary");
        QTest::addColumn<QPoint>("expected");

        // A task bar at the bottom of the first; the second to its right, taller.
        const Areas two{QRect(0, 0, 1920, 1040), QRect(1920, 0, 1280, 1024)};
        const Areas one{QRect(0, 0, 1920, 1040)};
        const QSize size(500, 400);

        QTest::newRow("inside") << QRect(QPoint(100, 200), size) << two << qsizetype(0)
                                << QPoint(100, 200);
        QTest::newRow("on the second screen")
            << QRect(QPoint(2500, 300), size) << two << qsizetype(0) << QPoint(2500, 300);
        // The window spans x 1700 to 2200, with 220 pixels on the first screen and 280 on the
        // second. Straddling is no reason to move it.
        QTest::newRow("across both")
            << QRect(QPoint(1700, 300), size) << two << qsizetype(0) << QPoint(1700, 300);
        QTest::newRow("48 pixels showing, right")
            << QRect(QPoint(1920 - 48, 300), size) << one << qsizetype(0) << QPoint(1920 - 48, 300);
        // One pixel fewer than the row before and the window is brought in whole: 1920 - 500 =
        // 1420. The height, already fitting, stays 300.
        QTest::newRow("47 pixels showing, right")
            << QRect(QPoint(1920 - 47, 300), size) << one << qsizetype(0) << QPoint(1420, 300);
        QTest::newRow("48 pixels showing, above")
            << QRect(QPoint(300, 48 - 400), size) << one << qsizetype(0) << QPoint(300, 48 - 400);
        QTest::newRow("47 pixels showing, above")
            << QRect(QPoint(300, 47 - 400), size) << one << qsizetype(0) << QPoint(300, 0);
        QTest::newRow("under the task bar only")
            << QRect(QPoint(300, 1040), size) << one << qsizetype(0) << QPoint(300, 640);
        QTest::newRow("monitor removed, right")
            << QRect(QPoint(2500, 300), size) << one << qsizetype(0) << QPoint(1420, 300);
        // The second area ends at 3200 across and 1024 down, which gives 3200 - 500 = 2700 and
        // 1024 - 400 = 624.
        QTest::newRow("beyond the second")
            << QRect(QPoint(5000, 5000), size) << two << qsizetype(0) << QPoint(2700, 624);
        // The second screen is primary here, but the first is nearer and takes the window: the
        // primary one counts for ties alone.
        QTest::newRow("far to the left")
            << QRect(QPoint(-3000, 200), size) << two << qsizetype(1) << QPoint(0, 200);
        QTest::newRow("far below the first")
            << QRect(QPoint(100, 9000), size) << two << qsizetype(0) << QPoint(100, 640);
        // Between two screens as far from either: the primary one takes it.
        const Areas apart{QRect(0, 0, 1000, 800), QRect(2000, 0, 1000, 800)};
        // The window covers x 1250 to 1750, 250 pixels from either area.
        QTest::newRow("equally near, primary first")
            << QRect(QPoint(1250, 100), size) << apart << qsizetype(0) << QPoint(500, 100);
        QTest::newRow("equally near, primary second")
            << QRect(QPoint(1250, 100), size) << apart << qsizetype(1) << QPoint(2000, 100);
        // When the window cannot fit, its top-left corner goes to the area's, which keeps the
        // title bar within reach.
        QTest::newRow("larger than the area")
            << QRect(-5000, -5000, 2400, 1200) << one << qsizetype(0) << QPoint(0, 0);
        QTest::newRow("area not at the origin")
            << QRect(QPoint(-900, -900), size) << Areas{QRect(-1280, 100, 1280, 1024)}
            << qsizetype(0) << QPoint(-900, 100);
        // With no area to fit into, the position comes back unchanged.
        QTest::newRow("no screens")
            << QRect(QPoint(-9000, 9000), size) << Areas{} << qsizetype(0) << QPoint(-9000, 9000);
    }
    void place()
    {
        QFETCH(QRect, window);
        QFETCH(Areas, areas);
        QFETCH(qsizetype, primary);
        QTEST(placeOnScreen(window, areas, primary), "expected");
    }
};

QTEST_APPLESS_MAIN(PlacementTest)
#include "test_placement.moc"
