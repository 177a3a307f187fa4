#pragma once
// Direct work on the client socket of a request, for the few cases the HTTP
// library does not cover: dropping a connection on purpose (test controls)
// and discarding a request body that will not be read (411 answers).
#include <cstddef>

namespace httplib {
struct Request;
}

namespace kavelo::server {

// The socket of the request, found by its local and remote ports; -1 when
// not found.
int findClientSocket(const httplib::Request &req);

// Closes the connection before any byte of the answer is written, as a
// crashed or unreachable backend would. False when the socket was not found.
bool dropConnection(const httplib::Request &req);

// Reads and discards what the client is still sending (at most maxBytes,
// stopping after idleMs without data or at the end of a chunked body), so
// that closing the connection afterwards does not reset it before the client
// has read the answer.
void discardPendingBody(const httplib::Request &req, std::size_t maxBytes, int idleMs);

} // namespace kavelo::server
