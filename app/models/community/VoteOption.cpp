/*
 * Builds an option row. Its share comes from counted votes in a plain assembly, or from the
 * backend's percent otherwise.
 */
#include "models/community/VoteOption.h"

#include "models/community/AssemblyResultTexts.h"

VoteOption VoteOption::of(const Assembly &assembly, const AssemblyOption &option, bool chosen, bool showResults,
                          bool canVote, bool sending)
{
    VoteOption row;
    row.id = option.id;
    row.label = option.label;
    if (assembly.isPlain()) {
        row.shareText = votes::shareText(option.votes, assembly.totalVotes);
        // Capped at 1 so the bar stays within its track.
        row.share = qMin(1.0, votes::share(option.votes, assembly.totalVotes));
    } else {
        row.shareText = assemblytexts::optionShareText(assembly, option);
        // sharePercent 45 gives 0.45, and an absent percent gives an empty bar.
        row.share = qBound(0.0, option.sharePercent.value_or(0) / 100.0, 1.0);
    }
    row.chosen = chosen;
    row.showResults = showResults;
    row.canVote = !showResults && canVote;
    row.sending = sending;
    return row;
}
