#pragma once
#include "screens/ScreenBase.h"

#include <QCoroTask>

// The server page (status needsServer): the backend address, checked for its
// scheme, then stored by the session.
class ServerConfigScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    // The default backend endpoint: the field's first text and its hint.
    Q_PROPERTY(QString defaultUrl READ defaultUrl CONSTANT)
    Q_PROPERTY(bool saving READ saving NOTIFY loadingChanged)

public:
    static inline const QString SchemeError = QStringLiteral("La URL debe empezar con http:// o https://");

    explicit ServerConfigScreen(QObject *parent = nullptr);

    bool saving() const { return loading(); }

    QString url() const { return m_url; }
    void setUrl(const QString &url);
    QString defaultUrl() const;

    // "Continuar": checks the scheme and configures the server.
    Q_INVOKABLE void submit();

    static bool hasHttpScheme(const QString &url);

Q_SIGNALS:
    void urlChanged();

private:
    QCoro::Task<> configure(QString url);

    QString m_url;
};
