#pragma once
// The measured side of the start-up benchmark: one process start that ends
// at its first rendered frame.

namespace startupbench {

// What the child shows.
enum class Subject {
    EmptyWindow,  // an empty Qt Quick window
    SignIn,       // the App's real root, with the session at needsLogin
};

// Runs in a fresh process: builds the subject like the App's main does,
// prints "frame" on stdout once the wanted frame was swapped and exits 0
// (1 when the subject cannot be loaded).
int runChild(int argc, char *argv[], Subject subject);

} // namespace startupbench
