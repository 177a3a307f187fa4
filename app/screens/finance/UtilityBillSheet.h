#pragma once
#include "screens/PhotoFormSheet.h"

#include <QCoroTask>
#include <QJsonObject>

// "Recibo general del período": the amount and consumption of the building's
// utility bill, with a photo of it.
class UtilityBillSheet : public PhotoFormSheet
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId MEMBER m_buildingId NOTIFY formChanged)
    Q_PROPERTY(QString serviceId MEMBER m_serviceId NOTIFY formChanged)
    Q_PROPERTY(int month MEMBER m_month NOTIFY formChanged)
    Q_PROPERTY(int year MEMBER m_year NOTIFY formChanged)
    Q_PROPERTY(QString amount MEMBER m_amount NOTIFY formChanged)
    Q_PROPERTY(QString consumption MEMBER m_consumption NOTIFY formChanged)
    Q_PROPERTY(bool hasPhoto READ hasPhoto NOTIFY formChanged)
    Q_PROPERTY(QString photoLabel READ photoLabel NOTIFY formChanged)

public:
    static inline const QString MissingAmountError = QStringLiteral("El importe es obligatorio");
    static inline const QString UploadError = QStringLiteral("No se pudo subir la imagen");
    static inline const QString SaveError = QStringLiteral("No se pudo registrar el recibo");

    explicit UtilityBillSheet(QObject *parent = nullptr);

    bool hasPhoto() const { return !m_photoUrl.isEmpty(); }
    // "Adjuntar foto del recibo", or "Foto capturada ✓" once uploaded.
    QString photoLabel() const;

    // "totalConsumption" only when its field is not empty (null when it is
    // not a number), "receiptUrl" only after an upload.
    QJsonObject body() const;

    // The gallery, into "utility-receipts".
    Q_INVOKABLE void attachPhoto();
    Q_INVOKABLE void save();

Q_SIGNALS:
    void formChanged();

private:

    QString m_buildingId;
    QString m_serviceId;
    int m_month = 0;
    int m_year = 0;
    QString m_amount;
    QString m_consumption;
    QString m_photoUrl;
};
