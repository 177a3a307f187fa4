#pragma once
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One entry of the resident's document list (GET /me/documents). Every key is
// required; an "updatedAt" that is not a date fails the whole list.
class DocSummary
{
    Q_GADGET
    QML_VALUE_TYPE(docSummary)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString type MEMBER type CONSTANT)
    Q_PROPERTY(QString icon READ icon CONSTANT)
    Q_PROPERTY(QString typeLabel READ typeLabel CONSTANT)
    Q_PROPERTY(QString updatedText READ updatedText CONSTANT)
public:
    QString id;
    QString title;
    QString type;
    QDateTime updatedAt;

    static DocSummary fromJson(const QJsonObject &o);

    // The type's emoji; "📄" for a type this App does not know.
    QString icon() const { return iconOf(type); }
    // The type's label; an unknown type shows its raw value.
    QString typeLabel() const { return labelOf(type); }
    // "Actualizado: dd/MM/yyyy" in Lima time.
    QString updatedText() const;

    static QString iconOf(const QString &type);
    static QString labelOf(const QString &type);

    bool operator==(const DocSummary &) const = default;
};
