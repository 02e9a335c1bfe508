pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// A status text as every screen draws it: the parser's spans as escaped
// markup in the palette's colours, mentions and tags bold.
StatusText {
}
