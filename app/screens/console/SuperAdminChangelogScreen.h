#pragma once
#include "models/ChangelogRelease.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QVariantList>

// The release notes ("Novedades") as GET /changelog gives them, one card per
// release in the order received.
class SuperAdminChangelogScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList releases READ releasesVariant NOTIFY releasesChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY releasesChanged)

public:
    static inline const QString LoadError =
        QStringLiteral("No se pudieron cargar las novedades. Revisa tu conexión.");

    explicit SuperAdminChangelogScreen(QObject *parent = nullptr);

    const QList<ChangelogRelease> &releases() const { return m_releases; }
    QVariantList releasesVariant() const;
    bool empty() const { return m_loaded && m_releases.isEmpty(); }

    // On open and from "Reintentar".
    Q_INVOKABLE void load();

Q_SIGNALS:
    void releasesChanged();

private:
    QCoro::Task<> loadTask();

    QList<ChangelogRelease> m_releases;
    bool m_loaded = false;
};
