#pragma once
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A penalty or reminder rule as its sheet's card shows it: the name, the
// detail line and the switch.
class RuleRow
{
    Q_GADGET
    QML_VALUE_TYPE(ruleRow)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString detailLine MEMBER detailLine CONSTANT)
    Q_PROPERTY(QString toggleLabel MEMBER toggleLabel CONSTANT)
    Q_PROPERTY(bool isActive MEMBER isActive CONSTANT)
public:
    QString id;
    QString name;
    QString detailLine;
    QString toggleLabel;
    bool isActive = true;

    template<typename Rule>
    static RuleRow of(const Rule &rule)
    {
        return {rule.id, rule.name, rule.detailLine(), rule.toggleLabel(), rule.isActive};
    }

    bool operator==(const RuleRow &) const = default;
};
