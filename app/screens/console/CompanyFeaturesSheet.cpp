#include "screens/console/CompanyFeaturesSheet.h"

#include "core/ErrorText.h"
#include "session/ApiClient.h"

#include <QDebug>

CompanyFeaturesSheet::CompanyFeaturesSheet(QObject *parent)
    : CompanySheet(parent)
{
}

void CompanyFeaturesSheet::companySet()
{
    m_working.clear();
    for (const QString &key : Company::featureKeys())
        m_working.insert(key, true);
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
    auto alive = beginLoad();
    const QJsonValue payload = body();
    const QVariantMap sent = m_working;
    try {
        const QString path = QStringLiteral("/superadmin/companies/%1/features").arg(company().id);
        const QJsonValue answer = co_await api().patch(path, payload, this);
        if (!alive)
            co_return;
        Company updated = company();
        const QJsonValue features = answer.toObject().value(QStringLiteral("features"));
        updated.features = features.isObject() ? Company::featuresFrom(features.toObject()) : sent;
        endLoad();
        saved(updated);
        co_return;
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("CompanyFeaturesSheet.submit failed: ") + errorText(e);
        setError(SaveError);
    }
    endLoad();
}
