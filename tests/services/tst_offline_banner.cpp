// The offline banner, loaded offscreen with no QML warning: it follows the
// connectivity flag and is drawn as a red bar with the white icon and text.
#include "testmain.h"

#include "OffscreenRenderer.h"
#include "AppContext.h"
#include "platform/MemoryConnectivity.h"

#include <QAccessible>
#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(KaveloPlugin)
Q_IMPORT_QML_PLUGIN(MobileUiPlugin)

using kavelo::OffscreenRenderer;

namespace {

// The banner on top of a page, as the App root stacks it.
const QByteArray page = R"(
import QtQuick
import MobileUi
import Kavelo
Rectangle {
    color: KavTheme.palette.background
    Column {
        width: parent.width
        OfflineBanner { objectName: "banner"; width: parent.width }
        KavBodyText { objectName: "below"; text: "Iniciar sesión"; size: 20; x: 20 }
    }
}
)";

const QColor red(QStringLiteral("#B91C1C"));

bool isWhite(QRgb pixel)
{
    return qRed(pixel) > 235 && qGreen(pixel) > 235 && qBlue(pixel) > 235;
}

// The box of the near-white pixels inside `area`.
QRect whiteBounds(const QImage &image, const QRect &area)
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isWhite(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

class TestOfflineBanner : public QObject
{
    Q_OBJECT

    std::unique_ptr<AppContext> m_context;
    MemoryConnectivity *m_connectivity = nullptr;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<OffscreenRenderer> m_renderer;

    QQuickItem *banner() const { return m_renderer->rootObject()->findChild<QQuickItem *>(QStringLiteral("banner")); }

private slots:
    void initTestCase()
    {
        PlatformServices platform = PlatformServices::inMemory();
        m_connectivity = static_cast<MemoryConnectivity *>(platform.connectivity.get());
        m_context = std::make_unique<AppContext>(std::move(platform), QStringLiteral("http://127.0.0.1:9/api/v1"));
        m_engine = std::make_unique<QQmlEngine>();
        m_renderer = std::make_unique<OffscreenRenderer>(*m_engine, QSize(390, 120));
        QAccessible::setActive(true);
    }

    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        OffscreenRenderer::setDark(false);
        m_connectivity->change({ConnectionKind::Wifi});
    }

    void cleanupTestCase()
    {
        m_renderer.reset();
        m_engine.reset();
        m_context.reset();
    }

    void followsTheConnectivityFlag()
    {
        QVERIFY2(m_renderer->loadQml(page), qPrintable(m_renderer->errorString()));
        QQuickItem *bar = banner();
        QVERIFY(bar);
        auto *below = m_renderer->rootObject()->findChild<QQuickItem *>(QStringLiteral("below"));
        QVERIFY(!bar->isVisible());
        QCOMPARE(below->y(), 0.0);

        m_connectivity->change({ConnectionKind::None});
        QVERIFY(bar->isVisible());
        // 8 above and below the 18-high icon or the text line, whichever is taller.
        QVERIFY2(bar->height() >= 18 + 16 && bar->height() <= 40, qPrintable(QString::number(bar->height())));
        QTRY_COMPARE(below->y(), bar->height());
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(bar);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Sin conexión a internet"));

        // A VPN-only connection is online.
        m_connectivity->change({ConnectionKind::Vpn});
        QVERIFY(!bar->isVisible());
        QTRY_COMPARE(below->y(), 0.0);
    }

    void drawnRedWithWhiteCentredContent_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void drawnRedWithWhiteCentredContent()
    {
        QFETCH(bool, dark);
        OffscreenRenderer::setDark(dark);
        m_connectivity->change({ConnectionKind::Bluetooth});
        QVERIFY2(m_renderer->loadQml(page), qPrintable(m_renderer->errorString()));
        const QImage image = m_renderer->grab().convertToFormat(QImage::Format_RGB32);
        const QString dir = qEnvironmentVariable("KAVELO_RENDER_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            QVERIFY(image.save(QStringLiteral("%1/offline-banner-%2.png").arg(dir, dark ? "dark" : "light")));
        }

        const int height = qRound(banner()->height());
        // The same red in both modes, from edge to edge.
        QCOMPARE(QColor(image.pixel(0, 0)), red);
        QCOMPARE(QColor(image.pixel(image.width() - 1, height - 1)), red);
        QVERIFY(QColor(image.pixel(0, height + 2)) != red);

        // Icon and text in white, centred, inside the 16 × 8 padding.
        const QRect content = whiteBounds(image, QRect(0, 0, image.width(), height));
        QVERIFY(content.isValid());
        QVERIFY2(qAbs(content.center().x() - image.width() / 2) <= 2, qPrintable(QString::number(content.center().x())));
        QVERIFY(content.top() >= 8 && content.bottom() <= height - 8);
        QVERIFY(content.left() >= 16);
        // The crossed-out Wi-Fi glyph (18 px icon) is the tallest ink, about 12 px.
        QVERIFY2(content.height() >= 10, qPrintable(QString::number(content.height())));
        QVERIFY2(content.width() > 150, qPrintable(QString::number(content.width())));
    }
};

KAVELO_TEST_MAIN(TestOfflineBanner)
#include "tst_offline_banner.moc"
