/*
 * Exposes the release notes to QML, both as a typed list and as a variant list under releases.
 * Both properties, and empty, hang on releasesChanged, which is emitted each time a load replaces
 * the list. empty is true before the first successful load as well as when the backend lists no
 * release.
 */
#pragma once
#include "models/ChangelogRelease.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>

// "Novedades": the platform's release notes (GET /changelog), the first
// release featured.
class ChangelogScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList releases READ releaseList NOTIFY releasesChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY releasesChanged)

public:
    static inline const QString LoadError = QStringLiteral("No se pudieron cargar las novedades. Revisa tu conexión.");

    explicit ChangelogScreen(QObject *parent = nullptr);

    const QList<ChangelogRelease> &releases() const { return m_releases; }
    QVariantList releaseList() const;
    bool empty() const { return m_releases.isEmpty(); }

    // At open and on "Reintentar".
    Q_INVOKABLE void load();

Q_SIGNALS:
    void releasesChanged();

private:
    // load() does not await this task, so QML's call returns at once while the request is still
    // running.
    QCoro::Task<> loadTask();

    QList<ChangelogRelease> m_releases;
};
