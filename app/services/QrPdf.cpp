/*
 * Decodes the PNG and measures the title and optional subtitle at the content width. It then
 * centres the whole column (image square, gap, title, gap, subtitle) vertically within the margins
 * of a single page. Heights are measured on the writer before the painter opens, so the computed
 * column matches what is drawn.
 */
#include "services/QrPdf.h"

#include "core/QrDataUrl.h"
#include "services/PageFont.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace qrpdf {

namespace {

constexpr int textFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

double textHeight(const QFont &font, QPaintDevice *device, double width, const QString &text)
{
    return pageTextHeight(font, device, width, textFlags, text);
}

} // namespace

QByteArray build(const QByteArray &png, const QString &title, const std::optional<QString> &subtitle)
{
    const QImage image = QImage::fromData(png);
    // Checked before any PDF is started, so an unreadable image throws and no bytes are produced.
    if (image.isNull())
        throw QrDataError("QR image cannot be read");

    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // One device unit = one point, so the geometry below reads in points.
        writer.setResolution(72);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(marginPt, marginPt, marginPt, marginPt), QPageLayout::Point));
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Kavelo"));

        // The painter's origin is the top-left corner inside the margins.
        const QRectF content(QPointF(0, 0), writer.pageLayout().paintRect(QPageLayout::Point).size());
        const QFont titleFont = pageFont(titleSizePt, true, titleLetterSpacingPt);
        const QFont subtitleFont = pageFont(subtitleSizePt, false, 0);
        const double titleHeight = textHeight(titleFont, &writer, content.width(), title);
        const double subtitleHeight = subtitle ? textHeight(subtitleFont, &writer, content.width(), *subtitle) : 0;
        const double columnHeight =
            imageSidePt + titleGapPt + titleHeight + (subtitle ? subtitleGapPt + subtitleHeight : 0);

        // For example, a 30 pt title without a subtitle makes a 306 pt column, which starts
        // (728.51 − 306) / 2 = 211.26 pt below the content top.
        double y = content.top() + (content.height() - columnHeight) / 2;
        // The image keeps its aspect ratio inside the 260 pt square and is centred in it: a 300 ×
        // 200 image becomes 260 × 173.33 pt, placed 43.33 pt below the square's top.
        const QSizeF fitted = QSizeF(image.size()).scaled(imageSidePt, imageSidePt, Qt::KeepAspectRatio);
        const QRectF imageRect(content.center().x() - fitted.width() / 2, y + (imageSidePt - fitted.height()) / 2,
                               fitted.width(), fitted.height());

        QPainter painter(&writer);
        // No smoothing: the modules of the code stay sharp at any zoom.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(imageRect, image);
        // The title follows the full square, not the bottom of the fitted image, so a wide image
        // leaves blank space above the title.
        y += imageSidePt + titleGapPt;

        painter.setPen(Qt::black);
        painter.setFont(titleFont);
        painter.drawText(QRectF(content.left(), y, content.width(), titleHeight), textFlags, title);
        y += titleHeight;

        if (subtitle) {
            y += subtitleGapPt;
            painter.setFont(subtitleFont);
            painter.drawText(QRectF(content.left(), y, content.width(), subtitleHeight), textFlags, *subtitle);
        }
    }
    return pdf;
}

} // namespace qrpdf
