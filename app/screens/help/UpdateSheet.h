#pragma once
#include "models/help/AppUpdateInfo.h"
#include "screens/ScreenBase.h"

// "Nueva versión disponible": the published build, its notes, and
// "Actualizar ahora" (the store page). A forced update offers no
// "Más tarde" and stays open.
class UpdateSheet : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString version MEMBER m_version NOTIFY infoChanged)
    Q_PROPERTY(int buildNumber MEMBER m_buildNumber NOTIFY infoChanged)
    Q_PROPERTY(QString iosUrl MEMBER m_iosUrl NOTIFY infoChanged)
    Q_PROPERTY(QString androidUrl MEMBER m_androidUrl NOTIFY infoChanged)
    Q_PROPERTY(QString releaseNotes MEMBER m_releaseNotes NOTIFY infoChanged)
    Q_PROPERTY(bool forceUpdate MEMBER m_forceUpdate NOTIFY infoChanged)
    Q_PROPERTY(bool working READ working NOTIFY workingChanged)
    // The installation's progress as a fraction; -1 while none was reported.
    Q_PROPERTY(double progress READ progress NOTIFY workingChanged)
    // "Actualizar ahora", or "Descargando..." while working.
    Q_PROPERTY(QString installLabel READ installLabel NOTIFY workingChanged)

public:
    static inline const QString InstallError = QStringLiteral("No se pudo descargar la actualización.");

    explicit UpdateSheet(QObject *parent = nullptr);

    // The sheet's properties for Navigator::openSheet.
    static QVariantMap properties(const AppUpdateInfo &info);

    AppUpdateInfo info() const;
    bool working() const { return m_working; }
    double progress() const { return m_progress; }
    QString installLabel() const
    {
        return m_working ? QStringLiteral("Descargando...") : QStringLiteral("Actualizar ahora");
    }

    // "Actualizar ahora".
    Q_INVOKABLE void install();
    // "Más tarde" (not offered when forced).
    Q_INVOKABLE void later();

Q_SIGNALS:
    void infoChanged();
    void workingChanged();

private:
    void setWorking(bool working);

    QString m_version;
    int m_buildNumber = 0;
    QString m_iosUrl;
    QString m_androidUrl;
    QString m_releaseNotes;
    bool m_forceUpdate = false;
    bool m_working = false;
    double m_progress = -1;
};
