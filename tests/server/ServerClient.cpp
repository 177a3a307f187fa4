#include "ServerClient.h"

#include <QDebug>
#include <QJsonDocument>

QJsonObject Reply::json() const
{
    // A body that is not a JSON object gives an empty object, so json() and message() yield empty
    // values for error pages or empty bodies.
    return QJsonDocument::fromJson(body).object();
}

ServerClient::ServerClient(int port) : m_client("127.0.0.1", port)
{
    // cpp-httplib takes these in seconds: 5 to connect and 20 to read. With keep-alive off, each
    // request uses its own connection.
    m_client.set_connection_timeout(5);
    m_client.set_read_timeout(20);
    m_client.set_keep_alive(false);
}

httplib::Headers ServerClient::headers(const Auth &auth)
{
    httplib::Headers h;
    if (!auth.accessToken.isEmpty())
        h.emplace("Authorization", "Bearer " + auth.accessToken.toStdString());
    if (!auth.tenant.isEmpty())
        h.emplace("X-Tenant", auth.tenant.toStdString());
    return h;
}

std::string ServerClient::apiPath(const QString &path)
{
    return "/api/v1" + path.toStdString();
}

Reply ServerClient::toReply(const httplib::Result &result)
{
    Reply reply;
    reply.error = result.error();
    // When no HTTP answer arrived, status stays 0 and error says why. Missing headers come back as
    // empty strings.
    if (result) {
        reply.status = result->status;
        reply.body = QByteArray::fromStdString(result->body);
        reply.contentType = result->get_header_value("Content-Type");
        reply.retryAfter = result->get_header_value("Retry-After");
    }
    return reply;
}

static std::string compact(const QJsonObject &body)
{
    return QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString();
}

Reply ServerClient::get(const QString &path, const Auth &auth)
{
    return toReply(m_client.Get(apiPath(path), headers(auth)));
}

Reply ServerClient::post(const QString &path, const QJsonObject &body, const Auth &auth)
{
    return toReply(m_client.Post(apiPath(path), headers(auth), compact(body), "application/json"));
}

Reply ServerClient::put(const QString &path, const QJsonObject &body, const Auth &auth)
{
    return toReply(m_client.Put(apiPath(path), headers(auth), compact(body), "application/json"));
}

Reply ServerClient::patch(const QString &path, const QJsonObject &body, const Auth &auth)
{
    // An empty object sends an empty body, not "{}".
    return toReply(m_client.Patch(apiPath(path), headers(auth), body.isEmpty() ? std::string() : compact(body),
                                  "application/json"));
}

Reply ServerClient::del(const QString &path, const Auth &auth)
{
    return toReply(m_client.Delete(apiPath(path), headers(auth)));
}

Reply ServerClient::postRaw(const QString &path, const std::string &body, const std::string &contentType,
                            const Auth &auth)
{
    return toReply(m_client.Post(apiPath(path), headers(auth), body, contentType.c_str()));
}

// No auth headers are sent here. The endpoint must accept an anonymous request.
Reply ServerClient::postChunked(const QString &path, const std::string &body)
{
    // A provider without a length makes the client send Transfer-Encoding: chunked.
    return toReply(m_client.Post(
        apiPath(path),
        [body](std::size_t offset, httplib::DataSink &sink) {
            // offset counts the bytes already written. For a 10-byte body, the first call writes
            // all 10, and the next call, at offset 10, ends the stream.
            if (offset < body.size())
                sink.write(body.data() + offset, body.size() - offset);
            else
                sink.done();
            return true;
        },
        "application/json"));
}

Reply ServerClient::multipart(const QString &path, const httplib::MultipartFormDataItems &items, const Auth &auth)
{
    return toReply(m_client.Post(apiPath(path), headers(auth), items));
}

SignIn ServerClient::login(const QString &email, const QString &password, const QString &tenant)
{
    SignIn out;
    // Sign-in carries no token, only the optional X-Tenant.
    out.reply = post(QStringLiteral("/auth/login"),
                     {{QStringLiteral("email"), email}, {QStringLiteral("password"), password}},
                     Auth{QString(), tenant});
    const QJsonObject json = out.reply.json();
    out.accessToken = json.value(QStringLiteral("accessToken")).toString();
    out.refreshToken = json.value(QStringLiteral("refreshToken")).toString();
    out.user = json.value(QStringLiteral("user")).toObject();
    return out;
}

SignedInAccounts::SignedInAccounts(ServerClient &client, QString password)
    : m_client(client)
    , m_password(std::move(password))
{
}

void SignedInAccounts::selectCompanyFor(const QString &email, const QString &companyId)
{
    // Dropping the cached token forces the next as() to sign in again and select this company.
    m_companies.insert(email, companyId);
    m_tokens.remove(email);
}

Auth SignedInAccounts::as(const QString &email)
{
    if (!m_tokens.contains(email)) {
        const SignIn s = m_client.login(email, m_password);
        // A failed sign-in only logs a warning. The empty token is cached, and headers() then
        // omits Authorization on later requests.
        if (s.reply.status != 200)
            qWarning() << "sign-in of" << email << "answered" << s.reply.status << s.reply.body;
        QString token = s.accessToken;
        if (m_companies.contains(email)) {
            // The sign-in token authorizes the switch, and the token from the answer replaces it.
            // If the switch fails, an empty token is cached.
            const Reply chosen = m_client.post(QStringLiteral("/auth/select-tenant"),
                                               {{QStringLiteral("companyId"), m_companies.value(email)}}, {token});
            token = chosen.json().value(QStringLiteral("accessToken")).toString();
        }
        m_tokens.insert(email, token);
    }
    // The tenant field is left empty, so requests made with this Auth send no X-Tenant.
    return {m_tokens.value(email), {}};
}
