#include "fonts.h"

#include "KavText.h"

#include <QDebug>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSet>

namespace mobileui {

QStringList addFonts()
{
    static const QStringList missing = [] {
        QSet<QString> loaded;
        const QDir dir(QStringLiteral(":/MobileUi"));
        const QStringList files = dir.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name);
        for (const QString &file : files) {
            const int id = QFontDatabase::addApplicationFont(dir.filePath(file));
            if (id < 0) {
                qDebug().noquote() << "registerFonts failed: " + file;
                continue;
            }
            for (const QString &family : QFontDatabase::applicationFontFamilies(id))
                loaded.insert(family);
        }
        QStringList absent;
        for (const QString &family : {KavText::displayFamily(), KavText::bodyFamily(), KavText::iconFamily()}) {
            if (!loaded.contains(family))
                absent << family;
        }
        if (!absent.isEmpty())
            qDebug().noquote() << "registerFonts failed: missing " + absent.join(QStringLiteral(", "));
        return absent;
    }();
    return missing;
}

QStringList registerFonts()
{
    static const QStringList missing = [] {
        const QStringList absent = addFonts();
        QGuiApplication::setFont(KavText::bodyFont());
        return absent;
    }();
    return missing;
}

} // namespace mobileui
