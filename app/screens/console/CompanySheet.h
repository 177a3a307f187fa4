#pragma once
#include "models/console/Company.h"
#include "screens/ScreenBase.h"

#include <QVariant>
#include <QtQml/qqmlregistration.h>

// What the company sheets share: the company they work on (a copy of the
// list's) and, once saved, the updated copy they close with.
class CompanySheet : public ScreenBase
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Company company READ company WRITE setCompany NOTIFY companyChanged)
    // The updated Company, handed to the list when the sheet closes.
    Q_PROPERTY(QVariant result READ result NOTIFY companyChanged)

public:
    explicit CompanySheet(QObject *parent = nullptr);

    const Company &company() const { return m_company; }
    void setCompany(const Company &company);
    QVariant result() const { return m_updated ? QVariant::fromValue(*m_updated) : QVariant(); }
    const std::optional<Company> &updated() const { return m_updated; }

Q_SIGNALS:
    void companyChanged();

protected:
    // Called once a company is set.
    virtual void companySet() {}
    // Keeps the copy and closes the sheet with success.
    void saved(const Company &updated);

private:
    Company m_company;
    std::optional<Company> m_updated;
};
