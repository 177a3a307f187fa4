/*
 * Switch panel for a company's modules: a working map from key to bool, seeded when the company is
 * set and edited one switch at a time or all at once. It is sent by PATCH as JSON booleans. rows
 * lists only the table's keys, while body sends every key in the map, including ones outside the
 * table kept from the company.
 */
#include "screens/console/CompanyFeaturesSheet.h"


CompanyFeaturesSheet::CompanyFeaturesSheet(QObject *parent)
    : CompanySheet(parent)
{
}

void CompanyFeaturesSheet::companySet()
{
    // Cleared first so that setting a second company does not carry over switches from the first.
    m_working.clear();
    for (const QString &key : Company::featureKeys())
        m_working.insert(key, true);
    // The company's values overwrite the defaults. For example, a feature stored as false shows
    // off, while table keys the company lacks stay on.
    for (auto it = company().features.begin(); it != company().features.end(); ++it)
        m_working.insert(it.key(), it.value());
    Q_EMIT workingChanged();
}

QVariantList CompanyFeaturesSheet::rows() const
{
    QVariantList out;
    for (const QString &key : Company::featureKeys()) {
        // A switch shows on unless its working value is false.
        const bool on = m_working.value(key, true).toBool();
        out.append(QVariantMap{{QStringLiteral("key"), key},
                               {QStringLiteral("label"), Company::featureLabelOf(key)},
                               {QStringLiteral("on"), on}});
    }
    return out;
}

QJsonObject CompanyFeaturesSheet::body() const
{
    QJsonObject out;
    for (auto it = m_working.begin(); it != m_working.end(); ++it)
        out.insert(it.key(), it.value().toBool());
    return out;
}

void CompanyFeaturesSheet::setFeature(const QString &key, bool on)
{
    m_working.insert(key, on);
    Q_EMIT workingChanged();
}

void CompanyFeaturesSheet::setAll(bool on)
{
    // Cleared rather than overwritten, which drops keys outside the table from the body.
    m_working.clear();
    for (const QString &key : Company::featureKeys())
        m_working.insert(key, on);
    Q_EMIT workingChanged();
}

void CompanyFeaturesSheet::enableAll()
{
    setAll(true);
}

void CompanyFeaturesSheet::disableAll()
{
    setAll(false);
}

void CompanyFeaturesSheet::submit()
{
    if (loading())
        return;
    saveTask();
}

QCoro::Task<> CompanyFeaturesSheet::saveTask()
{
    const QVariantMap sent = m_working;
    const Company current = company();
    const QString path = QStringLiteral("/superadmin/companies/%1/features").arg(current.id);
    const QJsonValue payload = body();
    const Apply apply = [sent, current](const QJsonObject &answer) {
        Company updated = current;
        const QJsonValue features = answer.value(QStringLiteral("features"));
        // An answer without a features object keeps the map that was sent.
        updated.features = features.isObject() ? Company::featuresFrom(features.toObject()) : sent;
        return updated;
    };
    co_await save(Method::Patch, path, payload, SaveError, apply);
}
