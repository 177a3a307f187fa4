#pragma once
#include <QString>
#include <QtQml/qqmlregistration.h>

// One mode tab of the front desk: what it validates, its label and icon,
// and whether it is the desk's current mode.
class DeskMode
{
    Q_GADGET
    QML_VALUE_TYPE(deskMode)
    Q_PROPERTY(int mode MEMBER mode CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(bool active MEMBER active CONSTANT)
public:
    int mode = 0;
    QString label;
    QString icon;
    bool active = false;

    bool operator==(const DeskMode &) const = default;
};
