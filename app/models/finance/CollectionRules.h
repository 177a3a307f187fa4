#pragma once
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// A building's late-payment rule: a fixed amount or a percent of the fee,
// added once its grace days have passed, once or every month.
class PenaltyRule
{
    Q_GADGET
    QML_VALUE_TYPE(penaltyRule)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(bool isActive MEMBER isActive CONSTANT)
    Q_PROPERTY(QString detailLine READ detailLine CONSTANT)
    Q_PROPERTY(QString toggleLabel READ toggleLabel CONSTANT)
public:
    QString id;
    QString name;
    QString calculationType;
    double amount = 0;
    int graceDays = 0;
    QString frequency;
    bool isActive = true;

    static PenaltyRule fromJson(const QJsonObject &o);

    // "S/ 20.00 · 10 días de gracia · único", "1.5% · 30 días de gracia · mensual acumulativo".
    QString detailLine() const;
    // "Desactivar" for an active rule, "Activar" otherwise.
    QString toggleLabel() const;

    bool operator==(const PenaltyRule &) const = default;
};

// A building's reminder rule: which day before or after the due date a
// reminder goes out, and through which channels.
class ReminderRule
{
    Q_GADGET
    QML_VALUE_TYPE(reminderRule)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(bool isActive MEMBER isActive CONSTANT)
    Q_PROPERTY(QString detailLine READ detailLine CONSTANT)
    Q_PROPERTY(QString toggleLabel READ toggleLabel CONSTANT)
public:
    QString id;
    QString name;
    QString trigger;
    int offsetDays = 0;
    QStringList channels;
    bool isActive = true;

    static ReminderRule fromJson(const QJsonObject &o);

    // "5 días antes · IN_APP + EMAIL".
    QString detailLine() const;
    QString toggleLabel() const;

    bool operator==(const ReminderRule &) const = default;
};
