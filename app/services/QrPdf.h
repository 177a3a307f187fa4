#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// The printable QR page: one A4 portrait page (595.28 × 841.89 pt) with 2 cm
// margins, and, centred on it, the QR image fitted into 260 × 260 pt, 16 pt of
// space, the title in bold 22 pt with letter spacing 2 and, when given, 4 pt
// of space and the subtitle in 12 pt.
namespace qrpdf {

inline constexpr double marginPt = 56.69;
inline constexpr double imageSidePt = 260;
inline constexpr double titleGapPt = 16;
inline constexpr double titleSizePt = 22;
inline constexpr double titleLetterSpacingPt = 2;
inline constexpr double subtitleGapPt = 4;
inline constexpr double subtitleSizePt = 12;

// The PDF document for a QR image (PNG bytes). Throws QrDataError when the
// image cannot be read.
QByteArray build(const QByteArray &png, const QString &title, const std::optional<QString> &subtitle);

} // namespace qrpdf
