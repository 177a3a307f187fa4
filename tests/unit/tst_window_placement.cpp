// Where the App's window comes back: the stored size and place, fitted to
// the screens there are now, and stored again when the window moves.
#include "testmain.h"

#include "platform/MemoryPreferences.h"
#include "services/WindowPlacement.h"
#include "session/AppPrefs.h"

#include <QWindow>

// Checks WindowPlacement::fit as a pure function over rectangles, the AppPrefs reading and writing
// of the stored geometry, and a live placement storing and restoring a QWindow's size.
class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void fit_data()
    {
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QRect>("placed");
        const QSize minimum(360, 600);
        const QRect hd(0, 0, 1920, 1080);
        // The second screen sits right of the first, starting at x 1920.
        const QRect second(1920, 0, 1280, 1024);
        QTest::newRow("inside a screen") << QRect(100, 80, 1280, 800) << QList<QRect>{hd} << QRect(100, 80, 1280, 800);
        QTest::newRow("on the second screen")
            << QRect(2000, 50, 900, 700) << QList<QRect>{hd, second} << QRect(2000, 50, 900, 700);
        QTest::newRow("smaller than the minimum grows")
            << QRect(100, 100, 200, 300) << QList<QRect>{hd} << QRect(100, 100, minimum.width(), minimum.height());
        // Right edge 1500+800 = 2300 passes 1920 by 380, so x becomes 1120. Bottom 700+600 = 1300
        // passes 1080 by 220, so y becomes 480.
        QTest::newRow("sticking out slides back")
            << QRect(1500, 700, 800, 600) << QList<QRect>{hd} << QRect(1120, 480, 800, 600);
        // Clamped to the screen's size, which is still above the minimum.
        QTest::newRow("larger than its screen shrinks")
            << QRect(0, 0, 2500, 1400) << QList<QRect>{hd} << QRect(0, 0, 1920, 1080);
        // The second screen is gone: the window comes back on the first.
        QTest::newRow("on a screen that is gone")
            << QRect(2000, 50, 900, 700) << QList<QRect>{hd} << QRect(510, 190, 900, 700);
        // Off every screen, the window is centred on the first: (1920−800)/2 = 560 and
        // (1080−600)/2 = 240. The gone-screen row above gives 510 and 190 the same way.
        QTest::newRow("above every screen") << QRect(100, -900, 800, 600) << QList<QRect>{hd}
                                            << QRect(560, 240, 800, 600);
        // With no screens known, the stored rectangle is returned as it is.
        QTest::newRow("no screen known") << QRect(10, 10, 800, 600) << QList<QRect>{} << QRect(10, 10, 800, 600);
    }

    void fit()
    {
        QFETCH(QRect, stored);
        QFETCH(QList<QRect>, screens);
        QFETCH(QRect, placed);
        // The minimum passed here must match the one used to build the rows.
        QCOMPARE(WindowPlacement::fit(stored, screens, QSize(360, 600)), placed);
    }

    void storedGeometry_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("readable");
        // A stored value reads back only as four whitespace-separated integers; a zero width and
        // height also make it unreadable.
        QTest::newRow("four numbers") << QVariant(QStringLiteral("10 20 800 600")) << true;
        QTest::newRow("negative place") << QVariant(QStringLiteral("-1200 20 800 600")) << true;
        QTest::newRow("three numbers") << QVariant(QStringLiteral("10 20 800")) << false;
        QTest::newRow("not numbers") << QVariant(QStringLiteral("a b c d")) << false;
        QTest::newRow("no size") << QVariant(QStringLiteral("10 20 0 0")) << false;
        QTest::newRow("absent") << QVariant() << false;
    }

    void storedGeometry()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, readable);
        MemoryPreferences memory;
        // An invalid QVariant leaves the key unset, which covers the absent case.
        if (stored.isValid())
            memory.setValue(AppPrefs::WindowGeometryKey, stored);
        AppPrefs prefs(memory);
        QCOMPARE(prefs.getWindowGeometry().has_value(), readable);
        // Whatever was stored before, writing and then reading a rectangle with a negative x must
        // give it back unchanged.
        prefs.setWindowGeometry(QRect(-5, 7, 1024, 700));
        QCOMPARE(prefs.getWindowGeometry(), std::optional<QRect>(QRect(-5, 7, 1024, 700)));
    }

    // A resize is stored a moment later, and once more when the placement
    // ends before that moment; a new placement restores it.
    void storesAndRestores()
    {
        MemoryPreferences memory;
        AppPrefs prefs(memory);
        {
            QWindow window;
            window.resize(390, 844);
            // Created after the first resize, so 390×844 is the window's own size; the check below
            // shows that construction alone writes nothing.
            WindowPlacement placement(&window, prefs);
            QVERIFY(!prefs.getWindowGeometry());
            window.resize(700, 500);
            // QTRY_COMPARE polls while running the event loop, giving the delayed store time to
            // fire.
            QTRY_COMPARE(prefs.getWindowGeometry().value_or(QRect()).size(), QSize(700, 500));
            // This resize is not waited for: its save must come when the placement is destroyed at
            // the end of the block.
            window.resize(640, 480);
        }
        // 640×480 can only come from the save on destruction, since the delayed store had no
        // event-loop turn to fire.
        QCOMPARE(prefs.getWindowGeometry().value_or(QRect()).size(), QSize(640, 480));
        // (Within the offscreen platform's one screen.)
        QWindow again;
        again.resize(390, 844);
        WindowPlacement placement(&again, prefs);
        // The stored size replaces the size the window had before the placement was made.
        QCOMPARE(again.size(), QSize(640, 480));
    }
};

KAVELO_TEST_MAIN(TestWindowPlacement)
#include "tst_window_placement.moc"
