#include "providers/LocaleNotifier.h"

#include "platform/Preferences.h"

LocaleNotifier::LocaleNotifier(Preferences &preferences, QObject *parent)
    : QObject(parent)
    , m_preferences(preferences)
{
    registerInstance(this);
    const QString stored = m_preferences.value(QString::fromLatin1(kPreferenceKey)).toString();
    if (AppStrings::isLanguageCode(stored))
        m_state = LocaleState(stored);
}

void LocaleNotifier::setLocale(const QString &code)
{
    if (!AppStrings::isLanguageCode(code))
        return;
    if (code != m_state.code()) {
        const LocaleState previous = m_state;
        m_state = LocaleState(code);
        emit changed(previous);
        emit localeChanged();
    }
    m_preferences.setValue(QString::fromLatin1(kPreferenceKey), code);
}

void LocaleNotifier::cycle()
{
    setLocale(nextCode(m_state.code()));
}

QString LocaleNotifier::nextCode(const QString &code)
{
    const QStringList &codes = AppStrings::languageCodes();
    const qsizetype index = codes.indexOf(code);
    return index < 0 ? codes.first() : codes.at((index + 1) % codes.size());
}
