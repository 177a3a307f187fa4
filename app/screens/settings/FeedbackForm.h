#pragma once
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QString>
#include <QVariantList>

// "Enviar comentario" on the administrator's configuration page: an error
// ("BUG") or a suggestion ("IMPROVEMENT") with a title and a description,
// sent to the platform as feedback of the user's company. A sent comment
// empties the title and the description.
class FeedbackForm : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY fieldsChanged)
    // "Error" and "Mejora" (ChipOption), the current one selected.
    Q_PROPERTY(QVariantList typeChips READ typeChips NOTIFY fieldsChanged)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY fieldsChanged)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY fieldsChanged)

public:
    static inline const QString MissingFieldsError = QStringLiteral("Escribe un título y una descripción");
    static inline const QString SendError = QStringLiteral("No se pudo enviar el comentario");
    static inline const QString Sent = QStringLiteral("Comentario enviado");

    explicit FeedbackForm(QObject *parent = nullptr);

    QString type() const { return m_type; }
    // "BUG" or "IMPROVEMENT"; anything else is ignored.
    void setType(const QString &type);
    QVariantList typeChips() const;

    // {"type", "title", "description"}, the texts trimmed.
    QJsonObject body() const;

    // "Enviar comentario".
    Q_INVOKABLE void send();

Q_SIGNALS:
    void fieldsChanged();
    // The title and description were emptied after a comment went out.
    void cleared();

private:
    QCoro::Task<> sendTask(QJsonObject body);

    QString m_type = QStringLiteral("BUG");
    QString m_title;
    QString m_description;
};
