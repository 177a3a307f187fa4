#pragma once
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// An announced guest of a building: the resident's visits (GET /me/visits)
// and the building's history (GET /buildings/{b}/visits "data").
class Visit
{
    Q_GADGET
    QML_VALUE_TYPE(visit)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString visitorName MEMBER visitorName CONSTANT)
    Q_PROPERTY(QString status MEMBER status CONSTANT)
    Q_PROPERTY(QString statusLabel READ statusLabel CONSTANT)
    Q_PROPERTY(int statusVariant READ statusVariant CONSTANT)
    Q_PROPERTY(QString dateText READ dateText CONSTANT)
    Q_PROPERTY(QString detailLine READ detailLine CONSTANT)
    Q_PROPERTY(bool canCheckIn READ canCheckIn CONSTANT)
    Q_PROPERTY(bool canCheckOut READ canCheckOut CONSTANT)
public:
    QString id;
    QString visitorName;
    std::optional<QString> destinationUnit;
    QString status = QStringLiteral("PENDING");
    QString qrToken;
    // "name lastName" of "createdBy", trimmed; none when empty or absent.
    std::optional<QString> createdBy;
    // The current date-time when absent or unparsable.
    QDateTime createdAt;

    // The building's history: "id" is required.
    static Visit fromJson(const QJsonObject &o);
    // The resident's own list, which does not use the id.
    static Visit fromResidentJson(const QJsonObject &o);

    // "Pendiente", "Aprobada", ...; any other code as it is.
    static QString labelOf(const QString &status);
    // The badge variant of a status (StatusVariant); neutral for other codes.
    static int variantOf(const QString &status);

    QString statusLabel() const { return labelOf(status); }
    int statusVariant() const { return variantOf(status); }
    // The creation day, dd/MM/yyyy in Lima.
    QString dateText() const;
    // "Unidad <unit>" and "por <creator>", each when present, joined by " · ".
    QString detailLine() const;
    bool canCheckIn() const { return status == QLatin1String("PENDING"); }
    bool canCheckOut() const { return status == QLatin1String("INSIDE"); }

    bool operator==(const Visit &) const = default;

private:
    static Visit decode(const QJsonObject &o, bool idRequired);
};
