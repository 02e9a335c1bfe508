#pragma once

namespace tavlo {

// The first page's text and images need the font database, which reads every
// font configuration file and font directory, and the list of image plugins,
// which loads each plugin. Both are process-wide and safe to fill from any
// thread, so a worker fills them while the window and its first frame are
// made, instead of the UI thread when the first page is built.
void warmUpTextAndImagesInBackground();

} // namespace tavlo
