#pragma once
#include "models/community/Assembly.h"

#include <QDateTime>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// One assembly card of the resident, worked out for a moment "now":
// - active = status "ACTIVE"; voted = he has a recorded option;
// - can vote = active, now after the start, not after the close, not voted;
// - show results = voted, or not active.
class ResidentAssembly
{
    Q_GADGET
    QML_VALUE_TYPE(residentAssembly)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(bool hasDescription MEMBER hasDescription CONSTANT)
    Q_PROPERTY(QString chipLabel MEMBER chipLabel CONSTANT)
    Q_PROPERTY(int chipTone MEMBER chipTone CONSTANT)
    Q_PROPERTY(QString closesText MEMBER closesText CONSTANT)
    Q_PROPERTY(QString votesText MEMBER votesText CONSTANT)
    Q_PROPERTY(QVariantList options MEMBER options CONSTANT)
    Q_PROPERTY(QString error MEMBER error CONSTANT)
    Q_PROPERTY(bool hasError READ hasError CONSTANT)
    Q_PROPERTY(bool voted MEMBER voted CONSTANT)
    Q_PROPERTY(bool finished MEMBER finished CONSTANT)
    Q_PROPERTY(QString finishedText MEMBER finishedText CONSTANT)
    Q_PROPERTY(QString formText MEMBER formText CONSTANT)
    Q_PROPERTY(QString participationText MEMBER participationText CONSTANT)
    Q_PROPERTY(QString verdictText MEMBER verdictText CONSTANT)
    Q_PROPERTY(bool quorumMissed MEMBER quorumMissed CONSTANT)
    Q_PROPERTY(QString unitVoteText MEMBER unitVoteText CONSTANT)
public:
    QString id;
    QString title;
    QString description;
    bool hasDescription = false;
    QString chipLabel;
    int chipTone = 0;
    // "Cierra: 05/03/2026 18:00" (Lima time).
    QString closesText;
    // "12 votos".
    QString votesText;
    QVariantList options; // VoteOption
    // The text of the last failed vote.
    QString error;
    bool voted = false;
    bool canVote = false;
    bool showResults = false;
    // Not active: the "Asamblea finalizada" line shows.
    bool finished = false;
    QString finishedText;
    // The voting form, participation and quorum lines ("" for a plain
    // assembly; see AssemblyResultTexts.h).
    QString formText;
    QString participationText;
    QString verdictText;
    bool quorumMissed = false;
    // "Voto de la unidad A-301 emitido por Lucía García Rojas" when another
    // resident of his unit cast its vote (then "voted" is false: the box
    // "Voto registrado correctamente" is for his own vote).
    QString unitVoteText;

    bool hasError() const { return !error.isEmpty(); }

    static ResidentAssembly of(const Assembly &assembly, const QDateTime &now, bool sending, const QString &error);

    bool operator==(const ResidentAssembly &) const = default;
};
