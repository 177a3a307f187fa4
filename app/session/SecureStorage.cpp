/*
 * Forwards the session's tokens and user JSON to SecureStore under three fixed keys, awaiting each
 * write, read or remove before the next.
 */
#include "session/SecureStorage.h"

#include "platform/SecureStore.h"

SecureStorage::SecureStorage(SecureStore &store)
    : m_store(store)
{
}

QCoro::Task<> SecureStorage::saveSession(QString accessToken, QString refreshToken, QString userJson)
{
    // Writes run one after another; if one throws, the later keys keep their old values, so the
    // store can hold a mix of new and old data.
    co_await m_store.write(AccessTokenKey, accessToken);
    co_await m_store.write(RefreshTokenKey, refreshToken);
    co_await m_store.write(UserJsonKey, userJson);
}

QCoro::Task<> SecureStorage::saveTokens(QString accessToken, QString refreshToken)
{
    co_await m_store.write(AccessTokenKey, accessToken);
    co_await m_store.write(RefreshTokenKey, refreshToken);
}

QCoro::Task<> SecureStorage::saveUserJson(QString userJson)
{
    co_await m_store.write(UserJsonKey, userJson);
}

QCoro::Task<std::optional<QString>> SecureStorage::readAccessToken()
{
    // Returns what the store reports, nullopt included, without decoding it.
    co_return co_await m_store.read(AccessTokenKey);
}

QCoro::Task<std::optional<QString>> SecureStorage::readRefreshToken()
{
    co_return co_await m_store.read(RefreshTokenKey);
}

QCoro::Task<std::optional<QString>> SecureStorage::readUserJson()
{
    co_return co_await m_store.read(UserJsonKey);
}

QCoro::Task<> SecureStorage::clear()
{
    // Removals run in sequence; a throw leaves the remaining keys in place.
    co_await m_store.remove(AccessTokenKey);
    co_await m_store.remove(RefreshTokenKey);
    co_await m_store.remove(UserJsonKey);
}
