#pragma once
#include "screens/ScreenBase.h"

#include <QColor>
#include <QCoroTask>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The page of a signed-in session whose company is blocked. The block code
// is the session's message ("SUSPENDED" when there is none) and decides the
// icon, colour, title and text; a company in maintenance can be retried,
// which asks the server for the company again.
class BlockedScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString code READ code NOTIFY changed)
    Q_PROPERTY(QString icon READ icon NOTIFY changed)
    Q_PROPERTY(QColor color READ color NOTIFY changed)
    Q_PROPERTY(QColor tint READ tint NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString supportEmail READ supportEmail CONSTANT)
    Q_PROPERTY(bool canRetry READ canRetry NOTIFY changed)
    Q_PROPERTY(bool retrying READ retrying NOTIFY loadingChanged)

public:
    explicit BlockedScreen(QObject *parent = nullptr);

    bool retrying() const { return loading(); }
    QString code() const;
    QString icon() const;
    QColor color() const;
    // The colour at 12 %, the fill of the icon square.
    QColor tint() const;
    QString title() const;
    QString text() const;
    QString supportEmail() const;
    // Only a maintenance block can be retried.
    bool canRetry() const;

    // "Reintentar": reloads the company; an active company signs back in.
    Q_INVOKABLE void retry();
    // "Cerrar sesión".
    Q_INVOKABLE void logout();

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> retryTask();
};
