#pragma once
// Registers API routes on the HTTP server. Paths are written with named
// placeholders ("/buildings/{buildingId}/units") relative to /api/v1; the
// router turns them into the regexes cpp-httplib matches, keeps the list for
// --routes, tells each call the company module its route belongs to
// (FeatureModules.h), and turns an HttpError thrown by a handler into a JSON
// answer.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}

namespace kavelo::server {

struct Services;

class Call {
public:
    Call(const httplib::Request &req, httplib::Response &res, Services &services,
         std::map<std::string, std::string> params, const char *module = nullptr)
        : req(req), res(res), services(services), m_params(std::move(params)), m_module(module)
    {
    }
    const httplib::Request &req;
    httplib::Response &res;
    Services &services;
    // A path placeholder's value (already percent-decoded).
    const std::string &param(const std::string &name) const;
    // The company module the route belongs to (FeatureModules.h), or nullptr.
    const char *module() const { return m_module; }

private:
    std::map<std::string, std::string> m_params;
    const char *m_module;
};

class Router {
public:
    using Handler = std::function<void(Call &)>;
    static constexpr const char *kApiRoot = "/api/v1";

    Router(httplib::Server &server, Services &services);

    Router &get(const std::string &path, Handler handler);
    Router &post(const std::string &path, Handler handler);
    Router &put(const std::string &path, Handler handler);
    Router &patch(const std::string &path, Handler handler);
    Router &del(const std::string &path, Handler handler);

    // "METHOD /api/v1/path/{param}", in registration order.
    const std::vector<std::string> &routes() const { return m_routes; }

private:
    Router &add(const std::string &method, const std::string &path, Handler handler);
    httplib::Server &m_server;
    Services &m_services;
    std::vector<std::string> m_routes;
};

} // namespace kavelo::server
