pragma ComponentBehavior: Bound

// The sample timeline from its repost on: the levels, the gap row, the
// folded filtered row and the Chinese status below them.
TimelineSamplePage {
    firstItem: 6
}
