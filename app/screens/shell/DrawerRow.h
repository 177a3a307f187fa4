#pragma once
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One row of the administrator's drawer: an item tile, or a group tile
// followed (when expanded) by its indented item tiles.
class DrawerRow
{
    Q_GADGET
    QML_VALUE_TYPE(drawerRow)
    Q_PROPERTY(bool isGroup MEMBER isGroup CONSTANT)
    Q_PROPERTY(QString key MEMBER key CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(bool active MEMBER active CONSTANT)
    Q_PROPERTY(bool expanded MEMBER expanded CONSTANT)
    Q_PROPERTY(bool indented MEMBER indented CONSTANT)
    Q_PROPERTY(QString arrowIcon READ arrowIcon CONSTANT)
public:
    bool isGroup = false;
    QString key;
    QString label;
    QString icon;
    bool active = false;   // item: the active item
    bool expanded = false; // group: its items follow
    bool indented = false; // item inside a group

    QString arrowIcon() const { return expanded ? QStringLiteral("expand_less") : QStringLiteral("expand_more"); }

    bool operator==(const DrawerRow &) const = default;
};
