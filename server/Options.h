#pragma once
// Command-line options of kavelo-server.
#include "ServerLimits.h"

#include <optional>
#include <string>

namespace kavelo::server {

struct Options {
    int port = 8080;
    std::string dbPath;            // empty: the default under the user's data folder
    bool reset = false;
    std::string seed = "demo";     // "demo" or "empty"; used only on a fresh database
    bool testControls = false;
    std::string demoPassword = "kavelo-demo";
    bool printRoutes = false;
    // Push messages not configured: broadcasts answer "disabled".
    bool pushDisabled = false;
    // --limit NAME=VALUE, any number of times.
    ServerLimits limits;
    bool help = false;
};

// Parses argv; throws std::invalid_argument with a readable text on bad input.
Options parseOptions(int argc, char **argv);
std::string usageText();
// $XDG_DATA_HOME (or ~/.local/share) + /kavelo/kavelo-server.db
std::string defaultDbPath();

} // namespace kavelo::server
