#pragma once
// The kit's three text styles. Colour and line height belong to the Text
// item; KavDisplayText, KavBodyText and KavEyebrowText apply both.
#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class KavText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString displayFamily READ displayFamily CONSTANT)
    Q_PROPERTY(QString bodyFamily READ bodyFamily CONSTANT)
    Q_PROPERTY(QString iconFamily READ iconFamily CONSTANT)

public:
    using QObject::QObject;

    static QString displayFamily() { return QStringLiteral("Space Grotesk"); }
    static QString bodyFamily() { return QStringLiteral("DM Sans"); }
    static QString iconFamily() { return QStringLiteral("Material Icons"); }

    // Space Grotesk; titles use 16 to 24 at weight 900.
    static QFont displayFont(int pixelSize, int weight = 800);
    // DM Sans, the family of all running text.
    static QFont bodyFont(int pixelSize = 14, int weight = 400, qreal letterSpacing = 0);
    // Small capitalised captions: body 11, weight 700, letter spacing 1.2.
    static QFont eyebrowFont();
    static QFont iconFont(int pixelSize);

    Q_INVOKABLE QFont display(int pixelSize, int weight = 800) const { return displayFont(pixelSize, weight); }
    Q_INVOKABLE QFont body(int pixelSize = 14, int weight = 400, qreal letterSpacing = 0) const
    {
        return bodyFont(pixelSize, weight, letterSpacing);
    }
    Q_INVOKABLE QFont eyebrow() const { return eyebrowFont(); }
    Q_INVOKABLE QFont icon(int pixelSize) const { return iconFont(pixelSize); }
};
