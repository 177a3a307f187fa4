/*
 * Declares the kit's design tokens in three layers. The kavtoken constants hold fixed ARGB colours
 * and pixel sizes; KavPalette groups the six colours that differ between modes, built by light()
 * and dark(); KavColors and KavMetrics are stateless QML singletons whose static getters turn
 * those constants into a QColor or int on each read, and KavMetrics also holds spacing values that
 * have no kavtoken constant.
 */
#pragma once
// Design tokens of the kit: the fixed colours, the palette that follows light
// and dark mode, and the sizes every component is drawn with.
#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kavtoken {

// Fixed colours (opaque ARGB).
inline constexpr QRgb Accent = 0xFFFFE17C;
// The light palette uses Ink for border, shadow and ink; Primary and Secondary buttons and Warning
// badges draw with it in both modes.
inline constexpr QRgb Ink = 0xFF0A0A0A;
// Background of the light palette and ink of the dark one.
inline constexpr QRgb Paper = 0xFFFAFAF5;
// The light palette's surfaceMuted, and so the Neutral badge fill in light mode.
inline constexpr QRgb Muted = 0xFFF5F5F0;
inline constexpr QRgb Error = 0xFFB91C1C;
inline constexpr QRgb ErrorFill = 0xFFFEE2E2;
// Fill of the Danger button, drawn with White text; the Danger badge uses the paler ErrorFill with
// Error ink instead.
inline constexpr QRgb DangerFill = 0xFFEF4444;
inline constexpr QRgb Success = 0xFF15803D;
inline constexpr QRgb SuccessFill = 0xFFDCFCE7;
inline constexpr QRgb Info = 0xFF1D4ED8;
inline constexpr QRgb InfoFill = 0xFFDBEAFE;
inline constexpr QRgb White = 0xFFFFFFFF;

// Sizes.
inline constexpr int BorderWidth = 2;
inline constexpr int ShadowOffset = 4;
inline constexpr int PressedShadowOffset = 1;
inline constexpr int PressShift = 2;
// In milliseconds; KavMetrics exposes it as pressDuration, whose name drops the unit.
inline constexpr int PressDurationMs = 90;

} // namespace kavtoken

// The colours that change with the mode. Screens read them from
// KavTheme.palette; the fixed colours come from KavColors.
struct KavPalette
{
    // A value type with CONSTANT properties: QML sees a new palette only when a whole KavPalette
    // value is handed over, never a single field changing.
    Q_GADGET
    QML_VALUE_TYPE(kavPalette)
    Q_PROPERTY(QColor surface MEMBER surface CONSTANT)
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
    Q_PROPERTY(QColor surfaceMuted MEMBER surfaceMuted CONSTANT)
    Q_PROPERTY(QColor border MEMBER border CONSTANT)
    Q_PROPERTY(QColor shadow MEMBER shadow CONSTANT)
    Q_PROPERTY(QColor ink MEMBER ink CONSTANT)

public:
    QColor surface;
    QColor background;
    QColor surfaceMuted;
    QColor border;
    QColor shadow;
    QColor ink;

    static KavPalette light();
    static KavPalette dark();

    // The defaulted comparison is true only when all six colours match, compared in declaration
    // order.
    bool operator==(const KavPalette &) const = default;
};

// The fixed colours, for QML.
class KavColors : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QColor ink READ ink CONSTANT)
    Q_PROPERTY(QColor paper READ paper CONSTANT)
    Q_PROPERTY(QColor muted READ muted CONSTANT)
    Q_PROPERTY(QColor error READ error CONSTANT)
    Q_PROPERTY(QColor errorFill READ errorFill CONSTANT)
    Q_PROPERTY(QColor dangerFill READ dangerFill CONSTANT)
    Q_PROPERTY(QColor success READ success CONSTANT)
    Q_PROPERTY(QColor successFill READ successFill CONSTANT)
    Q_PROPERTY(QColor info READ info CONSTANT)
    Q_PROPERTY(QColor infoFill READ infoFill CONSTANT)
    Q_PROPERTY(QColor white READ white CONSTANT)

public:
    using QObject::QObject;
    // Each getter builds a fresh QColor from its constant; the class keeps no state, so its
    // QObject instance exists only to register it with QML.
    static QColor accent() { return QColor::fromRgba(kavtoken::Accent); }
    static QColor ink() { return QColor::fromRgba(kavtoken::Ink); }
    static QColor paper() { return QColor::fromRgba(kavtoken::Paper); }
    static QColor muted() { return QColor::fromRgba(kavtoken::Muted); }
    static QColor error() { return QColor::fromRgba(kavtoken::Error); }
    static QColor errorFill() { return QColor::fromRgba(kavtoken::ErrorFill); }
    static QColor dangerFill() { return QColor::fromRgba(kavtoken::DangerFill); }
    static QColor success() { return QColor::fromRgba(kavtoken::Success); }
    static QColor successFill() { return QColor::fromRgba(kavtoken::SuccessFill); }
    static QColor info() { return QColor::fromRgba(kavtoken::Info); }
    static QColor infoFill() { return QColor::fromRgba(kavtoken::InfoFill); }
    static QColor white() { return QColor::fromRgba(kavtoken::White); }
};

// Sizes and spacing, for QML.
class KavMetrics : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int borderWidth READ borderWidth CONSTANT)
    Q_PROPERTY(int shadowOffset READ shadowOffset CONSTANT)
    Q_PROPERTY(int pressedShadowOffset READ pressedShadowOffset CONSTANT)
    Q_PROPERTY(int pressShift READ pressShift CONSTANT)
    Q_PROPERTY(int pressDuration READ pressDuration CONSTANT)
    Q_PROPERTY(int spaceXs READ spaceXs CONSTANT)
    Q_PROPERTY(int spaceS READ spaceS CONSTANT)
    Q_PROPERTY(int spaceM READ spaceM CONSTANT)
    Q_PROPERTY(int spaceL READ spaceL CONSTANT)
    Q_PROPERTY(int spaceXl READ spaceXl CONSTANT)
    Q_PROPERTY(int spaceXxl READ spaceXxl CONSTANT)
    Q_PROPERTY(int pagePadding READ pagePadding CONSTANT)
    Q_PROPERTY(int cardPadding READ cardPadding CONSTANT)
    Q_PROPERTY(int fieldPadding READ fieldPadding CONSTANT)
    Q_PROPERTY(int iconSize READ iconSize CONSTANT)
    Q_PROPERTY(int touchTarget READ touchTarget CONSTANT)

public:
    using QObject::QObject;
    // The first five getters forward kavtoken sizes, so C++ and QML draw with the same numbers.
    static int borderWidth() { return kavtoken::BorderWidth; }
    static int shadowOffset() { return kavtoken::ShadowOffset; }
    static int pressedShadowOffset() { return kavtoken::PressedShadowOffset; }
    static int pressShift() { return kavtoken::PressShift; }
    static int pressDuration() { return kavtoken::PressDurationMs; }
    // The spacing steps 4, 8, 12, 16, 24 and 32 live only here, with no kavtoken constant behind
    // them.
    static int spaceXs() { return 4; }
    static int spaceS() { return 8; }
    static int spaceM() { return 12; }
    static int spaceL() { return 16; }
    static int spaceXl() { return 24; }
    static int spaceXxl() { return 32; }
    static int pagePadding() { return 20; }
    static int cardPadding() { return 16; }
    static int fieldPadding() { return 14; }
    static int iconSize() { return 16; }
    // 44 is 28 more than iconSize 16, which is 14 px on each side when a 16 px icon sits centred
    // in the target.
    static int touchTarget() { return 44; }
};
