#pragma once
#include "core/QmlSingleton.h"
#include "providers/LocaleState.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class AppPrefs;

// The language switch. Starts in Spanish, then takes the stored "locale"
// preference when it is one of the four language codes. A change is
// published at once and then stored.
class LocaleNotifier : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(LocaleState state READ state NOTIFY localeChanged)
    // Shortcuts into the state, for bindings: LocaleNotifier.strings.signIn.
    Q_PROPERTY(QString code READ code NOTIFY localeChanged)
    Q_PROPERTY(AppStrings strings READ strings NOTIFY localeChanged)
    KAVELO_QML_SINGLETON(LocaleNotifier)

public:
    explicit LocaleNotifier(AppPrefs &prefs, QObject *parent = nullptr);

    LocaleState state() const { return m_state; }
    QString code() const { return m_state.code(); }
    AppStrings strings() const { return m_state.strings(); }

    // Switches to the language; ignored unless the code is one of the four.
    Q_INVOKABLE void setLocale(const QString &code);
    // The next language in the order es, en, zh, pt, wrapping to es.
    Q_INVOKABLE void cycle();

    // The code after the given one in that order; "es" after "pt" and after
    // an unknown code.
    static QString nextCode(const QString &code);

signals:
    void changed(const LocaleState &previous);
    void localeChanged();

private:
    AppPrefs &m_prefs;
    LocaleState m_state;
};
