#pragma once
#include <QCoroTask>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrlQuery>
#include <optional>

class QNetworkAccessManager;
class QNetworkRequest;
class QNetworkReply;

// What the API client asks of the session: the tenant header, the stored
// access token, the token refresh and the two reactions to failures.
// SessionController implements it.
class ApiSessionHooks
{
public:
    virtual ~ApiSessionHooks() = default;
    virtual std::optional<QString> tenantSubdomain() const = 0;
    // Changes whenever a session ends or moves to another company or server;
    // an answer that arrives after a change belongs to a session that is gone.
    virtual quint64 sessionGeneration() const = 0;
    virtual QCoro::Task<std::optional<QString>> accessToken() = 0;
    // True when new tokens were obtained and stored. Concurrent callers share
    // one refresh. False, with nothing stored, when the session ended meanwhile.
    virtual QCoro::Task<bool> refreshTokens() = 0;
    virtual QCoro::Task<> refreshFailed() = 0;
    virtual void companyBlocked(const QString &code) = 0;
};

// One part of a multipart form.
struct MultipartField
{
    QString name;
    QByteArray data;
    QString fileName;     // empty for a text field
    QString contentType;  // for files
};

// The one configured HTTP client for the backend. Paths are relative to the
// base URL (ending in "/api/v1"). Every method throws ApiError on failure.
// `context`, when given, aborts the request when that object is destroyed
// (a screen that closed).
class ApiClient : public QObject
{
    Q_OBJECT
public:
    // Connect and receive time-out of every request.
    static constexpr int DefaultTimeoutMs = 15000;

    ApiClient(QNetworkAccessManager &network, ApiSessionHooks &hooks, QObject *parent = nullptr);

    QString baseUrl() const { return m_baseUrl; }
    void setBaseUrl(const QString &url) { m_baseUrl = url; }
    int timeoutMs() const { return m_timeoutMs; }
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }

    QCoro::Task<QJsonValue> get(QString path, QUrlQuery query = {}, QObject *context = nullptr);
    // Without a body (the default), a POST, PUT or PATCH is sent empty.
    QCoro::Task<QJsonValue> post(QString path, QJsonValue body = {}, QObject *context = nullptr);
    QCoro::Task<QJsonValue> put(QString path, QJsonValue body = {}, QObject *context = nullptr);
    QCoro::Task<QJsonValue> patch(QString path, QJsonValue body = {}, QObject *context = nullptr);
    QCoro::Task<QJsonValue> del(QString path, QObject *context = nullptr);
    QCoro::Task<QJsonValue> postMultipart(QString path, QList<MultipartField> fields, QObject *context = nullptr);
    QCoro::Task<QByteArray> getBytes(QString path, QUrlQuery query = {}, QObject *context = nullptr);

    // The token refresh: a bare request (no tenant header, no bearer) to
    // POST /auth/refresh. Returns the new access and refresh tokens.
    QCoro::Task<std::pair<QString, QString>> requestRefresh(QString refreshToken);

    static bool isAuthPath(const QString &path);
    static bool isTenantLookupPath(const QString &path);

private:
    struct Request
    {
        QByteArray method;
        QString path;
        QUrlQuery query;
        std::optional<QJsonValue> body;
        std::optional<QList<MultipartField>> multipart;
        QPointer<QObject> context;
        bool hasContext = false;
    };

    QCoro::Task<QByteArray> send(Request request, bool retried = false);
    QCoro::Task<QByteArray> transmit(const Request &request, QNetworkRequest netRequest);
    QCoro::Task<QJsonValue> sendJson(Request request);
    QUrl urlFor(const QString &path, const QUrlQuery &query) const;

    QNetworkAccessManager &m_network;
    ApiSessionHooks &m_hooks;
    QString m_baseUrl;
    int m_timeoutMs = DefaultTimeoutMs;
};
