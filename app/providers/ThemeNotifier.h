#pragma once
// The app-wide theme switch: false = light, true = dark. It starts from the
// stored preference "theme_mode" ("dark" means dark, anything else light) and
// stores every change. The App root binds the kit's theme to it
// (KavTheme.dark: ThemeNotifier.isDark); the device setting is not followed.
#include "core/QmlSingleton.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class AppPrefs;

class ThemeNotifier : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    KAVELO_QML_SINGLETON(ThemeNotifier)
    Q_PROPERTY(bool isDark READ isDark NOTIFY isDarkChanged)

public:

    explicit ThemeNotifier(AppPrefs &prefs, QObject *parent = nullptr);

    bool isDark() const { return m_dark; }

    // Flips the mode, publishes it, then stores it.
    Q_INVOKABLE void toggle();
    Q_INVOKABLE void setDark(bool dark);

signals:
    void changed(bool previous);
    void isDarkChanged();

private:
    AppPrefs &m_prefs;
    bool m_dark = false;
};
