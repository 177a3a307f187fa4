#pragma once
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QJsonObject>

// "Nuevo edificio": name and address (required), district, city (preset to
// "Lima") and an optional number of floors. Closes with success once the
// building is created.
class CreateBuildingSheet : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER m_name NOTIFY fieldsChanged)
    Q_PROPERTY(QString address MEMBER m_address NOTIFY fieldsChanged)
    Q_PROPERTY(QString district MEMBER m_district NOTIFY fieldsChanged)
    Q_PROPERTY(QString city MEMBER m_city NOTIFY fieldsChanged)
    Q_PROPERTY(QString totalFloors MEMBER m_totalFloors NOTIFY fieldsChanged)
    Q_PROPERTY(bool sending READ loading NOTIFY loadingChanged)

public:
    static inline const QString MissingFieldsError = QStringLiteral("Nombre y dirección son obligatorios");
    static inline const QString CreateError = QStringLiteral("No se pudo crear el edificio");

    explicit CreateBuildingSheet(QObject *parent = nullptr);

    // The request body from the fields as typed: "name", "address",
    // "district" and "city" (the last two only when not empty), trimmed;
    // "totalFloors" only when typed: the whole number, or null.
    static QJsonObject body(const QString &name, const QString &address, const QString &district,
                            const QString &city, const QString &totalFloors);

    // "Crear edificio".
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void fieldsChanged();

private:
    QString m_name;
    QString m_address;
    QString m_district;
    QString m_city = QStringLiteral("Lima");
    QString m_totalFloors;
};
