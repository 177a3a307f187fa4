/*
 * Sends every backend request through one chain: the public verbs build a Request, sendJson
 * decodes the answer, send adds the tenant and bearer headers and reacts to failures, and transmit
 * drives QNetworkAccessManager and turns the reply into bytes or an ApiError. send reads the
 * session generation before the request and checks it again after a failure, so a session that
 * ended meanwhile gets no refresh, no repeat and no block report. A 401 leads to at most one token
 * refresh and one repeat. requestRefresh calls transmit directly, so a refresh never triggers a
 * refresh.
 */
#include "session/ApiClient.h"

#include "core/SlicedJson.h"
#include "session/ApiError.h"
#include "session/BlockedCompanyException.h"

#include <QCoroNetworkReply>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

// Dynamic property that marks a reply aborted because its context was destroyed, so transmit can
// tell that abort from a time-out.
const char *AbortedByContext = "kaveloAbortedByContext";

// An error body that is not JSON is kept as its text, so ApiError::body is then a string.
QJsonValue bodyOf(const QByteArray &bytes)
{
    return json::parse(bytes).value_or(QJsonValue(QString::fromUtf8(bytes)));
}

// What a POST, PUT or PATCH sends: nothing for a call without a body (an
// action such as applying surcharges, a toggle), otherwise the JSON.
std::optional<QJsonValue> contentOf(const QJsonValue &body)
{
    // Only null or undefined mean no body; an empty object is still sent as "{}".
    if (body.isNull() || body.isUndefined())
        return std::nullopt;
    return body;
}

} // namespace

ApiClient::ApiClient(QNetworkAccessManager &network, ApiSessionHooks &hooks, QObject *parent)
    : QObject(parent)
    , m_network(network)
    , m_hooks(hooks)
{
}

// Matched by suffix, so the base URL in front does not matter. These paths never get a bearer
// token, and their failures never start a refresh or a block report.
bool ApiClient::isAuthPath(const QString &path)
{
    return path.endsWith(QLatin1String("/auth/login")) || path.endsWith(QLatin1String("/auth/register"))
        || path.endsWith(QLatin1String("/auth/refresh")) || path.endsWith(QLatin1String("/auth/logout"));
}

bool ApiClient::isTenantLookupPath(const QString &path)
{
    // Any path containing "/tenant/" is sent without a bearer token.
    return path.contains(QLatin1String("/tenant/"));
}

QUrl ApiClient::urlFor(const QString &path, const QUrlQuery &query) const
{
    // Plain concatenation: base ".../api/v1" and path "/app/version" give
    // ".../api/v1/app/version", so each path needs its leading slash.
    QUrl url(m_baseUrl + path);
    if (!query.isEmpty())
        url.setQuery(query);
    return url;
}

// The requests are built in named locals: with g++ 12 a braced temporary
// inside a co_await expression is destroyed twice.
QCoro::Task<QJsonValue> ApiClient::get(QString path, QUrlQuery query, QObject *context)
{
    // hasContext records that a context was given at all; once the QPointer turns null, transmit
    // can then tell "none given" from "already destroyed".
    Request request{"GET", path, query, std::nullopt, std::nullopt, context, context != nullptr};
    co_return co_await sendJson(std::move(request));
}

QCoro::Task<QJsonValue> ApiClient::post(QString path, QJsonValue body, QObject *context)
{
    Request request{"POST", path, {}, contentOf(body), std::nullopt, context, context != nullptr};
    co_return co_await sendJson(std::move(request));
}

QCoro::Task<QJsonValue> ApiClient::put(QString path, QJsonValue body, QObject *context)
{
    Request request{"PUT", path, {}, contentOf(body), std::nullopt, context, context != nullptr};
    co_return co_await sendJson(std::move(request));
}

QCoro::Task<QJsonValue> ApiClient::patch(QString path, QJsonValue body, QObject *context)
{
    Request request{"PATCH", path, {}, contentOf(body), std::nullopt, context, context != nullptr};
    co_return co_await sendJson(std::move(request));
}

QCoro::Task<QJsonValue> ApiClient::del(QString path, QObject *context)
{
    Request request{"DELETE", path, {}, std::nullopt, std::nullopt, context, context != nullptr};
    co_return co_await sendJson(std::move(request));
}

QCoro::Task<QJsonValue> ApiClient::postMultipart(QString path, QList<MultipartField> fields, QObject *context)
{
    // The fields go in place of a JSON body; the answer is decoded like any other.
    Request request{"POST", path, {}, std::nullopt, fields, context, context != nullptr};
    co_return co_await sendJson(std::move(request));
}

QCoro::Task<QByteArray> ApiClient::getBytes(QString path, QUrlQuery query, QObject *context)
{
    Request request{"GET", path, query, std::nullopt, std::nullopt, context, context != nullptr};
    // The raw body is returned without decoding.
    co_return co_await send(std::move(request));
}

QCoro::Task<QJsonValue> ApiClient::sendJson(Request request)
{
    // A large body is decoded in slices between event-loop turns; once the
    // screen that asked for it has gone, the rest is not decoded.
    std::function<bool()> wanted = json::whileAlive(request.context);
    const QByteArray bytes = co_await send(std::move(request));
    std::optional<QJsonValue> value;
    try {
        value = co_await json::parseSliced(bytes, std::move(wanted));
    } catch (const SliceBudget::Abandoned &) {
        // A decode given up because the context is gone reports as Canceled with status 0.
        throw ApiError(ApiError::Kind::Canceled, 0, {}, {});
    }
    // Bytes that are not JSON become a Decode error with status 200 and the raw text as body.
    if (!value)
        throw ApiError(ApiError::Kind::Decode, 200, QJsonValue(QString::fromUtf8(bytes)), QStringLiteral("not JSON"));
    co_return *value;
}

QCoro::Task<QByteArray> ApiClient::send(Request request, bool retried)
{
    // Request interceptor: tenant header on every path, bearer token read from
    // the secure store at the moment of the request except on auth and
    // tenant-lookup paths.
    const quint64 generation = m_hooks.sessionGeneration();
    QNetworkRequest netRequest(urlFor(request.path, request.query));
    if (const std::optional<QString> tenant = m_hooks.tenantSubdomain())
        netRequest.setRawHeader("X-Tenant", tenant->toUtf8());
    if (!isAuthPath(request.path) && !isTenantLookupPath(request.path)) {
        // The token is read for every request, so one stored by a refresh that ran in between is
        // picked up; an empty token adds no header.
        const std::optional<QString> token = co_await m_hooks.accessToken();
        if (token && !token->isEmpty())
            netRequest.setRawHeader("Authorization", "Bearer " + token->toUtf8());
    }

    std::optional<ApiError> failure;
    try {
        // Only ApiError is caught here; any other exception passes straight to the caller.
        co_return co_await transmit(request, netRequest);
    } catch (const ApiError &error) {
        failure = error;
    }

    // Error interceptor. A request of a session that has ended meanwhile
    // neither refreshes nor repeats: its failure is only its caller's.
    const bool isAuth = isAuthPath(request.path);
    // For example, a sign-out while the request was in flight changes the generation, and the
    // original error is thrown without a refresh or a block report.
    if (m_hooks.sessionGeneration() != generation)
        throw *failure;
    // The repeat runs with retried set, so a second 401 does not refresh again.
    if (failure->status() == 401 && !isAuth && !retried) {
        const bool refreshed = co_await m_hooks.refreshTokens();
        if (m_hooks.sessionGeneration() != generation)
            throw *failure;
        if (refreshed) {
            bool repeatFailed = false;
            QByteArray repeated;
            try {
                repeated = co_await send(request, true);
            } catch (...) {
                repeatFailed = true;
            }
            if (!repeatFailed)
                co_return repeated;
            // When the repeat fails in any way, the caller gets the first failure, not the
            // repeat's.
            throw *failure;
        }
        // Reached only when the refresh returned false and the session is unchanged; the 401 is
        // still thrown afterwards.
        co_await m_hooks.refreshFailed();
    }
    if (failure->status() == 403 && !isAuth) {
        // The block code is read from the body's "message" string.
        const QString code = failure->bodyMessage();
        if (BlockedCompanyException::isBlockCode(code))
            m_hooks.companyBlocked(code);
    }
    throw *failure;
}

QCoro::Task<QByteArray> ApiClient::transmit(const Request &request, QNetworkRequest netRequest)
{
    netRequest.setTransferTimeout(m_timeoutMs);
    netRequest.setRawHeader("Accept", "application/json");
    // The context was given but is already destroyed, so the request is canceled before anything
    // is sent.
    if (request.hasContext && !request.context)
        throw ApiError(ApiError::Kind::Canceled, 0, {}, {});

    QNetworkReply *reply = nullptr;
    if (request.multipart) {
        auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        for (const MultipartField &field : *request.multipart) {
            QHttpPart part;
            QString disposition = QStringLiteral("form-data; name=\"%1\"").arg(field.name);
            if (!field.fileName.isEmpty()) {
                disposition += QStringLiteral("; filename=\"%1\"").arg(field.fileName);
                part.setHeader(QNetworkRequest::ContentTypeHeader, field.contentType);
            }
            part.setHeader(QNetworkRequest::ContentDispositionHeader, disposition);
            part.setBody(field.data);
            multi->append(part);
        }
        reply = m_network.post(netRequest, multi);
        // Parented to the reply, the multipart is deleted together with it.
        multi->setParent(reply);
    } else if (request.body) {
        netRequest.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        const QJsonValue &body = *request.body;
        const QByteArray data = body.isArray() ? QJsonDocument(body.toArray()).toJson(QJsonDocument::Compact)
                                               : QJsonDocument(body.toObject()).toJson(QJsonDocument::Compact);
        // The JSON body goes out under the caller's method: POST, PUT or PATCH.
        reply = m_network.sendCustomRequest(netRequest, request.method, data);
    } else if (request.method == "POST" || request.method == "PUT" || request.method == "PATCH") {
        // A POST, PUT or PATCH without a body is sent with an empty byte array as its data.
        reply = m_network.sendCustomRequest(netRequest, request.method, QByteArray());
    } else {
        reply = m_network.sendCustomRequest(netRequest, request.method);
    }

    if (request.context) {
        QPointer<QNetworkReply> guard(reply);
        // The reply is the receiver, so the connection ends when the reply is deleted; the guard
        // still checks that the reply exists before aborting it.
        connect(request.context, &QObject::destroyed, reply, [guard] {
            if (guard) {
                guard->setProperty(AbortedByContext, true);
                guard->abort();
            }
        });
    }

    co_await qCoro(reply).waitForFinished();
    // deleteLater, so the reply can still be read below.
    reply->deleteLater();

    // A reply aborted because its screen went away is canceled, even when its
    // headers had already arrived: its body is gone.
    if (reply->property(AbortedByContext).toBool())
        throw ApiError(ApiError::Kind::Canceled, 0, {}, {});
    const auto error = reply->error();
    const QVariant statusAttr = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // An aborted reply may be closed; then there is nothing to read.
    const QByteArray bytes = reply->isOpen() ? reply->readAll() : QByteArray();
    // For example, a 404 becomes an Http error carrying the decoded body; a 200 with NoError
    // returns its bytes; a 200 with an error falls through to Timeout or Network.
    if (statusAttr.isValid()) {
        const int status = statusAttr.toInt();
        if (status < 200 || status >= 300)
            throw ApiError(ApiError::Kind::Http, status, bodyOf(bytes), reply->errorString());
        // A success whose body broke off (time-out, lost connection) is a failure.
        if (error == QNetworkReply::NoError)
            co_return bytes;
    }
    // Both codes are reported as a time-out; aborts caused by the context were already turned into
    // Canceled above.
    if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError)
        throw ApiError(ApiError::Kind::Timeout, 0, {}, reply->errorString());
    // Any other error, or no status at all, is a Network error with status 0.
    throw ApiError(ApiError::Kind::Network, 0, {}, reply->errorString());
}

QCoro::Task<std::pair<QString, QString>> ApiClient::requestRefresh(QString refreshToken)
{
    // Sent bare: no tenant header and no bearer token.
    QNetworkRequest netRequest(urlFor(QStringLiteral("/auth/refresh"), {}));
    // No context, so it cannot be canceled by a closing screen.
    Request request{"POST", QStringLiteral("/auth/refresh"), {},
                    QJsonObject{{QStringLiteral("refreshToken"), refreshToken}}, std::nullopt, nullptr, false};
    const QByteArray bytes = co_await transmit(request, netRequest);
    // A body that is not JSON, or that lacks either token as a string, ends in the Decode error
    // below.
    const QJsonObject o = json::parse(bytes).value_or(QJsonValue()).toObject();
    const QJsonValue access = o.value(QStringLiteral("accessToken"));
    const QJsonValue refresh = o.value(QStringLiteral("refreshToken"));
    if (!access.isString() || !refresh.isString())
        throw ApiError(ApiError::Kind::Decode, 200, {}, QStringLiteral("refresh answer without tokens"));
    co_return std::make_pair(access.toString(), refresh.toString());
}
