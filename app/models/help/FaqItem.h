#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// One question of the built-in FAQ. `roles` empty: every role sees it.
class FaqItem
{
    Q_GADGET
    QML_VALUE_TYPE(faqItem)
    Q_PROPERTY(QString question MEMBER question CONSTANT)
    Q_PROPERTY(QString answer MEMBER answer CONSTANT)
public:
    QString question;
    QString answer;
    QStringList roles;

    bool visibleTo(const QString &role) const { return roles.isEmpty() || roles.contains(role); }
    // The question or the answer, lower-cased, contains `lowerQuery`.
    bool matches(const QString &lowerQuery) const;

    bool operator==(const FaqItem &) const = default;
};

// A titled group of FAQ questions.
class FaqCategory
{
    Q_GADGET
    QML_VALUE_TYPE(faqCategory)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QVariantList items READ itemList CONSTANT)
public:
    QString title;
    QList<FaqItem> items;

    QVariantList itemList() const;

    bool operator==(const FaqCategory &) const = default;
};
