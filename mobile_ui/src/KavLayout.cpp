/*
 * A width exactly at a threshold takes the wider class: 600 is Tablet.
 */
#include "KavLayout.h"

KavLayout::SizeClass KavLayout::classify(double width)
{
    if (width >= DesktopWidth)
        return Desktop;
    if (width >= TabletWidth)
        return Tablet;
    return Phone;
}
