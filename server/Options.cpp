/*
 * Turns the server's command-line arguments into an Options value and builds the help text that
 * describes the same flags. parseOptions reads the arguments left to right and takes a flag's
 * value from the argument after it. It throws std::invalid_argument at the first unknown flag,
 * missing value or bad value. A repeated value flag keeps its last value, while every --limit is
 * applied to options.limits as it is met. After the loop, an unset database path is filled in from
 * defaultDbPath, which reads the environment.
 */
#include "Options.h"

#include <cstdlib>
#include <stdexcept>

namespace kavelo::server {

std::string usageText()
{
    // The limit names and their defaults are spliced in from limitNamesText(), so the help lists
    // whatever limits that function reports.
    return "Usage: kavelo-server [--port N] [--db FILE] [--reset] [--seed demo|empty]\n"
           "                     [--test-controls] [--demo-password P] [--no-push]\n"
           "                     [--limit NAME=VALUE]... [--routes]\n"
           "  --port N           port on 127.0.0.1 (default 8080; 0 picks a free one and\n"
           "                     prints it on the first line of stdout)\n"
           "  --db FILE          SQLite database (default: $XDG_DATA_HOME/kavelo/kavelo-server.db)\n"
           "  --reset            delete the database first\n"
           "  --seed demo|empty  data written into a fresh database (default demo)\n"
           "  --test-controls    serve the /api/v1/__test endpoints (fault injection)\n"
           "  --demo-password P  password of every demo account (default kavelo-demo)\n"
           "  --no-push          push messages not configured: broadcasts send nothing\n"
           "  --limit NAME=VALUE change one of the server's limits (a whole number);\n"
           "                     NAME (default):\n"
        + limitNamesText() + "  --routes           print every route served and exit\n";
}

Options parseOptions(int argc, char **argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Captures i by reference, so calling value() moves the loop past the consumed argument
        // and it is never read again as a flag; a value-taking flag in last position throws.
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                throw std::invalid_argument(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--port") {
            const std::string text = value();
            std::size_t used = 0;
            int port = -1;
            try {
                // std::stoi stops at the first character it cannot use and reports how many it
                // read in `used`. For "80x" it reads 2 of 3 characters, and the check below
                // refuses it; non-numeric or out-of-int-range text throws and leaves used at 0,
                // which is refused too.
                port = std::stoi(text, &used);
            } catch (const std::exception &) {
                used = 0;
            }
            // Port 0 is accepted; the help text describes it as picking a free port.
            if (used != text.size() || port < 0 || port > 65535)
                throw std::invalid_argument("invalid port: " + text);
            options.port = port;
        } else if (arg == "--db") {
            options.dbPath = value();
        } else if (arg == "--reset") {
            options.reset = true;
        } else if (arg == "--seed") {
            options.seed = value();
            // The value is stored before it is checked, but the throw ends parsing, so a bad seed
            // never reaches the caller.
            if (options.seed != "demo" && options.seed != "empty")
                throw std::invalid_argument("--seed takes demo or empty");
        } else if (arg == "--test-controls") {
            options.testControls = true;
        } else if (arg == "--demo-password") {
            options.demoPassword = value();
            if (options.demoPassword.empty())
                throw std::invalid_argument("--demo-password must not be empty");
        } else if (arg == "--no-push") {
            options.pushDisabled = true;
        } else if (arg == "--limit") {
            // applyLimit runs once for each occurrence, in command-line order.
            applyLimit(options.limits, value());
        } else if (arg == "--routes") {
            options.printRoutes = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else {
            throw std::invalid_argument("unknown option: " + arg);
        }
    }
    // Because the default is filled after the loop, "--db" given an empty string also falls back
    // to the default path.
    if (options.dbPath.empty())
        options.dbPath = defaultDbPath();
    return options;
}

std::string defaultDbPath()
{
    std::string base;
    // A variable set to an empty string counts as unset. With XDG_DATA_HOME unset and HOME=/home/a
    // the result is /home/a/.local/share/kavelo/kavelo-server.db; with neither set it is the
    // relative ./kavelo/kavelo-server.db.
    if (const char *xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char *home = std::getenv("HOME"); home && *home)
        base = std::string(home) + "/.local/share";
    else
        base = ".";
    return base + "/kavelo/kavelo-server.db";
}

} // namespace kavelo::server
