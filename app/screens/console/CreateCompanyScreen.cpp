/*
 * Holds the new-company form as text fields and two indexes, checks it, turns it into a JSON body
 * and posts it. submit() runs validate() and then submitTask(), which posts body() and then either
 * closes at once or opens the password dialog whose finished signal calls close(). close() emits
 * finished, reloads the opener when it is the companies list, and pops the page.
 */
#include "screens/console/CreateCompanyScreen.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "core/PeruPhone.h"
#include "models/console/Company.h"
#include "screens/Navigator.h"
#include "screens/SheetRequest.h"
#include "screens/console/SuperAdminEmpresasScreen.h"
#include "session/ApiClient.h"

#include <QDebug>

namespace {

// Type codes sent in the body are indexed by m_typeIndex and paired by position with typeLabels().
const QStringList kTypes{QStringLiteral("BUILDING"), QStringLiteral("CONDO")};

} // namespace

CreateCompanyScreen::CreateCompanyScreen(QObject *parent)
    : ScreenBase(parent)
{
}

void CreateCompanyScreen::setOpener(QObject *opener)
{
    m_opener = opener;
    Q_EMIT openerChanged();
}

void CreateCompanyScreen::setPlanIndex(int index)
{
    // Out-of-range and unchanged indexes are dropped, so only a valid change emits formChanged.
    if (index < 0 || index >= Company::plans().size() || index == m_planIndex)
        return;
    m_planIndex = index;
    Q_EMIT formChanged();
}

QStringList CreateCompanyScreen::planLabels()
{
    QStringList out;
    // Labels follow the order of Company::plans(), so a label's position is the planIndex it
    // selects.
    for (const QString &plan : Company::plans())
        out.append(Company::planLabelOf(plan));
    return out;
}

void CreateCompanyScreen::setTypeIndex(int index)
{
    if (index < 0 || index >= kTypes.size() || index == m_typeIndex)
        return;
    m_typeIndex = index;
    Q_EMIT formChanged();
}

QStringList CreateCompanyScreen::typeLabels()
{
    return {QStringLiteral("Edificio"), QStringLiteral("Condominio")};
}

int CreateCompanyScreen::wholeNumber(const QString &text, int fallback)
{
    bool ok = false;
    // The text is trimmed first, so " 3 " gives 3, while "2.5", "" or "x" fail toInt and give the
    // fallback; a negative such as "-2" parses and is returned as is.
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : fallback;
}

QString CreateCompanyScreen::validate() const
{
    if (m_name.trimmed().isEmpty() || m_subdomain.trimmed().isEmpty() || m_email.trimmed().isEmpty())
        return RequiredError;
    // This runs only after the three required fields pass; any phone that toPeruPhone rejects
    // gives PhoneError.
    if (!toPeruPhone(m_phone) || !toPeruPhone(m_adminPhone))
        return PhoneError;
    return {};
}

QJsonObject CreateCompanyScreen::body() const
{
    QJsonObject out{
        {QStringLiteral("name"), m_name.trimmed()},
        {QStringLiteral("subdomain"), m_subdomain.trimmed().toLower()},
        {QStringLiteral("email"), m_email.trimmed()},
        {QStringLiteral("adminPhone"), toPeruPhone(m_adminPhone).value_or(QString())},
        {QStringLiteral("phone"), toPeruPhone(m_phone).value_or(QString())},
        {QStringLiteral("plan"), Company::plans().at(m_planIndex)},
        {QStringLiteral("type"), kTypes.at(m_typeIndex)},
        {QStringLiteral("buildingCount"), wholeNumber(m_buildingCount, 1)},
        {QStringLiteral("floorsPerBuilding"), wholeNumber(m_floorsPerBuilding, 10)},
    };
    // Blank optional fields are left out of the body instead of being sent as empty strings.
    if (!m_adminEmail.trimmed().isEmpty())
        out.insert(QStringLiteral("adminEmail"), m_adminEmail.trimmed());
    if (!m_taxId.trimmed().isEmpty())
        out.insert(QStringLiteral("taxId"), m_taxId.trimmed());
    if (!m_adminPassword.trimmed().isEmpty())
        out.insert(QStringLiteral("adminPassword"), m_adminPassword.trimmed());
    return out;
}

void CreateCompanyScreen::submit()
{
    // A second tap while the post is in flight is dropped before validation.
    if (loading())
        return;
    const QString problem = validate();
    if (!problem.isEmpty()) {
        setError(problem);
        return;
    }
    submitTask();
}

QCoro::Task<> CreateCompanyScreen::submitTask()
{
    // Each resumption checks alive before touching the screen and returns at once when it is
    // false.
    auto alive = beginLoad();
    const QJsonValue payload = body();
    try {
        const QJsonValue answer = co_await api().post(QStringLiteral("/superadmin/companies"), payload, this);
        if (!alive)
            co_return;
        endLoad();
        const QJsonValue temporary = answer.toObject().value(QStringLiteral("temporaryPassword"));
        // When the answer has no string temporaryPassword, no dialog is needed and the page closes
        // right away.
        if (!temporary.isString()) {
            close();
            co_return;
        }
        // The password travels only to the dialog, which drops it when it
        // closes.
        const QVariantMap properties{{QStringLiteral("password"), temporary.toString()}};
        // Loading has already ended here; from this point the dialog's finished signal closes the
        // page, not this coroutine.
        SheetRequest *dialog = context().navigator().openSheet(Navigator::viewUrl(QStringLiteral("CompanyCreatedDialog")),
                                                               properties, false, SheetRequest::Dialog);
        connect(dialog, &SheetRequest::finished, this, &CreateCompanyScreen::close);
        co_return;
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("CreateCompanyScreen.submit failed: ") + errorText(e);
        // The user sees the fixed CreateError, and the exception text goes only to the debug log.
        setError(CreateError);
    }
    // Only the catch path reaches this line, because every success path returns above.
    endLoad();
}

void CreateCompanyScreen::close()
{
    Q_EMIT finished(true);
    // Only an opener that is a SuperAdminEmpresasScreen is reloaded; a null or other opener is
    // skipped, and the QPointer reads null once its object is destroyed.
    if (auto *list = qobject_cast<SuperAdminEmpresasScreen *>(m_opener.data()))
        list->load();
    // The pop comes last, after finished and the reload have been issued.
    context().navigator().pop();
}
