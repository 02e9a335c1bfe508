pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// The glyph of a kind of biometric check: a fingerprint, a face, a weak or
// another kind of check, or a general one when the kind is not known.
AppIcon {
    id: root

    property int kind: BiometricKind.None

    name: {
        switch (root.kind) {
        case BiometricKind.Face:
            return "biometric-face";
        case BiometricKind.Fingerprint:
            return "biometric-fingerprint";
        case BiometricKind.Weak:
            return "biometric-weak";
        case BiometricKind.Other:
            return "biometric-other";
        default:
            return "biometric-generic";
        }
    }
}
