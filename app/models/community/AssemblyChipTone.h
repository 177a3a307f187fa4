#pragma once
#include <QObject>
#include <QtQml/qqmlregistration.h>

// How an assembly's status chip is coloured.
namespace AssemblyChipTone {
Q_NAMESPACE
QML_ELEMENT
enum Tone {
    Success,       // the success colours of the status badge
    Danger,        // the danger colours
    Muted,         // the administrator's draft: fill #F5F5F0, ink at 20 % / 50 %
    MutedSurface,  // the resident's closed chip: surfaceMuted, ink at 20 % / 40 %
};
Q_ENUM_NS(Tone)
} // namespace AssemblyChipTone
