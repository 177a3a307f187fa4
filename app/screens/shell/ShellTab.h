#pragma once
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One tab of the resident's bottom bar, or one tile of the "Más" sheet.
class ShellTab
{
    Q_GADGET
    QML_VALUE_TYPE(shellTab)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(bool selected MEMBER selected CONSTANT)
public:
    QString label;
    QString icon;
    bool selected = false;

    bool operator==(const ShellTab &) const = default;
};
