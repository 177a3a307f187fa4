/*
 * Fetches the signed-in resident's visits from "/me/visits", keeps them in m_visits and exposes
 * them to QML as a variant list. openCreate() pushes the new-visit form and calls load() again
 * only when the form finishes with success. Each successful load replaces the whole list and emits
 * visitsChanged, which also drives the empty property.
 */
#include "screens/access/ResidentVisitasScreen.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "core/Json.h"
#include "core/VariantList.h"
#include "screens/Navigator.h"
#include "session/ApiClient.h"

#include <QDebug>

ResidentVisitasScreen::ResidentVisitasScreen(QObject *parent)
    : ScreenBase(parent)
{
}

QVariantList ResidentVisitasScreen::visitsVariant() const
{
    return toVariantList(m_visits);
}

void ResidentVisitasScreen::load()
{
    loadTask();
}

QCoro::Task<> ResidentVisitasScreen::loadTask()
{
    return loadGet(
        QStringLiteral("/me/visits"), {},
        [this](QJsonValue answer) {
            QList<Visit> visits;
            for (const QJsonValue &item : json::array(answer, "visits"))
                visits.append(Visit::fromResidentJson(json::object(item, "visit")));
            // The list is built locally and moved in once, so listeners see one visitsChanged per
            // load, not one per item.
            m_visits = std::move(visits);
            Q_EMIT visitsChanged();
        },
        LoadError);
}

void ResidentVisitasScreen::openCreate()
{
    SheetRequest *form = context().navigator().pushForResult(Navigator::viewUrl(QStringLiteral("CreateVisitScreenView")));
    connect(form, &SheetRequest::finished, this, [this](bool success) {
        if (success)
            load();
    });
}
