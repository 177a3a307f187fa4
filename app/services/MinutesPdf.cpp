/*
 * Lays out the minutes once, in paintMinutes, over a PageFlow that keeps a single y position
 * inside the content rectangle and calls its nextPage callback when a block or table row would run
 * past the bottom. build drives it on a 72 dpi QPdfWriter whose callback is newPage, so the whole
 * document is written. firstPage drives it on a scaled white QImage whose callback always answers
 * false, so drawing stops at the first overflow. Both take their page from a4(), so every
 * measurement and break falls in the same place. summaryLines serves the page and is also exposed
 * on its own.
 */
#include "services/MinutesPdf.h"

#include "core/LimaTime.h"
#include "models/community/AssemblyResultTexts.h"
#include "services/PageFont.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <functional>

namespace minutespdf {

namespace {

constexpr int kLeft = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
constexpr double kRowPadding = 4;
const QColor kRule(0, 0, 0);
const QColor kFaint(190, 190, 190);

// Writes blocks down the content rectangle, starting a new page when a block
// does not fit. `nextPage` answers false when there is no next page (the
// image of the first page): everything after is left out.
class PageFlow
{
public:
    PageFlow(QPainter &painter, QPaintDevice *device, const QRectF &content, std::function<bool()> nextPage)
        : m_painter(painter)
        , m_device(device)
        , m_content(content)
        , m_y(content.top())
        , m_nextPage(std::move(nextPage))
    {
    }

    // Measures the wrapped height on the target device before drawing, so the page break is
    // decided first. A block that cannot be placed is dropped, not clipped, and gapAfter is added
    // only when the text was drawn.
    void text(const QString &text, const QFont &font, double gapAfter = 4)
    {
        const double height = pageTextHeight(font, m_device, m_content.width(), kLeft, text);
        if (!room(height))
            return;
        m_painter.setFont(font);
        m_painter.setPen(Qt::black);
        m_painter.drawText(QRectF(m_content.left(), m_y, m_content.width(), height), kLeft, text);
        m_y += height + gapAfter;
    }

    // No room check: a gap that passes the bottom only makes the next block start a new page.
    void gap(double height) { m_y += height; }

    // A table: the header row in bold over a rule, then one row per entry
    // with a faint rule under it; the header is repeated on a new page.
    void table(const QStringList &header, const QList<double> &widths, const QList<QStringList> &rows)
    {
        const QFont bold = pageFont(10, true), plain = pageFont(10, false);
        // If even the header finds no room because no next page is given, the whole table is left
        // out.
        if (!row(header, widths, bold, kRule))
            return;
        for (const QStringList &cells : rows) {
            const double height = rowHeight(cells, widths, plain);
            // Checked here rather than left to row(), so that on the new page the header is drawn
            // before the row that did not fit.
            if (m_y + height > m_content.bottom()) {
                if (!startPage() || !row(header, widths, bold, kRule))
                    return;
            }
            row(cells, widths, plain, kFaint);
        }
    }

private:
    // Once a page request is refused, m_stopped stays set and nextPage is not asked again; every
    // later block is left out.
    bool startPage()
    {
        if (m_stopped || !m_nextPage()) {
            m_stopped = true;
            return false;
        }
        m_y = m_content.top();
        return true;
    }

    // True when the block fits below y; otherwise a new page is tried, which resets y to the top.
    // For example, at y = 700 of a 728.51 pt content height, a 40 pt block moves to the next page.
    bool room(double height)
    {
        if (m_stopped)
            return false;
        return m_y + height <= m_content.bottom() || startPage();
    }

    // The height is the tallest wrapped cell plus padding above and below. Each column wraps in
    // its fraction of the content width minus the right padding: 0.56 × 481.9 pt is 269.9 pt, so
    // the text wraps in 265.9 pt.
    double rowHeight(const QStringList &cells, const QList<double> &widths, const QFont &font) const
    {
        double height = 0;
        for (qsizetype i = 0; i < cells.size(); ++i)
            height = std::max(height, pageTextHeight(font, m_device, widths.at(i) * m_content.width() - kRowPadding,
                                                     kLeft, cells.at(i)));
        return height + 2 * kRowPadding;
    }

    // Draws each cell inset by the padding at the top and right, moves y past the row and rules it
    // off. The header's 0.75 pt rule and the rows' 0.5 pt rule are told apart by comparing
    // colours, so kRule and kFaint must differ.
    bool row(const QStringList &cells, const QList<double> &widths, const QFont &font, const QColor &rule)
    {
        const double height = rowHeight(cells, widths, font);
        if (!room(height))
            return false;
        m_painter.setFont(font);
        m_painter.setPen(Qt::black);
        double x = m_content.left();
        for (qsizetype i = 0; i < cells.size(); ++i) {
            const double width = widths.at(i) * m_content.width();
            m_painter.drawText(QRectF(x, m_y + kRowPadding, width - kRowPadding, height - 2 * kRowPadding), kLeft,
                               cells.at(i));
            x += width;
        }
        m_y += height;
        m_painter.setPen(QPen(rule, rule == kRule ? 0.75 : 0.5));
        m_painter.drawLine(QPointF(m_content.left(), m_y), QPointF(m_content.right(), m_y));
        return true;
    }

    QPainter &m_painter;
    QPaintDevice *m_device;
    QRectF m_content;
    // Top of the next block in content coordinates; only startPage moves it back up.
    double m_y;
    std::function<bool()> m_nextPage;
    bool m_stopped = false;
};

// A missing coefficient prints as a dash, like a missing unit number in voteRows.
QString coefficientText(const std::optional<double> &coefficient)
{
    return coefficient ? assemblytexts::percentText(*coefficient) + QStringLiteral(" %") : QStringLiteral("—");
}

// For a plain assembly the share is votes::share of the option's votes over totalVotes, times 100.
// Otherwise the server's sharePercent is used, and 0 when it is absent.
QList<QStringList> resultRows(const Assembly &a)
{
    QList<QStringList> rows;
    for (const AssemblyOption &option : a.options) {
        const double percent = a.isPlain() ? votes::share(option.votes, a.totalVotes) * 100.0
                                           : option.sharePercent.value_or(0);
        const QString share = assemblytexts::percentText(percent);
        rows << QStringList{option.label, QString::number(option.votes), share + QStringLiteral(" %")};
    }
    return rows;
}

QList<QStringList> voteRows(const AssemblyMinutes &m)
{
    QList<QStringList> rows;
    for (const MinutesVote &v : m.votes)
        rows << QStringList{v.unitNumber.value_or(QStringLiteral("—")), coefficientText(v.coefficient),
                            formatLimaDateTime(v.castAt)};
    return rows;
}

// The order is fixed: heading, building, title, optional description, summary, results table, then
// the vote table or a no-vote line, and the footer. Column headings follow the assembly's kind:
// weighted shows "% de coeficientes", and plain counts "Votos" instead of "Unidades".
void paintMinutes(PageFlow &flow, const AssemblyMinutes &m, const QDateTime &generatedAt)
{
    const Assembly &a = m.assembly;
    flow.text(QStringLiteral("ACTA DE VOTACIÓN"), pageFont(20, true, 1.5), 2);
    flow.text(m.buildingName, pageFont(12, false), 14);
    flow.text(a.title, pageFont(16, true), 4);
    if (a.description)
        flow.text(*a.description, pageFont(11, false), 4);
    flow.gap(6);
    for (const QString &line : summaryLines(m))
        flow.text(line, pageFont(11, false), 3);
    flow.gap(14);

    flow.text(QStringLiteral("RESULTADOS"), pageFont(11, true, 1), 4);
    const QString shareHeader = a.isWeighted() ? QStringLiteral("% de coeficientes") : QStringLiteral("%");
    const QString votesHeader = a.isPlain() ? QStringLiteral("Votos") : QStringLiteral("Unidades");
    flow.table({QStringLiteral("Opción"), votesHeader, shareHeader}, {0.56, 0.18, 0.26}, resultRows(a));
    flow.gap(16);

    flow.text(a.isPlain() ? QStringLiteral("VOTOS EMITIDOS") : QStringLiteral("UNIDADES QUE VOTARON"),
              pageFont(11, true, 1), 4);
    // An empty vote list prints a sentence rather than a table with only its header row.
    if (m.votes.isEmpty())
        flow.text(QStringLiteral("Nadie votó en esta asamblea."), pageFont(10, false));
    else
        flow.table({QStringLiteral("Unidad"), QStringLiteral("Coeficiente"), QStringLiteral("Hora del voto (Lima)")},
                   {0.3, 0.3, 0.4}, voteRows(m));
    flow.gap(20);
    flow.text(QStringLiteral("Generada el %1 (hora de Lima) con Kavelo.").arg(formatLimaDateTime(generatedAt)),
              pageFont(9, false));
}

QPageLayout a4()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(marginPt, marginPt, marginPt, marginPt), QPageLayout::Point);
}

} // namespace

// When the assembly carries participation, that line replaces the plain vote count. PER_RESIDENT
// voting counts residents; any other mode counts units. The result line is added only for a
// non-empty verdict.
QStringList summaryLines(const AssemblyMinutes &m)
{
    const Assembly &a = m.assembly;
    QStringList lines;
    lines << QStringLiteral("Votación: del %1 al %2 (hora de Lima)")
                 .arg(formatLimaDateTime(a.startsAt), formatLimaDateTime(a.endsAt));
    lines << QStringLiteral("Forma de votación: ") + assemblytexts::formLabel(a.votingMode);
    lines << QStringLiteral("Quórum mínimo: ")
                 + (a.quorumPercent ? QString::number(*a.quorumPercent) + QStringLiteral(" %")
                                    : QStringLiteral("sin quórum mínimo"));
    if (a.participation) {
        const QString of = a.votingMode == QLatin1String("PER_RESIDENT") ? QStringLiteral("residentes")
                                                                          : QStringLiteral("unidades");
        lines << QStringLiteral("Participación: %1 % (%2 de %3 %4)")
                     .arg(assemblytexts::percentText(a.participation->percent))
                     .arg(a.participation->voters)
                     .arg(a.participation->eligible)
                     .arg(of);
    } else {
        lines << QStringLiteral("Votos emitidos: ") + QString::number(a.totalVotes);
    }
    if (const QString verdict = assemblytexts::verdictText(a); !verdict.isEmpty())
        lines << QStringLiteral("Resultado: ") + verdict;
    return lines;
}

// The writer and painter live in an inner scope, so they are destroyed, ending the PDF, before the
// byte array is returned.
QByteArray build(const AssemblyMinutes &minutes, const QDateTime &generatedAt)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // At 72 dpi one device unit is one point, so the layout and the pageFont sizes read in
        // points.
        writer.setResolution(72);
        writer.setPageLayout(a4());
        writer.setTitle(QStringLiteral("Acta de votación — ") + minutes.assembly.title);
        writer.setCreator(QStringLiteral("Kavelo"));
        // The painter's origin is the top-left corner inside the margins, so the content rectangle
        // starts at 0,0 and has the paint size.
        const QRectF content(QPointF(0, 0), writer.pageLayout().paintRect(QPageLayout::Point).size());
        QPainter painter(&writer);
        // At each page break the flow calls newPage, and its result decides whether the flow goes
        // on.
        PageFlow flow(painter, &writer, content, [&writer] { return writer.newPage(); });
        paintMinutes(flow, minutes, generatedAt);
    }
    return pdf;
}

QImage firstPage(const AssemblyMinutes &minutes, const QDateTime &generatedAt, double pixelsPerPoint)
{
    const QPageLayout layout = a4();
    const QSizeF page = layout.fullRect(QPageLayout::Point).size();
    // At the default 2 pixels per point the image is 1191 × 1684 pixels: 595.28 and 841.89
    // doubled, then rounded.
    QImage image((page * pixelsPerPoint).toSize(), QImage::Format_RGB32);
    // 72 dots per inch: fonts are measured in points, as on the PDF.
    image.setDotsPerMeterX(qRound(72 / 0.0254));
    image.setDotsPerMeterY(qRound(72 / 0.0254));
    // A new QImage's pixels are uninitialised, hence the white fill before painting.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(pixelsPerPoint, pixelsPerPoint);
    // The translation is applied after the scale, so the margin is given in points: at 2 pixels
    // per point the content starts 113.38 pixels in, as on the PDF.
    painter.translate(marginPt, marginPt);
    const QRectF content(QPointF(0, 0), layout.paintRect(QPageLayout::Point).size());
    // There is never a next page, so whatever would fall on a second page is left off the image.
    PageFlow flow(painter, &image, content, [] { return false; });
    paintMinutes(flow, minutes, generatedAt);
    return image;
}

} // namespace minutespdf
