#pragma once
#include <QFont>
#include <QString>

class QPaintDevice;

// The typeface of printed pages: the App's body face (DM Sans) when it is
// loaded, else the system sans serif, without hinting so that the layout
// is the same on any device.
QFont pageFont(double pointSize, bool bold, double letterSpacing = 0);

// The height `text` takes in `width` with `flags`, measured on the device
// itself (a PDF at 72 dpi measures in points), not on the screen.
double pageTextHeight(const QFont &font, QPaintDevice *device, double width, int flags, const QString &text);
