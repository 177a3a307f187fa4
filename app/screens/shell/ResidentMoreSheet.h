#pragma once
#include "screens/ScreenBase.h"
#include "screens/shell/ShellNavigation.h"

#include <QVariantList>

// The resident's "Más" sheet: a tile per page the tenant's modules and the
// user's access keys allow, then "Novedades"; the theme action and sign-out.
class ResidentMoreSheet : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    // ShellTab gadgets, "Novedades" last.
    Q_PROPERTY(QVariantList items READ itemList NOTIFY changed)
    Q_PROPERTY(QString themeLabel READ themeLabel NOTIFY changed)
    Q_PROPERTY(QString themeIcon READ themeIcon NOTIFY changed)

public:
    static inline const QString NewsLabel = QStringLiteral("Novedades");

    explicit ResidentMoreSheet(QObject *parent = nullptr);

    QStringList labels() const;
    QVariantList itemList() const;
    QString themeLabel() const;
    QString themeIcon() const;

    // Closes the sheet and opens the tile's page under a top bar with its label.
    Q_INVOKABLE void open(int index);
    // Toggles the theme; the sheet stays open.
    Q_INVOKABLE void toggleTheme();
    // Closes the sheet and signs out.
    Q_INVOKABLE void logout();

Q_SIGNALS:
    void changed();

private:
    QList<NavEntry> entries() const;
};
