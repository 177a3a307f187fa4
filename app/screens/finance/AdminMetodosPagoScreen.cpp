/*
 * Drives the payment-methods page of one building: load replaces the whole method list from the
 * server, and every change is a request followed by a full reload, never a local edit. Deleting
 * takes two steps. askDelete stores the pending id, which confirmingDelete and deleteName read,
 * and confirmDelete sends the request. Toggle and delete share changeTask, which picks DELETE or
 * PATCH and shows a short message on failure while leaving the list as it was.
 */
#include "screens/finance/AdminMetodosPagoScreen.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "core/Json.h"
#include "core/VariantList.h"
#include "screens/Navigator.h"
#include "session/ApiClient.h"

#include <QDebug>

AdminMetodosPagoScreen::AdminMetodosPagoScreen(QObject *parent)
    : ScreenBase(parent)
{
}

QVariantList AdminMetodosPagoScreen::methodsVariant() const
{
    return toVariantList(m_methods);
}

const PaymentMethod *AdminMetodosPagoScreen::methodById(const QString &id) const
{
    // An empty id matches nothing, so when no delete is pending deleteName gives an empty string.
    if (id.isEmpty())
        return nullptr;
    for (const PaymentMethod &m : m_methods) {
        if (m.id == id)
            return &m;
    }
    return nullptr;
}

QString AdminMetodosPagoScreen::deleteName() const
{
    const PaymentMethod *m = methodById(m_pendingDeleteId);
    return m ? m->name : QString();
}

void AdminMetodosPagoScreen::load()
{
    loadTask();
}

QCoro::Task<> AdminMetodosPagoScreen::loadTask()
{
    return loadGet(
        QStringLiteral("/buildings/%1/payment-methods").arg(m_buildingId), {},
        [this](QJsonValue json) {
            m_methods = json::decodeList<PaymentMethod>(json);
            Q_EMIT methodsChanged();
        },
        LoadError);
}

void AdminMetodosPagoScreen::create()
{
    SheetRequest *sheet = context().navigator().openSheet(Navigator::viewUrl(QStringLiteral("CreateMethodSheetView")),
                                                          {{QStringLiteral("buildingId"), m_buildingId}});
    connect(sheet, &SheetRequest::finished, this, [this](bool success) {
        if (success)
            load();
    });
}

void AdminMetodosPagoScreen::toggle(const QString &methodId)
{
    const PaymentMethod *m = methodById(methodId);
    // The pointer into m_methods is read only here, before any request; the reload that follows
    // replaces the list.
    if (!m || !m->hasId())
        return;
    QJsonObject body;
    body.insert(QStringLiteral("isActive"), !m->isActive);
    // A method now active sends {"isActive": false}, and one now inactive sends true; the new
    // state shows only after the reload.
    changeTask("PATCH", QStringLiteral("/buildings/%1/payment-methods/%2").arg(m_buildingId, methodId), body,
               ToggleError);
}

void AdminMetodosPagoScreen::askDelete(const QString &methodId)
{
    const PaymentMethod *m = methodById(methodId);
    // Asking again for the method already pending changes nothing and emits no signal.
    if (!m || !m->hasId() || methodId == m_pendingDeleteId)
        return;
    m_pendingDeleteId = methodId;
    Q_EMIT pendingDeleteChanged();
}

void AdminMetodosPagoScreen::cancelDelete()
{
    m_pendingDeleteId.clear();
    Q_EMIT pendingDeleteChanged();
}

void AdminMetodosPagoScreen::confirmDelete()
{
    // The id is copied first because cancelDelete clears m_pendingDeleteId; taken afterwards, the
    // path would end in an empty id.
    const QString methodId = m_pendingDeleteId;
    if (methodId.isEmpty())
        return;
    cancelDelete();
    changeTask("DELETE", QStringLiteral("/buildings/%1/payment-methods/%2").arg(m_buildingId, methodId), {},
               DeleteError);
}

QCoro::Task<> AdminMetodosPagoScreen::changeTask(QByteArray method, QString path, QJsonObject body, QString failure)
{
    auto alive = guard();
    try {
        // Any method other than "DELETE" is sent as PATCH with the body; DELETE sends no body.
        if (method == "DELETE")
            co_await api().del(path, this);
        else
            co_await api().patch(path, body, this);
        if (!alive)
            co_return;
        // No optimistic update: the list changes only through this reload, so a failed request
        // leaves it as it was.
        load();
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("AdminMetodosPagoScreen: ") + QString::fromLatin1(method)
                                  + QLatin1Char(' ') + path + QStringLiteral(" failed: ") + errorText(e);
        // Only the short failure text reaches the view; the full error goes to the debug log.
        Q_EMIT message(failure);
    }
}
