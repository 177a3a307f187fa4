/*
 * Maps each badge and button variant to its colours. Most variants use fixed kavtoken colours in
 * every mode; only the Neutral badge, the Ghost button and the Danger button's border read the
 * passed palette.
 */
#include "variants.h"

KavStatusColors statusColors(StatusVariant::Value variant, const KavPalette &palette)
{
    switch (variant) {
    case StatusVariant::Success:
        return {QColor::fromRgba(kavtoken::SuccessFill), QColor::fromRgba(kavtoken::Success)};
    case StatusVariant::Warning:
        return {QColor::fromRgba(kavtoken::Accent), QColor::fromRgba(kavtoken::Ink)};
    case StatusVariant::Danger:
        return {QColor::fromRgba(kavtoken::ErrorFill), QColor::fromRgba(kavtoken::Error)};
    case StatusVariant::Info:
        return {QColor::fromRgba(kavtoken::InfoFill), QColor::fromRgba(kavtoken::Info)};
    case StatusVariant::Neutral:
        // Neutral shares the final return with any value outside the enum, which therefore also
        // draws as Neutral.
        break;
    }
    return {palette.surfaceMuted, palette.ink};
}

KavButtonColors buttonColors(BrutalButtonVariant::Value variant, const KavPalette &palette,
                             const QColor &borderOverride, const QColor &textOverride)
{
    KavButtonColors colors;
    switch (variant) {
    case BrutalButtonVariant::Primary:
        colors = {QColor::fromRgba(kavtoken::Accent), QColor::fromRgba(kavtoken::Ink), QColor::fromRgba(kavtoken::Ink)};
        break;
    case BrutalButtonVariant::Secondary:
        colors = {QColor::fromRgba(kavtoken::Ink), QColor::fromRgba(kavtoken::Accent), QColor::fromRgba(kavtoken::Ink)};
        break;
    case BrutalButtonVariant::Danger:
        colors = {QColor::fromRgba(kavtoken::DangerFill), QColor::fromRgba(kavtoken::White), palette.border};
        break;
    case BrutalButtonVariant::Ghost:
    // default sends out-of-range values to the Ghost look.
    default:
        colors = {QColor(Qt::transparent), palette.ink, palette.border};
        break;
    }
    // Overrides apply after the switch, so they win for every variant; a default QColor is invalid
    // and keeps the variant's own colour.
    if (borderOverride.isValid())
        colors.border = borderOverride;
    if (textOverride.isValid())
        colors.text = textOverride;
    return colors;
}
