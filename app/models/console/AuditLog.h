#pragma once
#include <QColor>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

// One request trace written by the backend (GET /superadmin/audit-logs,
// "data").
class AuditLog
{
    Q_GADGET
    QML_VALUE_TYPE(auditLog)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString method MEMBER method CONSTANT)
    Q_PROPERTY(QString path MEMBER path CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QColor methodColor READ methodColor CONSTANT)
    Q_PROPERTY(QString summaryText READ summaryText CONSTANT)
    Q_PROPERTY(QString requestLine READ requestLine CONSTANT)
    Q_PROPERTY(QString statusText READ statusText CONSTANT)
    Q_PROPERTY(QString timeText READ timeText CONSTANT)
    Q_PROPERTY(QString userText READ userText CONSTANT)
    Q_PROPERTY(QString companyText READ companyText CONSTANT)
    Q_PROPERTY(bool hasRequestBody READ hasRequestBody CONSTANT)
    Q_PROPERTY(bool hasResponseBody READ hasResponseBody CONSTANT)
    Q_PROPERTY(QString requestBodyText READ requestBodyText CONSTANT)
    Q_PROPERTY(QString responseBodyText READ responseBodyText CONSTANT)
public:
    QString id;
    QString method;
    QString path;
    int statusCode = 0;
    int duration = 0;
    std::optional<QString> userId;
    std::optional<QString> companyId;
    std::optional<QString> description;
    // Null when absent.
    QJsonValue requestBody;
    QJsonValue responseBody;
    // The current date-time when absent or unparsable.
    QDateTime createdAt;

    static AuditLog fromJson(const QJsonObject &o);

    // The value with every member whose name contains "password" (any case),
    // at any depth, replaced by kMask.
    static QJsonValue maskPasswords(const QJsonValue &value);
    static const QString kMask;
    // The value as JSON indented by two spaces.
    static QString indentedJson(const QJsonValue &value);
    // "GET" blue, "POST" green, "DELETE" red; another method an invalid
    // colour (the view then uses its normal text colour).
    static QColor methodColorOf(const QString &method);

    // The description, or the path when there is none.
    QString title() const;
    QColor methodColor() const { return methodColorOf(method); }
    // "201 · 35ms · 14/12 09:05:03".
    QString summaryText() const;
    // "POST /api/v1/auth/login".
    QString requestLine() const;
    // "Estado: 201 · 35ms".
    QString statusText() const;
    // dd/MM HH:mm:ss in Lima time.
    QString timeText() const;
    // "Usuario: usr-1" or "Usuario: anon".
    QString userText() const;
    // "Empresa: cmp-1" or "Empresa: —".
    QString companyText() const;
    bool hasRequestBody() const { return !requestBody.isNull() && !requestBody.isUndefined(); }
    bool hasResponseBody() const { return !responseBody.isNull() && !responseBody.isUndefined(); }
    // The bodies masked and indented, ready to show.
    QString requestBodyText() const;
    QString responseBodyText() const;

    bool operator==(const AuditLog &) const = default;
};
