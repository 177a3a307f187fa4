#pragma once
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QJsonObject>

// "Nueva noticia": title and content (required) and the address of an
// optional cover image. Closes with success once the post is created;
// whether it starts published is the backend's choice.
class CreatePostSheet : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId MEMBER m_buildingId NOTIFY fieldsChanged)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY fieldsChanged)
    Q_PROPERTY(QString content MEMBER m_content NOTIFY fieldsChanged)
    Q_PROPERTY(QString imageUrl MEMBER m_imageUrl NOTIFY fieldsChanged)

public:
    static inline const QString MissingFieldsError = QStringLiteral("Título y contenido son obligatorios");
    static inline const QString CreateError = QStringLiteral("No se pudo crear la noticia");

    explicit CreatePostSheet(QObject *parent = nullptr);

    // "title" and "content" trimmed; "imageUrl" trimmed and only when not empty.
    static QJsonObject body(const QString &title, const QString &content, const QString &imageUrl);

    // "Publicar noticia".
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void fieldsChanged();

private:
    QString m_buildingId;
    QString m_title;
    QString m_content;
    QString m_imageUrl;
};
