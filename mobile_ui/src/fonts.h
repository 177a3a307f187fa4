#pragma once
#include <QStringList>

namespace mobileui {

// Which of the kit's font files to add.
enum class FontSet {
    // The weights the sign-in pages draw when they open (DM Sans regular,
    // medium, semibold and bold, Space Grotesk bold, Material Icons): what
    // start-up adds before the first frame.
    SignIn,
    // Every weight of Space Grotesk and DM Sans, and Material Icons.
    All,
};

// Adds the kit's typefaces (Space Grotesk, DM Sans, Material Icons) from the
// resources to QFontDatabase: the files of `set` not added yet. Safe on any
// thread once the QGuiApplication exists, so that start-up can run it
// beside other work; concurrent calls wait for each other. Answers the
// families of which no file could be loaded (empty when all are there).
QStringList addFonts(FontSet set = FontSet::All);

// Adds one file of the full set not added yet; false when there was none
// left. Start-up adds the weights the first page does not draw this way,
// one per event-loop turn.
bool addNextFont();

// addFonts(set), then DM Sans as the application font. Call it on the GUI
// thread before loading QML. Answers what addFonts() answers.
QStringList registerFonts(FontSet set = FontSet::All);

} // namespace mobileui
