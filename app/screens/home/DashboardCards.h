#pragma once
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// One figure of the dashboard, with its texts ready: on a building card a
// chip ("6 residentes" with its icon), on the company card a value over its
// label ("6" over "Residentes").
class DashboardFigure
{
    Q_GADGET
    QML_VALUE_TYPE(dashboardFigure)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(QString value MEMBER value CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString chipText MEMBER chipText CONSTANT)
public:
    QString icon;
    QString value;
    QString label;
    QString chipText;

    bool operator==(const DashboardFigure &) const = default;
};

// One building card of the dashboard: name, address, the units badge and
// the four figure chips (DashboardFigure values).
class DashboardBuildingCard
{
    Q_GADGET
    QML_VALUE_TYPE(dashboardBuildingCard)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString address MEMBER address CONSTANT)
    Q_PROPERTY(bool hasAddress READ hasAddress CONSTANT)
    Q_PROPERTY(QString unitsText MEMBER unitsText CONSTANT)
    Q_PROPERTY(QVariantList chips MEMBER chips CONSTANT)
public:
    QString id;
    QString name;
    QString address;
    QString unitsText;
    QVariantList chips;

    bool hasAddress() const { return !address.isEmpty(); }
    bool operator==(const DashboardBuildingCard &) const = default;
};
