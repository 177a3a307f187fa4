#pragma once
#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One figure of the building dashboard: the count in large type, its label
// as a caption, and the background of its kind.
class BuildingStatCard
{
    Q_GADGET
    QML_VALUE_TYPE(buildingStatCard)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(int count MEMBER count CONSTANT)
    Q_PROPERTY(QString countText READ countText CONSTANT)
    Q_PROPERTY(QColor fill READ fill CONSTANT)
public:
    enum class Kind { Highlighted, Danger, Warning, Info, Plain };

    QString label;
    int count = 0;
    Kind kind = Kind::Plain;

    QString countText() const { return QString::number(count); }
    // Accent #FFE17C, danger #FEE2E2, warning the accent at 40 % (over white), info
    // #DBEAFE, anything else #F5F5F0.
    QColor fill() const;

    bool operator==(const BuildingStatCard &) const = default;
};
