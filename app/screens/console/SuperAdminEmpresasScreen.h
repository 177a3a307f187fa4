#pragma once
#include "models/console/Company.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QList>
#include <QVariantList>

class SheetRequest;

// The companies of the platform: search by name or subdomain, one card per
// company, the detail sheet with its status, modules and data sheets, and
// the creation form. The list owns the company copies: a sheet that saves
// hands back its updated copy, which replaces the old one without a reload.
class SuperAdminEmpresasScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    // The companies that pass the search, as Company values.
    Q_PROPERTY(QVariantList companies READ filteredVariant NOTIFY companiesChanged)
    // N + " empresas registradas" (all loaded companies).
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY companiesChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY companiesChanged)

public:
    static inline const QString LoadError = QStringLiteral("No se pudieron cargar las empresas");

    explicit SuperAdminEmpresasScreen(QObject *parent = nullptr);

    QString search() const { return m_search; }
    void setSearch(const QString &text);
    const QList<Company> &all() const { return m_companies; }
    QList<Company> filtered() const;
    QVariantList filteredVariant() const;
    QString subtitle() const;
    // Nothing passes the search, with no load running and no error.
    bool empty() const;

    // Whether a company passes the search text (trimmed, lower-cased; empty
    // passes all) by its name or subdomain.
    static bool matches(const Company &company, const QString &search);

    // On open, pull to refresh, the retry and after a creation.
    Q_INVOKABLE void load();
    // A tap on a card: the detail sheet of that company.
    Q_INVOKABLE void openDetail(const QString &companyId);
    // The detail sheet's buttons: "status", "features" or "edit".
    Q_INVOKABLE void openAction(const QString &companyId, const QString &action);
    // The floating "+": the creation page; it reloads the list when it ends
    // with a company made.
    Q_INVOKABLE void create();
    // A sheet saved: its copy replaces the company with the same id.
    void replaceCompany(const Company &updated);

Q_SIGNALS:
    void searchChanged();
    void companiesChanged();

private:
    QCoro::Task<> loadTask();
    std::optional<Company> find(const QString &companyId) const;

    QString m_search;
    QList<Company> m_companies;
};
