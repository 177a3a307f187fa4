/*
 * Builds the two mode palettes. Light takes every colour from kavtoken, with border, shadow and
 * ink all Ink; dark uses literal ARGB values except ink, which is Paper, light mode's background.
 */
#include "tokens.h"

KavPalette KavPalette::light()
{
    return KavPalette{
        .surface = QColor::fromRgba(kavtoken::White),
        .background = QColor::fromRgba(kavtoken::Paper),
        .surfaceMuted = QColor::fromRgba(kavtoken::Muted),
        .border = QColor::fromRgba(kavtoken::Ink),
        .shadow = QColor::fromRgba(kavtoken::Ink),
        .ink = QColor::fromRgba(kavtoken::Ink),
    };
}

KavPalette KavPalette::dark()
{
    return KavPalette{
        .surface = QColor::fromRgba(0xFF1C1C1C),
        .background = QColor::fromRgba(0xFF111111),
        .surfaceMuted = QColor::fromRgba(0xFF242424),
        .border = QColor::fromRgba(0xFF2E2E2E),
        .shadow = QColor::fromRgba(0xFF3A3A3A),
        .ink = QColor::fromRgba(kavtoken::Paper),
    };
}
