#pragma once
// The two app themes: what the shells, bars, drawers, sheets and dialogs are
// drawn with in light and dark mode, plus the mode's palette.
#include "tokens.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

// Colour roles generated from one seed colour as tonal palettes: each role is
// the seed's hue at a fixed lightness (tone), with the chroma the role's
// palette allows. Screens use it for the few stock controls the kit does not
// draw itself (switches, check boxes, sliders).
struct KavColorScheme
{
    Q_GADGET
    QML_VALUE_TYPE(kavColorScheme)
    Q_PROPERTY(bool dark MEMBER dark CONSTANT)
    Q_PROPERTY(QColor primary MEMBER primary CONSTANT)
    Q_PROPERTY(QColor onPrimary MEMBER onPrimary CONSTANT)
    Q_PROPERTY(QColor primaryContainer MEMBER primaryContainer CONSTANT)
    Q_PROPERTY(QColor onPrimaryContainer MEMBER onPrimaryContainer CONSTANT)
    Q_PROPERTY(QColor secondary MEMBER secondary CONSTANT)
    Q_PROPERTY(QColor onSecondary MEMBER onSecondary CONSTANT)
    Q_PROPERTY(QColor secondaryContainer MEMBER secondaryContainer CONSTANT)
    Q_PROPERTY(QColor onSecondaryContainer MEMBER onSecondaryContainer CONSTANT)
    Q_PROPERTY(QColor surface MEMBER surface CONSTANT)
    Q_PROPERTY(QColor onSurface MEMBER onSurface CONSTANT)
    Q_PROPERTY(QColor surfaceVariant MEMBER surfaceVariant CONSTANT)
    Q_PROPERTY(QColor onSurfaceVariant MEMBER onSurfaceVariant CONSTANT)
    Q_PROPERTY(QColor outline MEMBER outline CONSTANT)
    Q_PROPERTY(QColor outlineVariant MEMBER outlineVariant CONSTANT)
    Q_PROPERTY(QColor error MEMBER error CONSTANT)
    Q_PROPERTY(QColor onError MEMBER onError CONSTANT)
    Q_PROPERTY(QColor errorContainer MEMBER errorContainer CONSTANT)
    Q_PROPERTY(QColor onErrorContainer MEMBER onErrorContainer CONSTANT)

public:
    bool dark = false;
    QColor primary, onPrimary, primaryContainer, onPrimaryContainer;
    QColor secondary, onSecondary, secondaryContainer, onSecondaryContainer;
    QColor surface, onSurface, surfaceVariant, onSurfaceVariant, outline, outlineVariant;
    QColor error, onError, errorContainer, onErrorContainer;

    static KavColorScheme fromSeed(const QColor &seed, bool dark);
};

// One app theme. The palette is the theme's extension: a theme may carry
// none, and kav() then answers the light palette.
struct KavThemeData
{
    Q_GADGET
    QML_VALUE_TYPE(kavThemeData)
    Q_PROPERTY(bool dark MEMBER dark CONSTANT)
    Q_PROPERTY(KavColorScheme colorScheme MEMBER colorScheme CONSTANT)
    Q_PROPERTY(QColor text MEMBER text CONSTANT)
    Q_PROPERTY(QString fontFamily MEMBER fontFamily CONSTANT)
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
    Q_PROPERTY(QColor appBarBackground MEMBER appBarBackground CONSTANT)
    Q_PROPERTY(QColor appBarForeground MEMBER appBarForeground CONSTANT)
    Q_PROPERTY(QFont appBarTitleFont MEMBER appBarTitleFont CONSTANT)
    Q_PROPERTY(QColor navigationBackground MEMBER navigationBackground CONSTANT)
    Q_PROPERTY(QColor navigationSelected MEMBER navigationSelected CONSTANT)
    Q_PROPERTY(QColor navigationUnselected MEMBER navigationUnselected CONSTANT)
    Q_PROPERTY(QFont navigationSelectedFont MEMBER navigationSelectedFont CONSTANT)
    Q_PROPERTY(QFont navigationUnselectedFont MEMBER navigationUnselectedFont CONSTANT)
    Q_PROPERTY(QColor listTileTitle MEMBER listTileTitle CONSTANT)
    Q_PROPERTY(QFont listTileTitleFont MEMBER listTileTitleFont CONSTANT)
    Q_PROPERTY(QColor listTileSelected MEMBER listTileSelected CONSTANT)
    Q_PROPERTY(QColor drawerBackground MEMBER drawerBackground CONSTANT)
    Q_PROPERTY(QColor dialogBackground MEMBER dialogBackground CONSTANT)
    Q_PROPERTY(QColor sheetBackground MEMBER sheetBackground CONSTANT)
    Q_PROPERTY(QColor dropdownFill MEMBER dropdownFill CONSTANT)
    Q_PROPERTY(QColor dropdownBorder MEMBER dropdownBorder CONSTANT)
    Q_PROPERTY(QColor progress MEMBER progress CONSTANT)
    Q_PROPERTY(QColor divider MEMBER divider CONSTANT)

public:
    bool dark = false;
    KavColorScheme colorScheme;
    QColor text;
    QString fontFamily;
    QColor background;
    QColor appBarBackground;
    QColor appBarForeground;
    QFont appBarTitleFont;
    QColor navigationBackground;
    QColor navigationSelected; // icon and label of the selected item
    QColor navigationUnselected;
    QFont navigationSelectedFont;
    QFont navigationUnselectedFont;
    QColor listTileTitle;
    QFont listTileTitleFont;
    QColor listTileSelected;
    QColor drawerBackground;
    QColor dialogBackground;
    QColor sheetBackground;
    QColor dropdownFill;
    QColor dropdownBorder;
    QColor progress;
    QColor divider;
    std::optional<KavPalette> palette;
};

KavThemeData buildKavTheme();
KavThemeData buildKavDarkTheme();

// The palette of a theme; the light palette when the theme carries none.
KavPalette kav(const KavThemeData &theme);
