#pragma once
#include "models/parcels/Parcel.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QJsonValue>
#include <optional>

// "Entregar paquete" at the desk: the resident's pickup code, typed (six
// digits) or read from his QR by the camera; or, opened for one parcel
// (`parcelId`), the receiver's name confirmed by the desk when the resident
// has no phone with him. A wrong, used or other-building code hands nothing
// over and says why. Once handed over, the sheet shows the parcel and
// "Listo" closes it with success.
class ParcelPickupSheet : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId MEMBER m_buildingId NOTIFY inputChanged)
    Q_PROPERTY(QString parcelId MEMBER m_parcelId NOTIFY inputChanged)
    // "Olva Courier · Unidad A-301" of the parcel opened for.
    Q_PROPERTY(QString parcelTitle MEMBER m_parcelTitle NOTIFY inputChanged)
    Q_PROPERTY(bool forParcel READ forParcel NOTIFY inputChanged)
    Q_PROPERTY(QString code MEMBER m_code NOTIFY inputChanged)
    Q_PROPERTY(QString receivedBy MEMBER m_receivedBy NOTIFY inputChanged)
    Q_PROPERTY(bool delivered READ delivered NOTIFY deliveredChanged)
    Q_PROPERTY(Parcel parcel READ parcelValue NOTIFY deliveredChanged)

public:
    static inline const QString MalformedCode = QStringLiteral("El código de retiro tiene 6 dígitos");
    static inline const QString NoReceiver = QStringLiteral("Escribe el nombre de quien recibe");
    static inline const QString UnknownCode = QStringLiteral("Código de retiro no válido");
    static inline const QString UsedCode = QStringLiteral("Este paquete ya fue entregado");
    static inline const QString OtherBuildingCode = QStringLiteral("El código pertenece a otro edificio");
    static inline const QString HandOverError = QStringLiteral("No se pudo entregar el paquete");

    explicit ParcelPickupSheet(QObject *parent = nullptr);

    bool forParcel() const { return !m_parcelId.isEmpty(); }
    bool delivered() const { return m_parcel.has_value(); }
    const std::optional<Parcel> &parcel() const { return m_parcel; }
    Parcel parcelValue() const { return m_parcel.value_or(Parcel()); }

    // The message for a refused hand-over's HTTP status.
    static QString refusalText(int status);

    // "Entregar" under the code field (and its done key).
    Q_INVOKABLE void submitCode();
    // "Escanear QR": the camera page; the code it reads is handed over.
    Q_INVOKABLE void scan();
    // "Confirmar entrega" under the receiver's name.
    Q_INVOKABLE void submitName();
    // "Listo".
    Q_INVOKABLE void done() { Q_EMIT finished(true); }

Q_SIGNALS:
    void inputChanged();
    void deliveredChanged();

private:
    void handOverCode(const QString &text);
    QCoro::Task<> handOverTask(QString path, QJsonValue body, bool patch);

    QString m_buildingId;
    QString m_parcelId;
    QString m_parcelTitle;
    QString m_code;
    QString m_receivedBy;
    std::optional<Parcel> m_parcel;
};
