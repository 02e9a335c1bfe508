pragma ComponentBehavior: Bound

// The sample timeline's photos from the tall one on: cut off behind "Show
// more" at the window's shape, then the square crop.
TimelineSamplePage {
    firstItem: 4
}
