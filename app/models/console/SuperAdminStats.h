#pragma once
#include <QJsonObject>
#include <QtQml/qqmlregistration.h>

// The platform figures of GET /superadmin/stats, plus the two the console
// counts itself.
class SuperAdminStats
{
    Q_GADGET
    QML_VALUE_TYPE(superAdminStats)
    Q_PROPERTY(int companies MEMBER companies CONSTANT)
    Q_PROPERTY(int buildings MEMBER buildings CONSTANT)
    Q_PROPERTY(int users MEMBER users CONSTANT)
    Q_PROPERTY(int activeCompanies MEMBER activeCompanies CONSTANT)
    Q_PROPERTY(int companiesWithIncidents MEMBER companiesWithIncidents CONSTANT)
    Q_PROPERTY(int unreviewedFeedback MEMBER unreviewedFeedback CONSTANT)
public:
    int companies = 0;
    int buildings = 0;
    int users = 0;
    int activeCompanies = 0;
    // Companies whose status is not "ACTIVE".
    int companiesWithIncidents = 0;
    // Feedback still "OPEN".
    int unreviewedFeedback = 0;

    static SuperAdminStats fromJson(const QJsonObject &o);

    bool operator==(const SuperAdminStats &) const = default;
};
