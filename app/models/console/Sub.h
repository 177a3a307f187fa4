/*
 * Declares the subscription value type that QML reads. fromJson fills the raw fields. Static
 * helpers map plan, status and period codes to labels and colours. The CONSTANT properties have
 * getters that pass the instance's fields through those helpers. Because the helpers are static,
 * other code can label a bare code without building a Sub.
 */
#pragma once
#include <QColor>
#include <QJsonObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

// A company's subscription to the platform (GET /superadmin/subscriptions).
class Sub
{
    Q_GADGET
    QML_VALUE_TYPE(sub)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString companyName MEMBER companyName CONSTANT)
    Q_PROPERTY(QString address READ address CONSTANT)
    Q_PROPERTY(QString statusLabel READ statusLabel CONSTANT)
    Q_PROPERTY(QColor statusColor READ statusColor CONSTANT)
    Q_PROPERTY(QString planLabel READ planLabel CONSTANT)
    Q_PROPERTY(QColor planFill READ planFill CONSTANT)
    Q_PROPERTY(QColor planInk READ planInk CONSTANT)
    Q_PROPERTY(QString amountText READ amountText CONSTANT)
    Q_PROPERTY(QString periodText READ periodText CONSTANT)
    Q_PROPERTY(QString renewalText READ renewalText CONSTANT)
public:
    QString id;
    QString companyName;
    // Not exposed as a property; QML sees it only through address.
    QString companySubdomain;
    QString plan = QStringLiteral("BASIC");
    QString status = QStringLiteral("ACTIVE");
    // amount and currency reach QML only together, through amountText.
    double amount = 0;
    QString currency = QStringLiteral("USD");
    QString billingPeriod = QStringLiteral("MONTHLY");
    // Holds the raw string; renewalText cuts it to ten characters and returns empty when it is
    // unset.
    std::optional<QString> renewalDate;

    static Sub fromJson(const QJsonObject &o);

    // "$49.00" for "USD", "S/.150.00" for any other currency.
    static QString moneyText(double amount, const QString &currency);
    // "Básico", "Intermedio", "Full"; another code as itself.
    static QString planLabelOf(const QString &plan);
    // Badge fill for a plan; FULL and any unknown code share one fill.
    static QColor planFillOf(const QString &plan);
    // Text colour on that fill: dark only for BASIC, white for the rest.
    static QColor planInkOf(const QString &plan);
    // "mes", "trim", "año"; another period empty.
    static QString periodLabelOf(const QString &period);
    static QString statusLabelOf(const QString &status);
    // CANCELLED and unknown codes share one colour.
    static QColor statusColorOf(const QString &status);

    QString address() const;
    QString statusLabel() const { return statusLabelOf(status); }
    QColor statusColor() const { return statusColorOf(status); }
    QString planLabel() const { return planLabelOf(plan); }
    QColor planFill() const { return planFillOf(plan); }
    QColor planInk() const { return planInkOf(plan); }
    QString amountText() const { return moneyText(amount, currency); }
    // " / mes"; " / " alone for an unknown period.
    QString periodText() const;
    // "Renueva: 2027-01-15" (the first ten characters); empty without a date.
    QString renewalText() const;

    // The defaulted comparison checks every field, including those not exposed to QML.
    bool operator==(const Sub &) const = default;
};
