pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// The appearance half of the settings: light, system, dark or the palettes;
// the seed colour; the palette strip; visual style, photo style, text size,
// the line height once revealed, and the avatar and web-style switches.
// Each choice shows at once.
Column {
    id: root

    required property SettingsPageController controller

    width: parent ? parent.width : 320

    SettingsSegmentedRow {
        objectName: "appearanceRow"
        title: qsTrId("settings-appearance")
        labels: [qsTrId("settings-mode-light"), qsTrId("settings-mode-system"), qsTrId("settings-mode-dark"),
            qsTrId("settings-palette-engine")]
        icons: ["theme-light", "theme-system", "theme-dark", "theme-palette"]
        subtitle: labels[root.controller.appearance]
        current: root.controller.appearance
        onChosen: index => root.controller.chooseAppearance(index)
    }
    ColorPicker {
        objectName: "seedColorPicker"
        visible: !root.controller.paletteEngine
        x: 16
        width: parent.width - 32
        initialColor: root.controller.seedColor
        Accessible.name: qsTrId("settings-seed-color")
        onColorPicked: current => root.controller.chooseSeedColor(current)
    }
    PaletteStrip {
        objectName: "paletteStrip"
        width: parent.width
        height: 140
        controller: root.controller
    }
    CommonDivider {
        width: parent.width
    }
    SettingsSegmentedRow {
        objectName: "visualStyleRow"
        readonly property list<string> descriptions: [qsTrId("settings-style-standard-description"),
            qsTrId("settings-style-frosted-description"), qsTrId("settings-style-liquid-description")]
        title: qsTrId("settings-visual-style")
        labels: root.controller.liquidOffered
                ? [qsTrId("settings-style-standard"), qsTrId("settings-style-frosted"), qsTrId("settings-style-liquid")]
                : [qsTrId("settings-style-standard"), qsTrId("settings-style-frosted")]
        subtitle: descriptions[root.controller.visualStyle]
        current: root.controller.visualStyle
        onChosen: index => root.controller.chooseVisualStyle(index)
        onRowTapped: root.controller.tapVisualStyleRow()
    }
    SettingsSegmentedRow {
        objectName: "photoStyleRow"
        readonly property list<string> descriptions: [qsTrId("settings-photo-full-description"),
            qsTrId("settings-photo-wide-description"), qsTrId("settings-photo-small-description")]
        title: qsTrId("settings-photo-style")
        labels: [qsTrId("settings-photo-full"), qsTrId("settings-photo-wide"), qsTrId("settings-photo-small")]
        subtitle: descriptions[root.controller.photoStyle]
        current: root.controller.photoStyle
        onChosen: index => root.controller.choosePhotoStyle(index)
    }
    SettingsSegmentedRow {
        objectName: "textSizeRow"
        title: qsTrId("settings-text-size")
        footnote: qsTrId("settings-text-size-footnote")
        labels: ["A", "A", "A", "A", "A", "A"]
        sizedSamples: root.controller
        current: root.controller.textSizeIndex
        onChosen: index => root.controller.chooseTextSize(index)
        onRowTapped: root.controller.tapTextSizeRow()
    }
    SettingsSegmentedRow {
        objectName: "lineHeightRow"
        visible: root.controller.showLineHeight
        title: qsTrId("settings-line-height")
        labels: [qsTrId("settings-line-height-auto"), "S", "M", "L", "XL", "XXL"]
        current: root.controller.lineHeightIndex
        onChosen: index => root.controller.chooseLineHeight(index)
    }
    SettingsSwitchRow {
        objectName: "hideAvatarsSwitch"
        text: qsTrId("settings-hide-avatars")
        on: Preferences.timelineNoAvatar
        onSwitched: on => root.controller.setSwitch(SettingsPageController.NoAvatar, on)
    }
    SettingsSwitchRow {
        objectName: "webStyleSwitch"
        text: qsTrId("settings-web-style")
        footnote: qsTrId("settings-needs-reload")
        on: Preferences.timelineClassicMode
        onSwitched: on => root.controller.setSwitch(SettingsPageController.ClassicMode, on)
    }
}
