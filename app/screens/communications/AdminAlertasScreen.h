#pragma once
#include "models/communications/Alert.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QList>
#include <QVariantList>

// The mass alerts of the selected building (the "alerts" entry of the admin
// shell): the six type tiles with their counts, one card per alert, deleting,
// and the sending sheet whose count ends in the message bar.
class AdminAlertasScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId MEMBER m_buildingId NOTIFY buildingIdChanged)
    Q_PROPERTY(QVariantList alerts READ alertsVariant NOTIFY alertsChanged)
    // Six maps {type, label, icon, count}, in the fixed order of the types.
    Q_PROPERTY(QVariantList typeCounts READ typeCounts NOTIFY alertsChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY alertsChanged)
    // The tiles show unless the last load failed.
    Q_PROPERTY(bool showTiles READ showTiles NOTIFY errorChanged)

public:
    static inline const QString LoadError = QStringLiteral("No se pudieron cargar las alertas");
    static inline const QString DeleteError = QStringLiteral("No se pudo eliminar la alerta");

    explicit AdminAlertasScreen(QObject *parent = nullptr);

    const QList<Alert> &alerts() const { return m_alerts; }
    QVariantList alertsVariant() const;
    QVariantList typeCounts() const;
    // The number of held alerts of one of the six types (an unknown type
    // counts in no tile).
    int countOf(const QString &type) const;
    bool empty() const { return m_alerts.isEmpty(); }
    bool showTiles() const { return !hasError(); }

    // "Alerta enviada a {n} residente(s)".
    static QString sentMessage(int notifiedCount);

    // At open, on pull-to-refresh, on retry and after each change.
    Q_INVOKABLE void load();
    // The floating button: the sending sheet. When it closes with a count the
    // list reloads and the message bar reports the count.
    Q_INVOKABLE void send();
    // The bin button: deletes without confirmation, then reloads.
    Q_INVOKABLE void remove(const QString &alertId);
    // What the sheet's end does: the reload and the message.
    void alertSent(int notifiedCount);

Q_SIGNALS:
    void buildingIdChanged();
    void alertsChanged();

private:
    QCoro::Task<> loadTask();
    QCoro::Task<> removeTask(QString alertId);

    QString m_buildingId;
    QList<Alert> m_alerts;
};
