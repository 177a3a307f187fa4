#pragma once
#include <QStringList>

namespace mobileui {

// Adds the kit's typefaces (Space Grotesk, DM Sans, Material Icons) from the
// resources to QFontDatabase and makes DM Sans the application font. Call it
// once after the QGuiApplication exists and before loading QML; later calls
// do nothing. Answers the families that could not be loaded (empty when all
// are there).
QStringList registerFonts();

} // namespace mobileui
