// kavelo-server: the stand-in backend of the Kavelo app.
#include "CollectionRun.h"
#include "DailyJob.h"
#include "Database.h"
#include "DocumentStore.h"
#include "FaultQueue.h"
#include "GatedServer.h"
#include "HttpSetup.h"
#include "LoginThrottle.h"
#include "Options.h"
#include "Router.h"
#include "Schema.h"
#include "Services.h"
#include "TokenService.h"
#include "routes/Routes.h"
#include "seed/Seed.h"

#include <httplib.h>

#include <malloc.h>

#include <csignal>
#include <filesystem>
#include <iostream>
#include <memory>

using namespace kavelo::server;

namespace {

void removeDatabase(const std::string &path)
{
    for (const char *suffix : {"", "-wal", "-shm", "-journal"})
        std::filesystem::remove(path + suffix);
}

int run(const Options &options)
{
    if (options.printRoutes) {
        // Route registration needs no database; list and leave.
        httplib::Server server;
        Database db(":memory:");
        TokenService tokens(db);
        DocumentStore documents(db);
        LoginThrottle throttle;
        Services services{db, tokens, documents, options, throttle, nullptr, {}};
        Router router(server, services);
        registerAllRoutes(router, options.testControls);
        for (const auto &route : router.routes())
            std::cout << route << '\n';
        return 0;
    }

    if (options.reset)
        removeDatabase(options.dbPath);
    const auto parent = std::filesystem::path(options.dbPath).parent_path();
    if (!parent.empty())
        std::filesystem::create_directories(parent);

    Database db(options.dbPath);
    if (ensureSchema(db))
        seedDatabase(db, options.seed, options.demoPassword);

    TokenService tokens(db);
    DocumentStore documents(db);
    std::unique_ptr<FaultQueue> faults;
    if (options.testControls)
        faults = std::make_unique<FaultQueue>();
    LoginThrottle throttle(options.limits.signIn);
    Services services{db, tokens, documents, options, throttle, faults.get(), {}};

    TransportLimits limits = options.limits.transport;
    limits.maxBodyBytes = kMaxPayloadBytes;
    GatedServer server(limits);
    configureHttp(server, services);
    Router router(server, services);
    registerAllRoutes(router, options.testControls);

    int port = options.port;
    if (port == 0) {
        port = server.bind_to_any_port("127.0.0.1");
        if (port <= 0) {
            std::cerr << "kavelo-server: cannot bind a free port on 127.0.0.1\n";
            return 1;
        }
    } else if (!server.bind_to_port("127.0.0.1", port)) {
        std::cerr << "kavelo-server: cannot bind 127.0.0.1:" << port << '\n';
        return 1;
    }
    server.widenListenBacklog();
    services.publicBaseUrl = "http://127.0.0.1:" + std::to_string(port) + Router::kApiRoot;
    // Reminders and broken commitments, once a Lima day (and at once after a
    // test moves the clock on).
    const DailyJob collections([&](const std::string &today) { collectionrun::runDay(db, documents, today); },
                               std::chrono::milliseconds(500));
    // The first line is the port alone, so tests that ask for port 0 can read it.
    std::cout << port << std::endl;
    std::cout << "kavelo-server listening on " << services.publicBaseUrl << " (database " << options.dbPath
              << (options.testControls ? ", test controls on" : "") << ")" << std::endl;
    return server.listen_after_bind() ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    // A client that goes away mid-answer must not kill the server.
    std::signal(SIGPIPE, SIG_IGN);
    // glibc reserves 64 MB of address space per malloc arena and makes up to
    // one per worker thread; two are enough here and keep the server within a
    // modest address-space limit (prlimit --as).
    mallopt(M_ARENA_MAX, 2);
    Options options;
    try {
        options = parseOptions(argc, argv);
    } catch (const std::exception &e) {
        std::cerr << "kavelo-server: " << e.what() << "\n\n" << usageText();
        return 2;
    }
    if (options.help) {
        std::cout << usageText();
        return 0;
    }
    try {
        return run(options);
    } catch (const std::exception &e) {
        std::cerr << "kavelo-server: " << e.what() << '\n';
        return 1;
    }
}
