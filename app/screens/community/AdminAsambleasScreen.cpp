/*
 * Lists a building's assemblies and drives their status changes and minutes. loadTask replaces
 * m_assemblies from the answer's "assemblies" field. assembliesVariant wraps each assembly in an
 * AdminAssembly card whose busy flag comes from m_busy. advance asks that card for the next
 * status, and statusTask PATCHes it while the id sits in m_busy, reloading on success. minutesTask
 * fetches an assembly's minutes for the platform printer or share sheet. create opens the creation
 * sheet and reloads when it succeeds.
 */
#include "screens/community/AdminAsambleasScreen.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "core/Json.h"
#include "models/community/AdminAssembly.h"
#include "models/community/AssemblyMinutes.h"
#include "services/MinutesShare.h"
#include "screens/Navigator.h"
#include "session/ApiClient.h"

#include <QDebug>
#include <QJsonObject>

AdminAsambleasScreen::AdminAsambleasScreen(QObject *parent)
    : ScreenBase(parent)
{
}

QString AdminAsambleasScreen::assembliesPath() const
{
    return QStringLiteral("/buildings/%1/assemblies").arg(m_buildingId);
}

QVariantList AdminAsambleasScreen::assembliesVariant() const
{
    QVariantList out;
    for (const Assembly &a : m_assemblies) {
        AdminAssembly card;
        card.assembly = a;
        // Cards are rebuilt on each read, so busy reflects m_busy at that moment.
        card.busy = m_busy.contains(a.id);
        out << QVariant::fromValue(card);
    }
    return out;
}

void AdminAsambleasScreen::load()
{
    loadTask();
}

QCoro::Task<> AdminAsambleasScreen::loadTask()
{
    return loadGet(
        assembliesPath(), {},
        [this](QJsonValue json) {
            m_assemblies = json::decodeList<Assembly>(json::object(json, "assemblies"));
            Q_EMIT assembliesChanged();
        },
        LoadError);
}

void AdminAsambleasScreen::advance(const QString &assemblyId)
{
    // A second tap while that assembly's PATCH is in flight is ignored.
    if (m_busy.contains(assemblyId))
        return;
    for (const Assembly &a : std::as_const(m_assemblies)) {
        if (a.id != assemblyId)
            continue;
        AdminAssembly card;
        card.assembly = a;
        // AdminAssembly derives the next status from the assembly. An empty result means there is
        // no further step, and nothing is sent.
        const QString next = card.nextStatus();
        if (!next.isEmpty())
            statusTask(assemblyId, next);
        return;
    }
}

QCoro::Task<> AdminAsambleasScreen::statusTask(QString assemblyId, QString status)
{
    auto alive = guard();
    // Inserting and emitting before the request lets the card show busy while it waits. The id is
    // removed below after either outcome.
    m_busy.insert(assemblyId);
    Q_EMIT assembliesChanged();
    bool ok = false;
    try {
        const QJsonValue body(QJsonObject{{QStringLiteral("status"), status}});
        const QString path = assembliesPath() + QStringLiteral("/%1/status").arg(assemblyId);
        co_await api().patch(path, body, this);
        // ok defers the reload until after the busy flag has been cleared below.
        ok = true;
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("AdminAsambleasScreen.advance failed: ") + errorText(e);
        Q_EMIT message(QStringLiteral("Error: ") + errorText(e));
    }
    // This check also covers the success path, where the screen may have gone during the await.
    if (!alive)
        co_return;
    m_busy.remove(assemblyId);
    Q_EMIT assembliesChanged();
    if (ok)
        load();
}

void AdminAsambleasScreen::create()
{
    SheetRequest *sheet = context().navigator().openSheet(
        Navigator::viewUrl(QStringLiteral("CreateAssemblySheetView")), {{QStringLiteral("buildingId"), m_buildingId}});
    connect(sheet, &SheetRequest::finished, this, [this](bool success) {
        if (success)
            load();
    });
}

void AdminAsambleasScreen::shareMinutes(const QString &assemblyId)
{
    minutesTask(assemblyId, false);
}

void AdminAsambleasScreen::printMinutes(const QString &assemblyId)
{
    minutesTask(assemblyId, true);
}

QCoro::Task<> AdminAsambleasScreen::minutesTask(QString assemblyId, bool print)
{
    auto alive = guard();
    try {
        const QString path = assembliesPath() + QStringLiteral("/%1/minutes").arg(assemblyId);
        const QJsonValue answer = co_await api().get(path, {}, this);
        if (!alive)
            co_return;
        // The minutes come from the answer's "minutes" field and are stamped with the current UTC
        // time.
        const AssemblyMinutes minutes = AssemblyMinutes::fromJson(json::object(answer, "minutes"));
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // The printer or share sheet is awaited inside the try, so its failure also reaches the
        // error below.
        if (print)
            co_await ::printMinutes(*context().platform().printer, minutes, now);
        else
            co_await ::shareMinutes(*context().platform().shareSheet, minutes, now);
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("AdminAsambleasScreen.minutes failed: ") + errorText(e);
        // The message matches the action asked for: print gives MinutesPrintError and share gives
        // MinutesShareError.
        Q_EMIT message(print ? MinutesPrintError : MinutesShareError);
    }
}
