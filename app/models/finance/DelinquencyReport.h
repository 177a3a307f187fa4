#pragma once
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// One unit with overdue debt in the delinquency report, with the texts of
// its card. Amounts on the delinquency screen group thousands with commas.
class Delinquent
{
    Q_GADGET
    QML_VALUE_TYPE(delinquent)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString residentName READ residentNameText CONSTANT)
    Q_PROPERTY(bool hasResidentName READ hasResidentName CONSTANT)
    Q_PROPERTY(QString bracketLabel READ bracketLabel CONSTANT)
    Q_PROPERTY(QString daysText READ daysText CONSTANT)
    Q_PROPERTY(QString feeCountText READ feeCountText CONSTANT)
    Q_PROPERTY(QString owedText READ owedText CONSTANT)
    Q_PROPERTY(bool hasSurcharge READ hasSurcharge CONSTANT)
    Q_PROPERTY(QString surchargeText READ surchargeText CONSTANT)
public:
    QString unitNumber;
    int floorNumber = 0;
    std::optional<QString> residentName;
    int feeCount = 0;
    double totalSurcharge = 0;
    double totalOwed = 0;
    int oldestDueDays = 0;
    QString bracket;

    static Delinquent fromJson(const QJsonObject &o);

    // "🟢 Al día" … "🔴 Crítico"; another bracket as it came.
    static QString bracketLabelOf(const QString &bracket);

    // "Unidad A-301 — Piso 3".
    QString title() const;
    QString residentNameText() const { return residentName.value_or(QString()); }
    bool hasResidentName() const { return residentName.has_value(); }
    QString bracketLabel() const { return bracketLabelOf(bracket); }
    // "40d".
    QString daysText() const;
    // "1 cuota vencida", "2 cuotas vencidas".
    QString feeCountText() const;
    QString owedText() const;
    bool hasSurcharge() const { return totalSurcharge > 0; }
    // "+ S/ 17.50 recargo".
    QString surchargeText() const;

    bool operator==(const Delinquent &) const = default;
};

// The answer of GET …/fees/delinquency.
class DelinquencyReport
{
public:
    QList<Delinquent> delinquents;
    int totalUnits = 0;
    double totalSurcharge = 0;
    double totalOwed = 0;

    static DelinquencyReport fromJson(const QJsonObject &o);

    bool operator==(const DelinquencyReport &) const = default;
};

// The month's recovery figures (GET …/fees/delinquency-dashboard).
class DelinquencyDashboard
{
public:
    double recovered = 0;
    int activeCommitments = 0;
    int breachedCommitments = 0;

    static DelinquencyDashboard fromJson(const QJsonObject &o);

    bool operator==(const DelinquencyDashboard &) const = default;
};
