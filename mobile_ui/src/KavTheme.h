#pragma once
// The current theme of the process, for QML. The App binds `dark` to its
// theme switch (KavTheme.dark: ThemeNotifier.isDark); every component reads
// its colours from `palette`, and shells, bars and sheets from `theme`.
#include "theme.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

class KavTheme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY changed)
    Q_PROPERTY(KavThemeData theme READ theme NOTIFY changed)
    Q_PROPERTY(KavPalette palette READ palette NOTIFY changed)

public:
    // One theme per process, shared by every engine (the App and a gallery
    // alike); QML receives this instance.
    static KavTheme *instance();
    static KavTheme *create(QQmlEngine *, QJSEngine *);

    bool dark() const { return m_theme.dark; }
    void setDark(bool dark);
    const KavThemeData &theme() const { return m_theme; }
    KavPalette palette() const { return kav(m_theme); }

signals:
    void changed();

private:
    KavTheme();
    KavThemeData m_theme;
};
