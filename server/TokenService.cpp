/*
 * Stores sessions and tokens in the sessions and access_tokens tables, keeping only SHA-256
 * hashes, so every lookup hashes the presented token first. startSession and rotate both hand out
 * a new access token through issueAccessToken, whose expiry is capped by the session's ends_at.
 * resolveAccessToken then finds the session by that hash. Sessions are ended by deleting their
 * row.
 */
#include "TokenService.h"

#include "Clock.h"
#include "Crypto.h"
#include "Database.h"

#include <algorithm>

namespace kavelo::server {

TokenService::TokenService(Database &db) : m_db(db) {}

// The expiry is the earlier of 15 minutes from now and the session end. Five minutes before
// ends_at, a new token lasts only those five minutes.
std::string TokenService::issueAccessToken(const std::string &sessionId, std::int64_t now, std::int64_t endsAt)
{
    const std::string token = crypto::newToken();
    m_db.exec("INSERT INTO access_tokens (token_hash, session_id, expires_at) VALUES (?, ?, ?)",
              {crypto::sha256Hex(token), sessionId, std::min(now + kAccessSeconds, endsAt)});
    return token;
}

IssuedTokens TokenService::startSession(const std::string &userId, const std::optional<std::string> &companyId)
{
    const std::int64_t now = clock::nowEpoch();
    IssuedTokens out;
    out.sessionId = crypto::newId("ses");
    out.refreshToken = crypto::newToken();
    m_db.transaction([&] {
        // Expired rows are purged on each sign-in. Deleting by refresh expiry also catches ended
        // sessions, because refresh_expires_at is never set past ends_at.
        m_db.exec("DELETE FROM access_tokens WHERE expires_at <= ?", {now});
        m_db.exec("DELETE FROM sessions WHERE refresh_expires_at <= ?", {now});
        const std::int64_t endsAt = now + kSessionSeconds;
        m_db.exec("INSERT INTO sessions (id, user_id, company_id, refresh_hash, refresh_expires_at, ends_at,"
                  " created_at) VALUES (?, ?, ?, ?, ?, ?, ?)",
                  {out.sessionId, userId, companyId ? DbValue(*companyId) : DbValue(nullptr),
                   crypto::sha256Hex(out.refreshToken), now + kRefreshSeconds, endsAt, clock::isoUtc(now)});
        out.accessToken = issueAccessToken(out.sessionId, now, endsAt);
    });
    return out;
}

std::optional<IssuedTokens> TokenService::rotate(const std::string &refreshToken)
{
    if (refreshToken.empty())
        return std::nullopt;
    const std::int64_t now = clock::nowEpoch();
    std::optional<IssuedTokens> out;
    m_db.transaction([&] {
        // A row is found only when the hash matches, the refresh expiry and the session end are
        // both later than now, and the account's users.is_active is 1. Otherwise out stays empty.
        const auto row = m_db.queryOne("SELECT s.id, s.ends_at FROM sessions s JOIN users u ON u.id = s.user_id"
                                       " WHERE s.refresh_hash = ? AND s.refresh_expires_at > ? AND s.ends_at > ?"
                                       " AND u.is_active = 1",
                                       {crypto::sha256Hex(refreshToken), now, now});
        if (!row)
            return;
        IssuedTokens tokens;
        tokens.sessionId = row->text("id");
        tokens.refreshToken = crypto::newToken();
        // Rotation slides the refresh token, never past the session's end.
        const std::int64_t endsAt = row->integer("ends_at");
        // Replacing refresh_hash is what makes the old token unusable. For example, when rotated
        // 80 days after sign-in, the new expiry is the earlier of 110 days and 90 days, so it is
        // the 90-day session end.
        m_db.exec("UPDATE sessions SET refresh_hash = ?, refresh_expires_at = ? WHERE id = ?",
                  {crypto::sha256Hex(tokens.refreshToken), std::min(now + kRefreshSeconds, endsAt),
                   tokens.sessionId});
        tokens.accessToken = issueAccessToken(tokens.sessionId, now, endsAt);
        out = tokens;
    });
    return out;
}

std::optional<SessionInfo> TokenService::resolveAccessToken(const std::string &accessToken)
{
    if (accessToken.empty())
        return std::nullopt;
    // The session end is not checked here, because it is already folded into expires_at when the
    // token is issued.
    const auto row = m_db.queryOne("SELECT s.id, s.user_id, s.company_id FROM access_tokens a"
                                   " JOIN sessions s ON s.id = a.session_id"
                                   " WHERE a.token_hash = ? AND a.expires_at > ?",
                                   {crypto::sha256Hex(accessToken), clock::nowEpoch()});
    if (!row)
        return std::nullopt;
    return SessionInfo{row->text("id"), row->text("user_id"), row->optText("company_id")};
}

bool TokenService::revokeRefreshToken(const std::string &refreshToken)
{
    if (refreshToken.empty())
        return false;
    // The access_tokens rows reference their session with ON DELETE CASCADE.
    return m_db.exec("DELETE FROM sessions WHERE refresh_hash = ?", {crypto::sha256Hex(refreshToken)}) > 0;
}

void TokenService::endSession(const std::string &sessionId)
{
    m_db.exec("DELETE FROM sessions WHERE id = ?", {sessionId});
}

void TokenService::expireAllAccessTokens()
{
    // Zero is never later than now, so resolveAccessToken rejects every one of them, and the next
    // startSession purges them.
    m_db.exec("UPDATE access_tokens SET expires_at = 0");
}

} // namespace kavelo::server
