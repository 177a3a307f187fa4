/*
 * Runs the sheet's commitment actions. Each public action drops a repeat for an id already busy,
 * builds a path and body, and hands them to actTask, which marks the id busy, sends the request,
 * reloads the list from the backend and then asks the owning AdminMorosidadScreen to refresh. The
 * view can also set the list directly as QVariants. The owner is held through a QPointer, so an
 * owner that is gone is simply not refreshed.
 */
#include "screens/finance/CommitmentsSheet.h"

#include "core/ErrorText.h"
#include "core/Json.h"
#include "core/VariantList.h"
#include "screens/finance/AdminMorosidadScreen.h"
#include "screens/finance/FinanceInput.h"
#include "session/ApiClient.h"
#include "session/ApiError.h"

#include <QDate>
#include <QDebug>

CommitmentsSheet::CommitmentsSheet(QObject *parent)
    : ScreenBase(parent)
{
}

QVariantList CommitmentsSheet::commitmentsVariant() const
{
    return toVariantList(m_commitments);
}

void CommitmentsSheet::setItems(const QVariantList &items)
{
    // Replaces rather than appends; each element is converted with QVariant::value<Commitment>.
    m_commitments.clear();
    for (const QVariant &v : items)
        m_commitments << v.value<Commitment>();
    Q_EMIT commitmentsChanged();
}

QObject *CommitmentsSheet::owner() const
{
    return m_owner;
}

void CommitmentsSheet::setOwner(QObject *owner)
{
    m_owner = owner;
}

AdminMorosidadScreen *CommitmentsSheet::screen() const
{
    // Null when no owner was set, the owner was destroyed, or it is not an AdminMorosidadScreen.
    return qobject_cast<AdminMorosidadScreen *>(m_owner.data());
}

QString CommitmentsSheet::path(const QString &tail) const
{
    // An empty tail gives the list endpoint; building "b1" with tail "/c1/review" yields
    // "/buildings/b1/collections/commitments/c1/review".
    return QStringLiteral("/buildings/%1/collections/commitments%2").arg(m_buildingId, tail);
}

QString CommitmentsSheet::payFailureMessage(const QString &errorText)
{
    // Plain case-sensitive substring test on the combined text, so "Cubierta" with a capital falls
    // through to PayError.
    if (errorText.contains(QStringLiteral("cubierta")) || errorText.contains(QStringLiteral("pagada")))
        return AlreadyPaidError;
    return PayError;
}

void CommitmentsSheet::approve(const QString &commitmentId)
{
    // A second tap while the request for this id runs is ignored, so each commitment has at most
    // one request at a time.
    if (m_busy.contains(commitmentId))
        return;
    QJsonObject body;
    body.insert(QStringLiteral("action"), QStringLiteral("APPROVE"));
    actTask(Action::Review, commitmentId, path(QStringLiteral("/%1/review").arg(commitmentId)), body);
}

void CommitmentsSheet::reject(const QString &commitmentId)
{
    if (m_busy.contains(commitmentId))
        return;
    QJsonObject body;
    body.insert(QStringLiteral("action"), QStringLiteral("REJECT"));
    body.insert(QStringLiteral("rejectionReason"), RejectionReason);
    actTask(Action::Review, commitmentId, path(QStringLiteral("/%1/review").arg(commitmentId)), body);
}

void CommitmentsSheet::cancel(const QString &commitmentId)
{
    if (m_busy.contains(commitmentId))
        return;
    actTask(Action::Cancel, commitmentId, path(QStringLiteral("/%1/cancel").arg(commitmentId)), {});
}

void CommitmentsSheet::pay(const QString &installmentId)
{
    // The instalment id is the busy key here, sharing m_busy with commitment ids.
    if (m_busy.contains(installmentId))
        return;
    QJsonObject body;
    body.insert(QStringLiteral("paymentDate"), financeinput::dateText(QDate::currentDate()));
    body.insert(QStringLiteral("method"), QStringLiteral("YAPE"));
    actTask(Action::Pay, installmentId, path(QStringLiteral("/installments/%1/pay").arg(installmentId)), body);
}

QCoro::Task<> CommitmentsSheet::actTask(Action action, QString busyId, QString path, QJsonObject body)
{
    auto alive = guard();
    // The id is added before the request and removed at the end on both the success and the
    // failure path.
    m_busy << busyId;
    Q_EMIT busyChanged();
    try {
        // Pay is a POST; review and cancel are PATCH, and cancel, whose body is empty, sends an
        // empty QJsonValue instead of an object.
        if (action == Action::Pay)
            co_await api().post(path, body, this);
        else if (body.isEmpty())
            co_await api().patch(path, QJsonValue(), this);
        else
            co_await api().patch(path, body, this);
        if (!alive)
            co_return;
        // The sheet's own list is reloaded first, then the screen; a failed reload is only logged
        // and the screen is still refreshed.
        co_await reloadTask();
        if (!alive)
            co_return;
        if (AdminMorosidadScreen *s = screen())
            s->reloadAfterCommitments();
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("CommitmentsSheet: ") + path + QStringLiteral(" failed: ") + errorText(e);
        QString text = errorText(e);
        // The backend's body message is appended only for ApiError, so payFailureMessage can see
        // wording such as "cubierta"; other exceptions contribute only errorText.
        if (const auto *apiError = dynamic_cast<const ApiError *>(&e))
            text += QLatin1Char(' ') + apiError->bodyMessage();
        // Pay failures are classified by text; cancel and review each get one fixed message.
        Q_EMIT message(action == Action::Pay      ? payFailureMessage(text)
                       : action == Action::Cancel ? CancelError
                                                  : ReviewError);
    }
    // Reached after success or a handled failure, which makes the button usable again.
    m_busy.removeAll(busyId);
    Q_EMIT busyChanged();
}

QCoro::Task<> CommitmentsSheet::reloadTask()
{
    auto alive = guard();
    try {
        const QJsonValue json = co_await api().get(path(QString()), {}, this);
        if (!alive)
            co_return;
        // The list is replaced wholesale; on failure the old list stays.
        m_commitments = json::decodeList<Commitment>(json);
        Q_EMIT commitmentsChanged();
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("CommitmentsSheet.reload failed: ") + errorText(e);
    }
}
