/*
 * Holds the dark flag and stores it through AppPrefs. setDark returns early on no change, so
 * toggle always stores. Listeners are notified before "dark" or "light" is written.
 */
#include "ThemeNotifier.h"

#include "session/AppPrefs.h"

ThemeNotifier::ThemeNotifier(AppPrefs &prefs, QObject *parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_dark(prefs.getThemeMode() == QStringLiteral("dark"))
{
    registerInstance(this);
}

void ThemeNotifier::toggle()
{
    setDark(!m_dark);
}

void ThemeNotifier::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    const bool previous = m_dark;
    m_dark = dark;
    emit changed(previous);
    emit isDarkChanged();
    m_prefs.setThemeMode(dark ? QStringLiteral("dark") : QStringLiteral("light"));
}
