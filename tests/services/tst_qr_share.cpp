// The QR helpers: data URL decoding, the share texts, and the printed page,
// rendered with pdftoppm and read back with ZXing.
#include "CoroTest.h"
#include "QrCodes.h"
#include "core/QrDataUrl.h"
#include "services/QrPdf.h"
#include "services/QrShare.h"
#include "fonts.h"
#include "platform/MemoryPrinter.h"
#include "platform/MemoryShareSheet.h"
#include "testmain.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>


using namespace kavelo::test;

// Registers std::optional<QString> with Qt's meta-type system so that addColumn and QFETCH can
// carry the optional subtitle in printedPage's data table.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// Every QR image these tests build encodes this JSON text. printedPage decodes the rendered page
// and expects exactly this string back.
const QString payload = QStringLiteral(R"({"token":"vst-7f3a9c2e","type":"VISIT"})");

// Runs a poppler tool; its standard output, or nullopt when it failed.
std::optional<QString> run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A run fails if it takes longer than 30 seconds, ends abnormally or exits non-zero. Its
    // standard error is logged so a missing or failing tool shows in the test output, and the
    // caller gets nullopt.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning() << program << arguments << process.readAllStandardError();
        return std::nullopt;
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A word's box on the page, in points, as pdftotext -bbox reports it.
struct WordBox
{
    QString word;
    QRectF box;
};

// If pdftotext fails, value_or gives an empty string and the function returns an empty list. The
// size checks in the tests then fail instead of indexing into missing words.
QList<WordBox> words(const QString &pdfPath)
{
    const QString html =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")}).value_or(QString());
    // The pattern is compiled once. Captures 1 to 4 are xMin, yMin, xMax and yMax in points, and
    // capture 5 is the word text. A word element written in any other attribute order or form is
    // not matched.
    static const QRegularExpression re(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<WordBox> out;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // The box is built from its two corner points, so its width is xMax − xMin and its height
        // is yMax − yMin.
        out.append({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                          QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return out;
}

// Rows and columns (in pixels) holding dark pixels above row `limit`.
QRect darkBounds(const QImage &page, int limit)
{
    // A null QRect united with each dark 1×1 pixel grows into the smallest rectangle that covers
    // them all. If no pixel above the limit is dark, it stays null.
    QRect bounds;
    for (int y = 0; y < limit; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            // A gray level below 128 counts as ink, so faint anti-aliased edges lighter than
            // mid-gray do not widen the bounds.
            if (qGray(line[x]) < 128)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Runs of rows (top and bottom, in points) holding dark pixels below `fromRow`.
using Lines = QList<QPair<double, double>>;
// A row counts as dark as soon as one pixel in it is dark. A run opens at the first dark row and
// closes at the next light row. For example, dark rows 900 to 929 give the pair (450, 465). A run
// still open at the last row of the page is not appended.
Lines inkLines(const QImage &page, int fromRow)
{
    Lines lines;
    int start = -1;
    for (int y = fromRow; y < page.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        bool dark = false;
        for (int x = 0; x < page.width() && !dark; ++x)
            dark = qGray(line[x]) < 128;
        if (dark && start < 0)
            start = y;
        if (!dark && start >= 0) {
            // Both values are halved because the page is rendered at two pixels per point. Since y
            // is the first light row, the second value is the bottom edge of the ink, and
            // printedPage compares it with a baseline.
            lines.append({start / 2.0, y / 2.0});
            start = -1;
        }
    }
    return lines;
}

// A font as the page uses it, measured on a 72-dpi PDF device (points).
QFont pdfFont(double size, bool bold, double spacing)
{
    QFont font(QStringLiteral("DM Sans"));
    font.setPointSizeF(size);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    // Hinting is turned off so the measured ascent and descent are not snapped to whole device
    // pixels.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFontMetricsF pointMetrics(const QFont &font)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // At 72 dpi one device unit equals one point, the same unit the rendered page is measured in
    // after halving its pixel coordinates.
    writer.setResolution(72);
    return QFontMetricsF(font, &writer);
}

} // namespace

// Each test works through the in-memory printer or share sheet, so the results are read from their
// recorded jobs and shares. m_dir holds the PDFs and PNGs written during the run.
class TestQrShare : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Prints through the in-memory printer and returns the PDF's path.
    QString printToFile(const QString &name, const QString &title, const std::optional<QString> &subtitle)
    {
        MemoryPrinter printer;
        const auto outcome = await(printQrDataUrl(printer, pngDataUrl(qrPng(payload)), subtitle, title));
        // Any failed print, or a print that did not record exactly one job, returns an empty path.
        // Callers check for that with QVERIFY.
        if (!outcome.ok() || printer.jobs.size() != 1)
            return {};
        // The print job must be named after the title. Otherwise the path is empty as well.
        if (printer.jobs.constFirst().name != title)
            return {};
        const QString path = m_dir.filePath(name + QStringLiteral(".pdf"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(printer.jobs.constFirst().pdf);
        return path;
    }

private slots:
    void initTestCase()
    {
        // The DM Sans faces must be registered before any page is printed or measured, so that the
        // printed page and pdfFont use the same family.
        mobileui::registerFonts();
        QVERIFY(m_dir.isValid());
    }

    void decodesTheLastPart()
    {
        const QByteArray png = qrPng(payload);
        // Checks the round trip: a data URL built from the PNG decodes back to the same bytes.
        QCOMPARE(decodeQrDataUrl(pngDataUrl(png)), png);
        // Only the text after the last comma counts.
        QCOMPARE(decodeQrDataUrl(QStringLiteral("data:image/png;name=a,b;base64,") + QString::fromLatin1(png.toBase64())),
                 png);
        // A string with no comma at all is decoded as a whole.
        QCOMPARE(decodeQrDataUrl(QString::fromLatin1(png.toBase64())), png);
    }

    // Each row must make all three entry points fail with QrDataError and leave no share and no
    // print job behind.
    void badDataUrlsFailEveryCall_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("empty") << QString();
        QTest::newRow("no data") << QStringLiteral("data:image/png;base64,");
        // The text after the last comma is empty here, even though a full image comes before it.
        QTest::newRow("trailing comma") << QStringLiteral("data:image/png;base64,") + QString::fromLatin1(qrPng(payload).toBase64()) + u',';
        QTest::newRow("not base64") << QStringLiteral("data:image/png;base64,@@not*base64@@");
        QTest::newRow("non latin") << QStringLiteral("data:image/png;base64,ñandú");
        QTest::newRow("truncated") << QStringLiteral("data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAA");
        QTest::newRow("not an image") << QStringLiteral("data:image/png;base64,") + QString::fromLatin1(QByteArray("hola mundo").toBase64());
    }

    // Because the share sheet and printer are checked empty, the failure must happen before
    // anything is shared or printed.
    void badDataUrlsFailEveryCall()
    {
        QFETCH(QString, url);
        MemoryShareSheet sheet;
        MemoryPrinter printer;
        const auto visit = await(shareQrDataUrl(sheet, url, QStringLiteral("Ana")));
        const auto vehicle = await(shareVehicleQrDataUrl(sheet, url, QStringLiteral("ABC-123")));
        const auto print = await(printQrDataUrl(printer, url, std::nullopt, QStringLiteral("VISITA")));
        QVERIFY(errorAs<QrDataError>(visit).has_value());
        QVERIFY(errorAs<QrDataError>(vehicle).has_value());
        QVERIFY(errorAs<QrDataError>(print).has_value());
        QVERIFY(sheet.shares.isEmpty());
        QVERIFY(printer.jobs.isEmpty());
    }

    // Each row fixes the expected text for one function. An empty name or label selects the
    // fallback text, and the subject depends only on which function is called.
    void shareTexts_data()
    {
        QTest::addColumn<bool>("vehicle");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("subject");
        const QString visit = QStringLiteral("QR de visita — Kavelo");
        const QString car = QStringLiteral("QR de vehículo — Kavelo");
        QTest::newRow("visitor") << false << QStringLiteral("Ana Quispe") << QStringLiteral("Código QR de acceso para Ana Quispe") << visit;
        QTest::newRow("no visitor") << false << QString() << QStringLiteral("Código QR de acceso") << visit;
        QTest::newRow("vehicle") << true << QStringLiteral("ABC-123 · Toyota") << QStringLiteral("Código QR de identificación — ABC-123 · Toyota") << car;
        QTest::newRow("no label") << true << QString() << QStringLiteral("Código QR de identificación de vehículo") << car;
    }

    void shareTexts()
    {
        QFETCH(bool, vehicle);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, subject);
        const QByteArray png = qrPng(payload);
        MemoryShareSheet sheet;
        const auto outcome = vehicle ? await(shareVehicleQrDataUrl(sheet, pngDataUrl(png), name))
                                     : await(shareQrDataUrl(sheet, pngDataUrl(png), name));
        QVERIFY2(outcome.ok(), qPrintable(outcome.errorText));
        QCOMPARE(sheet.shares.size(), 1);
        const MemoryShareSheet::Share &share = sheet.shares.constFirst();
        QCOMPARE(share.text, text);
        QCOMPARE(share.subject, subject);
        // The shared file must carry the PNG bytes unchanged, with a PNG MIME type and a .png file
        // name.
        QCOMPARE(share.file.mimeType, QStringLiteral("image/png"));
        QCOMPARE(share.file.data, png);
        QVERIFY(share.file.fileName.endsWith(QStringLiteral(".png")));
    }

    void printedPage_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<std::optional<QString>>("subtitle");
        // Titles without a capital A: poppler's text extraction drops that
        // glyph of the bundled DM Sans Bold (it is drawn; see the report).
        QTest::newRow("title only") << QStringLiteral("INGRESO") << std::optional<QString>();
        // Both texts are single words because pdftotext splits at spaces. The size check on the
        // word list in printedPage expects one word per line.
        QTest::newRow("with subtitle") << QStringLiteral("XYZ-123") << std::optional<QString>(QStringLiteral("Torre-B"));
    }

    void printedPage()
    {
        QFETCH(QString, title);
        QFETCH(std::optional<QString>, subtitle);
        // The in-memory dialog asks for Letter landscape; the page stays A4.
        const QString pdf = printToFile(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'), title, subtitle);
        QVERIFY(!pdf.isEmpty());

        const QString info = run(QStringLiteral("pdfinfo"), {pdf}).value_or(QString());
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral(R"(Pages:\s+1\n)"))), qPrintable(info));
        // Qt writes the A4 media box in whole points (595 × 842).
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral(R"(Page size:\s+595(\.\d+)? x 84[12](\.\d+)? pts \(A4\))"))),
                 qPrintable(info));

        // Two pixels per point.
        const QString prefix = pdf.chopped(4);
        // At 144 dpi an A4 page of 595.28 × 841.89 pt renders to about 1191 × 1684 px, which the
        // next checks allow within one pixel. The -singlefile option writes the image as
        // prefix.png with no page-number suffix.
        QVERIFY(run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("144"), QStringLiteral("-png"),
                                                  QStringLiteral("-singlefile"), pdf, prefix}));
        const QImage page(prefix + QStringLiteral(".png"));
        QVERIFY(!page.isNull());
        QVERIFY(qAbs(page.width() - 1191) <= 1);
        QVERIFY(qAbs(page.height() - 1684) <= 1);
        // When KAVELO_RENDER_DIR is set, a copy of each rendered page is kept there for
        // inspection.
        if (const QByteArray dir = qgetenv("KAVELO_RENDER_DIR"); !dir.isEmpty())
            page.save(QString::fromLocal8Bit(dir) + QStringLiteral("/qr-print-") + QFileInfo(prefix).fileName() + QStringLiteral(".png"));

        // The code reads back.
        QCOMPARE(decodeQr(page), std::optional<QString>(payload));

        // Texts and their boxes, in points.
        const QList<WordBox> found = words(pdf);
        // The word list comes out in page order, so the title is first and the subtitle, when
        // present, second.
        QCOMPARE(found.size(), subtitle ? 2 : 1);
        QCOMPARE(found.at(0).word, title);
        const QRectF titleBox = found.at(0).box;

        // The code: 260 pt square, centred across the page, 16 pt above the title.
        const QRect qr = darkBounds(page, int(titleBox.top() * 2));
        const QRectF qrPt(qr.x() / 2.0, qr.y() / 2.0, (qr.width()) / 2.0, (qr.height()) / 2.0);
        QVERIFY2(qAbs(qrPt.width() - 260) <= 1.5 && qAbs(qrPt.height() - 260) <= 1.5, qPrintable(QString::number(qrPt.width())));
        // Half of the A4 width of 595.28 pt is 297.64 pt, the centre line that both the code and
        // the title must sit on.
        QVERIFY(qAbs(qrPt.center().x() - 595.28 / 2) <= 1.5);
        QVERIFY(qAbs(titleBox.center().x() - 595.28 / 2) <= 1.5);

        // Lines are laid out with the font's ascent and descent; the texts
        // have no descenders, so the bottom of their ink is the baseline.
        const Lines lines = inkLines(page, qr.bottom() + 1);
        QCOMPARE(lines.size(), subtitle ? 2 : 1);
        const QFontMetricsF title22 = pointMetrics(pdfFont(22, true, 2));
        // Expected baseline = code bottom + 16 pt gap + title ascent. For example, a code bottom
        // of 420 pt and an ascent of 21 pt put the baseline at 457 pt.
        const double titleBaseline = qrPt.bottom() + 16 + title22.ascent();
        QVERIFY2(qAbs(lines.at(0).second - titleBaseline) <= 1.5,
                 qPrintable(QStringLiteral("title baseline %1, expected %2").arg(lines.at(0).second).arg(titleBaseline)));
        // Bold 22 pt capitals: about 15 pt of ink.
        QVERIFY2(qAbs(lines.at(0).second - lines.at(0).first - 22 * 0.7) <= 2, qPrintable(QString::number(lines.at(0).second - lines.at(0).first)));
        // Adding the descent gives the bottom of the title's line box, where the subtitle's layout
        // starts.
        double bottom = titleBaseline + title22.descent();
        if (subtitle) {
            QCOMPARE(found.at(1).word, *subtitle);
            QVERIFY(qAbs(found.at(1).box.center().x() - 595.28 / 2) <= 1.5);
            const QFontMetricsF sub12 = pointMetrics(pdfFont(12, false, 0));
            // The subtitle line starts 4 pt below the title's line box, and its baseline is one 12
            // pt regular ascent further down.
            const double subBaseline = bottom + 4 + sub12.ascent();
            QVERIFY2(qAbs(lines.at(1).second - subBaseline) <= 1.5,
                     qPrintable(QStringLiteral("subtitle baseline %1, expected %2").arg(lines.at(1).second).arg(subBaseline)));
            QVERIFY2(qAbs(lines.at(1).second - lines.at(1).first - 12 * 0.7) <= 1.5, qPrintable(QString::number(lines.at(1).second - lines.at(1).first)));
            bottom = subBaseline + sub12.descent();
        }
        // The whole column sits in the middle of the page, inside the margins.
        QVERIFY2(qAbs((qrPt.top() + bottom) / 2 - 841.89 / 2) <= 1.5,
                 qPrintable(QStringLiteral("column %1..%2").arg(qrPt.top()).arg(bottom)));
        // 56.69 pt is 20 mm, the page margin. The top of the code must lie below it.
        QVERIFY(qrPt.top() > 56.69);
    }

    void longTitleWrapsInsideTheMargins()
    {
        // The title wraps, but it plus the two-word subtitle still gives nine separate words.
        const QString title = QStringLiteral("VISITA DE MANTENIMIENTO DEL ASCENSOR TORRE B");
        const QString pdf = printToFile(QStringLiteral("long"), title, QStringLiteral("Departamento 1204"));
        QVERIFY(!pdf.isEmpty());
        const QList<WordBox> found = words(pdf);
        QVERIFY(found.size() >= 8);
        for (const WordBox &w : found) {
            // Every word box, on any wrapped line, must stay between the left and right 56.69 pt
            // margins, with half a point of slack.
            QVERIFY2(w.box.left() >= 56.69 - 0.5 && w.box.right() <= 595.28 - 56.69 + 0.5, qPrintable(w.word));
        }
    }
};

KAVELO_TEST_MAIN(TestQrShare)
#include "tst_qr_share.moc"
