/*
 * Loads the signed-in resident's document list from /me/documents and opens a chosen one. `open`
 * looks the id up in that list, then pushes the detail view with the id and the title from the
 * list.
 */
#include "screens/communications/ResidentDocumentosScreen.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "core/Json.h"
#include "core/VariantList.h"
#include "screens/Navigator.h"
#include "session/ApiClient.h"

#include <QDebug>

ResidentDocumentosScreen::ResidentDocumentosScreen(QObject *parent)
    : ScreenBase(parent)
{
}

QVariantList ResidentDocumentosScreen::documentsVariant() const
{
    return toVariantList(m_documents);
}

void ResidentDocumentosScreen::load()
{
    loadTask();
}

QCoro::Task<> ResidentDocumentosScreen::loadTask()
{
    return loadGet(
        QStringLiteral("/me/documents"), {},
        [this](QJsonValue json) {
            // Replaces the whole list, and `empty` follows through the same signal.
            m_documents = json::decodeList<DocSummary>(json);
            Q_EMIT documentsChanged();
        },
        LoadError);
}

void ResidentDocumentosScreen::open(const QString &documentId)
{
    // An id that is not in the loaded list, for example before the first load ends, opens nothing.
    for (const DocSummary &d : std::as_const(m_documents)) {
        if (d.id == documentId) {
            context().navigator().pushView(QStringLiteral("DocumentDetailScreenView"),
                                           {{QStringLiteral("documentId"), d.id},
                                            {QStringLiteral("title"), d.title}});
            return;
        }
    }
}
