#pragma once
#include "models/console/Company.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>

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
    enum class Method { Put, Patch };
    // The copy of the company after a successful answer.
    using Apply = std::function<Company(const QJsonObject &answer)>;

    // Called once a company is set.
    virtual void companySet() {}
    // Keeps the copy and closes the sheet with success.
    void saved(const Company &updated);
    // Sends `body` with the loading flag on. Success closes the sheet with
    // the copy `apply` makes of the answer; a failure shows `failure` and the
    // input stays.
    QCoro::Task<> save(Method method, QString path, QJsonValue body, QString failure, Apply apply);

private:
    Company m_company;
    std::optional<Company> m_updated;
};
