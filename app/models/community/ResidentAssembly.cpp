/*
 * Works out a resident's assembly card from an Assembly, the current time, whether a vote is being
 * sent and the last error. Each option row comes from VoteOption::of, using the card's own results
 * and voting flags. The participation and verdict texts come from the assemblytexts helpers.
 */
#include "models/community/ResidentAssembly.h"

#include "core/LimaTime.h"
#include "models/community/AssemblyChipTone.h"
#include "models/community/AssemblyResultTexts.h"
#include "models/community/VoteOption.h"

ResidentAssembly ResidentAssembly::of(const Assembly &a, const QDateTime &now, bool sending, const QString &error)
{
    ResidentAssembly card;
    card.id = a.id;
    card.title = a.title;
    card.description = a.description.value_or(QString());
    card.hasDescription = a.description.has_value();
    const bool active = a.isActive();
    const bool unitVoted = a.userVotedOptionId.has_value();
    // now must be strictly after startsAt and not after endsAt, so voting is open on the closing
    // instant itself but not on the starting instant.
    card.canVote = active && now > a.startsAt && !(now > a.endsAt) && !unitVoted;
    card.showResults = unitVoted || !active;
    // A unit vote cast by another resident leaves voted false, while a recorded option with no
    // unitVote counts as his own.
    card.voted = unitVoted && (!a.unitVote || a.unitVote->mine);
    if (unitVoted && a.unitVote && !a.unitVote->mine)
        card.unitVoteText = QStringLiteral("Voto de la unidad %1 emitido por %2").arg(a.unitVote->unitNumber,
                                                                                   a.unitVote->castBy);
    card.chipLabel = active ? QStringLiteral("Activa") : QStringLiteral("Cerrada");
    card.chipTone = active ? AssemblyChipTone::Success : AssemblyChipTone::MutedSurface;
    card.closesText = QStringLiteral("Cierra: ") + formatLimaDateTime(a.endsAt);
    card.votesText = QString::number(a.totalVotes) + QStringLiteral(" votos");
    for (const AssemblyOption &option : a.options) {
        // userVotedOptionId is an optional, so an unset one matches no option.
        const bool chosen = a.userVotedOptionId == option.id;
        card.options << QVariant::fromValue(VoteOption::of(a, option, chosen, card.showResults, card.canVote, sending));
    }
    card.error = error;
    card.finished = !active;
    card.finishedText = QStringLiteral("Asamblea finalizada · ") + QString::number(a.totalVotes)
                        + QStringLiteral(" votos totales");
    card.formText = a.isPlain() ? QString() : assemblytexts::formLabel(a.votingMode);
    card.participationText = assemblytexts::participationText(a);
    card.verdictText = assemblytexts::verdictText(a);
    card.quorumMissed = assemblytexts::quorumMissed(a);
    return card;
}
