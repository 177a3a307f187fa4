#include "screens/console/CompanySheet.h"

CompanySheet::CompanySheet(QObject *parent)
    : ScreenBase(parent)
{
}

void CompanySheet::setCompany(const Company &company)
{
    m_company = company;
    companySet();
    Q_EMIT companyChanged();
}

void CompanySheet::saved(const Company &updated)
{
    m_updated = updated;
    Q_EMIT companyChanged();
    Q_EMIT finished(true);
}
