#pragma once
#include "models/communications/ResidentPost.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QList>
#include <QVariantList>

// The published news of the resident's building (the resident tab
// "Noticias"), in the order received.
class ResidentNoticiasScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList posts READ postsVariant NOTIFY postsChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY postsChanged)

public:
    static inline const QString LoadError = QStringLiteral("No se pudieron cargar las noticias");

    explicit ResidentNoticiasScreen(QObject *parent = nullptr);

    const QList<ResidentPost> &posts() const { return m_posts; }
    QVariantList postsVariant() const;
    bool empty() const { return m_posts.isEmpty(); }

    // At open, on pull-to-refresh and on retry.
    Q_INVOKABLE void load();

Q_SIGNALS:
    void postsChanged();

private:
    QCoro::Task<> loadTask();

    QList<ResidentPost> m_posts;
};
