/*
 * Base for the company sheets. setCompany stores the copy and lets the subclass seed its form
 * before companyChanged is emitted. save sends a PUT or PATCH, turns a successful answer into an
 * updated copy through the subclass's apply, and closes the sheet with it.
 */
#include "screens/console/CompanySheet.h"

#include "core/ErrorText.h"
#include "session/ApiClient.h"

#include <QDebug>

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

QCoro::Task<> CompanySheet::save(Method method, QString path, QJsonValue body, QString failure, Apply apply)
{
    auto alive = beginLoad();
    try {
        QJsonValue answer;
        if (method == Method::Put)
            answer = co_await api().put(path, body, this);
        else
            answer = co_await api().patch(path, body, this);
        // After the await, a gone screen returns here, before apply, endLoad or any signal.
        if (!alive)
            co_return;
        const Company updated = apply(answer.toObject());
        endLoad();
        saved(updated);
        co_return;
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QString::fromLatin1(metaObject()->className()) + QStringLiteral(".submit failed: ")
                + errorText(e);
        setError(failure);
    }
    endLoad();
}
