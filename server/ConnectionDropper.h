#pragma once
// Test controls: closes the client connection of a request before any byte
// of the answer is written, as a crashed or unreachable backend would.
namespace httplib {
struct Request;
}

namespace kavelo::server {
// Finds the request's socket by its local and remote ports and shuts it
// down. Returns false when the socket was not found.
bool dropConnection(const httplib::Request &req);
} // namespace kavelo::server
