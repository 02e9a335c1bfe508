pragma ComponentBehavior: Bound

// The sample timeline with the keyboard on its second status: the focused
// row's ring.
TimelineSamplePage {
    focusedRow: 1
}
