#pragma once
#include "models/settings/AuditEntry.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QList>
#include <QVariantList>

// "Auditoría" of the selected building (the "audit" entry of the admin
// shell): pages of 30 sensitive changes, newest first, filtered by kind of
// record with a row of chips, moved through with "Anterior" / "Siguiente".
// A failed load keeps the entries shown under the error.
class AdminAuditoriaScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId MEMBER m_buildingId NOTIFY buildingIdChanged)
    Q_PROPERTY(QVariantList entries READ entriesVariant NOTIFY entriesChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY stateChanged)
    // ChipOptions: "Todos" (value "") and one per kind.
    Q_PROPERTY(QVariantList kindChips READ kindChips NOTIFY stateChanged)
    // The chosen chip's place in kindChips (0 for "Todos").
    Q_PROPERTY(int kindIndex READ kindIndex NOTIFY stateChanged)
    Q_PROPERTY(int page READ page NOTIFY stateChanged)
    Q_PROPERTY(int totalPages READ totalPages NOTIFY stateChanged)
    Q_PROPERTY(bool paged READ paged NOTIFY stateChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY stateChanged)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY stateChanged)
    // "2 / 5".
    Q_PROPERTY(QString pageText READ pageText NOTIFY stateChanged)

public:
    static constexpr int PageSize = 30;
    static inline const QString LoadError = QStringLiteral("No se pudo cargar la auditoría");

    explicit AdminAuditoriaScreen(QObject *parent = nullptr);

    const QList<AuditEntry> &entries() const { return m_entries; }
    QVariantList entriesVariant() const;
    // No entries, no error and not loading.
    bool empty() const { return m_entries.isEmpty() && !hasError() && !loading(); }
    QVariantList kindChips() const;
    QString kind() const { return m_kind; }
    int kindIndex() const;
    int page() const { return m_page; }
    int totalPages() const { return m_totalPages; }
    bool paged() const { return m_totalPages > 1; }
    bool canGoBack() const { return m_page > 1; }
    bool canGoForward() const { return m_page < m_totalPages; }
    QString pageText() const;

    // The current page with the current kind: at open, on pull and on retry.
    Q_INVOKABLE void load();
    // A chip: its kind ("" for "Todos"), from page 1.
    Q_INVOKABLE void chooseKind(const QString &kind);
    Q_INVOKABLE void previousPage();
    Q_INVOKABLE void nextPage();

Q_SIGNALS:
    void buildingIdChanged();
    void entriesChanged();
    void stateChanged();

private:
    QCoro::Task<> loadTask();

    QString m_buildingId;
    QList<AuditEntry> m_entries;
    QString m_kind;
    int m_page = 1;
    int m_totalPages = 1;
};
