#pragma once
// Text that users store (a title, a body, a name) and that other people's
// screens draw: it must show as typed, never be read as markup. A sample
// holding bold, a font change, a link and an image, and a check of every text
// item of a view that shows it.
#include <QFontMetricsF>
#include <QQuickItem>
#include <QStringList>

namespace kavelo::test {

// (No raw string literal: moc reads this header.)
inline const QString StoredMarkup = QStringLiteral(
    "<b>URGENTE</b> <font color=\"#ff0000\" size=\"6\">hoy</font> <a href=\"https://ejemplo.pe/x\">aquí</a> "
    "<img src=\"https://ejemplo.pe/a.png\" width=\"160\" height=\"160\">");

struct StoredTextCheck
{
    int places = 0;     // text items that show the stored text
    QStringList faults; // the ones that do not show it as typed
};

namespace detail {

// Text.PlainText and TextEdit.PlainText; RichText and StyledText.
constexpr int PlainFormat = 0;
constexpr int RichFormat = 1;
constexpr int StyledFormat = 4;

inline void checkStoredText(QQuickItem *item, StoredTextCheck &check)
{
    if (!item->isVisible())
        return;
    const bool isText = item->inherits("QQuickText");
    if (isText || item->inherits("QQuickTextEdit")) {
        const QString text = item->property("text").toString();
        if (text.contains(QLatin1String("URGENTE"), Qt::CaseInsensitive)) {
            ++check.places;
            const int format = item->property("textFormat").toInt();
            const QString what = QString::fromLatin1(item->metaObject()->className()) + QLatin1String(" \"")
                + text.left(60) + QLatin1Char('"');
            if (format == RichFormat || format == StyledFormat) {
                // Styling the view builds itself: the stored part only escaped.
                if (text.contains(QLatin1String("<b>URGENTE"), Qt::CaseInsensitive))
                    check.faults << what + QLatin1String(": the stored markup is read as markup");
            } else if (format != PlainFormat) {
                check.faults << what + QStringLiteral(": not plain text (format %1)").arg(format);
            } else if (isText) {
                // Laid out as typed: as wide as the plain characters.
                const QFont font = item->property("font").value<QFont>();
                const qreal natural = item->implicitWidth() - item->property("leftPadding").toReal()
                    - item->property("rightPadding").toReal();
                const qreal typed = QFontMetricsF(font).horizontalAdvance(text);
                if (qAbs(natural - typed) > 2 + typed / 100)
                    check.faults << what + QStringLiteral(": laid out %1 wide, the typed text is %2")
                                               .arg(natural)
                                               .arg(typed);
            }
        }
    }
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        checkStoredText(child, check);
}

} // namespace detail

// Every visible Text or TextEdit under `root` whose text holds StoredMarkup
// (or a form of it, such as upper case): plain text laid out as typed, or
// styling built by the view with the stored part escaped.
inline StoredTextCheck checkStoredText(QQuickItem *root)
{
    StoredTextCheck check;
    if (root)
        detail::checkStoredText(root, check);
    return check;
}

} // namespace kavelo::test
