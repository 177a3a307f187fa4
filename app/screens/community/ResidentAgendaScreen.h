/*
 * Declares the agenda screen: one held list of occurrences, a load entry point for QML, and two
 * properties, days and empty. Both properties come from that list, and agendaChanged notifies
 * both.
 */
#pragma once
#include "models/community/Occurrence.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QList>
#include <QVariantList>

// The resident's "Agenda": the coming occurrences of his building's events,
// grouped by day, read only.
class ResidentAgendaScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList days READ days NOTIFY agendaChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY agendaChanged)

public:
    static inline const QString LoadError = QStringLiteral("No se pudo cargar la agenda");

    explicit ResidentAgendaScreen(QObject *parent = nullptr);

    const QList<Occurrence> &occurrences() const { return m_occurrences; }
    QVariantList days() const;
    bool empty() const { return m_occurrences.isEmpty(); }

    Q_INVOKABLE void load();

Q_SIGNALS:
    void agendaChanged();

private:
    QCoro::Task<> loadTask();

    // Empty until the first successful load, then replaced whole on each later load.
    QList<Occurrence> m_occurrences;
};
