#pragma once
#include "models/communications/DocSummary.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QList>
#include <QVariantList>

// The documents published for the signed-in resident (the resident entry
// "Documentos"), in the order received; a tap opens one.
class ResidentDocumentosScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList documents READ documentsVariant NOTIFY documentsChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY documentsChanged)

public:
    static inline const QString LoadError = QStringLiteral("No se pudieron cargar los documentos");

    explicit ResidentDocumentosScreen(QObject *parent = nullptr);

    const QList<DocSummary> &documents() const { return m_documents; }
    QVariantList documentsVariant() const;
    bool empty() const { return m_documents.isEmpty(); }

    // At open and on pull-to-refresh; a newer load replaces a running one.
    Q_INVOKABLE void load();
    // Pushes the document's page.
    Q_INVOKABLE void open(const QString &documentId);

Q_SIGNALS:
    void documentsChanged();

private:
    QCoro::Task<> loadTask();

    QList<DocSummary> m_documents;
};
