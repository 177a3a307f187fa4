/*
 * Reads back a card's lines in order, returning its first figure row and collecting the texts of
 * its text and split lines.
 */
#include "CardBody.h"

#include <QStringList>

const StatRow *CardBody::statRow() const
{
    for (const CardLine &line : lines) {
        // Returns the first figure row found; a card without one gives nullptr.
        if (const auto *row = std::get_if<StatRow>(&line))
            return row;
    }
    return nullptr;
}

QStringList CardBody::texts() const
{
    QStringList result;
    for (const CardLine &line : lines) {
        if (const auto *text = std::get_if<TextLine>(&line)) {
            result << text->text.text;
        } else if (const auto *split = std::get_if<SplitLine>(&line)) {
            // A split line adds two entries, leading first; dividers and figure rows add none.
            result << split->leading.text << split->trailing.text;
        }
    }
    return result;
}
