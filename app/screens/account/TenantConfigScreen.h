#pragma once
#include "screens/ScreenBase.h"

#include <QCoroTask>

// The company link page (status needsTenant): links the building by its
// identifier, or continues without one (global access), or goes back to the
// server page.
class TenantConfigScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString identifier READ identifier WRITE setIdentifier NOTIFY identifierChanged)
    Q_PROPERTY(bool linking READ linking NOTIFY loadingChanged)
    Q_PROPERTY(QString explanation READ explanation CONSTANT)
    // "Servidor: <address> · Cambiar"
    Q_PROPERTY(QString serverText READ serverText NOTIFY serverTextChanged)

public:
    static inline const QString NotFoundError = QStringLiteral("No encontramos un edificio con ese identificador.");
    static inline const QString ConnectionError = QStringLiteral("No se pudo conectar al servidor.");
    static inline const QString GenericError =
        QStringLiteral("No se pudo validar el edificio. Verifica el identificador e intenta de nuevo.");

    explicit TenantConfigScreen(QObject *parent = nullptr);

    bool linking() const { return loading(); }

    QString identifier() const { return m_identifier; }
    void setIdentifier(const QString &identifier);
    QString explanation() const;
    QString serverText() const;

    // "Vincular edificio" or "done" in the field.
    Q_INVOKABLE void link();
    // "Acceso global (múltiples empresas)".
    Q_INVOKABLE void skipTenant();
    // The server line's "Cambiar".
    Q_INVOKABLE void changeServer();

    // The page's message for a failed link, from the error's text form.
    static QString messageFor(const QString &errorText);

Q_SIGNALS:
    void identifierChanged();
    void serverTextChanged();

private:
    QCoro::Task<> linkTask(QString identifier);
    QCoro::Task<> changeServerTask();

    QString m_identifier;
};
