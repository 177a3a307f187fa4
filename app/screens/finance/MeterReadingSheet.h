#pragma once
#include "screens/PhotoFormSheet.h"

#include <QCoroTask>
#include <QJsonObject>

// "Lectura — Unidad …": the unit's current meter reading of the period, its
// date and a photo of the meter. A reading below the previous one is refused
// by the backend unless it is marked as a meter reset.
class MeterReadingSheet : public PhotoFormSheet
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId MEMBER m_buildingId NOTIFY formChanged)
    Q_PROPERTY(QString serviceId MEMBER m_serviceId NOTIFY formChanged)
    Q_PROPERTY(QString unitId MEMBER m_unitId NOTIFY formChanged)
    Q_PROPERTY(QString unitNumber MEMBER m_unitNumber NOTIFY formChanged)
    Q_PROPERTY(int month MEMBER m_month NOTIFY formChanged)
    Q_PROPERTY(int year MEMBER m_year NOTIFY formChanged)
    Q_PROPERTY(QString title READ title NOTIFY formChanged)
    Q_PROPERTY(QString reading MEMBER m_reading NOTIFY formChanged)
    Q_PROPERTY(QString readingDate MEMBER m_readingDate NOTIFY formChanged)
    Q_PROPERTY(bool meterReset MEMBER m_meterReset NOTIFY formChanged)
    Q_PROPERTY(bool hasPhoto READ hasPhoto NOTIFY formChanged)
    Q_PROPERTY(QString photoLabel READ photoLabel NOTIFY formChanged)

public:
    static inline const QString MissingFieldsError = QStringLiteral("La lectura y la fecha son obligatorias");
    static inline const QString UploadError = QStringLiteral("No se pudo subir la foto");
    static inline const QString SaveError = QStringLiteral("No se pudo registrar la lectura");
    static inline const QString BelowPreviousError = QStringLiteral(
        "La lectura es menor que la anterior. Si el medidor se cambió o se reinició, márcalo como reinicio.");

    explicit MeterReadingSheet(QObject *parent = nullptr);

    // "Lectura — Unidad A-301".
    QString title() const;
    bool hasPhoto() const { return !m_photoUrl.isEmpty(); }
    // "Tomar foto del medidor", or "Foto capturada ✓" once uploaded.
    QString photoLabel() const;

    QJsonObject body() const;

    // The camera, into "meter-readings".
    Q_INVOKABLE void takePhoto();
    // "Guardar".
    Q_INVOKABLE void save();

Q_SIGNALS:
    void formChanged();

private:
    QCoro::Task<> saveTask(QJsonObject body);

    QString m_buildingId;
    QString m_serviceId;
    QString m_unitId;
    QString m_unitNumber;
    int m_month = 0;
    int m_year = 0;
    QString m_reading;
    QString m_readingDate;
    bool m_meterReset = false;
    QString m_photoUrl;
};
