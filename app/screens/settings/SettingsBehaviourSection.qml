pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// The behaviour switches; the last two only once the visual style row has
// revealed them.
Column {
    id: root

    required property SettingsPageController controller

    width: parent ? parent.width : 320

    SettingsSwitchRow {
        objectName: "soundEffectsSwitch"
        text: qsTrId("settings-sound-effects")
        on: Preferences.soundEffect
        onSwitched: on => root.controller.setSwitch(SettingsPageController.SoundEffect, on)
    }
    SettingsSwitchRow {
        objectName: "autoRefreshSwitch"
        text: qsTrId("settings-auto-refresh")
        on: Preferences.autoRefresh
        onSwitched: on => root.controller.setSwitch(SettingsPageController.AutoRefresh, on)
    }
    SettingsSwitchRow {
        objectName: "keepPositionSwitch"
        text: qsTrId("settings-keep-position")
        on: Preferences.keepRefreshPosition
        onSwitched: on => root.controller.setSwitch(SettingsPageController.KeepRefreshPosition, on)
    }
    SettingsSwitchRow {
        objectName: "fullRepostTextSwitch"
        visible: root.controller.showHiddenBehaviour
        text: qsTrId("settings-full-repost-text")
        on: Preferences.fullRepostText
        onSwitched: on => root.controller.setSwitch(SettingsPageController.FullRepostText, on)
    }
    SettingsSwitchRow {
        objectName: "sortSelfPostsSwitch"
        visible: root.controller.showHiddenBehaviour
        text: qsTrId("settings-sort-self-posts")
        on: Preferences.selfPostsSortMenu
        onSwitched: on => root.controller.setSwitch(SettingsPageController.SelfPostsSortMenu, on)
    }
}
