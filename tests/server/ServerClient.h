#pragma once
// A small blocking HTTP client for the server tests (cpp-httplib).
#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <httplib.h>

#include <QHash>

#include <string>
#include <vector>

struct Reply {
    int status = 0;                 // 0: no HTTP answer (see error)
    httplib::Error error = httplib::Error::Success;
    QByteArray body;
    std::string contentType;
    std::string retryAfter;         // the Retry-After header, when sent

    QJsonObject json() const;
    QString message() const { return json().value(QStringLiteral("message")).toString(); }
};

struct Auth {
    QString accessToken;
    QString tenant;                 // X-Tenant, empty for none
};

struct SignIn {
    Reply reply;
    QString accessToken;
    QString refreshToken;
    QJsonObject user;
};

class ServerClient {
public:
    explicit ServerClient(int port);

    Reply get(const QString &path, const Auth &auth = {});
    Reply post(const QString &path, const QJsonObject &body, const Auth &auth = {});
    Reply put(const QString &path, const QJsonObject &body, const Auth &auth = {});
    Reply patch(const QString &path, const QJsonObject &body = {}, const Auth &auth = {});
    Reply del(const QString &path, const Auth &auth = {});
    // Sends the bytes as they are (for malformed bodies).
    Reply postRaw(const QString &path, const std::string &body, const std::string &contentType,
                  const Auth &auth = {});
    Reply postChunked(const QString &path, const std::string &body);
    Reply multipart(const QString &path, const httplib::MultipartFormDataItems &items, const Auth &auth = {});

    SignIn login(const QString &email, const QString &password, const QString &tenant = {});

private:
    static httplib::Headers headers(const Auth &auth);
    static std::string apiPath(const QString &path);
    static Reply toReply(const httplib::Result &result);
    httplib::Client m_client;
};

// One sign-in per account, its access token kept for the requests that
// follow. An account of several companies is signed into the company given
// for it (POST /auth/select-tenant).
class SignedInAccounts {
public:
    SignedInAccounts(ServerClient &client, QString password);

    // The account's bearer token, no X-Tenant.
    Auth as(const QString &email);
    void selectCompanyFor(const QString &email, const QString &companyId);
    void clear() { m_tokens.clear(); }

private:
    ServerClient &m_client;
    QString m_password;
    QHash<QString, QString> m_tokens;
    QHash<QString, QString> m_companies;
};
