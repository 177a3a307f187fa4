/*
 * Declares the billing figures as a QML value type. fromJson fills the raw numbers. QML reads the
 * revenues only as formatted text, while the subscription and per-plan counts go out as integers.
 */
#pragma once
#include <QJsonObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The platform's billing figures (GET /superadmin/billing/stats).
class BillingStats
{
    Q_GADGET
    QML_VALUE_TYPE(billingStats)
    Q_PROPERTY(QString monthlyRevenueText READ monthlyRevenueText CONSTANT)
    Q_PROPERTY(QString totalRevenueText READ totalRevenueText CONSTANT)
    Q_PROPERTY(int activeSubscriptions MEMBER activeSubscriptions CONSTANT)
    Q_PROPERTY(int overdueSubscriptions MEMBER overdueSubscriptions CONSTANT)
    Q_PROPERTY(int basicCount MEMBER basicCount CONSTANT)
    Q_PROPERTY(int intermediateCount MEMBER intermediateCount CONSTANT)
    Q_PROPERTY(int fullCount MEMBER fullCount CONSTANT)
public:
    // Raw revenue amounts, kept for the text getters and for comparison.
    double totalRevenue = 0;
    double monthlyRevenue = 0;
    int activeSubscriptions = 0;
    int overdueSubscriptions = 0;
    // Subscription counts per plan, taken from byPlan's BASIC, INTERMEDIATE and FULL.
    int basicCount = 0;
    int intermediateCount = 0;
    int fullCount = 0;

    static BillingStats fromJson(const QJsonObject &o);

    // Both revenues are in dollars: "$1250.00".
    QString monthlyRevenueText() const;
    QString totalRevenueText() const;

    bool operator==(const BillingStats &) const = default;
};
