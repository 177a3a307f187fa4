#pragma once
#include "models/access/Visit.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QList>
#include <QVariantList>

// The resident's tab "Visitas": his announced visits in the order received
// (not paged), pull to refresh, and the floating "+" that opens the
// new-visit form; the list reloads when the form ends with "Listo".
class ResidentVisitasScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList visits READ visitsVariant NOTIFY visitsChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY visitsChanged)

public:
    static inline const QString LoadError = QStringLiteral("No se pudieron cargar tus visitas");

    explicit ResidentVisitasScreen(QObject *parent = nullptr);

    const QList<Visit> &visits() const { return m_visits; }
    QVariantList visitsVariant() const;
    bool empty() const { return m_visits.isEmpty(); }

    // At open, on pull-to-refresh and on retry.
    Q_INVOKABLE void load();
    // The floating "+".
    Q_INVOKABLE void openCreate();

Q_SIGNALS:
    void visitsChanged();

private:
    QCoro::Task<> loadTask();

    QList<Visit> m_visits;
};
