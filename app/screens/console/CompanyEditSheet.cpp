/*
 * Edit form for a company's name, phone, custom domain and plan, seeded from the company when it
 * is set and sent by PUT through CompanySheet::save. Setters emit formChanged only when the value
 * really changes. The plan is held as a code and shown to QML as an index into Company::plans.
 * submit refuses a blank name, and where the answer's name and plan are strings they update a copy
 * of the company.
 */
#include "screens/console/CompanyEditSheet.h"


CompanyEditSheet::CompanyEditSheet(QObject *parent)
    : CompanySheet(parent)
{
}

void CompanyEditSheet::companySet()
{
    // Phone and custom domain are not seeded, so they start blank and are sent only once typed.
    m_name = company().name;
    m_plan = company().plan;
    Q_EMIT formChanged();
}

void CompanyEditSheet::setName(const QString &v)
{
    if (v == m_name)
        return;
    m_name = v;
    Q_EMIT formChanged();
}

void CompanyEditSheet::setPhone(const QString &v)
{
    if (v == m_phone)
        return;
    m_phone = v;
    Q_EMIT formChanged();
}

void CompanyEditSheet::setCustomDomain(const QString &v)
{
    if (v == m_customDomain)
        return;
    m_customDomain = v;
    Q_EMIT formChanged();
}

int CompanyEditSheet::planIndex() const
{
    // Returns -1 when the held plan is not in the table, for example a company with an unknown
    // plan code.
    return int(Company::plans().indexOf(m_plan));
}

void CompanyEditSheet::setPlanIndex(int index)
{
    const QStringList plans = Company::plans();
    if (index < 0 || index >= plans.size() || plans.at(index) == m_plan)
        return;
    m_plan = plans.at(index);
    Q_EMIT formChanged();
}

QStringList CompanyEditSheet::planLabels() const
{
    QStringList out;
    for (const QString &plan : Company::plans())
        out.append(Company::planLabelOf(plan));
    return out;
}

QJsonObject CompanyEditSheet::body() const
{
    QJsonObject out{{QStringLiteral("name"), m_name.trimmed()}, {QStringLiteral("plan"), m_plan}};
    if (!m_phone.trimmed().isEmpty())
        out.insert(QStringLiteral("phone"), m_phone.trimmed());
    if (!m_customDomain.trimmed().isEmpty())
        out.insert(QStringLiteral("customDomain"), m_customDomain.trimmed());
    return out;
}

void CompanyEditSheet::submit()
{
    if (loading())
        return;
    if (m_name.trimmed().isEmpty()) {
        setError(NameError);
        return;
    }
    saveTask();
}

QCoro::Task<> CompanyEditSheet::saveTask()
{
    const QJsonObject sent = body();
    const Company current = company();
    const QString path = QStringLiteral("/superadmin/companies/%1").arg(current.id);
    const QJsonValue payload = sent;
    const Apply apply = [sent, current](const QJsonObject &answer) {
        Company updated = current;
        const QJsonValue name = answer.value(QStringLiteral("name"));
        const QJsonValue plan = answer.value(QStringLiteral("plan"));
        // A field that is missing from the answer, or is not a string, falls back to the value
        // that was sent.
        updated.name = name.isString() ? name.toString() : sent.value(QStringLiteral("name")).toString();
        updated.plan = plan.isString() ? plan.toString() : sent.value(QStringLiteral("plan")).toString();
        return updated;
    };
    co_await save(Method::Put, path, payload, SaveError, apply);
}
