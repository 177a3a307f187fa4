/*
 * Keeps one lazily built theme for the whole process. QML's factory hands out that instance under
 * C++ ownership, so no engine deletes it, and setDark rebuilds the whole theme before emitting
 * changed.
 */
#include "KavTheme.h"

#include <QJSEngine>

KavTheme::KavTheme()
    : m_theme(buildKavTheme())
{
}

KavTheme *KavTheme::instance()
{
    static KavTheme *theme = new KavTheme;
    return theme;
}

KavTheme *KavTheme::create(QQmlEngine *, QJSEngine *)
{
    KavTheme *theme = instance();
    QJSEngine::setObjectOwnership(theme, QJSEngine::CppOwnership);
    return theme;
}

void KavTheme::setDark(bool dark)
{
    if (dark == m_theme.dark)
        return;
    m_theme = dark ? buildKavDarkTheme() : buildKavTheme();
    emit changed();
}
