#include "models/community/ResidentAssembly.h"

#include "core/LimaTime.h"
#include "models/community/AssemblyChipTone.h"
#include "models/community/VoteOption.h"

ResidentAssembly ResidentAssembly::of(const Assembly &a, const QDateTime &now, bool sending, const QString &error)
{
    ResidentAssembly card;
    card.id = a.id;
    card.title = a.title;
    card.description = a.description.value_or(QString());
    card.hasDescription = a.description.has_value();
    const bool active = a.isActive();
    card.voted = a.userVotedOptionId.has_value();
    card.canVote = active && now > a.startsAt && !(now > a.endsAt) && !card.voted;
    card.showResults = card.voted || !active;
    card.chipLabel = active ? QStringLiteral("Activa") : QStringLiteral("Cerrada");
    card.chipTone = active ? AssemblyChipTone::Success : AssemblyChipTone::MutedSurface;
    card.closesText = QStringLiteral("Cierra: ") + formatLimaDateTime(a.endsAt);
    card.votesText = QString::number(a.totalVotes) + QStringLiteral(" votos");
    for (const AssemblyOption &option : a.options) {
        const bool chosen = a.userVotedOptionId == option.id;
        card.options << QVariant::fromValue(
            VoteOption::of(option, a.totalVotes, chosen, card.showResults, card.canVote, sending));
    }
    card.error = error;
    card.finished = !active;
    card.finishedText = QStringLiteral("Asamblea finalizada · ") + QString::number(a.totalVotes)
                        + QStringLiteral(" votos totales");
    return card;
}
