#pragma once
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QJsonObject>

class Navigator;

// A registered vehicle's QR, fetched from its path (the resident's or the
// building's): "Cargando..." until the answer holds a QR, then the QR view
// with the plate and the brand, model and colour; a failure offers a retry.
class VehicleQrSheet : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString qrPath MEMBER m_qrPath NOTIFY pathChanged)
    Q_PROPERTY(QString plate MEMBER m_plate NOTIFY pathChanged)
    Q_PROPERTY(QString qrDataUrl READ qrDataUrl NOTIFY qrChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY qrChanged)
    Q_PROPERTY(bool hasQr READ hasQr NOTIFY qrChanged)

public:
    static inline const QString LoadError = QStringLiteral("No se pudo cargar el QR");

    explicit VehicleQrSheet(QObject *parent = nullptr);

    // Opens the sheet for a vehicle.
    static void open(Navigator &navigator, const QString &qrPath, const QString &plate);
    // The answer's "brand", "vehicleModel" and "color" that are non-empty
    // strings, joined by " · ".
    static QString subtitleOf(const QJsonObject &answer);

    QString qrDataUrl() const { return m_qrDataUrl; }
    QString subtitle() const { return m_subtitle; }
    bool hasQr() const { return !m_qrDataUrl.isEmpty(); }

    // At open and on retry.
    Q_INVOKABLE void load();

Q_SIGNALS:
    void pathChanged();
    void qrChanged();

private:
    QCoro::Task<> loadTask();

    QString m_qrPath;
    QString m_plate;
    QString m_qrDataUrl;
    QString m_subtitle;
};
