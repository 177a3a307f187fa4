#include "fonts.h"

#include "KavText.h"

#include <QDebug>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>
#include <QSet>

namespace mobileui {

namespace {

// The bytes of a bundled font. The fonts are stored uncompressed, so the
// font database and FreeType read them where the executable maps them
// instead of each keeping a copy on the heap.
QByteArray fontData(const QString &path)
{
    const QResource resource(path);
    if (!resource.isValid())
        return {};
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size());
    return resource.uncompressedData();
}

} // namespace

QStringList addFonts()
{
    static const QStringList missing = [] {
        QSet<QString> loaded;
        const QDir dir(QStringLiteral(":/MobileUi"));
        // Filtered by hand: a name filter compiles a regular expression, and
        // with it the PCRE library, for this one listing.
        const QStringList files = dir.entryList(QDir::Files, QDir::Name);
        for (const QString &file : files) {
            if (!file.endsWith(QLatin1String(".ttf")))
                continue;
            const int id = QFontDatabase::addApplicationFontFromData(fontData(dir.filePath(file)));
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
