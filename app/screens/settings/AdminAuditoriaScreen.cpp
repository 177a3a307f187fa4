#include "screens/settings/AdminAuditoriaScreen.h"

#include "core/ErrorText.h"
#include "core/Json.h"
#include "core/VariantList.h"
#include "models/ChipOption.h"
#include "models/PagedListModel.h"
#include "session/ApiClient.h"

#include <QDebug>
#include <QJsonDocument>

AdminAuditoriaScreen::AdminAuditoriaScreen(QObject *parent)
    : ScreenBase(parent)
{
    // The page opens on its loading state.
    setLoading(true);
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
    const int serial = ++m_loadSerial;
    auto alive = beginLoad();
    QUrlQuery query = PagedListBase::pageQuery(m_page, PageSize);
    if (!m_kind.isEmpty())
        query.addQueryItem(QStringLiteral("entityType"), m_kind);
    try {
        // The text itself, not only its decoded value: the changes are shown
        // in the order it lists them.
        const QByteArray text = co_await api().getBytes(
            QStringLiteral("/buildings/%1/audit-log").arg(m_buildingId), query, this);
        if (!alive || serial != m_loadSerial)
            co_return;
        const QJsonDocument answer = QJsonDocument::fromJson(text);
        const QJsonObject page = json::object(answer.isObject() ? QJsonValue(answer.object()) : QJsonValue(),
                                              "audit page");
        QList<AuditEntry> entries = AuditEntry::decodePage(page, text);
        const int totalPages = PagedListBase::totalPagesOf(page);
        m_entries = std::move(entries);
        m_totalPages = totalPages;
        Q_EMIT entriesChanged();
        Q_EMIT stateChanged();
    } catch (const std::exception &e) {
        if (!alive || serial != m_loadSerial)
            co_return;
        qDebug().noquote() << QStringLiteral("AdminAuditoriaScreen.load failed: ") + errorText(e);
        setError(LoadError);
    }
    endLoad();
}
