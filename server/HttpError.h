#pragma once
// Thrown by handlers and guards; the router turns it into
// a response with that status and {"message": message}.
#include <stdexcept>
#include <string>

namespace kavelo::server {

class HttpError : public std::runtime_error {
public:
    HttpError(int status, const std::string &message) : std::runtime_error(message), m_status(status) {}
    int status() const { return m_status; }

private:
    int m_status;
};

} // namespace kavelo::server
