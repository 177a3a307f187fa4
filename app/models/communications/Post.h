#pragma once
#include "variants.h"

#include <QJsonObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// A news post as the administrator's list reads it (GET
// /buildings/{b}/posts?all=true): published or a draft.
class Post
{
    Q_GADGET
    QML_VALUE_TYPE(post)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString content MEMBER content CONSTANT)
    Q_PROPERTY(QString imageUrl READ imageUrlText CONSTANT)
    Q_PROPERTY(bool hasImage READ hasImage CONSTANT)
    Q_PROPERTY(bool isPublished MEMBER isPublished CONSTANT)
    Q_PROPERTY(QString statusLabel READ statusLabel CONSTANT)
    Q_PROPERTY(int statusVariant READ statusVariant CONSTANT)
    Q_PROPERTY(QString publishActionLabel READ publishActionLabel CONSTANT)
    Q_PROPERTY(QString publishActionIcon READ publishActionIcon CONSTANT)
public:
    QString id;
    QString title;
    QString content;
    std::optional<QString> imageUrl;
    bool isPublished = true;

    static Post fromJson(const QJsonObject &o);

    QString imageUrlText() const { return imageUrl.value_or(QString()); }
    bool hasImage() const { return imageUrl && !imageUrl->isEmpty(); }
    // "Publicada" or "Borrador".
    QString statusLabel() const;
    int statusVariant() const { return isPublished ? StatusVariant::Success : StatusVariant::Neutral; }
    // The switch's label and icon: "Despublicar" (crossed eye) or "Publicar" (eye).
    QString publishActionLabel() const;
    QString publishActionIcon() const;

    bool operator==(const Post &) const = default;
};
