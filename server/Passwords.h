#pragma once
// Salted PBKDF2-HMAC-SHA256 password hashes, stored as
// "pbkdf2_sha256$<iterations>$<salt base64url>$<hash base64url>".
#include <string>

namespace kavelo::server::passwords {

inline constexpr int kIterations = 100000;
// Stored hashes outside this range are refused instead of being computed
// (a tampered row must not make one sign-in cost minutes).
inline constexpr int kMinIterations = 10000;
inline constexpr int kMaxIterations = 1000000;

std::string hash(const std::string &password, int iterations = kIterations);
bool verify(const std::string &password, const std::string &stored);

} // namespace kavelo::server::passwords
