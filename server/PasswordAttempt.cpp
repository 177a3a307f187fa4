/*
 * Runs a password check as one sign-in-throttle attempt keyed by account and remote address: a
 * waiting key gets a 429 before the check runs, and the check's outcome is then reported back as
 * failed, abandoned or succeeded.
 */
#include "PasswordAttempt.h"

#include "HttpError.h"
#include "LoginThrottle.h"
#include "Router.h"
#include "Services.h"

#include <httplib.h>

namespace kavelo::server {

void throttledPasswordCheck(Call &call, const std::string &account, const std::function<void()> &check)
{
    LoginThrottle &throttle = call.services.loginThrottle;
    const std::string &address = call.req.remote_addr;
    // A positive wait refuses the attempt without calling check; the same number is sent as the
    // Retry-After seconds and in the message.
    if (const std::int64_t wait = throttle.begin(account, address); wait > 0) {
        call.res.set_header("Retry-After", std::to_string(wait));
        throw HttpError(429, "Demasiados intentos fallidos. Espera " + std::to_string(wait)
                                 + " segundos antes de intentarlo de nuevo.");
    }
    try {
        check();
    } catch (const HttpError &) {
        throttle.failed(account, address);
        throw;
    } catch (...) {
        throttle.abandoned(account, address);
        throw;
    }
    throttle.succeeded(account, address);
}

} // namespace kavelo::server
