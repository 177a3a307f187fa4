/*
 * Turns a CardBody into a CardLayout of rectangles in points, measuring text on a 72 dpi image so
 * that CardPainter can draw the result as it is. compute places the accent bar and the border,
 * then feeds each line to Placer. Placer appends texts, rules and value boxes while moving its y
 * cursor down. At the end, everything except the bar and the border is shifted down to centre the
 * lines vertically.
 */
#include "CardLayout.h"

#include "HexColor.h"
#include "WidgetStyle.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>

namespace {

constexpr qreal ruleThickness = 1;
constexpr qreal splitGap = 8;

// Fonts are measured on a 72 dpi device, so one point is one unit of the
// card's coordinates; CardPainter draws on a device of the same resolution.
const QPaintDevice *measuringDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.setDotsPerMeterX(2835);
        image.setDotsPerMeterY(2835);
        return image;
    }();
    return &device;
}

QFontMetricsF metrics(const QFont &font)
{
    return QFontMetricsF(font, measuringDevice());
}

QString elided(const QString &text, const QFont &font, qreal width)
{
    return metrics(font).elidedText(text, Qt::ElideRight, width);
}

// Lays out lines in order: x and width bound the content column, and y is the top of the next
// line, growing with each call to line.
struct Placer
{
    CardLayout &layout;
    qreal x;
    qreal width;
    qreal y;

    // Elides the text to fit available and stores a box as wide as the shown text and as tall as
    // the font's line height. It returns that height so the caller can advance y.
    qreal place(const CardText &text, qreal left, qreal available)
    {
        const QFont font = CardLayout::font(text.size, text.weight);
        const qreal height = metrics(font).height();
        const QString shown = elided(text.text, font, available);
        const qreal shownWidth = metrics(font).horizontalAdvance(shown);
        layout.texts.append({QRectF(left, y, shownWidth, height), shown, font, text.color});
        return height;
    }

    void line(const TextLine &line)
    {
        y += place(line.text, x, width);
    }

    // The leading text stays on the left and keeps its width, up to the column's width. The
    // trailing text is right-aligned into what is left after an 8-point gap and is elided if
    // needed. Both are centred in the taller of the two line heights. For example, a 60-point
    // leading text in a 314-point column leaves 246 points for the trailing one.
    void line(const SplitLine &line)
    {
        const QFont leadingFont = CardLayout::font(line.leading.size, line.leading.weight);
        const QFont trailingFont = CardLayout::font(line.trailing.size, line.trailing.weight);
        const qreal leadingWidth = qMin(width, metrics(leadingFont).horizontalAdvance(line.leading.text));
        const qreal trailingSpace = qMax<qreal>(0, width - leadingWidth - splitGap);
        const QString trailing = elided(line.trailing.text, trailingFont, trailingSpace);
        const qreal trailingWidth = metrics(trailingFont).horizontalAdvance(trailing);

        const qreal height = qMax(metrics(leadingFont).height(), metrics(trailingFont).height());
        const qreal leadingHeight = place(line.leading, x, width);
        // Moves the box that place just appended down, so it is centred in the shared height.
        layout.texts.last().rect.moveTop(y + (height - leadingHeight) / 2);
        const qreal trailingHeight = metrics(trailingFont).height();
        layout.texts.append({QRectF(x + width - trailingWidth, y + (height - trailingHeight) / 2,
                                    trailingWidth, trailingHeight),
                             trailing, trailingFont, line.trailing.color});
        y += height;
    }

    void line(const DividerLine &line)
    {
        y += line.verticalMargin;
        layout.rules.append({QRectF(x, y, width, ruleThickness), WidgetStyle::rule()});
        y += ruleThickness + line.verticalMargin;
    }

    // Each separator is dividerMargin, a rule and dividerMargin; the cells share the rest equally.
    // For example, 314 points, four cells and a margin of 4 give separators of 9 and cells of (314
    // - 27) / 4 = 71.75 points. An empty row adds no height.
    void line(const StatRow &row)
    {
        const qsizetype n = row.cells.size();
        if (n == 0)
            return;
        const qreal separator = 2 * row.dividerMargin + ruleThickness;
        const qreal cellWidth = (width - (n - 1) * separator) / n;
        const qreal rowHeight = WidgetStyle::statRowHeight;

        const QFont labelFont = CardLayout::font(WidgetStyle::statLabelSize, QFont::DemiBold);
        const QFont valueFont = CardLayout::font(WidgetStyle::statValueSize, QFont::Bold);
        const qreal labelHeight = metrics(labelFont).height();
        const qreal valueHeight = metrics(valueFont).height();
        // Centres the label, the gap and the value as one block in the fixed row height, using the
        // full-size fonts so that cells line up even when some texts shrink.
        const qreal blockTop = y + (rowHeight - (labelHeight + WidgetStyle::statLabelGap + valueHeight)) / 2;

        for (qsizetype i = 0; i < n; ++i) {
            const StatCell &cell = row.cells[i];
            const qreal left = x + i * (cellWidth + separator);

            // Labels shrink like values: the desktop's system font runs wider
            // than a phone's, and "CUOTAS PEND." must still read whole.
            const auto [label, labelShownFont] =
                fit(cell.label, WidgetStyle::statLabelSize, QFont::DemiBold, cellWidth);
            const qreal labelShownHeight = metrics(labelShownFont).height();
            layout.texts.append({QRectF(left, blockTop + (labelHeight - labelShownHeight) / 2,
                                        metrics(labelShownFont).horizontalAdvance(label), labelShownHeight),
                                 label, labelShownFont,
                                 withOpacity(WidgetStyle::ink(), WidgetStyle::statLabelOpacity)});

            const QRectF valueBox(left, blockTop + labelHeight + WidgetStyle::statLabelGap, cellWidth, valueHeight);
            // The box spans the full cell width and the full value height, whatever size the value
            // shrinks to. valueBox finds it by label, and the first match wins.
            layout.valueBoxes.append({cell.label, valueBox});
            const auto [shown, font] = fit(cell.value, WidgetStyle::statValueSize, QFont::Bold, cellWidth);
            const qreal shownHeight = metrics(font).height();
            layout.texts.append({QRectF(left, valueBox.top() + (valueHeight - shownHeight) / 2,
                                        metrics(font).horizontalAdvance(shown), shownHeight),
                                 shown, font, cell.valueColor.value_or(WidgetStyle::ink())});

            if (i + 1 < n) {
                layout.rules.append({QRectF(left + cellWidth + row.dividerMargin, y, ruleThickness, rowHeight),
                                     WidgetStyle::rule()});
            }
        }
        y += rowHeight;
    }

    // A figure's text shrinks down to 70 % of its size before it is truncated.
    static std::pair<QString, QFont> fit(const QString &text, qreal full, QFont::Weight weight, qreal width)
    {
        // Jumps to the size that a linear scale predicts, but not below the minimum, then steps
        // down by 0.1 because real widths do not scale linearly. For example, a full size of 13
        // and a text 50 wide in 40 points: it tries max(9.1, 10.4) = 10.4, then 10.3, and so on;
        // at 9.1 it elides.
        const qreal smallest = full * WidgetStyle::statMinimumScale;
        QFont font = CardLayout::font(full, weight);
        qreal textWidth = metrics(font).horizontalAdvance(text);
        if (textWidth <= width)
            return {text, font};
        qreal size = qMax(smallest, full * width / textWidth);
        while (true) {
            font = CardLayout::font(size, weight);
            textWidth = metrics(font).horizontalAdvance(text);
            if (textWidth <= width)
                return {text, font};
            if (size <= smallest)
                return {elided(text, font, width), font};
            size = qMax(smallest, size - 0.1);
        }
    }
};

} // namespace

// Without hinting, glyph advances are not fitted to the pixel grid, so widths measured at 72 dpi
// still hold at any device pixel ratio.
QFont CardLayout::font(qreal size, QFont::Weight weight)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(size);
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

CardLayout CardLayout::compute(const CardBody &body, QSizeF size)
{
    CardLayout layout;
    layout.size = size;
    const qreal w = size.width();
    const qreal h = size.height();
    const qreal b = WidgetStyle::borderWidth;

    layout.accentBar = QRectF(0, 0, w, WidgetStyle::accentBarHeight);
    layout.border = {QRectF(0, 0, w, b), QRectF(0, h - b, w, b), QRectF(0, 0, b, h), QRectF(w - b, 0, b, h)};

    Placer placer{layout, WidgetStyle::margin, w - 2 * WidgetStyle::margin,
                  WidgetStyle::accentBarHeight + WidgetStyle::margin};
    // lineSpacing goes only between lines, never before the first one.
    bool first = true;
    for (const CardLine &line : body.lines) {
        if (!first)
            placer.y += WidgetStyle::lineSpacing;
        first = false;
        std::visit([&placer](const auto &l) { placer.line(l); }, line);
    }

    // The lines sit as one block in the middle of the space under the bar.
    const qreal free = (h - WidgetStyle::margin) - placer.y;
    if (free > 0) {
        const qreal shift = free / 2;
        for (PlacedText &text : layout.texts)
            text.rect.translate(0, shift);
        for (PlacedRule &rule : layout.rules)
            rule.rect.translate(0, shift);
        for (auto &[label, box] : layout.valueBoxes)
            box.translate(0, shift);
    }
    return layout;
}

// Returns the first box whose label matches exactly, or nullopt when none does.
std::optional<QRectF> CardLayout::valueBox(const QString &label) const
{
    for (const auto &[name, box] : valueBoxes) {
        if (name == label)
            return box;
    }
    return std::nullopt;
}
