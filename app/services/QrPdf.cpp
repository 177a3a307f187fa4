#include "services/QrPdf.h"

#include "core/QrDataUrl.h"

#include <QBuffer>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace qrpdf {

namespace {

// The App's body typeface when it is loaded, else the system sans serif.
QFont pageFont(double pointSize, bool bold, double letterSpacing)
{
    QFont font(QStringLiteral("DM Sans"));
    if (!QFontDatabase::families().contains(font.family()))
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(pointSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

constexpr int textFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

// Measured on the PDF device itself (72 dpi: points), not the screen.
double textHeight(const QFont &font, QPaintDevice *device, double width, const QString &text)
{
    return QFontMetricsF(font, device).boundingRect(QRectF(0, 0, width, 1e6), textFlags, text).height();
}

} // namespace

QByteArray build(const QByteArray &png, const QString &title, const std::optional<QString> &subtitle)
{
    const QImage image = QImage::fromData(png);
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

        double y = content.top() + (content.height() - columnHeight) / 2;
        const QSizeF fitted = QSizeF(image.size()).scaled(imageSidePt, imageSidePt, Qt::KeepAspectRatio);
        const QRectF imageRect(content.center().x() - fitted.width() / 2, y + (imageSidePt - fitted.height()) / 2,
                               fitted.width(), fitted.height());

        QPainter painter(&writer);
        // No smoothing: the modules of the code stay sharp at any zoom.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(imageRect, image);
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
