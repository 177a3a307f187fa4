/*
 * Pages through the building's audit log. The kind and the page are the only query state. Each
 * change to them sets or moves the page, signals stateChanged and reloads. The success callback
 * decodes the entries and the total into locals before it assigns either member.
 */
#include "screens/settings/AdminAuditoriaScreen.h"

#include "core/ErrorText.h"
#include "core/Json.h"
#include "core/VariantList.h"
#include "models/ChipOption.h"
#include "models/PagedListModel.h"
#include "session/ApiClient.h"

#include <QDebug>

AdminAuditoriaScreen::AdminAuditoriaScreen(QObject *parent)
    : ScreenBase(parent)
{
    // The page opens on its loading state.
    setLoading(true);
    // empty() depends on loading and error but is notified through stateChanged, so both changes
    // are forwarded to it.
    connect(this, &ScreenBase::loadingChanged, this, &AdminAuditoriaScreen::stateChanged);
    connect(this, &ScreenBase::errorChanged, this, &AdminAuditoriaScreen::stateChanged);
}

QVariantList AdminAuditoriaScreen::entriesVariant() const
{
    return toVariantList(m_entries);
}

QVariantList AdminAuditoriaScreen::kindChips() const
{
    QVariantList chips{QVariant::fromValue(ChipOption{QString(), QStringLiteral("Todos"), m_kind.isEmpty()})};
    for (const auto &[code, label] : AuditEntry::kinds())
        chips.append(QVariant::fromValue(ChipOption{code, label, m_kind == code}));
    return chips;
}

int AdminAuditoriaScreen::kindIndex() const
{
    const auto &kinds = AuditEntry::kinds();
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        if (kinds.at(i).first == m_kind)
            return int(i) + 1;
    }
    return 0;
}

QString AdminAuditoriaScreen::pageText() const
{
    return QString::number(m_page) + QStringLiteral(" / ") + QString::number(m_totalPages);
}

void AdminAuditoriaScreen::load()
{
    loadTask();
}

void AdminAuditoriaScreen::chooseKind(const QString &kind)
{
    m_kind = kind;
    // A filter chosen on page 4 asks for page 1 of the filtered log, because the old page may lie
    // past the new total.
    m_page = 1;
    Q_EMIT stateChanged();
    load();
}

void AdminAuditoriaScreen::previousPage()
{
    if (!canGoBack())
        return;
    --m_page;
    Q_EMIT stateChanged();
    load();
}

void AdminAuditoriaScreen::nextPage()
{
    if (!canGoForward())
        return;
    ++m_page;
    Q_EMIT stateChanged();
    load();
}

QCoro::Task<> AdminAuditoriaScreen::loadTask()
{
    QUrlQuery query = PagedListBase::pageQuery(m_page, PageSize);
    if (!m_kind.isEmpty())
        query.addQueryItem(QStringLiteral("entityType"), m_kind);
    return loadGet(
        QStringLiteral("/buildings/%1/audit-log").arg(m_buildingId), query,
        [this](QJsonValue answer) {
            const QJsonObject page = json::object(answer, "audit page");
            QList<AuditEntry> entries = json::decodeList<AuditEntry>(page.value(QStringLiteral("data")));
            const int totalPages = PagedListBase::totalPagesOf(answer);
            m_entries = std::move(entries);
            m_totalPages = totalPages;
            Q_EMIT entriesChanged();
            Q_EMIT stateChanged();
        },
        LoadError);
}
