#pragma once
// Test entry point: every test binary runs headless, with its own throw-away
// XDG folders, so nothing touches the user's settings, keyring data or files.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace kavelo::test {

inline QTemporaryDir &sandboxDir()
{
    static QTemporaryDir dir;
    return dir;
}

// Must run before the QApplication exists.
inline void prepareSandbox()
{
    QTemporaryDir &dir = sandboxDir();
    const QString root = dir.path();
    const QString runtime = root + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (root + QStringLiteral("/cache")).toLocal8Bit());
    qputenv("HOME", (root + QStringLiteral("/home")).toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
}

} // namespace kavelo::test

#define KAVELO_TEST_MAIN(TestObject)                  \
    int main(int argc, char *argv[])                  \
    {                                                 \
        kavelo::test::prepareSandbox();               \
        QApplication app(argc, argv);                 \
        app.setAttribute(Qt::AA_Use96Dpi, true);      \
        TestObject tc;                                \
        QTEST_SET_MAIN_SOURCE_PATH                    \
        return QTest::qExec(&tc, argc, argv);         \
    }
