/*
 * Builds the administrator's assembly card from a wrapped Assembly. The chip label, tone, next
 * status, action label and icon all branch the same way: first on "DRAFT", then on isActive(), and
 * then everything else. Result lines are delegated to assemblytexts and the option rows to
 * VoteOption::of, so this class only chooses texts and wraps values for QML.
 */
#include "models/community/AdminAssembly.h"

#include "core/LimaTime.h"
#include "models/community/AssemblyChipTone.h"
#include "models/community/AssemblyResultTexts.h"
#include "models/community/VoteOption.h"

QString AdminAssembly::chipLabel() const
{
    if (assembly.status == QLatin1String("DRAFT"))
        return QStringLiteral("Borrador");
    // Any status that is neither a draft nor active counts as "Cerrada", not only "CLOSED".
    if (assembly.isActive())
        return QStringLiteral("Activa");
    return QStringLiteral("Cerrada");
}

int AdminAssembly::chipTone() const
{
    if (assembly.status == QLatin1String("DRAFT"))
        return AssemblyChipTone::Muted;
    // The tone follows the same three-way split as chipLabel, so the two must change together.
    return assembly.isActive() ? AssemblyChipTone::Success : AssemblyChipTone::Danger;
}

QString AdminAssembly::summary() const
{
    // For example, 12 total votes gives "12 votos · Cierra: " followed by the end date formatted
    // in Lima time.
    return QString::number(assembly.totalVotes) + QStringLiteral(" votos · Cierra: ") + formatLimaDate(assembly.endsAt);
}

QVariantList AdminAssembly::options() const
{
    QVariantList out;
    for (const AssemblyOption &option : assembly.options)
        out << QVariant::fromValue(VoteOption::of(assembly, option, false, true, false, false));
    return out;
}

QString AdminAssembly::formText() const
{
    // A plain assembly gets an empty form line instead of a voting-mode label.
    return assembly.isPlain() ? QString() : assemblytexts::formLabel(assembly.votingMode);
}

QString AdminAssembly::participationText() const
{
    return assemblytexts::participationText(assembly);
}

QString AdminAssembly::verdictText() const
{
    return assemblytexts::verdictText(assembly);
}

bool AdminAssembly::quorumMissed() const
{
    return assemblytexts::quorumMissed(assembly);
}

QString AdminAssembly::nextStatus() const
{
    if (assembly.status == QLatin1String("DRAFT"))
        return QStringLiteral("ACTIVE");
    if (assembly.isActive())
        return QStringLiteral("CLOSED");
    // An empty status makes hasAction false, so a closed assembly gets no button. actionLabel and
    // actionIcon must keep these same branches.
    return {};
}

QString AdminAssembly::actionLabel() const
{
    if (assembly.status == QLatin1String("DRAFT"))
        return QStringLiteral("Activar");
    return assembly.isActive() ? QStringLiteral("Cerrar") : QString();
}

QString AdminAssembly::actionIcon() const
{
    if (assembly.status == QLatin1String("DRAFT"))
        return QStringLiteral("play_arrow");
    return assembly.isActive() ? QStringLiteral("stop") : QString();
}
