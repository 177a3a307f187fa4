#include "ThemeNotifier.h"

#include "platform/Preferences.h"

ThemeNotifier::ThemeNotifier(Preferences &preferences, QObject *parent)
    : QObject(parent)
    , m_preferences(preferences)
    , m_dark(preferences.value(PreferenceKey).toString() == QLatin1String("dark"))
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
    m_preferences.setValue(PreferenceKey, dark ? QStringLiteral("dark") : QStringLiteral("light"));
}
