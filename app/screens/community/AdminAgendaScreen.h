#pragma once
#include "models/community/AgendaEvent.h"
#include "models/community/Occurrence.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QList>
#include <QVariantList>

// The building's agenda (the "agenda" entry of the admin shell): the
// occurrences the backend expands, grouped by day, each with edit and
// delete of its whole event, and the floating "+" for a new event.
class AdminAgendaScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId MEMBER m_buildingId NOTIFY buildingIdChanged)
    Q_PROPERTY(QVariantList days READ days NOTIFY agendaChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY agendaChanged)

public:
    static inline const QString LoadError = QStringLiteral("No se pudo cargar la agenda");
    static inline const QString DeleteError = QStringLiteral("No se pudo eliminar el evento");
    // An occurrence whose event is no longer in the loaded list (deleted
    // meanwhile): nothing opens, and the agenda is loaded again.
    static inline const QString EventGone = QStringLiteral("Ese evento ya no existe; la agenda se actualizó");

    explicit AdminAgendaScreen(QObject *parent = nullptr);

    const QList<AgendaEvent> &events() const { return m_events; }
    const QList<Occurrence> &occurrences() const { return m_occurrences; }
    QVariantList days() const;
    bool empty() const { return m_occurrences.isEmpty(); }

    // At open, on pull-to-refresh, on retry and after every change: events
    // and occurrences at the same time; both must succeed.
    Q_INVOKABLE void load();
    // The edit icon: AgendaEventSheet for the occurrence's event.
    Q_INVOKABLE void edit(const QString &eventId);
    // "Eliminar" in the confirmation: deletes the event, then a reload.
    Q_INVOKABLE void remove(const QString &eventId);
    // The floating "+".
    Q_INVOKABLE void create();

Q_SIGNALS:
    void buildingIdChanged();
    void agendaChanged();

private:
    QCoro::Task<> loadTask();
    QCoro::Task<> removeTask(QString eventId);
    void openSheet(const QVariant &event);
    QString agendaPath() const;

    QString m_buildingId;
    QList<AgendaEvent> m_events;
    QList<Occurrence> m_occurrences;
};
