#pragma once
#include <QString>

namespace kavelo::gallery {

// Writes the home-screen widget's cards into outDir/widget/ by running
// render-widgets.sh (copied beside the programs at build time) with the
// kavelo-widget host from binDir. False, with the reason on stderr, when it fails.
bool renderWidgetCards(const QString &binDir, const QString &outDir);

} // namespace kavelo::gallery
