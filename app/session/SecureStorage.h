/*
 * Declares SecureStorage, which holds a reference to SecureStore and the key names for the access
 * token, refresh token and user JSON.
 */
#pragma once
#include <QCoroTask>
#include <QString>
#include <optional>

class SecureStore;

// The only code that touches the secure store: the session's tokens and user.
class SecureStorage
{
public:
    static inline const QString AccessTokenKey = QStringLiteral("access_token");
    static inline const QString RefreshTokenKey = QStringLiteral("refresh_token");
    static inline const QString UserJsonKey = QStringLiteral("user_json");

    // Only a reference is kept, so the store must outlive this object.
    explicit SecureStorage(SecureStore &store);

    // Strings are taken by value so each coroutine frame owns its copies across suspensions.
    QCoro::Task<> saveSession(QString accessToken, QString refreshToken, QString userJson);
    QCoro::Task<> saveTokens(QString accessToken, QString refreshToken);
    QCoro::Task<> saveUserJson(QString userJson);
    QCoro::Task<std::optional<QString>> readAccessToken();
    QCoro::Task<std::optional<QString>> readRefreshToken();
    QCoro::Task<std::optional<QString>> readUserJson();
    QCoro::Task<> clear();

private:
    SecureStore &m_store;
};
