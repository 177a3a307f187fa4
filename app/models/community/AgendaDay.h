#pragma once
#include "models/community/Occurrence.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The occurrences of one day, under their caption ("5 de mar").
class AgendaDay
{
    Q_GADGET
    QML_VALUE_TYPE(agendaDay)
    Q_PROPERTY(QString caption MEMBER caption CONSTANT)
    Q_PROPERTY(QVariantList occurrences READ occurrencesVariant CONSTANT)
public:
    // "yyyy-MM-dd" of the day.
    QString key;
    QString caption;
    QList<Occurrence> occurrences;

    QVariantList occurrencesVariant() const;

    // Groups by the start's day, in the order received inside each day, the
    // days in ascending order of their key.
    static QList<AgendaDay> group(const QList<Occurrence> &occurrences);

    bool operator==(const AgendaDay &) const = default;
};
