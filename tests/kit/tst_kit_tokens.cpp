/*
 * Pins the kit's design tokens to exact values: the light and dark palettes, the status and button
 * colour tables, the built theme data, seed-derived colour schemes, layout breakpoints, switching
 * on the shared theme singleton, font resolution and input-method hints. initTestCase registers
 * the fonts and must get back an empty list before the typeface and family checks can expect the
 * kit's families to resolve. Most checks are data-driven: each _data slot builds named rows that
 * QTest passes one at a time, through QFETCH, to the slot of the same name. Colours are built from
 * full ARGB literals, so alpha takes part in every colour equality.
 */
#include "testmain.h"

#include "KavInputHints.h"
#include "KavLayout.h"
#include "KavText.h"
#include "KavTheme.h"
#include "fonts.h"
#include "theme.h"
#include "tokens.h"
#include "variants.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QSignalSpy>

namespace {
// Builds a colour from a full 0xAARRGGBB value so the alpha byte written in each literal counts in
// QColor equality; QColor(QRgb) would force alpha to opaque.
QColor rgb(QRgb value)
{
    return QColor::fromRgba(value);
}
} // namespace

class TestKitTokens : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any other slot, so the font rows further down resolve against the
    // registered families.
    void initTestCase() { QCOMPARE(mobileui::registerFonts(), QStringList()); }

    void palettes()
    {
        // In light mode border, shadow and ink share one value, while dark mode gives each its
        // own; dark ink equals light background.
        const KavPalette light = KavPalette::light();
        QCOMPARE(light.surface, rgb(0xFFFFFFFF));
        QCOMPARE(light.background, rgb(0xFFFAFAF5));
        QCOMPARE(light.surfaceMuted, rgb(0xFFF5F5F0));
        QCOMPARE(light.border, rgb(0xFF0A0A0A));
        QCOMPARE(light.shadow, rgb(0xFF0A0A0A));
        QCOMPARE(light.ink, rgb(0xFF0A0A0A));

        const KavPalette dark = KavPalette::dark();
        QCOMPARE(dark.surface, rgb(0xFF1C1C1C));
        QCOMPARE(dark.background, rgb(0xFF111111));
        QCOMPARE(dark.surfaceMuted, rgb(0xFF242424));
        QCOMPARE(dark.border, rgb(0xFF2E2E2E));
        QCOMPARE(dark.shadow, rgb(0xFF3A3A3A));
        QCOMPARE(dark.ink, rgb(0xFFFAFAF5));
    }

    void paletteOfTheme()
    {
        // kav() takes the palette out of built theme data, and each builder must yield exactly the
        // matching static palette.
        QCOMPARE(kav(buildKavTheme()), KavPalette::light());
        QCOMPARE(kav(buildKavDarkTheme()), KavPalette::dark());
        // A theme without the palette extension still answers the light one.
        KavThemeData bare = buildKavDarkTheme();
        // Clearing the palette makes kav fall back to light even though every other field still
        // comes from the dark builder.
        bare.palette.reset();
        QCOMPARE(kav(bare), KavPalette::light());
    }

    void statusColours_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("ink");
        // Each status row is added once per mode, and only Neutral's expected colours come from
        // the palette, so the fixed fill and ink of the other four must match in dark and light
        // alike.
        for (bool dark : {false, true}) {
            const char *mode = dark ? "dark" : "light";
            const KavPalette p = dark ? KavPalette::dark() : KavPalette::light();
            // addRow formats the row name, for example "success dark".
            QTest::addRow("success %s", mode) << int(StatusVariant::Success) << dark << rgb(0xFFDCFCE7) << rgb(0xFF15803D);
            QTest::addRow("warning %s", mode) << int(StatusVariant::Warning) << dark << rgb(0xFFFFE17C) << rgb(0xFF0A0A0A);
            QTest::addRow("danger %s", mode) << int(StatusVariant::Danger) << dark << rgb(0xFFFEE2E2) << rgb(0xFFB91C1C);
            QTest::addRow("info %s", mode) << int(StatusVariant::Info) << dark << rgb(0xFFDBEAFE) << rgb(0xFF1D4ED8);
            QTest::addRow("neutral %s", mode) << int(StatusVariant::Neutral) << dark << p.surfaceMuted << p.ink;
        }
    }
    void statusColours()
    {
        QFETCH(int, variant);
        QFETCH(bool, dark);
        QFETCH(QColor, fill);
        QFETCH(QColor, ink);
        // The variant travels through the table as a plain int and is cast back here to
        // StatusVariant::Value.
        const KavStatusColors colors
            = statusColors(StatusVariant::Value(variant), dark ? KavPalette::dark() : KavPalette::light());
        QCOMPARE(colors.fill, fill);
        QCOMPARE(colors.ink, ink);
    }

    void buttonColours_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("borderOverride");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("border");
        // accent and ink name the two colours most rows reuse.
        const QColor accent = rgb(0xFFFFE17C), ink = rgb(0xFF0A0A0A);
        QTest::newRow("primary") << int(BrutalButtonVariant::Primary) << false << QColor() << accent << ink << ink;
        QTest::newRow("primary on dark") << int(BrutalButtonVariant::Primary) << true << QColor() << accent << ink << ink;
        // Secondary inverts primary: ink fill with accent text, keeping the ink border.
        QTest::newRow("secondary") << int(BrutalButtonVariant::Secondary) << false << QColor() << ink << accent << ink;
        QTest::newRow("danger") << int(BrutalButtonVariant::Danger) << false << QColor() << rgb(0xFFEF4444)
                                << rgb(0xFFFFFFFF) << ink;
        // Danger keeps its fill and white text in both modes, but its border follows the mode and
        // takes the dark palette's border value.
        QTest::newRow("danger on dark") << int(BrutalButtonVariant::Danger) << true << QColor() << rgb(0xFFEF4444)
                                        << rgb(0xFFFFFFFF) << rgb(0xFF2E2E2E);
        QTest::newRow("ghost") << int(BrutalButtonVariant::Ghost) << false << QColor() << QColor(Qt::transparent)
                               << ink << ink;
        // Ghost on dark takes the dark palette's ink as text and its border, with a transparent
        // fill as in light.
        QTest::newRow("ghost on dark") << int(BrutalButtonVariant::Ghost) << true << QColor()
                                       << QColor(Qt::transparent) << rgb(0xFFFAFAF5) << rgb(0xFF2E2E2E);
        // A valid borderOverride replaces the computed border; every other row passes an invalid
        // QColor() to mean no override.
        QTest::newRow("given border wins") << int(BrutalButtonVariant::Primary) << true << accent << accent << ink
                                           << accent;
    }
    void buttonColours()
    {
        QFETCH(int, variant);
        QFETCH(bool, dark);
        QFETCH(QColor, borderOverride);
        QFETCH(QColor, fill);
        QFETCH(QColor, text);
        QFETCH(QColor, border);
        const KavButtonColors colors = buttonColors(BrutalButtonVariant::Value(variant),
                                                    dark ? KavPalette::dark() : KavPalette::light(), borderOverride);
        QCOMPARE(colors.fill, fill);
        QCOMPARE(colors.text, text);
        QCOMPARE(colors.border, border);
    }

    void themes()
    {
        const KavThemeData light = buildKavTheme();
        const KavThemeData dark = buildKavDarkTheme();
        QVERIFY(!light.dark);
        QVERIFY(dark.dark);
        // The app bar is ink with accent in both modes.
        for (const KavThemeData *t : {&light, &dark}) {
            QCOMPARE(t->appBarBackground, rgb(0xFF0A0A0A));
            QCOMPARE(t->appBarForeground, rgb(0xFFFFE17C));
            QCOMPARE(t->fontFamily, QStringLiteral("DM Sans"));
            QCOMPARE(t->listTileSelected, rgb(0xFFFFE17C));
        }
        QCOMPARE(light.background, rgb(0xFFFAFAF5));
        QCOMPARE(dark.background, rgb(0xFF111111));
        QCOMPARE(light.text, rgb(0xFF0A0A0A));
        QCOMPARE(dark.text, rgb(0xFFFAFAF5));
        QCOMPARE(light.navigationBackground, rgb(0xFFFFFFFF));
        QCOMPARE(dark.navigationBackground, rgb(0xFF1C1C1C));
        QCOMPARE(light.navigationSelected, rgb(0xFF0A0A0A));
        QCOMPARE(dark.navigationSelected, rgb(0xFFFFE17C));
        // Only alpha is checked, within 0.01, since a stored alpha channel only approximates
        // fractions like 0.35 and 0.40.
        QVERIFY(qAbs(light.navigationUnselected.alphaF() - 0.35f) < 0.01f);
        QVERIFY(qAbs(dark.navigationUnselected.alphaF() - 0.40f) < 0.01f);
        QCOMPARE(light.sheetBackground, rgb(0xFFFAFAF5));
        QCOMPARE(dark.sheetBackground, rgb(0xFF1C1C1C));
        QCOMPARE(light.dropdownBorder, rgb(0xFF0A0A0A));
        QCOMPARE(dark.dropdownBorder, rgb(0xFF3A3A3A));
        QCOMPARE(light.progress, rgb(0xFF0A0A0A));
        QCOMPARE(dark.progress, rgb(0xFFFFE17C));
        // The divider is compared through rgb() so its partial alpha stays out of the equality;
        // alpha is then checked on its own, and only for light.
        QCOMPARE(light.divider.rgb(), rgb(0xFF0A0A0A).rgb());
        QCOMPARE(dark.divider.rgb(), rgb(0xFFFAFAF5).rgb());
        QVERIFY(qAbs(light.divider.alphaF() - 0.10f) < 0.01f);
        // QFont::ExtraBold is weight 800 and QFont::DemiBold 600.
        QCOMPARE(light.navigationSelectedFont.weight(), QFont::ExtraBold);
        QCOMPARE(light.navigationUnselectedFont.weight(), QFont::DemiBold);
    }

    // Tonal roles keep the seed's hue, get their lightness from the role and
    // swap ends between the modes.
    void colourSchemeFromSeed()
    {
        const QColor seed = rgb(0xFFFFE17C);
        const KavColorScheme light = KavColorScheme::fromSeed(seed, false);
        const KavColorScheme dark = KavColorScheme::fromSeed(seed, true);
        // Compares HSL lightness, 0 for black up to 1 for white.
        auto lightness = [](const QColor &c) { return c.toHsl().lightnessF(); };

        // Light primary sits below its container in lightness and dark primary above it, while
        // on-surface text is darker than the surface in light and lighter in dark.
        QVERIFY(lightness(light.primary) < lightness(light.primaryContainer));
        QVERIFY(lightness(light.onPrimary) > lightness(light.primary));
        QVERIFY(lightness(dark.primary) > lightness(dark.primaryContainer));
        QVERIFY(lightness(dark.onSurface) > lightness(dark.surface));
        QVERIFY(lightness(light.onSurface) < lightness(light.surface));
        // Hue stays near the seed's (yellow, about 46 degrees).
        for (const QColor &c : {light.primary, light.primaryContainer, dark.primary, dark.secondaryContainer})
            QVERIFY2(qAbs(c.hslHueF() * 360 - seed.hslHueF() * 360) < 12, qPrintable(c.name()));
        // Errors stay red.
        QVERIFY(light.error.hslHueF() * 360 < 15 || light.error.hslHueF() * 360 > 345);
    }

    // Below 600 px a phone; from 600 a tablet; from 1024 a desktop.
    void sizeClasses_data()
    {
        // Width is a double so fractional widths such as 599.5 can be tested.
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("sizeClass");
        QTest::newRow("small phone") << 320.0 << int(KavLayout::Phone);
        QTest::newRow("phone") << 390.0 << int(KavLayout::Phone);
        // 599.5 still counts as a phone, so the boundary compares against 600 itself and no
        // rounding lifts the width over it.
        QTest::newRow("just under a tablet") << 599.5 << int(KavLayout::Phone);
        QTest::newRow("tablet edge") << 600.0 << int(KavLayout::Tablet);
        QTest::newRow("portrait tablet") << 820.0 << int(KavLayout::Tablet);
        QTest::newRow("just under a desktop") << 1023.0 << int(KavLayout::Tablet);
        // 1023 is still a tablet and 1024 is the first desktop width.
        QTest::newRow("desktop edge") << 1024.0 << int(KavLayout::Desktop);
        QTest::newRow("desktop") << 1280.0 << int(KavLayout::Desktop);
    }

    void sizeClasses()
    {
        QFETCH(double, width);
        QFETCH(int, sizeClass);
        KavLayout layout;
        QCOMPARE(layout.sizeClass(width), sizeClass);
        // isWide holds for both Tablet and Desktop; isDesktop holds for Desktop alone.
        QCOMPARE(layout.isWide(width), sizeClass != KavLayout::Phone);
        QCOMPARE(layout.isDesktop(width), sizeClass == KavLayout::Desktop);
        // The smallest window is a phone, and a list and its detail never
        // share a phone's width.
        QVERIFY(KavLayout::minimumWindowWidth() < KavLayout::tabletWidth());
        QVERIFY(KavLayout::twoPaneWidth() > KavLayout::listPaneWidth() + KavLayout::tabletWidth() / 4);
    }

    void themeSwitch()
    {
        // The singleton keeps its state across slots, so the mode is forced to light first to
        // start from a known state.
        KavTheme *theme = KavTheme::instance();
        theme->setDark(false);
        // The spy is attached after that reset, so only the switch below is counted.
        QSignalSpy changed(theme, &KavTheme::changed);
        theme->setDark(true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(theme->palette(), KavPalette::dark());
        QCOMPARE(theme->theme().background, rgb(0xFF111111));
        // Setting the mode it already has emits nothing, so the count stays at 1.
        theme->setDark(true);
        QCOMPARE(changed.count(), 1);
        // Leaves the singleton in light mode for later slots.
        theme->setDark(false);
        QCOMPARE(theme->palette(), KavPalette::light());
    }

    // Text must come out in the kit's typefaces, never a fallback, at the
    // weight asked for (Space Grotesk stops at 700).
    void typefacesResolve_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("style");
        // Asking for 900 resolves to Space Grotesk Bold, its heaviest face.
        QTest::newRow("display title") << KavText::displayFont(24, 900) << "Space Grotesk" << "Bold";
        // Without a weight, displayFont resolves to the Bold face.
        QTest::newRow("display default") << KavText::displayFont(14) << "Space Grotesk" << "Bold";
        QTest::newRow("display regular") << KavText::displayFont(14, 400) << "Space Grotesk" << "Regular";
        QTest::newRow("display medium") << KavText::displayFont(14, 500) << "Space Grotesk" << "Medium";
        QTest::newRow("body") << KavText::bodyFont() << "DM Sans" << "Regular";
        QTest::newRow("body 600") << KavText::bodyFont(14, 600) << "DM Sans" << "SemiBold";
        QTest::newRow("body 700") << KavText::bodyFont(13, 700) << "DM Sans" << "Bold";
        QTest::newRow("body 800") << KavText::bodyFont(10, 800) << "DM Sans" << "ExtraBold";
        QTest::newRow("body 900") << KavText::bodyFont(10, 900) << "DM Sans" << "Black";
        QTest::newRow("eyebrow") << KavText::eyebrowFont() << "DM Sans" << "Bold";
        QTest::newRow("icons") << KavText::iconFont(16) << "Material Icons" << "Regular";
    }
    void typefacesResolve()
    {
        QFETCH(QFont, font);
        QFETCH(QString, family);
        QFETCH(QString, style);
        // QFontInfo reports the font actually matched, so a fallback family or a weight mapped to
        // another face shows up as a different family or style name.
        const QFontInfo info(font);
        QCOMPARE(info.family(), family);
        QCOMPARE(info.styleName(), style);
    }

    // One family per typeface: the per-weight files must not leak their
    // legacy names ("DM Sans SemiBold") as families of their own.
    void oneFamilyPerTypeface()
    {
        // A per-weight file registered under its legacy name would list a family such as "DM Sans
        // SemiBold" and fail the prefix check, while the bare name has no trailing space and
        // passes.
        const QStringList families = QFontDatabase::families();
        for (const QString &family : families) {
            QVERIFY2(!family.startsWith(QLatin1String("DM Sans ")), qPrintable(family));
            QVERIFY2(!family.startsWith(QLatin1String("Space Grotesk ")), qPrintable(family));
        }
        QVERIFY(families.contains(QStringLiteral("DM Sans")));
        QVERIFY(families.contains(QStringLiteral("Space Grotesk")));
        // The application's default font must resolve to DM Sans as well.
        QCOMPARE(QGuiApplication::font().family(), QStringLiteral("DM Sans"));
    }

    void eyebrowStyle()
    {
        const QFont f = KavText::eyebrowFont();
        QCOMPARE(f.pixelSize(), 11);
        // Absolute spacing means letterSpacing is in pixels rather than a percentage; 1.2 px is
        // stored as 77/64, about 1.203, which is why a 0.02 tolerance is used.
        QCOMPARE(f.letterSpacingType(), QFont::AbsoluteSpacing);
        QVERIFY(qAbs(f.letterSpacing() - 1.2) < 0.02); // stored in 1/64 px
    }

    // What a text input asks of the keyboard: the caller's hints plus those
    // hidden text, no autocorrection and several lines imply.
    void inputHints_data()
    {
        using H = Qt::InputMethodHints;
        // Hidden text adds all four of these hints, including the two that turning off
        // autocorrection adds.
        const H secret = Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
        // Turning off autocorrection adds only these two hints.
        const H literal = Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
        QTest::addColumn<H>("hints");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("autocorrect");
        QTest::addColumn<bool>("multiLine");
        QTest::addColumn<H>("expected");
        QTest::newRow("plain") << H(Qt::ImhNone) << false << true << false << H(Qt::ImhNone);
        // Caller hints pass through unchanged when no flag adds anything.
        QTest::newRow("kept") << H(Qt::ImhEmailCharactersOnly) << false << true << false << H(Qt::ImhEmailCharactersOnly);
        // Autocorrect is still true here, yet the no-predictive and no-uppercase hints appear,
        // because hidden text brings them on its own.
        QTest::newRow("hidden") << H(Qt::ImhNone) << true << true << false << secret;
        QTest::newRow("no autocorrect")
            << H(Qt::ImhEmailCharactersOnly) << false << false << false << (Qt::ImhEmailCharactersOnly | literal);
        QTest::newRow("several lines") << H(Qt::ImhNone) << false << true << true << H(Qt::ImhMultiLine);
        // Several lines add ImhMultiLine only when the caller asked for nothing.
        QTest::newRow("several lines, own hints") << H(Qt::ImhDigitsOnly) << false << true << true << H(Qt::ImhDigitsOnly);
        // The caller asked for nothing, so ImhMultiLine is still added even though the autocorrect
        // flag has added the literal hints.
        QTest::newRow("several lines, no autocorrect") << H(Qt::ImhNone) << false << false << true << (literal | Qt::ImhMultiLine);
    }
    void inputHints()
    {
        using H = Qt::InputMethodHints;
        QFETCH(H, hints);
        QFETCH(bool, hidden);
        QFETCH(bool, autocorrect);
        QFETCH(bool, multiLine);
        QFETCH(H, expected);
        QCOMPARE(KavInputHints::effectiveHints(hints, hidden, autocorrect, multiLine), expected);
    }
};

KAVELO_TEST_MAIN(TestKitTokens)
#include "tst_kit_tokens.moc"
