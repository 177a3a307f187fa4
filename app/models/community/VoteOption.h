#pragma once
#include "models/community/Assembly.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// One option row of an assembly card, as drawn: the label, the share text and
// bar when results show, or the vote box while the resident can vote.
class VoteOption
{
    Q_GADGET
    QML_VALUE_TYPE(voteOption)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString shareText MEMBER shareText CONSTANT)
    Q_PROPERTY(double share MEMBER share CONSTANT)
    Q_PROPERTY(bool chosen MEMBER chosen CONSTANT)
    Q_PROPERTY(bool showResults MEMBER showResults CONSTANT)
    Q_PROPERTY(bool canVote MEMBER canVote CONSTANT)
    Q_PROPERTY(bool sending MEMBER sending CONSTANT)
public:
    QString id;
    QString label;
    QString shareText;
    double share = 0;
    // The resident's own choice (check mark, success colour).
    bool chosen = false;
    bool showResults = false;
    bool canVote = false;
    // The assembly's vote is being sent: the box shows progress and does not react.
    bool sending = false;

    // The row of `option` of `assembly`: plain counts for a plain assembly,
    // the backend's shares otherwise.
    static VoteOption of(const Assembly &assembly, const AssemblyOption &option, bool chosen, bool showResults,
                         bool canVote, bool sending);

    bool operator==(const VoteOption &) const = default;
};
