/*
 * Holds the published build's details set from QML, builds an UpdateService on each install and
 * sends the user to the store. install() blocks re-entry with the working flag and turns a thrown
 * failure into InstallError. It closes the sheet only when the update is not forced; a forced
 * update keeps it open and ready for another try.
 */
#include "screens/help/UpdateSheet.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "services/UpdateService.h"
#include "session/SessionController.h"

#include <QDebug>

UpdateSheet::UpdateSheet(QObject *parent)
    : ScreenBase(parent)
{
}

QVariantMap UpdateSheet::properties(const AppUpdateInfo &info)
{
    return {{QStringLiteral("version"), info.version},
            {QStringLiteral("buildNumber"), info.buildNumber},
            {QStringLiteral("iosUrl"), info.iosUrl},
            {QStringLiteral("androidUrl"), info.androidUrl},
            {QStringLiteral("releaseNotes"), info.releaseNotes},
            {QStringLiteral("forceUpdate"), info.forceUpdate}};
}

AppUpdateInfo UpdateSheet::info() const
{
    return {m_version, m_buildNumber, m_androidUrl, m_iosUrl, m_releaseNotes, m_forceUpdate};
}

void UpdateSheet::setWorking(bool working)
{
    if (working == m_working)
        return;
    m_working = working;
    Q_EMIT workingChanged();
}

void UpdateSheet::install()
{
    // A second tap while working is ignored, so only one install runs at a time.
    if (m_working)
        return;
    setWorking(true);
    // Clears the previous failure so a retry does not keep showing the old message.
    clearError();
    try {
        UpdateService service(session().apiClient(), *context().platform().urlOpener, UpdateService::ownBuild());
        service.installUpdate(info());
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("UpdateSheet.install failed: ") + errorText(e);
        setWorking(false);
        setError(InstallError);
        return;
    }
    if (!m_forceUpdate) {
        Q_EMIT finished(true);
        return;
    }
    // A forced update stays; the button can take the user to the store
    // again when he comes back without having updated.
    setWorking(false);
}

void UpdateSheet::later()
{
    // A forced update ignores this call, so the sheet stays open.
    if (!m_forceUpdate)
        Q_EMIT finished(false);
}
