#pragma once
#include "models/help/FaqItem.h"
#include "screens/ScreenBase.h"

#include <QVariantList>

// The built-in FAQ for one role, with a keyword search applied on "Buscar"
// or on submit (not while typing) and one open answer at a time.
class FaqScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString role READ role WRITE setRole NOTIFY shownChanged)
    // What the search field holds; applied only by search().
    Q_PROPERTY(QString queryText MEMBER m_queryText NOTIFY queryTextChanged)
    Q_PROPERTY(QVariantList categories READ categoryList NOTIFY shownChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY shownChanged)
    // "<category title>::<question>" of the open answer ("" when none).
    Q_PROPERTY(QString openItem READ openItem NOTIFY openItemChanged)

public:
    explicit FaqScreen(QObject *parent = nullptr);

    QString role() const { return m_role; }
    void setRole(const QString &role);
    const QList<FaqCategory> &shown() const { return m_shown; }
    QVariantList categoryList() const;
    bool empty() const { return m_shown.isEmpty(); }
    QString openItem() const { return m_openItem; }

    // Applies the field's text, trimmed and lower-cased; empty shows all.
    Q_INVOKABLE void search();
    // Opens this item's answer (closing any other) or closes it when open.
    Q_INVOKABLE void toggle(const QString &categoryTitle, const QString &question);
    static QString itemKey(const QString &categoryTitle, const QString &question);

Q_SIGNALS:
    void shownChanged();
    void queryTextChanged();
    void openItemChanged();

private:
    void refilter();

    QString m_role;
    QString m_queryText;
    QString m_query; // applied, lower-cased
    QList<FaqCategory> m_shown;
    QString m_openItem;
};
