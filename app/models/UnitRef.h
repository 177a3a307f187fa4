#pragma once
#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class ApiClient;

// The small unit reference of every unit drop-down: id and number.
class UnitRef
{
    Q_GADGET
    QML_VALUE_TYPE(unitRef)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString number MEMBER number CONSTANT)
public:
    QString id;
    QString number;

    static UnitRef fromJson(const QJsonObject &o);

    // The units offered for a building: GET /buildings/{id}/units with
    // limit 200, its "data" list. Throws what the request or decoding throws.
    // `context` aborts the request when it is destroyed.
    static QCoro::Task<QList<UnitRef>> fetch(ApiClient &api, QString buildingId, QObject *context);

    bool operator==(const UnitRef &) const = default;
};
