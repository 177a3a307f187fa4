#pragma once
#include "models/parcels/Parcel.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QList>
#include <QVariantList>

// The desk's mode "Paquetes": the parcels waiting in the building, newest
// first, "Nuevo paquete", "Entregar con código", and a parcel's own
// "Entregar paquete" (its hand-over sheet, where the desk can also confirm the
// receiver's name). The list reloads, and `parcelsChanged` tells the desk,
// whenever a sheet ends with success.
class ReceptionPaquetesScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId READ buildingId WRITE setBuildingId NOTIFY buildingIdChanged)
    // Parcel gadgets, waiting ones only.
    Q_PROPERTY(QVariantList parcels READ parcelsVariant NOTIFY listChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY listChanged)
    Q_PROPERTY(bool showEmpty READ showEmpty NOTIFY listChanged)
    // "3 paquetes por entregar", "1 paquete por entregar", "Sin paquetes por entregar".
    Q_PROPERTY(QString countText READ countText NOTIFY listChanged)

public:
    static constexpr int Limit = 100;
    static inline const QString LoadError = QStringLiteral("No se pudieron cargar los paquetes");

    explicit ReceptionPaquetesScreen(QObject *parent = nullptr);

    QString buildingId() const { return m_buildingId; }
    void setBuildingId(const QString &id);
    const QList<Parcel> &parcels() const { return m_parcels; }
    QVariantList parcelsVariant() const;
    bool empty() const { return m_parcels.isEmpty(); }
    bool showEmpty() const { return m_loaded && empty() && !hasError(); }
    QString countText() const;
    static QString countText(qsizetype waiting);

    Q_INVOKABLE void load();
    // "Nuevo paquete".
    Q_INVOKABLE void openRegister();
    // "Entregar con código": the hand-over sheet without a parcel chosen.
    Q_INVOKABLE void openPickup();
    // A parcel's "Entregar paquete": the sheet for that parcel.
    Q_INVOKABLE void openHandOver(const QString &parcelId);

Q_SIGNALS:
    void buildingIdChanged();
    void listChanged();
    // A parcel was registered or handed over.
    void parcelsChanged();

private:
    QCoro::Task<> loadTask();
    void openSheet(const QString &view, const QVariantMap &properties);

    QString m_buildingId;
    QList<Parcel> m_parcels;
    bool m_loaded = false;
};
