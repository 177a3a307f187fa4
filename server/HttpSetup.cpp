#include "HttpSetup.h"

#include "FaultQueue.h"
#include "GatedServer.h"
#include "JsonIo.h"
#include "RequestTrace.h"
#include "Options.h"
#include "Router.h"
#include "Services.h"

#include <httplib.h>

#include <chrono>
#include <iostream>
#include <thread>

namespace kavelo::server {

namespace {

std::string defaultMessage(int status)
{
    switch (status) {
    case 400: return "Solicitud inválida";
    case 401: return "No autenticado";
    case 403: return "Acceso denegado";
    case 404: return "Recurso no encontrado";
    case 411: return "Se requiere Content-Length";
    case 413: return "El contenido supera el tamaño máximo permitido";
    case 414: return "La ruta es demasiado larga";
    case 415: return "Tipo de contenido no soportado";
    case 431: return "Los encabezados de la solicitud son demasiado grandes";
    default: return status >= 500 ? "Error interno del servidor" : "Error";
    }
}

bool isTestControlPath(const std::string &path)
{
    static const std::string prefix = std::string(Router::kApiRoot) + "/__test";
    return path.compare(0, prefix.size(), prefix) == 0;
}

// Applies a queued test fault. Handled when the fault answered (or dropped)
// the request; Unhandled lets it through, after any delay.
httplib::Server::HandlerResponse applyFault(FaultQueue &faults, const httplib::Request &req, httplib::Response &res)
{
    static const std::string root = Router::kApiRoot;
    if (isTestControlPath(req.path) || req.path.compare(0, root.size(), root) != 0)
        return httplib::Server::HandlerResponse::Unhandled;
    const auto fault = faults.take(req.method, req.path.substr(root.size()));
    if (!fault)
        return httplib::Server::HandlerResponse::Unhandled;
    if (fault->delayMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(fault->delayMs));
    if (fault->drop) {
        if (!GatedServer::dropConnection()) {
            // Fallback: promise a body and stop writing, so the client
            // still sees a broken answer.
            res.status = 200;
            res.set_content_provider(
                1024, "application/json", [](std::size_t, std::size_t, httplib::DataSink &) { return false; });
        }
        return httplib::Server::HandlerResponse::Handled;
    }
    if (fault->status == 0)
        return httplib::Server::HandlerResponse::Unhandled;
    res.status = fault->status;
    res.set_content(fault->body ? *fault->body : dumpJson({{"message", "Fallo simulado"}}), "application/json");
    return httplib::Server::HandlerResponse::Handled;
}

} // namespace

void configureHttp(httplib::Server &server, Services &services)
{
    server.set_payload_max_length(kMaxPayloadBytes);

    server.set_pre_routing_handler([&services](const httplib::Request &req, httplib::Response &res) {
        trace::begin();
        // The payload cap does not apply to chunked bodies, so refuse any
        // transfer coding (the gate has not read the body).
        if (req.has_header("Transfer-Encoding")) {
            GatedServer::closeAfterAnswer(res);
            sendError(res, 411, defaultMessage(411));
            return httplib::Server::HandlerResponse::Handled;
        }
        // cpp-httplib would inflate a compressed body with no cap on what
        // comes out (the payload cap counts the compressed bytes): refuse any
        // encoding before the body is read.
        if (req.has_header("Content-Encoding")) {
            GatedServer::closeAfterAnswer(res);
            sendError(res, 415, "No se aceptan cuerpos comprimidos (Content-Encoding)");
            return httplib::Server::HandlerResponse::Handled;
        }
        if (services.faults)
            return applyFault(*services.faults, req, res);
        return httplib::Server::HandlerResponse::Unhandled;
    });

    // Fill in bodies for errors the library produces itself (unknown route,
    // oversized payload, bad request line); leave our own answers alone.
    const httplib::Server::HandlerWithResponse fillErrorBody = [](const httplib::Request &, httplib::Response &res) {
        if (!res.body.empty())
            return httplib::Server::HandlerResponse::Unhandled;
        sendError(res, res.status, defaultMessage(res.status));
        return httplib::Server::HandlerResponse::Handled;
    };
    server.set_error_handler(fillErrorBody);

    // Every answered request leaves its trace, written before the answer
    // goes out so that the client's next request already finds it.
    server.set_post_routing_handler([&services](const httplib::Request &req, httplib::Response &res) {
        trace::record(services.db, services.options.limits.traces, req, res);
    });

    server.set_exception_handler([](const httplib::Request &req, httplib::Response &res, std::exception_ptr ep) {
        std::string what = "unknown exception";
        try {
            if (ep)
                std::rethrow_exception(ep);
        } catch (const std::exception &e) {
            what = e.what();
        } catch (...) {
        }
        std::cerr << "kavelo-server: " << req.method << ' ' << req.path << " failed: " << what << std::endl;
        res.headers.clear();
        sendError(res, 500, defaultMessage(500));
    });
}

} // namespace kavelo::server
