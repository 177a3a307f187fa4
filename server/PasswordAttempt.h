#pragma once
// A password check (sign-in, current password) run as one attempt of the
// sign-in throttle, for an account from the caller's address.
#include <functional>
#include <string>

namespace kavelo::server {

class Call;

// While the throttle makes the account or the address wait: HttpError 429
// with Retry-After. Otherwise check() runs; it throws HttpError when the
// password is wrong (a failure, rethrown) and returns when it is right (a
// success). Any other exception leaves the count as it was.
void throttledPasswordCheck(Call &call, const std::string &account, const std::function<void()> &check);

} // namespace kavelo::server
