#include "models/community/VoteOption.h"

VoteOption VoteOption::of(const AssemblyOption &option, int total, bool chosen, bool showResults, bool canVote,
                          bool sending)
{
    VoteOption row;
    row.id = option.id;
    row.label = option.label;
    row.shareText = votes::shareText(option.votes, total);
    row.share = qMin(1.0, votes::share(option.votes, total));
    row.chosen = chosen;
    row.showResults = showResults;
    row.canVote = !showResults && canVote;
    row.sending = sending;
    return row;
}
