/*
 * Holds one claim and the provider options, and sends two kinds of change: an assignment to a
 * provider, and a new status with a reply message. Each kind has its own busy flag, so an
 * assignment and a status change can be in flight together, while a second request of the same
 * kind is ignored. Success of either closes the sheet through finished(true); a failure clears the
 * flag and reports through message.
 */
#include "screens/community/ClaimDetailSheet.h"

#include "core/ErrorText.h"
#include "core/VariantList.h"
#include "models/community/ClaimVocabulary.h"
#include "session/ApiClient.h"

#include <QDebug>

ClaimDetailSheet::ClaimDetailSheet(QObject *parent)
    : ScreenBase(parent)
{
}

void ClaimDetailSheet::setClaim(const QVariant &claim)
{
    // A variant that holds no Claim yields a default-constructed Claim.
    m_claim = claim.value<Claim>();
    Q_EMIT claimChanged();
}

QVariantList ClaimDetailSheet::providersVariant() const
{
    return toVariantList(m_providers);
}

void ClaimDetailSheet::setProviders(const QVariantList &providers)
{
    m_providers.clear();
    // Entries that are not ProviderOption are dropped, so indexes follow only the options kept.
    for (const QVariant &v : providers) {
        if (v.canConvert<ProviderOption>())
            m_providers.append(v.value<ProviderOption>());
    }
    Q_EMIT claimChanged();
}

QStringList ClaimDetailSheet::providerNames() const
{
    QStringList out;
    for (const ProviderOption &p : m_providers)
        out << p.name;
    return out;
}

int ClaimDetailSheet::providerIndex() const
{
    for (qsizetype i = 0; i < m_providers.size(); ++i) {
        // A claim with no assignee never matches and gives -1, as does an assignee absent from the
        // options.
        if (m_claim.assigneeId && m_providers.at(i).id == *m_claim.assigneeId)
            return int(i);
    }
    return -1;
}

QString ClaimDetailSheet::providerHint() const
{
    return hasProviders() ? QStringLiteral("Sin asignar") : QStringLiteral("No hay proveedores registrados");
}

QVariantList ClaimDetailSheet::statusChips() const
{
    return toVariantList(claimwords::chips(claimwords::statuses(), m_claim.status, false, claimwords::adminStatusLabel));
}

QString ClaimDetailSheet::replyMessage(const QString &reply)
{
    const QString trimmed = reply.trimmed();
    return trimmed.isEmpty() ? QStringLiteral("Estado actualizado") : trimmed;
}

QString ClaimDetailSheet::claimPath() const
{
    return QStringLiteral("/buildings/%1/claims/%2").arg(m_buildingId, m_claim.id);
}

void ClaimDetailSheet::assign(int providerIndex)
{
    // An index outside the options, such as -1 from an empty drop-down, sends nothing.
    if (m_assigning || providerIndex < 0 || providerIndex >= m_providers.size())
        return;
    assignTask(m_providers.at(providerIndex).id);
}

QCoro::Task<> ClaimDetailSheet::assignTask(QString providerId)
{
    // After the await, a false guard ends the task before any member or signal is touched.
    auto alive = guard();
    m_assigning = true;
    Q_EMIT busyChanged();
    const QString path = claimPath() + QStringLiteral("/assign");
    const QJsonObject body{{QStringLiteral("assigneeId"), providerId}};
    try {
        co_await api().patch(path, body, this);
        if (!alive)
            co_return;
        m_assigning = false;
        Q_EMIT busyChanged();
        Q_EMIT finished(true);
        co_return;
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("ClaimDetailSheet: PATCH ") + path + QStringLiteral(" failed: ") + errorText(e);
    }
    m_assigning = false;
    Q_EMIT busyChanged();
    // The drop-down shows the assignee again.
    Q_EMIT claimChanged();
    Q_EMIT message(AssignError);
}

void ClaimDetailSheet::changeStatus(const QString &status)
{
    // Only codes listed by claimwords::statuses reach the backend; the current status is not
    // excluded.
    if (m_changingStatus || !claimwords::statuses().contains(status))
        return;
    statusTask(status);
}

QCoro::Task<> ClaimDetailSheet::statusTask(QString status)
{
    auto alive = guard();
    m_changingStatus = true;
    Q_EMIT busyChanged();
    const QString path = claimPath() + QStringLiteral("/status");
    // A blank reply is sent as "Estado actualizado", so the message key is always filled.
    const QJsonObject body{{QStringLiteral("status"), status}, {QStringLiteral("message"), replyMessage(m_reply)}};
    try {
        co_await api().patch(path, body, this);
        if (!alive)
            co_return;
        m_changingStatus = false;
        Q_EMIT busyChanged();
        Q_EMIT finished(true);
        co_return;
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("ClaimDetailSheet: PATCH ") + path + QStringLiteral(" failed: ") + errorText(e);
    }
    m_changingStatus = false;
    Q_EMIT busyChanged();
    Q_EMIT message(StatusError);
}
