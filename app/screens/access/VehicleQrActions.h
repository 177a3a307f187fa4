#pragma once
#include "screens/ScreenBase.h"

#include <QCoroTask>

// What the vehicle QR view shows and does: the image of the data URL, the
// plate in upper case, the subtitle, "Compartir" (the share sheet, with the
// plate as typed) and "Imprimir" (the A4 page, titled with the plate in
// upper case, with the subtitle).
class VehicleQrActions : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString qrDataUrl READ qrDataUrl WRITE setQrDataUrl NOTIFY changed)
    Q_PROPERTY(QString plate MEMBER m_plate NOTIFY changed)
    Q_PROPERTY(QString subtitle MEMBER m_subtitle NOTIFY changed)
    Q_PROPERTY(QString qrImage READ qrImage NOTIFY changed)
    Q_PROPERTY(QString plateText READ plateText NOTIFY changed)

public:
    static inline const QString ShareError = QStringLiteral("No se pudo compartir el QR");
    static inline const QString PrintError = QStringLiteral("No se pudo imprimir el QR");

    explicit VehicleQrActions(QObject *parent = nullptr);

    QString qrDataUrl() const { return m_qrDataUrl; }
    void setQrDataUrl(const QString &dataUrl);
    QString qrImage() const { return m_qrImage; }
    QString plateText() const { return m_plate.toUpper(); }

    Q_INVOKABLE void share();
    Q_INVOKABLE void print();

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> shareTask();
    QCoro::Task<> printTask();

    QString m_qrDataUrl;
    QString m_qrImage;
    QString m_plate;
    QString m_subtitle;
};
