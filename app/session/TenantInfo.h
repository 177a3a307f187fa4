#pragma once
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The linked or selected company. Stored as JSON in the preferences.
class TenantInfo
{
    Q_GADGET
    QML_VALUE_TYPE(tenantInfo)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString logoUrl READ logoUrlText CONSTANT)
    Q_PROPERTY(QString subdomain MEMBER subdomain CONSTANT)
    Q_PROPERTY(QString plan MEMBER plan CONSTANT)
    Q_PROPERTY(QString type MEMBER type CONSTANT)
    Q_PROPERTY(QString status MEMBER status CONSTANT)
    Q_PROPERTY(QString blockNote READ blockNoteText CONSTANT)
public:
    QString id;
    QString name;
    std::optional<QString> logoUrl;
    QString subdomain;
    QString plan;
    QString type;
    QString status = QStringLiteral("ACTIVE");
    // Module switches; a value is true only when the JSON value was true.
    QMap<QString, bool> features;
    std::optional<QString> blockNote;

    static TenantInfo fromJson(const QJsonObject &o);
    QJsonObject toJson() const;

    // Empty map: everything on. A key missing from a non-empty map counts as on.
    bool hasFeature(const QString &key) const;
    static QMap<QString, bool> featuresFromJson(const QJsonValue &v);

    QString logoUrlText() const { return logoUrl.value_or(QString()); }
    QString blockNoteText() const { return blockNote.value_or(QString()); }

    bool operator==(const TenantInfo &) const = default;
};
