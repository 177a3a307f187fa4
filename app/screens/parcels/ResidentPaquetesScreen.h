#pragma once
#include "models/parcels/Parcel.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QList>
#include <QVariantList>

// The resident's "Paquetes" (in "Más"): the parcels waiting for him at the
// desk, each with its pickup QR and six-digit code, then those handed over
// in the last 30 days; pull to refresh.
class ResidentPaquetesScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    // Parcel gadgets: the waiting ones first, then the history.
    Q_PROPERTY(QVariantList parcels READ parcelsVariant NOTIFY parcelsChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY parcelsChanged)
    // The row where the history starts (its heading goes above it); -1 without history.
    Q_PROPERTY(int historyStart READ historyStart NOTIFY parcelsChanged)
    Q_PROPERTY(bool hasWaiting READ hasWaiting NOTIFY parcelsChanged)

public:
    static inline const QString LoadError = QStringLiteral("No se pudieron cargar tus paquetes");

    explicit ResidentPaquetesScreen(QObject *parent = nullptr);

    const QList<Parcel> &parcels() const { return m_parcels; }
    QVariantList parcelsVariant() const;
    bool empty() const { return m_parcels.isEmpty(); }
    int historyStart() const;
    bool hasWaiting() const { return !m_parcels.isEmpty() && m_parcels.first().waiting(); }

    Q_INVOKABLE void load();

Q_SIGNALS:
    void parcelsChanged();

private:
    QCoro::Task<> loadTask();

    QList<Parcel> m_parcels;
};
