/*
 * Loads a building's account statement from one request. The answer holds the statements of its
 * units and a summary, and the summary supplies the tiles. The screen starts in the loading state,
 * so views show loading rather than empty data until the first answer or error. Errors are
 * forwarded as dataChanged, which is the signal the views are notified by.
 */
#include "screens/finance/AdminCuentasPorCobrarScreen.h"

#include "core/ErrorText.h"
#include "core/Json.h"
#include "core/VariantList.h"
#include "session/ApiClient.h"

#include <QDebug>
#include <QJsonArray>

AdminCuentasPorCobrarScreen::AdminCuentasPorCobrarScreen(QObject *parent)
    : ScreenBase(parent)
{
    setLoading(true);
    connect(this, &ScreenBase::errorChanged, this, &AdminCuentasPorCobrarScreen::dataChanged);
}

QVariantList AdminCuentasPorCobrarScreen::statementsVariant() const
{
    return toVariantList(m_statements);
}

QVariantList AdminCuentasPorCobrarScreen::tilesVariant() const
{
    // Before any summary has been decoded, no tiles are shown.
    return m_summary ? toVariantList(m_summary->tiles()) : QVariantList();
}

void AdminCuentasPorCobrarScreen::load()
{
    loadTask();
}

QCoro::Task<> AdminCuentasPorCobrarScreen::loadTask()
{
    return loadGet(
        QStringLiteral("/buildings/%1/fees/account-statement").arg(m_buildingId), {},
        [this](QJsonValue json) {
            // Both "statements" and "summary" are read with req, which treats them as required
            // fields of the answer object.
            const QJsonObject o = json::object(json, "account statement");
            QList<UnitStatement> statements =
                json::decodeList<UnitStatement>(json::req<QJsonArray>(o, QStringLiteral("statements")));
            const StatementSummary summary =
                StatementSummary::fromJson(json::req<QJsonObject>(o, QStringLiteral("summary")));
            // The members are only assigned after both parts have been decoded, so the statements
            // and the summary always come from the same answer.
            m_statements = std::move(statements);
            m_summary = summary;
            Q_EMIT dataChanged();
        },
        LoadError);
}
