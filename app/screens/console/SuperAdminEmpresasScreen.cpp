/*
 * Holds the platform's company list, filters it by a search text, and opens the sheets that show
 * or change one company. A load replaces the whole list. The getters rebuild the filtered list on
 * each call from the list and the search. A tap opens the detail sheet. The button chosen there
 * opens the status, features or edit sheet. The company that sheet saves back replaces the
 * matching entry in place. Every change to the list, the search, the loading state or the error
 * goes out as companiesChanged, which is the signal the QML properties are notified by.
 */
#include "screens/console/SuperAdminEmpresasScreen.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "core/Json.h"
#include "core/VariantList.h"
#include "screens/Navigator.h"
#include "screens/SheetRequest.h"
#include "session/ApiClient.h"

#include <QDebug>
#include <QUrlQuery>

SuperAdminEmpresasScreen::SuperAdminEmpresasScreen(QObject *parent)
    : ScreenBase(parent)
{
    // The `empty` property reads loading() and hasError() but is notified only by
    // companiesChanged, so these two forwards are what make it re-evaluate when a load starts,
    // ends or fails.
    connect(this, &ScreenBase::loadingChanged, this, &SuperAdminEmpresasScreen::companiesChanged);
    connect(this, &ScreenBase::errorChanged, this, &SuperAdminEmpresasScreen::companiesChanged);
}

void SuperAdminEmpresasScreen::setSearch(const QString &text)
{
    // An unchanged text returns early, so retyping the same value does not re-filter or send
    // signals.
    if (text == m_search)
        return;
    m_search = text;
    Q_EMIT searchChanged();
    // The filtered list and `empty` both depend on the search, so they are notified through
    // companiesChanged as well.
    Q_EMIT companiesChanged();
}

bool SuperAdminEmpresasScreen::matches(const Company &company, const QString &search)
{
    // A search of "  Acme " becomes "acme" and matches a company named "ACME Corp". A search of
    // only spaces trims to empty and lets every company pass.
    const QString needle = search.trimmed().toLower();
    return needle.isEmpty() || company.name.toLower().contains(needle) || company.subdomain.toLower().contains(needle);
}

// Recomputed on every call, in list order. The caller gets copies, so changing them leaves
// m_companies as it is.
QList<Company> SuperAdminEmpresasScreen::filtered() const
{
    QList<Company> out;
    for (const Company &c : m_companies) {
        if (matches(c, m_search))
            out.append(c);
    }
    return out;
}

QVariantList SuperAdminEmpresasScreen::filteredVariant() const
{
    return toVariantList(filtered());
}

QString SuperAdminEmpresasScreen::subtitle() const
{
    // Counts every loaded company, not just those passing the search: with 12 loaded and 3
    // matching, this reads "12 empresas registradas".
    return QString::number(m_companies.size()) + QStringLiteral(" empresas registradas");
}

bool SuperAdminEmpresasScreen::empty() const
{
    // Runs the filter again. A failed load shows the error rather than the empty state.
    return !loading() && !hasError() && filtered().isEmpty();
}

void SuperAdminEmpresasScreen::load()
{
    loadTask();
}

QCoro::Task<> SuperAdminEmpresasScreen::loadTask()
{
    return loadGet(
        QStringLiteral("/superadmin/companies"), {},
        [this](QJsonValue answer) {
            // The decoded answer replaces the whole list, which drops any copies replaced earlier
            // by replaceCompany.
            m_companies = json::decodeList<Company>(answer);
            Q_EMIT companiesChanged();
        },
        LoadError);
}

std::optional<Company> SuperAdminEmpresasScreen::find(const QString &companyId) const
{
    // Linear search returning a copy. With duplicate ids the first wins, and an unknown id gives
    // nullopt.
    for (const Company &c : m_companies) {
        if (c.id == companyId)
            return c;
    }
    return std::nullopt;
}

void SuperAdminEmpresasScreen::openDetail(const QString &companyId)
{
    const auto company = find(companyId);
    if (!company)
        return;
    // The sheet gets its own copy of the company, so edits made in it do not touch the list until
    // replaceCompany runs.
    SheetRequest *sheet = context().navigator().openSheet(Navigator::viewUrl(QStringLiteral("CompanyDetailSheetView")),
                                                          {{QStringLiteral("company"), QVariant::fromValue(*company)}});
    // Only the id is captured, so openAction looks the company up again and uses whatever copy the
    // list holds at that moment.
    connect(sheet, &SheetRequest::finished, this, [this, sheet, companyId](bool success) {
        if (success)
            openAction(companyId, sheet->result().toString());
    });
}

void SuperAdminEmpresasScreen::openAction(const QString &companyId, const QString &action)
{
    const auto company = find(companyId);
    if (!company)
        return;
    QString view;
    // Any other action string, including an empty result from the sheet, opens nothing.
    if (action == QLatin1String("status"))
        view = QStringLiteral("CompanyStatusSheetView");
    else if (action == QLatin1String("features"))
        view = QStringLiteral("CompanyFeaturesSheetView");
    else if (action == QLatin1String("edit"))
        view = QStringLiteral("CompanyEditSheetView");
    else
        return;
    SheetRequest *sheet = context().navigator().openSheet(Navigator::viewUrl(view),
                                                          {{QStringLiteral("company"), QVariant::fromValue(*company)}});
    connect(sheet, &SheetRequest::finished, this, [this, sheet](bool success) {
        // A successful sheet whose result is not a Company changes nothing.
        if (success && sheet->result().canConvert<Company>())
            replaceCompany(sheet->result().value<Company>());
    });
}

void SuperAdminEmpresasScreen::replaceCompany(const Company &updated)
{
    // Only the first entry with the same id is replaced, and its position is kept. An id not in
    // the list is neither added nor signalled.
    for (Company &c : m_companies) {
        if (c.id == updated.id) {
            c = updated;
            Q_EMIT companiesChanged();
            return;
        }
    }
}

void SuperAdminEmpresasScreen::create()
{
    // The screen goes to the creation page as a QObject under "opener", which gives that page a
    // way back to this screen.
    context().navigator().pushView(QStringLiteral("CreateCompanyScreenView"),
                                   {{QStringLiteral("opener"), QVariant::fromValue<QObject *>(this)}});
}
