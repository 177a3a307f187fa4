#pragma once
#include <QJsonObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The visit a code belongs to (POST /buildings/{b}/visits/validate-qr).
class ScannedVisit
{
    Q_GADGET
    QML_VALUE_TYPE(scannedVisit)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString visitorLine READ visitorLine CONSTANT)
    Q_PROPERTY(QString unitLine READ unitLine CONSTANT)
    Q_PROPERTY(QString statusLine READ statusLine CONSTANT)
public:
    QString id;
    QString visitorName;
    std::optional<QString> destinationUnit;
    QString status;

    // "id", "visitorName" and "status" are required.
    static ScannedVisit fromJson(const QJsonObject &o);

    QString visitorLine() const { return QStringLiteral("Visitante: ") + visitorName; }
    // "Unidad destino: <unit>", empty without a unit.
    QString unitLine() const;
    // The status code exactly as received.
    QString statusLine() const { return QStringLiteral("Estado: ") + status; }

    bool operator==(const ScannedVisit &) const = default;
};
