#include "fonts.h"

#include "KavText.h"

#include <QDebug>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMutex>
#include <QResource>
#include <QSet>

namespace mobileui {

namespace {

const QString FontDir = QStringLiteral(":/MobileUi");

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

bool inSet(const QString &file, FontSet set)
{
    static const QStringList signIn{
        QStringLiteral("DMSans-Regular.ttf"), QStringLiteral("DMSans-Medium.ttf"),
        QStringLiteral("DMSans-SemiBold.ttf"), QStringLiteral("DMSans-Bold.ttf"),
        QStringLiteral("SpaceGrotesk-Bold.ttf"), QStringLiteral("MaterialIcons-Regular.ttf")};
    return set == FontSet::All || signIn.contains(file);
}

// What has been added, shared by every thread.
struct Registry
{
    QMutex mutex;
    QStringList files; // the bundled fonts, listed once
    QSet<QString> tried;
    QSet<QString> families;

    void listFiles()
    {
        if (!files.isEmpty())
            return;
        // Filtered by hand: a name filter compiles a regular expression, and
        // with it the PCRE library, for this one listing.
        for (const QString &file : QDir(FontDir).entryList(QDir::Files, QDir::Name)) {
            if (file.endsWith(QLatin1String(".ttf")))
                files << file;
        }
    }

    void add(const QString &file)
    {
        tried.insert(file);
        const int id = QFontDatabase::addApplicationFontFromData(fontData(FontDir + QLatin1Char('/') + file));
        if (id < 0) {
            qDebug().noquote() << "registerFonts failed: " + file;
            return;
        }
        for (const QString &family : QFontDatabase::applicationFontFamilies(id))
            families.insert(family);
    }
};

Registry &registry()
{
    static Registry r;
    return r;
}

} // namespace

QStringList addFonts(FontSet set)
{
    Registry &r = registry();
    const QMutexLocker lock(&r.mutex);
    r.listFiles();
    for (const QString &file : std::as_const(r.files)) {
        if (inSet(file, set) && !r.tried.contains(file))
            r.add(file);
    }
    QStringList absent;
    for (const QString &family : {KavText::displayFamily(), KavText::bodyFamily(), KavText::iconFamily()}) {
        if (!r.families.contains(family))
            absent << family;
    }
    if (!absent.isEmpty())
        qDebug().noquote() << "registerFonts failed: missing " + absent.join(QStringLiteral(", "));
    return absent;
}

bool addNextFont()
{
    Registry &r = registry();
    const QMutexLocker lock(&r.mutex);
    r.listFiles();
    for (const QString &file : std::as_const(r.files)) {
        if (!r.tried.contains(file)) {
            r.add(file);
            return true;
        }
    }
    return false;
}

QStringList registerFonts(FontSet set)
{
    const QStringList absent = addFonts(set);
    static const bool applicationFontSet = [] {
        QGuiApplication::setFont(KavText::bodyFont());
        return true;
    }();
    Q_UNUSED(applicationFontSet);
    return absent;
}

} // namespace mobileui
