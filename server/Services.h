#pragma once
// What every route handler may use.
#include <string>

namespace kavelo::server {

class Database;
class DocumentStore;
class FaultQueue;
class LoginThrottle;
class TokenService;
struct Options;

struct Services {
    Database &db;
    TokenService &tokens;
    DocumentStore &documents;
    const Options &options;
    LoginThrottle &loginThrottle;
    FaultQueue *faults = nullptr;    // only with --test-controls
    // "http://127.0.0.1:PORT/api/v1", known once the port is bound.
    std::string publicBaseUrl;
};

} // namespace kavelo::server
