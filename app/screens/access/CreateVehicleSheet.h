#pragma once
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QVariantList>

// "Registrar vehículo": the type chips ("CAR" first), the plate (required),
// brand, model and colour. Once registered, the sheet shows the vehicle's
// QR and "Listo", which closes it with success.
class CreateVehicleSheet : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    // ChipOption per vehicle type, in table order, the chosen one selected.
    Q_PROPERTY(QVariantList typeOptions READ typeOptions NOTIFY fieldsChanged)
    Q_PROPERTY(QString type MEMBER m_type NOTIFY fieldsChanged)
    Q_PROPERTY(QString plate MEMBER m_plate NOTIFY fieldsChanged)
    Q_PROPERTY(QString brand MEMBER m_brand NOTIFY fieldsChanged)
    Q_PROPERTY(QString vehicleModel MEMBER m_vehicleModel NOTIFY fieldsChanged)
    Q_PROPERTY(QString color MEMBER m_color NOTIFY fieldsChanged)
    Q_PROPERTY(QString qrDataUrl READ qrDataUrl NOTIFY qrChanged)
    Q_PROPERTY(bool hasQr READ hasQr NOTIFY qrChanged)
    // The plate as typed, trimmed, for the QR view.
    Q_PROPERTY(QString registeredPlate READ registeredPlate NOTIFY qrChanged)

public:
    static inline const QString PlateRequired = QStringLiteral("La placa es obligatoria");
    static inline const QString CreateError = QStringLiteral("No se pudo registrar el vehículo");

    explicit CreateVehicleSheet(QObject *parent = nullptr);

    QVariantList typeOptions() const;
    QString qrDataUrl() const { return m_qrDataUrl; }
    bool hasQr() const { return !m_qrDataUrl.isEmpty(); }
    QString registeredPlate() const { return m_plate.trimmed(); }

    // "plate" trimmed (case as typed) and "type"; "brand", "vehicleModel"
    // and "color" trimmed and only when not empty.
    static QJsonObject body(const QString &plate, const QString &type, const QString &brand,
                            const QString &vehicleModel, const QString &color);

    Q_INVOKABLE void chooseType(const QString &type);
    // "Registrar vehículo".
    Q_INVOKABLE void submit();
    // "Listo".
    Q_INVOKABLE void done() { Q_EMIT finished(true); }

Q_SIGNALS:
    void fieldsChanged();
    void qrChanged();

private:
    QCoro::Task<> submitTask();

    QString m_type = QStringLiteral("CAR");
    QString m_plate;
    QString m_brand;
    QString m_vehicleModel;
    QString m_color;
    QString m_qrDataUrl;
};
