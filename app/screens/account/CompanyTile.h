#pragma once
#include <QString>
#include <QtQml/qqmlregistration.h>

// One company tile of the company choice, with its look already decided:
// inactive tiles are grey and inert; while a selection runs the chosen tile
// shows a spinner and every other tile fades.
class CompanyTile
{
    Q_GADGET
    QML_VALUE_TYPE(companyTile)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString webAddress MEMBER webAddress CONSTANT)
    Q_PROPERTY(QString logoUrl MEMBER logoUrl CONSTANT)
    Q_PROPERTY(bool hasLogo READ hasLogo CONSTANT)
    Q_PROPERTY(bool active MEMBER active CONSTANT)
    Q_PROPERTY(bool selecting MEMBER selecting CONSTANT)
    Q_PROPERTY(bool faded MEMBER faded CONSTANT)
    Q_PROPERTY(bool tappable MEMBER tappable CONSTANT)
    Q_PROPERTY(bool showShadow READ showShadow CONSTANT)
    Q_PROPERTY(bool showChevron READ showChevron CONSTANT)

public:
    QString id;
    QString name;
    QString webAddress;
    QString logoUrl;
    bool active = true;
    bool selecting = false; // this tile's company is being selected
    bool faded = false;     // another tile's company is being selected
    bool tappable = true;

    bool hasLogo() const { return !logoUrl.isEmpty(); }
    bool showShadow() const { return tappable; }
    bool showChevron() const { return active && !selecting; }

    bool operator==(const CompanyTile &) const = default;
};
