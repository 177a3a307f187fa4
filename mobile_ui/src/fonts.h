#pragma once
#include <QStringList>

namespace mobileui {

// Adds the kit's typefaces (Space Grotesk, DM Sans, Material Icons) from the
// resources to QFontDatabase, once per process; later calls wait for the
// first one and do nothing. Safe on any thread once the QGuiApplication
// exists, so that start-up can run it beside other work. Answers the
// families that could not be loaded (empty when all are there).
QStringList addFonts();

// addFonts(), then DM Sans as the application font. Call it on the GUI
// thread before loading QML; later calls do nothing. Answers what addFonts()
// answers.
QStringList registerFonts();

} // namespace mobileui
