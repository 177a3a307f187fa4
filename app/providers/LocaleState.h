#pragma once
#include "core/AppStrings.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// The language the app shows its labels in, with what the views derive from
// it. Immutable: a change of language publishes a new value.
class LocaleState
{
    Q_GADGET
    QML_VALUE_TYPE(localeState)
    Q_PROPERTY(QString code READ code CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString shortName READ shortName CONSTANT)
    Q_PROPERTY(AppStrings strings READ strings CONSTANT)

public:
    LocaleState() // Spanish
        : LocaleState(QStringLiteral("es"))
    {
    }
    explicit LocaleState(const QString &code)
        : m_code(code)
        , m_strings(code)
    {
    }

    // "es", "en", "zh" or "pt".
    QString code() const { return m_code; }
    // The language's name in itself: "Español", "English", "中文", "Português".
    QString name() const { return AppStrings::languageName(m_code); }
    // The first two characters of that name, upper-cased, for the language
    // action: "ES", "EN", "中文", "PO".
    QString shortName() const { return name().left(2).toUpper(); }
    AppStrings strings() const { return m_strings; }

    friend bool operator==(const LocaleState &a, const LocaleState &b) { return a.m_code == b.m_code; }
    friend bool operator!=(const LocaleState &a, const LocaleState &b) { return !(a == b); }

private:
    QString m_code;
    AppStrings m_strings;
};
