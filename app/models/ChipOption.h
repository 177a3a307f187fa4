#pragma once
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One chip of a filter or choice row, with its state decided by the screen:
// the value it stands for, its label and whether it is the current one.
class ChipOption
{
    Q_GADGET
    QML_VALUE_TYPE(chipOption)
    Q_PROPERTY(QString value MEMBER value CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(bool selected MEMBER selected CONSTANT)
public:
    QString value;
    QString label;
    bool selected = false;

    bool operator==(const ChipOption &) const = default;
};
