#pragma once
#include "models/UnitRef.h"
#include "screens/PhotoFormSheet.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <QVariantList>

// "Registrar paquete" at the desk: the unit (drop-down of the building's
// units), the carrier as chips plus "Otro" (then typed), a short
// description and an optional photo of the parcel. Closes with success once
// the parcel is saved; the server notifies the unit's residents.
class RegisterParcelSheet : public PhotoFormSheet
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId MEMBER m_buildingId NOTIFY formChanged)
    Q_PROPERTY(QStringList unitNumbers READ unitNumbers NOTIFY unitsChanged)
    Q_PROPERTY(int unitIndex READ unitIndex WRITE setUnitIndex NOTIFY unitsChanged)
    Q_PROPERTY(bool unitsLoading READ unitsLoading NOTIFY unitsChanged)
    // ChipOption per carrier, "Otro" last, the chosen one selected.
    Q_PROPERTY(QVariantList carrierOptions READ carrierOptions NOTIFY formChanged)
    Q_PROPERTY(bool showOtherCarrier READ showOtherCarrier NOTIFY formChanged)
    Q_PROPERTY(QString otherCarrier MEMBER m_otherCarrier NOTIFY formChanged)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY formChanged)
    Q_PROPERTY(QString photoUrl READ photoUrl NOTIFY formChanged)
    Q_PROPERTY(bool hasPhoto READ hasPhoto NOTIFY formChanged)

public:
    static inline const QString Other = QStringLiteral("Otro");
    static inline const QString NoUnitError = QStringLiteral("Selecciona una unidad");
    static inline const QString NoCarrierError = QStringLiteral("Elige la empresa de envío");
    static inline const QString UploadError = QStringLiteral("No se pudo subir la foto");
    static inline const QString SaveError = QStringLiteral("No se pudo registrar el paquete");

    explicit RegisterParcelSheet(QObject *parent = nullptr);

    // The carriers offered as chips, "Otro" last.
    static const QStringList &carriers();

    QStringList unitNumbers() const;
    int unitIndex() const { return m_unitIndex; }
    void setUnitIndex(int index);
    bool unitsLoading() const { return m_unitsLoading; }
    QVariantList carrierOptions() const;
    bool showOtherCarrier() const { return m_carrier == Other; }
    // The chosen carrier, or the typed one (trimmed) for "Otro"; "" when none.
    QString carrierText() const;
    QString photoUrl() const { return m_photoUrl; }
    bool hasPhoto() const { return !m_photoUrl.isEmpty(); }

    // "unitId", "carrier"; "description" trimmed and "photoUrl", each only
    // when not empty.
    static QJsonObject body(const QString &unitId, const QString &carrier, const QString &description,
                            const QString &photoUrl);

    // On opening: the building's units, the first one chosen.
    Q_INVOKABLE void open();
    Q_INVOKABLE void chooseCarrier(const QString &carrier);
    // The photo box: picks (or takes) a photo and uploads it.
    Q_INVOKABLE void pickPhoto();
    // "Registrar paquete".
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void formChanged();
    void unitsChanged();

private:
    QCoro::Task<> loadUnitsTask();

    QString m_buildingId;
    QList<UnitRef> m_units;
    int m_unitIndex = -1;
    bool m_unitsLoading = false;
    QString m_carrier;
    QString m_otherCarrier;
    QString m_description;
    QString m_photoUrl;
};
