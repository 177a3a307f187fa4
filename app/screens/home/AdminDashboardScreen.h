#pragma once
#include "screens/ScreenBase.h"
#include "screens/home/DashboardData.h"

#include <QCoroTask>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The administrator's dashboard: every building of the company with its
// counters, and a company card with the sums from two buildings on. Each load
// hands the first building's counters to the home-screen widget.
class AdminDashboardScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    // "Hola, " + the user's name.
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY dataChanged)
    Q_PROPERTY(bool showCompanyCard READ showCompanyCard NOTIFY dataChanged)
    Q_PROPERTY(QString companyCaption READ companyCaption NOTIFY dataChanged)
    // DashboardFigure values: the four sums.
    Q_PROPERTY(QVariantList companyFigures READ companyFigures NOTIFY dataChanged)
    // DashboardBuildingCard values, in the order the backend lists them.
    Q_PROPERTY(QVariantList buildings READ buildings NOTIFY dataChanged)

public:
    static inline const QString LoadError = QStringLiteral("No se pudieron cargar los edificios");

    explicit AdminDashboardScreen(QObject *parent = nullptr);

    QString title() const;
    bool empty() const { return m_loaded && m_data.buildings.isEmpty(); }
    bool showCompanyCard() const { return m_data.showsCompanyCard(); }
    QString companyCaption() const { return m_data.companyCaption(); }
    QVariantList companyFigures() const { return m_data.companyFigures(); }
    QVariantList buildings() const { return m_data.cards(); }
    const DashboardData &data() const { return m_data; }

    // Loads the buildings, then every building's counters at once. Pull to
    // refresh and the retry action call it again; ignored while loading.
    Q_INVOKABLE void load();

Q_SIGNALS:
    void titleChanged();
    void dataChanged();

private:
    QCoro::Task<> loadTask();
    void publishToWidget() const;

    DashboardData m_data;
    bool m_loaded = false;
};
