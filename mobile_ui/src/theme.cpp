/*
 * Derives the kit's colour schemes from a seed colour and assembles the light and dark themes.
 * Colours go from sRGB to CIELAB in polar form. A tonal palette keeps one hue and chroma and
 * samples them at chosen lightnesses, converting back to sRGB and lowering the chroma by bisection
 * when the colour does not fit. fromSeed picks a tone per role for light or dark. buildKavTheme
 * and buildKavDarkTheme lay fixed token colours over a shared base, and kav() reads the palette
 * back, falling back to the light one.
 */
#include "theme.h"

#include "KavText.h"

#include <algorithm>
#include <cmath>

namespace {

// CIELAB in polar form (lightness, chroma, hue in degrees), D65 white.
struct Lch
{
    // Lightness runs 0 to 100, chroma is never negative, and toLch always gives a hue in [0, 360).
    double l = 0, c = 0, h = 0;
};

double toLinear(double v)
{
    // Removes the sRGB transfer curve from a channel in 0..1; below 0.04045 the curve is a
    // straight line.
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double fromLinear(double v)
{
    // The inverse of toLinear, with the matching straight segment below 0.0031308 in linear light.
    return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
}

// The D65 white point that XYZ is divided by before the Lab curve and multiplied by after its
// inverse.
constexpr double Xn = 0.95047, Yn = 1.0, Zn = 1.08883;

double labF(double t)
{
    // Below 216/24389 a straight segment replaces the cube root, so the curve keeps a finite slope
    // near black.
    return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
}

double labFInv(double t)
{
    // Tested on the cube of t, so it switches segments at the same point labF does.
    return t * t * t > 216.0 / 24389.0 ? t * t * t : (116.0 * t - 16.0) / (24389.0 / 27.0);
}

Lch toLch(const QColor &c)
{
    // Linearises each channel, then applies the sRGB-to-XYZ matrix, the Lab curve and finally the
    // polar form.
    const double r = toLinear(c.redF()), g = toLinear(c.greenF()), b = toLinear(c.blueF());
    const double x = 0.4124564 * r + 0.3575761 * g + 0.1804375 * b;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = 0.0193339 * r + 0.1191920 * g + 0.9503041 * b;
    const double fx = labF(x / Xn), fy = labF(y / Yn), fz = labF(z / Zn);
    const double l = 116.0 * fy - 16.0, a = 500.0 * (fx - fy), bb = 200.0 * (fy - fz);
    // atan2 answers in −180..180 degrees, and negative hues are moved into 0..360.
    double h = std::atan2(bb, a) * 180.0 / M_PI;
    if (h < 0)
        h += 360.0;
    return {l, std::hypot(a, bb), h};
}

// Converts to sRGB; false when the colour lies outside the gamut.
bool fromLch(const Lch &lch, QColor *out)
{
    const double hr = lch.h * M_PI / 180.0;
    const double a = lch.c * std::cos(hr), bb = lch.c * std::sin(hr);
    // Undoes toLch's steps in reverse order: polar to a and b, then the Lab curve, XYZ and the
    // XYZ-to-sRGB matrix.
    const double fy = (lch.l + 16.0) / 116.0, fx = fy + a / 500.0, fz = fy - bb / 200.0;
    const double x = Xn * labFInv(fx), y = Yn * labFInv(fy), z = Zn * labFInv(fz);
    const double rgb[3] = {
        3.2404542 * x - 1.5371385 * y - 0.4985314 * z,
        -0.9692660 * x + 1.8760108 * y + 0.0415560 * z,
        0.0556434 * x - 0.2040259 * y + 1.0572252 * z,
    };
    // A small tolerance, so that rounding on a colour at the gamut's edge does not count as
    // outside.
    constexpr double eps = 1e-4;
    bool inGamut = true;
    double channel[3];
    for (int i = 0; i < 3; ++i) {
        inGamut = inGamut && rgb[i] >= -eps && rgb[i] <= 1.0 + eps;
        // Clamped whatever the gamut result, so out always receives a displayable colour even when
        // false is returned.
        channel[i] = std::clamp(fromLinear(std::clamp(rgb[i], 0.0, 1.0)), 0.0, 1.0);
    }
    *out = QColor::fromRgbF(float(channel[0]), float(channel[1]), float(channel[2]));
    return inGamut;
}

// One tonal palette: a hue and a chroma; tone(t) answers the colour at
// lightness t (0 black .. 100 white), lowering the chroma until it fits sRGB.
struct TonalPalette
{
    double hue;
    double chroma;

    QColor tone(double t) const
    {
        // Tones 0 and 100 are answered directly, so they never reach the chroma search.
        if (t <= 0)
            return QColor(Qt::black);
        if (t >= 100)
            return QColor(Qt::white);
        QColor colour;
        if (fromLch({t, chroma, hue}, &colour))
            return colour;
        // lo starts at chroma 0, a grey, and hi at the requested chroma. Twenty-four halvings
        // narrow the gap to chroma/2^24, so chroma 48 ends within about 3e-6.
        double lo = 0, hi = chroma;
        for (int i = 0; i < 24; ++i) {
            const double mid = (lo + hi) / 2;
            (fromLch({t, mid, hue}, &colour) ? lo : hi) = mid;
        }
        // Recomputed from lo because colour still holds the last mid, which may lie outside the
        // gamut.
        fromLch({t, lo, hue}, &colour);
        return colour;
    }
};

KavThemeData baseTheme()
{
    // Fields shared by both themes: fonts and the app bar's ink and accent colours.
    KavThemeData t;
    t.fontFamily = KavText::bodyFamily();
    t.appBarBackground = QColor::fromRgba(kavtoken::Ink);
    t.appBarForeground = QColor::fromRgba(kavtoken::Accent);
    t.appBarTitleFont = KavText::displayFont(18);
    t.navigationSelectedFont = KavText::bodyFont(10, 800);
    t.navigationUnselectedFont = KavText::bodyFont(10, 600);
    t.listTileTitleFont = KavText::bodyFont(14, 600);
    t.listTileSelected = QColor::fromRgba(kavtoken::Accent);
    return t;
}

QColor withAlpha(QRgb rgb, double alpha)
{
    QColor c = QColor::fromRgba(rgb);
    c.setAlphaF(float(alpha));
    return c;
}

} // namespace

KavColorScheme KavColorScheme::fromSeed(const QColor &seed, bool dark)
{
    const Lch s = toLch(seed);
    // The primary chroma is at least 48, so a greyish seed still yields a coloured primary. The
    // other palettes share the seed's hue with fixed low chroma.
    const TonalPalette primary{s.h, std::max(s.c, 48.0)};
    const TonalPalette secondary{s.h, 16.0};
    const TonalPalette neutral{s.h, 4.0};
    const TonalPalette neutralVariant{s.h, 8.0};
    // The error palette takes only the hue of the Error token, with its own fixed chroma of 60.
    const TonalPalette error{toLch(QColor::fromRgba(kavtoken::Error)).h, 60.0};

    KavColorScheme c;
    c.dark = dark;
    // Tones per role: {light, dark}.
    auto pick = [dark](const TonalPalette &p, double light, double darkTone) {
        return p.tone(dark ? darkTone : light);
    };
    // Dark schemes use the lighter tone of each pair: primary is 40 in light and 80 in dark, and
    // its on-colour takes the opposite end, 100 or 20.
    c.primary = pick(primary, 40, 80);
    c.onPrimary = pick(primary, 100, 20);
    c.primaryContainer = pick(primary, 90, 30);
    c.onPrimaryContainer = pick(primary, 10, 90);
    c.secondary = pick(secondary, 40, 80);
    c.onSecondary = pick(secondary, 100, 20);
    c.secondaryContainer = pick(secondary, 90, 30);
    c.onSecondaryContainer = pick(secondary, 10, 90);
    // The surface is nearly white at tone 99 in light and near black at tone 10 in dark.
    c.surface = pick(neutral, 99, 10);
    c.onSurface = pick(neutral, 10, 90);
    c.surfaceVariant = pick(neutralVariant, 90, 30);
    c.onSurfaceVariant = pick(neutralVariant, 30, 80);
    c.outline = pick(neutralVariant, 50, 60);
    c.outlineVariant = pick(neutralVariant, 80, 30);
    c.error = pick(error, 40, 80);
    c.onError = pick(error, 100, 20);
    c.errorContainer = pick(error, 90, 30);
    c.onErrorContainer = pick(error, 10, 90);
    return c;
}

KavThemeData buildKavTheme()
{
    KavThemeData t = baseTheme();
    t.dark = false;
    // Both schemes are seeded from the Accent token; only the light or dark choice of tones
    // differs.
    t.colorScheme = KavColorScheme::fromSeed(QColor::fromRgba(kavtoken::Accent), false);
    t.text = QColor::fromRgba(kavtoken::Ink);
    t.background = QColor::fromRgba(kavtoken::Paper);
    t.navigationBackground = QColor::fromRgba(kavtoken::White);
    t.navigationSelected = QColor::fromRgba(kavtoken::Ink);
    t.navigationUnselected = withAlpha(kavtoken::Ink, 0.35);
    t.listTileTitle = QColor::fromRgba(kavtoken::Ink);
    t.drawerBackground = QColor::fromRgba(kavtoken::White);
    t.dialogBackground = QColor::fromRgba(kavtoken::White);
    t.sheetBackground = QColor::fromRgba(kavtoken::Paper);
    t.dropdownFill = QColor::fromRgba(kavtoken::White);
    t.dropdownBorder = QColor::fromRgba(kavtoken::Ink);
    t.progress = QColor::fromRgba(kavtoken::Ink);
    t.divider = withAlpha(kavtoken::Ink, 0.10);
    t.palette = KavPalette::light();
    return t;
}

KavThemeData buildKavDarkTheme()
{
    // One dark surface shared by navigation, drawer, dialog, sheet and dropdown fill.
    constexpr QRgb darkSurface = 0xFF1C1C1C;
    KavThemeData t = baseTheme();
    t.dark = true;
    t.colorScheme = KavColorScheme::fromSeed(QColor::fromRgba(kavtoken::Accent), true);
    t.text = QColor::fromRgba(kavtoken::Paper);
    t.background = QColor::fromRgba(0xFF111111);
    t.navigationBackground = QColor::fromRgba(darkSurface);
    t.navigationSelected = QColor::fromRgba(kavtoken::Accent);
    t.navigationUnselected = withAlpha(kavtoken::Paper, 0.40);
    t.listTileTitle = QColor::fromRgba(kavtoken::Paper);
    t.drawerBackground = QColor::fromRgba(darkSurface);
    t.dialogBackground = QColor::fromRgba(darkSurface);
    t.sheetBackground = QColor::fromRgba(darkSurface);
    t.dropdownFill = QColor::fromRgba(darkSurface);
    t.dropdownBorder = QColor::fromRgba(0xFF3A3A3A);
    t.progress = QColor::fromRgba(kavtoken::Accent);
    t.divider = withAlpha(kavtoken::Paper, 0.10);
    t.palette = KavPalette::dark();
    return t;
}

KavPalette kav(const KavThemeData &theme)
{
    // A theme without a palette is read as the light palette.
    return theme.palette.value_or(KavPalette::light());
}
