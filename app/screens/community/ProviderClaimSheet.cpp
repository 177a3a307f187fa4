/*
 * setClaim loads the claim and presets the next status, which setStatus and the chips limit to
 * IN_PROGRESS or RESOLVED. addPhoto appends the URL of each uploaded camera shot. submit requires
 * a note, and at least one photo for RESOLVED, then saveTask PATCHes the claim's path and emits
 * finished(true) on success. A failure is logged and shown as SaveError, and the fields are left
 * as they are.
 */
#include "screens/community/ProviderClaimSheet.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "core/VariantList.h"
#include "models/community/ClaimVocabulary.h"
#include "services/ImageUpload.h"
#include "session/ApiClient.h"

#include <QDebug>
#include <QJsonArray>

ProviderClaimSheet::ProviderClaimSheet(QObject *parent)
    : PhotoFormSheet(parent)
{
}

void ProviderClaimSheet::setClaim(const QVariant &claim)
{
    m_claim = claim.value<Claim>();
    // An OPEN claim is preset to IN_PROGRESS, and any other status to RESOLVED.
    m_status = m_claim.status == u"OPEN" ? QStringLiteral("IN_PROGRESS") : QStringLiteral("RESOLVED");
    Q_EMIT claimChanged();
    Q_EMIT fieldsChanged();
}

void ProviderClaimSheet::setStatus(const QString &status)
{
    // Only the two provider statuses are accepted; any other value is ignored.
    if (status == m_status || (status != u"IN_PROGRESS" && status != u"RESOLVED"))
        return;
    m_status = status;
    Q_EMIT fieldsChanged();
}

QVariantList ProviderClaimSheet::statusChips() const
{
    const QStringList values{QStringLiteral("IN_PROGRESS"), QStringLiteral("RESOLVED")};
    return toVariantList(claimwords::chips(values, m_status, false, claimwords::providerStatusLabel));
}

QString ProviderClaimSheet::photosLabel() const
{
    return m_status == u"RESOLVED" ? QStringLiteral("Fotos de evidencia (obligatorio)")
                                   : QStringLiteral("Fotos de evidencia (opcional)");
}

// The note travels as "message" and the photos as a JSON array of URLs, which may be empty.
QJsonObject ProviderClaimSheet::body(const QString &status, const QString &note, const QStringList &photos)
{
    return {{QStringLiteral("status"), status},
            {QStringLiteral("message"), note.trimmed()},
            {QStringLiteral("evidencePhotoUrls"), QJsonArray::fromStringList(photos)}};
}

void ProviderClaimSheet::addPhoto()
{
    if (loading() || readOnly())
        return;
    // The callback appends the URL only after an upload, and UploadError with the message-bar mode
    // is passed for failures.
    pickUploadStore(uploadfolders::claimEvidence, ImageSource::Camera,
                    [this](QString url) {
                        m_photos.append(url);
                        Q_EMIT fieldsChanged();
                    },
                    UploadError, UploadFailure::MessageBar);
}

void ProviderClaimSheet::removePhoto(int index)
{
    // Removal is blocked only while loading.
    if (loading() || index < 0 || index >= m_photos.size())
        return;
    m_photos.removeAt(index);
    Q_EMIT fieldsChanged();
}

void ProviderClaimSheet::submit()
{
    if (loading() || readOnly())
        return;
    if (m_note.trimmed().isEmpty()) {
        setError(NoteRequired);
        return;
    }
    // Resolving needs evidence, while IN_PROGRESS may be saved with no photos.
    if (m_status == u"RESOLVED" && m_photos.isEmpty()) {
        setError(PhotoRequired);
        return;
    }
    saveTask(body(m_status, m_note, m_photos));
}

QCoro::Task<> ProviderClaimSheet::saveTask(QJsonObject body)
{
    auto alive = beginLoad();
    const QString path = QStringLiteral("/me/provider/claims/%1").arg(m_claim.id);
    try {
        co_await api().patch(path, body, this);
        // A false `alive` after the await makes the coroutine return without touching the sheet.
        if (!alive)
            co_return;
        // Loading ends before finished so that listeners see the sheet idle.
        endLoad();
        Q_EMIT finished(true);
        co_return;
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("ProviderClaimSheet: PATCH ") + path + QStringLiteral(" failed: ") + errorText(e);
        setError(SaveError);
    }
    // Only the failure path reaches this line, because success returns above.
    endLoad();
}
