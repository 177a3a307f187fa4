/*
 * Decodes a backend request trace and renders it for the console. Bodies pass through
 * maskPasswords and then a hand-written indenter before display. The summary, status, user and
 * company lines are built from the decoded fields. kMask is the replacement text shared by every
 * masked member.
 */
#include "models/console/AuditLog.h"

#include "core/Json.h"
#include "core/LimaTime.h"
#include "models/CreatedAt.h"

#include <QJsonArray>
#include <QJsonDocument>

const QString AuditLog::kMask = QStringLiteral("••••••••");

AuditLog AuditLog::fromJson(const QJsonObject &o)
{
    json::Scope scope("AuditLog");
    AuditLog a;
    a.id = json::req<QString>(o, QStringLiteral("id"));
    a.method = json::opt<QString>(o, QStringLiteral("method"));
    a.path = json::opt<QString>(o, QStringLiteral("path"));
    a.statusCode = json::opt<int>(o, QStringLiteral("statusCode"), 0);
    a.duration = json::opt<int>(o, QStringLiteral("duration"), 0);
    a.userId = json::maybe<QString>(o, QStringLiteral("userId"));
    a.companyId = json::maybe<QString>(o, QStringLiteral("companyId"));
    a.description = json::maybe<QString>(o, QStringLiteral("description"));
    const QJsonValue request = o.value(QStringLiteral("requestBody"));
    // A missing body becomes JSON null, so hasRequestBody is false for it just as for an explicit
    // null.
    a.requestBody = request.isUndefined() ? QJsonValue() : request;
    const QJsonValue response = o.value(QStringLiteral("responseBody"));
    a.responseBody = response.isUndefined() ? QJsonValue() : response;
    a.createdAt = createdAtOrNow(o);
    return a;
}

QJsonValue AuditLog::maskPasswords(const QJsonValue &value)
{
    if (value.isObject()) {
        QJsonObject out;
        const QJsonObject in = value.toObject();
        for (auto it = in.begin(); it != in.end(); ++it) {
            // The key test matches substrings, so "newPassword" and "password_hash" are masked
            // too. A secret member's value is replaced whole, even when it is a nested object.
            const bool secret = it.key().contains(QLatin1String("password"), Qt::CaseInsensitive);
            out.insert(it.key(), secret ? QJsonValue(kMask) : maskPasswords(it.value()));
        }
        return out;
    }
    if (value.isArray()) {
        QJsonArray out;
        // Arrays are walked too, so password members inside listed objects are also masked.
        for (const QJsonValue &item : value.toArray())
            out.append(maskPasswords(item));
        return out;
    }
    return value;
}

namespace {

// Turns a scalar or a key string into JSON text, with quotes and escapes included. Compact output
// of [12.5] is "[12.5]", so dropping the first and last byte leaves "12.5".
QString scalarJson(const QJsonValue &value)
{
    // A one-element array serialises any scalar exactly as JSON writes it.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(wrapped.mid(1, wrapped.size() - 2));
}

// Appends value to out, pretty-printed. depth sets the indent of members to 2·(depth+1) spaces and
// of the closing bracket to 2·depth. Empty containers print inline as {} or [], and every other
// member or element takes its own line. At depth 0, {"a":[1]} gives the lines {, then "a": [
// indented 2, then 1 indented 4, then ] indented 2, then }.
void writeJson(const QJsonValue &value, int depth, QString &out)
{
    const QString inner(2 * (depth + 1), QLatin1Char(' '));
    const QString closing(2 * depth, QLatin1Char(' '));
    if (value.isObject()) {
        const QJsonObject o = value.toObject();
        if (o.isEmpty()) {
            out += QStringLiteral("{}");
            return;
        }
        out += QStringLiteral("{\n");
        for (auto it = o.begin(); it != o.end(); ++it) {
            // The key goes through scalarJson so it is quoted and escaped like any JSON string.
            out += inner + scalarJson(it.key()) + QStringLiteral(": ");
            writeJson(it.value(), depth + 1, out);
            // Comparing std::next with end spots the last member, which takes no comma.
            out += std::next(it) == o.end() ? QStringLiteral("\n") : QStringLiteral(",\n");
        }
        out += closing + QLatin1Char('}');
    } else if (value.isArray()) {
        const QJsonArray a = value.toArray();
        if (a.isEmpty()) {
            out += QStringLiteral("[]");
            return;
        }
        out += QStringLiteral("[\n");
        for (qsizetype i = 0; i < a.size(); ++i) {
            out += inner;
            writeJson(a.at(i), depth + 1, out);
            out += i + 1 == a.size() ? QStringLiteral("\n") : QStringLiteral(",\n");
        }
        out += closing + QLatin1Char(']');
    } else {
        out += scalarJson(value);
    }
}

} // namespace

QString AuditLog::indentedJson(const QJsonValue &value)
{
    QString out;
    writeJson(value, 0, out);
    return out;
}

QColor AuditLog::methodColorOf(const QString &method)
{
    if (method == QLatin1String("GET"))
        return QColor(0x1D, 0x4E, 0xD8);
    if (method == QLatin1String("POST"))
        return QColor(0x15, 0x80, 0x3D);
    if (method == QLatin1String("DELETE"))
        return QColor(0xB9, 0x1C, 0x1C);
    return {};
}

QString AuditLog::title() const
{
    // An empty description still wins over the path; only an absent one falls back.
    return description ? *description : path;
}

QString AuditLog::summaryText() const
{
    return QString::number(statusCode) + QStringLiteral(" · ") + QString::number(duration) + QStringLiteral("ms · ")
        + timeText();
}

QString AuditLog::requestLine() const
{
    return method + QLatin1Char(' ') + path;
}

QString AuditLog::statusText() const
{
    return QStringLiteral("Estado: ") + QString::number(statusCode) + QStringLiteral(" · ") + QString::number(duration)
        + QStringLiteral("ms");
}

QString AuditLog::timeText() const
{
    return toLima(createdAt).toString(QStringLiteral("dd/MM HH:mm:ss"));
}

QString AuditLog::userText() const
{
    return QStringLiteral("Usuario: ") + userId.value_or(QStringLiteral("anon"));
}

QString AuditLog::companyText() const
{
    return QStringLiteral("Empresa: ") + companyId.value_or(QStringLiteral("—"));
}

QString AuditLog::requestBodyText() const
{
    // Masking comes before indenting, so the displayed text carries kMask in place of password
    // values.
    return hasRequestBody() ? indentedJson(maskPasswords(requestBody)) : QString();
}

QString AuditLog::responseBodyText() const
{
    return hasResponseBody() ? indentedJson(maskPasswords(responseBody)) : QString();
}
