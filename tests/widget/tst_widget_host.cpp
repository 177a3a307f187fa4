/*
 * Tests the widget host program and its window against the store the App writes. Each case fills a
 * store through the desktop bridge and widget service, or writes the INI file by hand. It then
 * either runs the built host binary to render a PNG or builds a WidgetHost with its window in this
 * process. Results are checked by comparing pixels with a render made here from the same entry, or
 * by reading back the host's entry and paint and reload counters. A fixed moment is passed both as
 * text to the binary and as a QDateTime here, so both renders see the same time.
 */
#include "AppGroupStore.h"
#include "CardLayout.h"
#include "CardPainter.h"
#include "KaveloEntry.h"
#include "KaveloWidget.h"
#include "KaveloWidgetEntryView.h"
#include "WidgetHost.h"
#include "WidgetHostWindow.h"
#include "services/WidgetService.h"
#include "platform/DesktopWidgetBridge.h"

#include "testmain.h"

#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>

namespace {

// App group name, used to derive the default store path; the host's reload stamp file name also
// begins with it.
const QString group = QStringLiteral("group.app.kavelo.kaveloApp");
const QSizeF cardSize(338, 158);
const QDateTime afternoon(QDate(2026, 3, 2), QTime(15, 0));
// Same moment as afternoon, in the form passed to the host through --now.
const QString afternoonText = QStringLiteral("2026-03-02T15:00:00");

// Runs the real host program; returns its exit code.
int runWidget(const QStringList &arguments)
{
    // ForwardedChannels sends the host's output into the test log. A timeout after 30 s or a crash
    // returns -1, which no real exit code uses.
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QStringLiteral(KAVELO_WIDGET_BIN), arguments);
    if (!process.waitForFinished(30000))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// Pixels only: the PNG does not keep the device pixel ratio.
QImage opaque(const QImage &image)
{
    // RGB32 drops alpha, so a PNG read from disk and an in-process render share one format before
    // QImage comparison.
    QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    pixels.setDevicePixelRatio(1);
    return pixels;
}

// Scale 3 matches the host's default output: a 338×158 point card gives the 1014×474 pixel image
// checked below.
QImage renderInProcess(const KaveloEntry &entry)
{
    return opaque(CardPainter::render(KaveloWidgetEntryView::body(entry), cardSize, 3));
}

// Pixels of exactly this colour inside a box given in points.
int countPixels(const QImage &image, const QRectF &points, QColor color, qreal scale)
{
    // The box is scaled from points to pixels and clipped to the image. A box reaching past the
    // edge, as on the 'nothing else' check, counts only the pixels that exist.
    const QRect box = QRectF(points.topLeft() * scale, points.size() * scale).toAlignedRect() & image.rect();
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            // Compares RGB only, so the colour must match exactly; anti-aliased edge pixels do not
            // count.
            if (image.pixelColor(x, y).rgb() == color.rgb())
                ++n;
        }
    }
    return n;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // The file is truncated, and it is closed when f goes out of scope at the end of the helper.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

// Each case uses its own temporary folder, except appStoreToPng, which writes the default store
// path for the group.
class TestWidgetHost : public QObject
{
    Q_OBJECT
private slots:
    // The App writes the store through its desktop bridge; the host program,
    // reading the App's store by default, draws the resident's card.
    void appStoreToPng_data()
    {
        // expected is the colour the debt must show in, and absent is the opposing colour that
        // must not appear in the value box.
        QTest::addColumn<bool>("settled");
        QTest::addColumn<QString>("debt");
        QTest::addColumn<QColor>("expected");
        QTest::addColumn<QColor>("absent");
        QTest::newRow("owing: red") << false << "S/ 350.00" << QColor(0xB9, 0x1C, 0x1C) << QColor(0x15, 0x80, 0x3D);
        QTest::newRow("settled: green") << true << "Al día" << QColor(0x15, 0x80, 0x3D) << QColor(0xB9, 0x1C, 0x1C);
    }

    void appStoreToPng()
    {
        QFETCH(bool, settled);
        QFETCH(QString, debt);
        QFETCH(QColor, expected);
        QFETCH(QColor, absent);

        // A default-constructed bridge writes the default store, so the binary is run without
        // --store and must find it by itself.
        DesktopWidgetBridge bridge;
        WidgetService service(bridge);
        service.init();
        service.updateResident(QStringLiteral("Torre Miraflores"), debt, settled, QStringLiteral("Corte de agua"),
                               QStringLiteral("María"), QStringLiteral("Piscina · 21/12"), 2,
                               QStringLiteral("1203"));
        const QString store = AppGroupStore::storePath(group);
        QCOMPARE(bridge.storeFile(), store);

        QTemporaryDir out;
        const QString png = out.filePath(QStringLiteral("card.png"));
        QCOMPARE(runWidget({"--now", afternoonText, "--render", png}), 0);
        const QImage image = opaque(QImage(png));
        // 338×3 by 158×3 shows the host renders at scale 3 unless told otherwise.
        QCOMPARE(image.size(), QSize(338 * 3, 158 * 3));

        // The accent bar shows between the border and the content.
        for (int x : {30, 507, 980})
            QCOMPARE(image.pixelColor(x, 9), QColor(0xFF, 0xE1, 0x7C));
        // The 2-point border on all four sides.
        for (const QPoint p : {QPoint(0, 0), QPoint(5, 237), QPoint(1013, 237), QPoint(507, 0), QPoint(507, 473),
                               QPoint(1008, 470), QPoint(1013, 473)})
            QCOMPARE(image.pixelColor(p), QColor(0x0A, 0x0A, 0x0A));
        // With 3 pixels per point, the 2-point border covers columns 0–5. Column 5 is border and
        // column 6 is the card background, which pins the border width exactly.
        QCOMPARE(image.pixelColor(6, 237), QColor(0xFA, 0xFA, 0xF5));

        // The debt's colour in its value box.
        const KaveloEntry entry = KaveloEntry::load(store, afternoon);
        QCOMPARE(entry.debt, debt);
        // Layout runs again here on the entry loaded from the store, so the value box in points
        // matches what the host drew.
        const QRectF box = *CardLayout::compute(KaveloWidgetEntryView::body(entry), cardSize).valueBox("DEUDA");
        // More than 40 matching pixels means the debt text itself is drawn in the expected colour,
        // not merely touched by it.
        QVERIFY2(countPixels(image, box, expected, 3) > 40, qPrintable(expected.name()));
        QCOMPARE(countPixels(image, box, absent, 3), 0);
        // Nothing else of the card is in those colours.
        QCOMPARE(countPixels(image, QRectF(box.right() + 1, 0, 338, 158), expected, 3), 0);

        // The same card as drawn in this process from the same store.
        QCOMPARE(image, renderInProcess(entry));
    }

    void explicitStoreAndPreview()
    {
        QTemporaryDir dir;
        const QString store = dir.filePath(QStringLiteral("other.ini"));
        // Hand-written INI with the ADMIN role, read through --store instead of the default path.
        writeFile(store, "[General]\nkavelo_role=ADMIN\nkavelo_building=Torre B\nkavelo_claims=4\n");
        const QString png = dir.filePath(QStringLiteral("admin.png"));
        QCOMPARE(runWidget({"--store", store, "--now", afternoonText, "--render", png}), 0);
        QCOMPARE(opaque(QImage(png)), renderInProcess(KaveloEntry::load(store, afternoon)));

        // The gallery's preview is the sample entry, whatever the store holds.
        const QString preview = dir.filePath(QStringLiteral("preview.png"));
        // --preview makes the host ignore this store's ADMIN content.
        QCOMPARE(runWidget({"--store", store, "--now", afternoonText, "--preview", "--render", preview}), 0);
        QCOMPARE(opaque(QImage(preview)), renderInProcess(KaveloEntry::sample(afternoon)));
    }

    void unreadableStoreDrawsDefaults_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("garbage") << "garbage";
    }

    void unreadableStoreDrawsDefaults()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString store = dir.filePath(QStringLiteral("group.ini"));
        if (kind == u"folder")
            QVERIFY(QDir().mkpath(store));
        else if (kind == u"garbage")
            writeFile(store, QByteArray("[\x01\xff\x00\xfe]\n=\n", 9));
        const QString png = dir.filePath(QStringLiteral("card.png"));
        QCOMPARE(runWidget({"--store", store, "--now", afternoonText, "--render", png}), 0);
        // Every kind of unreadable store must still exit with 0 and draw the defaults entry.
        QCOMPARE(opaque(QImage(png)), renderInProcess(KaveloEntry::defaults(afternoon)));
    }

    void badArguments()
    {
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("card.png"));
        // An unparseable --now or a zero --scale gives exit code 2 and writes no PNG. An
        // unwritable output path gives 1.
        QCOMPARE(runWidget({"--now", "yesterday", "--render", png}), 2);
        QCOMPARE(runWidget({"--scale", "0", "--render", png}), 2);
        QVERIFY(!QFile::exists(png));
        QCOMPARE(runWidget({"--render", dir.filePath(QStringLiteral("no/such/folder/card.png"))}), 1);
    }

    // Texts the App writes come back unchanged through the store.
    void storeRoundTrip()
    {
        QTemporaryDir dir;
        DesktopWidgetBridge bridge(dir.path());
        WidgetService service(bridge);
        service.init();
        // The texts hold quotes, commas, semicolons, '=', '@', '#' and edge spaces, all of which
        // INI syntax can treat specially. Settled is false while the debt reads zero, so debtOk
        // must follow the flag, not the text.
        service.updateResident(QStringLiteral("Edificio \"Sol\", Torre 2"), QStringLiteral("S/ 0.00"), false,
                               QStringLiteral("@aviso; corte=agua"), QStringLiteral("  Ana  "),
                               QStringLiteral("Salón · 15/09"), 12, QStringLiteral("#101"));
        const KaveloEntry entry = KaveloEntry::load(bridge.storeFile(), afternoon);
        QCOMPARE(entry.building, QStringLiteral("Edificio \"Sol\", Torre 2"));
        QCOMPARE(entry.lastAlert, QStringLiteral("@aviso; corte=agua"));
        QCOMPARE(entry.name, QStringLiteral("  Ana  "));
        QCOMPARE(entry.unit, QStringLiteral("#101"));
        QCOMPARE(entry.debt, QStringLiteral("S/ 0.00"));
        QVERIFY(!entry.debtOk);
        QCOMPARE(entry.claims, 12);
    }

    // The host window redraws when the App asks for a reload, also when the
    // store and the stamp appear only after the host started.
    void windowRedrawsOnReloadRequest()
    {
        QTemporaryDir dir;
        const QString store = AppGroupStore::storePath(group, dir.path());
        // The store does not exist yet, so the host starts from the RESIDENT default.
        WidgetHost host({store, afternoon, false});
        WidgetHostWindow window(host);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(window.paintCount() >= 1);
        QCOMPARE(host.entry().role, QStringLiteral("RESIDENT"));

        DesktopWidgetBridge bridge(dir.path());
        WidgetService service(bridge);
        service.init();
        int painted = window.paintCount();
        // The update writes both store and stamp; the host must notice files that appeared after
        // it started.
        service.updateAdmin(QStringLiteral("Torre A"), QStringLiteral("Luis"), 4, 7, 48, 3);
        QTRY_COMPARE(host.entry().role, QStringLiteral("ADMIN"));
        QCOMPARE(host.entry().residents, 48);
        QTRY_VERIFY(window.paintCount() > painted);
        // The stamp name is the group followed by .reload- and the widget kind.
        QCOMPARE(host.stampFile(), dir.filePath(QStringLiteral("group.app.kavelo.kaveloApp.reload-KaveloWidget")));

        // A reload request alone, with the store unchanged, redraws too.
        QTest::qWait(200);
        // Counters are sampled only after the pause, so work left over from the earlier update is
        // not counted as this request's reload.
        int reloads = host.reloadCount();
        painted = window.paintCount();
        bridge.reloadTimelines(QStringLiteral("KaveloWidget"), QStringLiteral("AdminWidgetProvider"));
        QTRY_VERIFY(host.reloadCount() > reloads);
        QTRY_VERIFY(window.paintCount() > painted);

        // Another widget kind's request is not ours.
        QTest::qWait(200);
        reloads = host.reloadCount();
        // A different kind has its own stamp name, so the host's count must stay the same even
        // after 300 ms.
        bridge.reloadTimelines(QStringLiteral("OtherWidget"), QStringLiteral("AdminWidgetProvider"));
        QTest::qWait(300);
        QCOMPARE(host.reloadCount(), reloads);
    }

    // Someone edits the store by hand: replaced by a new file, or rewritten in place.
    void windowRedrawsOnHandEdit()
    {
        QTemporaryDir dir;
        const QString store = dir.filePath(QStringLiteral("group.ini"));
        writeFile(store, "[General]\nkavelo_role=RESIDENT\nkavelo_name=Ana\n");
        WidgetHost host({store, afternoon, false});
        WidgetHostWindow window(host);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(host.entry().name, QStringLiteral("Ana"));

        // QSaveFile commits by replacing the file, so the host must follow a new file at the same
        // path, not just changes to the old one.
        QSaveFile replaced(store);
        QVERIFY(replaced.open(QIODevice::WriteOnly));
        replaced.write("[General]\nkavelo_role=RECEPTION\nkavelo_name=Rosa\n");
        QVERIFY(replaced.commit());
        QTRY_COMPARE(host.entry().role, QStringLiteral("RECEPTION"));
        // At least one paint at show time plus one after the reload.
        QTRY_VERIFY(window.paintCount() >= 2);

        // Rewrites the same file in place, the second way the store can change.
        writeFile(store, "[General]\nkavelo_role=PROVIDER\nkavelo_name=Pedro\n");
        QTRY_COMPARE(host.entry().role, QStringLiteral("PROVIDER"));
        QCOMPARE(host.entry().name, QStringLiteral("Pedro"));
    }

    void previewShowsTheSample()
    {
        QTemporaryDir dir;
        const QString store = dir.filePath(QStringLiteral("group.ini"));
        writeFile(store, "[General]\nkavelo_role=ADMIN\n");
        // The third field turns on preview, so the ADMIN store is ignored and the entry equals the
        // sample for the same time.
        const WidgetHost host({store, afternoon, true});
        QCOMPARE(host.entry(), KaveloEntry::sample(afternoon));
    }
};

// Provides the test's main function for this class.
KAVELO_TEST_MAIN(TestWidgetHost)
#include "tst_widget_host.moc"
