/*
 * Holds the current LocaleState and stores it through AppPrefs. The constructor takes a stored
 * code only when it is a known language code; otherwise the Spanish default stays.
 */
#include "providers/LocaleNotifier.h"

#include "session/AppPrefs.h"

LocaleNotifier::LocaleNotifier(AppPrefs &prefs, QObject *parent)
    : QObject(parent)
    , m_prefs(prefs)
{
    registerInstance(this);
    const std::optional<QString> stored = m_prefs.getLocale();
    if (stored && AppStrings::isLanguageCode(*stored))
        m_state = LocaleState(*stored);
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
    // The code is stored even when it equals the current one, so a repeated call still writes the
    // preference.
    m_prefs.setLocale(code);
}

void LocaleNotifier::cycle()
{
    setLocale(nextCode(m_state.code()));
}

QString LocaleNotifier::nextCode(const QString &code)
{
    const QStringList &codes = AppStrings::languageCodes();
    const qsizetype index = codes.indexOf(code);
    // With four codes, index 3 gives (3 + 1) % 4 = 0, the first code; an unknown code (index -1)
    // also gives the first.
    return index < 0 ? codes.first() : codes.at((index + 1) % codes.size());
}
