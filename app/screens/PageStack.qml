import QtQuick
import QtQuick.Controls.Basic
import Kavelo

// The App's page stack, created by KaveloApp at the first push with the
// session gate as its root item. Controls on its pages follow the App's
// language.
StackView {
    objectName: "pageStack"
    locale: Qt.locale(LocaleNotifier.code)
}
