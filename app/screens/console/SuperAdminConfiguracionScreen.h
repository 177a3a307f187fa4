#pragma once
#include "models/console/SuperAdminStats.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QVariantList>

// "Configuración", read-only: the platform's version and stack, the live
// platform figures and the three plan definitions.
class SuperAdminConfiguracionScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    // Maps {label, value}: the four information cards.
    Q_PROPERTY(QVariantList infoCards READ infoCards NOTIFY versionChanged)
    // Maps {label, value}: the four figure tiles, once loaded.
    Q_PROPERTY(QVariantList figureTiles READ figureTiles NOTIFY statsChanged)
    Q_PROPERTY(bool statsLoaded READ statsLoaded NOTIFY statsChanged)
    // Maps {plan, label, lines, accent}.
    Q_PROPERTY(QVariantList plans READ plans CONSTANT)

public:
    static inline const QString LoadError = QStringLiteral("No se pudieron cargar las estadísticas");

    explicit SuperAdminConfiguracionScreen(QObject *parent = nullptr);

    // "Kavelo", or "Kavelo v" + the backend's version once known.
    QString platformVersion() const;
    QVariantList infoCards() const;
    QVariantList figureTiles() const;
    bool statsLoaded() const { return m_stats.has_value(); }
    static QVariantList plans();

    // Once on open: the version and the figures, each on its own.
    Q_INVOKABLE void load();

Q_SIGNALS:
    void versionChanged();
    void statsChanged();

private:
    QCoro::Task<> versionTask();
    QCoro::Task<> statsTask();

    QString m_version;
    std::optional<SuperAdminStats> m_stats;
};
