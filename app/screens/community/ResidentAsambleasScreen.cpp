/*
 * Holds the resident's assemblies from /me/assemblies and turns them into cards, with at most one
 * vote in flight per assembly. Each card is built from the assembly, the clock, the set of
 * assembly ids being sent and the map of per-assembly error texts, so cards is recomputed on every
 * cardsChanged. voteTask marks the assembly as sending, posts the option, then either stores an
 * error text or replaces the held assembly. A refusal because the unit already voted starts a
 * fresh load.
 */
#include "screens/community/ResidentAsambleasScreen.h"

#include "core/ErrorText.h"
#include "core/Json.h"
#include "models/community/ResidentAssembly.h"
#include "session/ApiClient.h"
#include "session/ApiError.h"

#include <QDebug>
#include <QJsonObject>

ResidentAsambleasScreen::ResidentAsambleasScreen(QObject *parent)
    : ScreenBase(parent)
{
}

QVariantList ResidentAsambleasScreen::cards() const
{
    // The time is read once, so every card in one pass is judged against the same instant.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QVariantList out;
    for (const Assembly &a : m_assemblies)
        out << QVariant::fromValue(ResidentAssembly::of(a, now, m_sending.contains(a.id), m_errors.value(a.id)));
    return out;
}

void ResidentAsambleasScreen::load()
{
    loadTask();
}

QCoro::Task<> ResidentAsambleasScreen::loadTask()
{
    return loadGet(
        QStringLiteral("/me/assemblies"), {},
        [this](QJsonValue json) {
            m_assemblies = json::decodeList<Assembly>(json::array(json, "assemblies"));
            Q_EMIT cardsChanged();
        },
        LoadError);
}

void ResidentAsambleasScreen::vote(const QString &assemblyId, const QString &optionId)
{
    // A second tap while this assembly's vote is in flight is dropped here, before any task
    // starts.
    if (m_sending.contains(assemblyId))
        return;
    voteTask(assemblyId, optionId);
}

QCoro::Task<> ResidentAsambleasScreen::voteTask(QString assemblyId, QString optionId)
{
    auto alive = guard();
    // The assembly is marked as sending and its old error is cleared before the request, with
    // cardsChanged emitted, so the card shows the sending state at once.
    m_sending.insert(assemblyId);
    m_errors.remove(assemblyId);
    Q_EMIT cardsChanged();
    std::optional<QString> failure;
    QJsonValue answer;
    try {
        const QJsonValue body(QJsonObject{{QStringLiteral("optionId"), optionId}});
        const QString path = QStringLiteral("/me/assemblies/%1/vote").arg(assemblyId);
        answer = co_await api().post(path, body, this);
    } catch (const ApiError &e) {
        const QString message = e.bodyMessage();
        // The error text is picked by the backend's message text. For example, a message
        // containing "Tu unidad ya votó" yields UnitAlreadyVoted, and an unrecognised message
        // falls back to VoteError.
        failure = message.contains(QLatin1String("Ya has votado"))       ? AlreadyVoted
                  : message.contains(QStringLiteral("Tu unidad ya votó")) ? UnitAlreadyVoted
                                                                          : VoteError;
        if (alive)
            qDebug().noquote() << QStringLiteral("ResidentAsambleasScreen.vote failed: ") + errorText(e);
    } catch (const std::exception &e) {
        failure = VoteError;
        if (alive)
            qDebug().noquote() << QStringLiteral("ResidentAsambleasScreen.vote failed: ") + errorText(e);
    }
    // If the guard reports the screen gone, the task returns without touching any member.
    if (!alive)
        co_return;
    if (failure) {
        m_errors.insert(assemblyId, *failure);
    } else {
        for (Assembly &a : m_assemblies) {
            if (a.id == assemblyId)
                a = a.isPlain() ? a.withVote(optionId) : answeredOrCounted(a, answer, optionId);
        }
    }
    m_sending.remove(assemblyId);
    Q_EMIT cardsChanged();
    // The reload runs after the sending mark is cleared, so the card picks up the unit's recorded
    // choice.
    if (failure == UnitAlreadyVoted)
        load();
}

Assembly ResidentAsambleasScreen::answeredOrCounted(const Assembly &held, const QJsonValue &answer,
                                                    const QString &optionId)
{
    try {
        Assembly updated = Assembly::fromJson(json::object(answer, "vote"));
        // An answer for a different assembly id is ignored, and the vote is counted locally
        // instead.
        if (updated.id == held.id)
            return updated;
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("ResidentAsambleasScreen.vote answer unreadable: ") + errorText(e);
    }
    return held.withVote(optionId);
}
