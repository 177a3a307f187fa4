#pragma once
#include "screens/ScreenBase.h"

#include <QCoroTask>

// One document's page: its body, loaded once per opening
// (GET /me/documents/{id}/render) and drawn by MarkdownBodyView.
class DocumentDetailScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString documentId MEMBER m_documentId NOTIFY documentIdChanged)
    Q_PROPERTY(QString content READ content NOTIFY contentChanged)

public:
    static inline const QString LoadError = QStringLiteral("No se pudo cargar el documento");

    explicit DocumentDetailScreen(QObject *parent = nullptr);

    QString content() const { return m_content; }

    Q_INVOKABLE void load();

Q_SIGNALS:
    void documentIdChanged();
    void contentChanged();

private:
    QCoro::Task<> loadTask();

    QString m_documentId;
    QString m_content;
};
