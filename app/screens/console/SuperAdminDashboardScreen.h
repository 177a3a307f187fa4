#pragma once
#include "models/console/SuperAdminStats.h"
#include "screens/ScreenBase.h"
#include "screens/console/ConsoleFigure.h"

#include <QCoroTask>
#include <QVariantList>

// The platform dashboard, first screen of the console: the platform figures
// plus the companies with incidents and the unreviewed feedback, counted
// here. Each load hands the figures to the home-screen widget.
class SuperAdminDashboardScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    // "Hola, " + the user's name.
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    // The six ConsoleFigure cards, in their fixed order.
    Q_PROPERTY(QVariantList figures READ figuresVariant NOTIFY statsChanged)

public:
    static inline const QString LoadError = QStringLiteral("No se pudieron cargar las estadísticas");

    explicit SuperAdminDashboardScreen(QObject *parent = nullptr);

    QString title() const;
    const SuperAdminStats &stats() const { return m_stats; }
    QList<ConsoleFigure> figures() const;
    QVariantList figuresVariant() const;

    // Companies whose status is not "ACTIVE" in a companies answer.
    static int companiesWithIncidents(const QJsonValue &companies);
    // The "total" of a feedback answer; 0 when missing or not an integer.
    static int feedbackTotal(const QJsonValue &answer);

    // On open, pull to refresh and the retry; ignored while loading.
    Q_INVOKABLE void load();

Q_SIGNALS:
    void titleChanged();
    void statsChanged();

private:
    QCoro::Task<> loadTask();
    void publishToWidget() const;

    SuperAdminStats m_stats;
};
