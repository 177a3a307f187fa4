#include "screens/property/BuildingStatCard.h"

QColor BuildingStatCard::fill() const
{
    switch (kind) {
    case Kind::Highlighted:
        return QColor(0xFF, 0xE1, 0x7C);
    case Kind::Danger:
        return QColor(0xFE, 0xE2, 0xE2);
    case Kind::Warning:
        // The accent at 40 % laid over white, so that the card looks the
        // same on the dark page as on the light one.
        return QColor(0xFF, 0xF3, 0xCB);
    case Kind::Info:
        return QColor(0xDB, 0xEA, 0xFE);
    case Kind::Plain:
        break;
    }
    return QColor(0xF5, 0xF5, 0xF0);
}
