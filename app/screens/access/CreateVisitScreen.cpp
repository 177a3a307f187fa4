/*
 * Builds and sends the visit form, then holds the QR the backend returns for it. submit checks the
 * name and starts submitTask, which picks the building path or the resident path by whether a
 * building id is set, posts the JSON from body, and stores the returned data URL and its image.
 * share runs only once that data URL is present. A failed creation sets the ScreenBase error,
 * while a failed share only emits a passing message.
 */
#include "screens/access/CreateVisitScreen.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "core/Json.h"
#include "core/QrDataUrl.h"
#include "services/QrShare.h"
#include "session/ApiClient.h"

#include <QDebug>

CreateVisitScreen::CreateVisitScreen(QObject *parent)
    : ScreenBase(parent)
{
}

int CreateVisitScreen::hoursOf(const QString &text)
{
    // The trimmed text must parse as a whole integer: " 8 " gives 8, while "abc" or "" give the
    // 24-hour default.
    bool ok = false;
    const int hours = text.trimmed().toInt(&ok);
    return ok ? hours : 24;
}

QJsonObject CreateVisitScreen::body(const QString &visitorName, const QString &visitorDni, const QString &purpose,
                                    const QString &destinationUnit, const QString &hoursValid, bool adminForm)
{
    QJsonObject body;
    body.insert(QStringLiteral("visitorName"), visitorName.trimmed());
    if (const QString dni = visitorDni.trimmed(); !dni.isEmpty())
        body.insert(QStringLiteral("visitorDni"), dni);
    if (const QString p = purpose.trimmed(); !p.isEmpty())
        body.insert(QStringLiteral("purpose"), p);
    body.insert(QStringLiteral("hoursValid"), hoursOf(hoursValid));
    // The destination unit is sent only on the administrator form, even when the field holds text
    // on a resident's form.
    if (adminForm) {
        if (const QString unit = destinationUnit.trimmed(); !unit.isEmpty())
            body.insert(QStringLiteral("destinationUnit"), unit);
    }
    return body;
}

void CreateVisitScreen::submit()
{
    // A press while a request runs, or after a QR exists, does nothing, so one form creates at
    // most one visit.
    if (loading() || hasQr())
        return;
    if (m_visitorName.trimmed().isEmpty()) {
        setError(NameRequired);
        return;
    }
    submitTask();
}

QCoro::Task<> CreateVisitScreen::submitTask()
{
    auto alive = beginLoad();
    const bool admin = adminForm();
    const QString path = admin ? QStringLiteral("/buildings/%1/visits").arg(m_buildingId) : QStringLiteral("/me/visits");
    const QJsonValue payload = body(m_visitorName, m_visitorDni, m_purpose, m_destinationUnit, m_hoursValid, admin);
    try {
        // After the await, a false `alive` makes the task return at once, touching no member and
        // skipping endLoad.
        const QJsonValue answer = co_await api().post(path, payload, this);
        if (!alive)
            co_return;
        const QString dataUrl = json::req<QString>(json::object(answer, "visit"), QStringLiteral("qrDataUrl"));
        // The image is set before the data URL, so the single qrChanged shows hasQr and qrImage
        // together.
        m_qrImage = qrImageSource(dataUrl);
        m_qrDataUrl = dataUrl;
        Q_EMIT qrChanged();
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("CreateVisitScreen.submit failed: ") + errorText(e);
        setError(admin ? AdminCreateError : ResidentCreateError);
    }
    endLoad();
}

void CreateVisitScreen::share()
{
    if (hasQr())
        shareTask();
}

QCoro::Task<> CreateVisitScreen::shareTask()
{
    // Uses guard rather than beginLoad, so sharing shows no loading state; a failure emits
    // ShareError as a message and leaves the form's error alone.
    auto alive = guard();
    try {
        co_await shareQrDataUrl(*context().platform().shareSheet, m_qrDataUrl, m_visitorName.trimmed());
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("CreateVisitScreen.share failed: ") + errorText(e);
        Q_EMIT message(ShareError);
    }
}
