#pragma once
// Sessions and their tokens. A session belongs to one user and, optionally,
// one company. Its access tokens last 15 minutes; its refresh token rotates
// on every use and lasts 30 days from its last use, but no session outlives
// 90 days from its sign-in. Only SHA-256 hashes of tokens are stored.
#include <cstdint>
#include <optional>
#include <string>

namespace kavelo::server {

class Database;

struct IssuedTokens {
    std::string sessionId;
    std::string accessToken;
    std::string refreshToken;
};

struct SessionInfo {
    std::string sessionId;
    std::string userId;
    std::optional<std::string> companyId;
};

class TokenService {
public:
    static constexpr std::int64_t kAccessSeconds = 15 * 60;
    static constexpr std::int64_t kRefreshSeconds = 30 * 24 * 3600;
    static constexpr std::int64_t kSessionSeconds = 90 * 24 * 3600;

    explicit TokenService(Database &db);

    IssuedTokens startSession(const std::string &userId, const std::optional<std::string> &companyId);
    // Exchanges a live refresh token for a new pair; the old one stops working.
    // nullopt when the token is unknown, already used or expired.
    std::optional<IssuedTokens> rotate(const std::string &refreshToken);
    // The session of a live access token.
    std::optional<SessionInfo> resolveAccessToken(const std::string &accessToken);
    // Ends the session of a refresh token (and its access tokens). False when unknown.
    bool revokeRefreshToken(const std::string &refreshToken);
    void endSession(const std::string &sessionId);
    // Test control: every access token expires now.
    void expireAllAccessTokens();

private:
    std::string issueAccessToken(const std::string &sessionId, std::int64_t now, std::int64_t endsAt);
    Database &m_db;
};

} // namespace kavelo::server
