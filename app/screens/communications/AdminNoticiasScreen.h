#pragma once
#include "models/communications/Post.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QList>
#include <QVariantList>

// The news posts of the selected building (the "news" entry of the admin
// shell): published ones and drafts, the creation sheet, the publication
// switch and deletion (at once, without a confirmation).
class AdminNoticiasScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId MEMBER m_buildingId NOTIFY buildingIdChanged)
    Q_PROPERTY(QVariantList posts READ postsVariant NOTIFY postsChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY postsChanged)

public:
    static inline const QString LoadError = QStringLiteral("No se pudieron cargar las noticias");
    static inline const QString PublishError = QStringLiteral("No se pudo actualizar la publicación");
    static inline const QString DeleteError = QStringLiteral("No se pudo eliminar la noticia");

    explicit AdminNoticiasScreen(QObject *parent = nullptr);

    const QList<Post> &posts() const { return m_posts; }
    QVariantList postsVariant() const;
    bool empty() const { return m_posts.isEmpty(); }

    // At open, on pull-to-refresh, on retry and after each change.
    Q_INVOKABLE void load();
    // The floating "+": the creation sheet; the list reloads when it closes
    // with success.
    Q_INVOKABLE void create();
    // "Publicar" / "Despublicar": the backend flips the post; then a reload.
    Q_INVOKABLE void togglePublish(const QString &postId);
    // "Eliminar": deletes the post, then a reload.
    Q_INVOKABLE void remove(const QString &postId);

Q_SIGNALS:
    void buildingIdChanged();
    void postsChanged();

private:
    QCoro::Task<> loadTask();
    // Sends one change; a failure shows `failure` in the message bar. Reloads
    // either way, so the list shows the backend's state.
    QCoro::Task<> changeTask(QByteArray method, QString path, QString failure);
    QString postsPath() const;

    QString m_buildingId;
    QList<Post> m_posts;
};
