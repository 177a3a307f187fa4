/*
 * Turns route paths with {name} placeholders into cpp-httplib regex handlers under the API root.
 * compile builds the regex and the placeholder names, add wraps the handler so the matched
 * captures become named parameters of a Call, and the method helpers forward to add. Each route's
 * module is resolved once at registration, and an HttpError thrown by a handler becomes an error
 * response.
 */
#include "Router.h"

#include "FeatureModules.h"
#include "HttpError.h"
#include "JsonIo.h"

#include <httplib.h>

#include <stdexcept>

namespace kavelo::server {

const std::string &Call::param(const std::string &name) const
{
    const auto it = m_params.find(name);
    // A missing name throws std::logic_error, which the wrapper in add does not catch, since it
    // catches only HttpError.
    if (it == m_params.end())
        throw std::logic_error("no path parameter " + name);
    return it->second;
}

namespace {

struct CompiledPath {
    std::string regex;
    std::vector<std::string> names;
};

CompiledPath compile(const std::string &path)
{
    // Every regex metacharacter in the literal part is escaped, so "/a.b" matches only a real dot.
    static const std::string special = R"(\^$.|?*+()[]{})";
    CompiledPath out;
    out.regex = Router::kApiRoot;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const char c = path[i];
        if (c == '{') {
            const std::size_t close = path.find('}', i);
            if (close == std::string::npos)
                throw std::logic_error("unclosed placeholder in " + path);
            out.names.push_back(path.substr(i + 1, close - i - 1));
            // Example: "/units/{id}/residents" becomes kApiRoot followed by
            // "/units/([^/]+)/residents", with names ["id"]; a value cannot contain a slash.
            out.regex += "([^/]+)";
            i = close;
        } else {
            if (special.find(c) != std::string::npos)
                out.regex += '\\';
            out.regex += c;
        }
    }
    return out;
}

} // namespace

Router::Router(httplib::Server &server, Services &services) : m_server(server), m_services(services) {}

Router &Router::add(const std::string &method, const std::string &path, Handler handler)
{
    const CompiledPath compiled = compile(path);
    m_routes.push_back(method + " " + kApiRoot + path);
    // Captured by reference, so the Services object must outlive every registered handler.
    Services &services = m_services;
    auto wrapped = [names = compiled.names, handler = std::move(handler), &services,
                    module = modules::ofRoute(path)](const httplib::Request &req, httplib::Response &res) {
        std::map<std::string, std::string> params;
        // matches[0] is the whole path, so the i-th name takes capture i + 1.
        for (std::size_t i = 0; i < names.size() && i + 1 < req.matches.size(); ++i)
            params[names[i]] = req.matches[i + 1].str();
        Call call(req, res, services, std::move(params), module);
        try {
            handler(call);
        } catch (const HttpError &e) {
            // Only HttpError becomes a response here; other exceptions leave the handler.
            sendError(res, e.status(), e.what());
        }
    };
    if (method == "GET")
        m_server.Get(compiled.regex, wrapped);
    else if (method == "POST")
        m_server.Post(compiled.regex, wrapped);
    else if (method == "PUT")
        m_server.Put(compiled.regex, wrapped);
    else if (method == "PATCH")
        m_server.Patch(compiled.regex, wrapped);
    else if (method == "DELETE")
        m_server.Delete(compiled.regex, wrapped);
    else
        throw std::logic_error("unsupported method " + method);
    return *this;
}

Router &Router::get(const std::string &path, Handler handler) { return add("GET", path, std::move(handler)); }
Router &Router::post(const std::string &path, Handler handler) { return add("POST", path, std::move(handler)); }
Router &Router::put(const std::string &path, Handler handler) { return add("PUT", path, std::move(handler)); }
Router &Router::patch(const std::string &path, Handler handler) { return add("PATCH", path, std::move(handler)); }
Router &Router::del(const std::string &path, Handler handler) { return add("DELETE", path, std::move(handler)); }

} // namespace kavelo::server
