<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
    <context>
        <name />
        <message id="accounts-add-new">
            <source>Add a new account</source>
            <translation>Add a new account</translation>
        </message>
        <message id="accounts-add-or-manage">
            <source>Add / manage accounts</source>
            <translation>Add / manage accounts</translation>
        </message>
        <message id="accounts-delete-failed">
            <source>Couldn't delete the account</source>
            <translation>Couldn't delete the account</translation>
        </message>
        <message id="accounts-delete-question">
            <source>Delete "%1"?

Associated drafts and other data will be removed too. This can't be undone.</source>
            <translation>Delete "%1"?

Associated drafts and other data will be removed too. This can't be undone.</translation>
        </message>
        <message id="accounts-delete-title">
            <source>Delete account</source>
            <translation>Delete account</translation>
        </message>
        <message id="accounts-deleted">
            <source>Account "%1" and its drafts were deleted</source>
            <translation>Account "%1" and its drafts were deleted</translation>
        </message>
        <message id="accounts-keyring-locked">
            <source>The keyring is locked</source>
            <translation>The keyring is locked</translation>
        </message>
        <message id="accounts-keyring-locked-hint">
            <source>Tavlo keeps your accounts in the desktop's keyring. Unlock it to see them.</source>
            <translation>Tavlo keeps your accounts in the desktop's keyring. Unlock it to see them.</translation>
        </message>
        <message id="accounts-keyring-unlock">
            <source>Unlock</source>
            <translation>Unlock</translation>
        </message>
        <message id="accounts-list-unreadable">
            <source>Tavlo couldn't read your saved accounts. They were left as they are.</source>
            <translation>Tavlo couldn't read your saved accounts. They were left as they are.</translation>
        </message>
        <message id="accounts-list-unreadable-title">
            <source>Can't read your accounts</source>
            <translation>Can't read your accounts</translation>
        </message>
        <message id="accounts-title">
            <source>Accounts</source>
            <translation>Accounts</translation>
        </message>
        <message id="activity-delete-failed">
            <source>Couldn't delete the message, please try again</source>
            <translation>Couldn't delete the message, please try again</translation>
        </message>
        <message id="activity-deleted">
            <source>Message deleted</source>
            <translation>Message deleted</translation>
        </message>
        <message id="activity-deleting">
            <source>Deleting message…</source>
            <translation>Deleting message…</translation>
        </message>
        <message id="activity-draft-saved">
            <source>Draft saved</source>
            <translation>Draft saved</translation>
        </message>
        <message id="activity-post-failed">
            <source>Couldn't send — saved as a draft</source>
            <translation>Couldn't send — saved as a draft</translation>
        </message>
        <message id="activity-posted">
            <source>Message sent — it will post after review</source>
            <translation>Message sent — it will post after review</translation>
        </message>
        <message id="browser-address-refused">
            <source>Tavlo opens only web addresses here, not “%1”.</source>
            <translation>Tavlo opens only web addresses here, not “%1”.</translation>
        </message>
        <message id="browser-back">
            <source>Back</source>
            <translation>Back</translation>
        </message>
        <message id="browser-clear-data">
            <source>Clear cache and site data</source>
            <translation>Clear cache and site data</translation>
        </message>
        <message id="browser-copy-link">
            <source>Copy link</source>
            <translation>Copy link</translation>
        </message>
        <message id="browser-data-cleared">
            <source>Cache and site data cleared</source>
            <translation>Cache and site data cleared</translation>
        </message>
        <message id="browser-external-question">
            <source>%1 opens “%2:” links.
%3</source>
            <translation>%1 opens “%2:” links.
%3</translation>
        </message>
        <message id="browser-external-title">
            <source>Open in another application?</source>
            <translation>Open in another application?</translation>
        </message>
        <message id="browser-forward">
            <source>Forward</source>
            <translation>Forward</translation>
        </message>
        <message id="browser-link-copied">
            <source>Link copied to clipboard</source>
            <translation>Link copied to clipboard</translation>
        </message>
        <message id="browser-no-application">
            <source>No application opens “%1:” links.</source>
            <translation>No application opens “%1:” links.</translation>
        </message>
        <message id="browser-open">
            <source>Open</source>
            <translation>Open</translation>
        </message>
        <message id="browser-open-in-browser">
            <source>Open in the default browser</source>
            <translation>Open in the default browser</translation>
        </message>
        <message id="browser-open-outside">
            <source>Open outside</source>
            <translation>Open outside</translation>
        </message>
        <message id="browser-reload">
            <source>Reload</source>
            <translation>Reload</translation>
        </message>
        <message id="browser-share">
            <source>Share</source>
            <translation>Share</translation>
        </message>
        <message id="common-all-content-shown">
            <source>All content shown, per the user's settings</source>
            <translation>All content shown, per the user's settings</translation>
        </message>
        <message id="common-back">
            <source>Back</source>
            <translation>Back</translation>
        </message>
        <message id="common-block-list">
            <source>Block list</source>
            <translation>Block list</translation>
        </message>
        <message id="common-browse-by-page">
            <source>Browse by page</source>
            <translation>Browse by page</translation>
        </message>
        <message id="common-cancel">
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message id="common-close">
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message id="common-content-filter">
            <source>Content filter</source>
            <translation>Content filter</translation>
        </message>
        <message id="common-count-items" numerus="yes">
            <source>%n items</source>
            <translation>
                <numerusform>%n item</numerusform>
                <numerusform>%n items</numerusform>
            </translation>
        </message>
        <message id="common-delete">
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message id="common-delete-post">
            <source>Delete post</source>
            <translation>Delete post</translation>
        </message>
        <message id="common-delete-post-question">
            <source>Delete this post?</source>
            <translation>Delete this post?</translation>
        </message>
        <message id="common-drafts">
            <source>Drafts</source>
            <translation>Drafts</translation>
        </message>
        <message id="common-favorite">
            <source>Favorite</source>
            <translation>Favorite</translation>
        </message>
        <message id="common-favorite-failed">
            <source>Couldn't change the favorite</source>
            <translation>Couldn't change the favorite</translation>
        </message>
        <message id="common-favorites">
            <source>Favorites</source>
            <translation>Favorites</translation>
        </message>
        <message id="common-feedback-and-reports">
            <source>Feedback &amp; reports</source>
            <translation>Feedback &amp; reports</translation>
        </message>
        <message id="common-filter-user">
            <source>Filter user</source>
            <translation>Filter user</translation>
        </message>
        <message id="common-follow-requests">
            <source>Follow requests</source>
            <translation>Follow requests</translation>
        </message>
        <message id="common-followers">
            <source>Followers</source>
            <translation>Followers</translation>
        </message>
        <message id="common-following">
            <source>Following</source>
            <translation>Following</translation>
        </message>
        <message id="common-hide-filtered-content">
            <source>Hide filtered content</source>
            <translation>Hide filtered content</translation>
        </message>
        <message id="common-just-now">
            <source>just now</source>
            <translation>just now</translation>
        </message>
        <message id="common-keyword-hint">
            <source>Separate keywords with "|"</source>
            <translation>Separate keywords with "|"</translation>
        </message>
        <message id="common-loading">
            <source>Loading…</source>
            <translation>Loading…</translation>
        </message>
        <message id="common-newest">
            <source>Newest</source>
            <translation>Newest</translation>
        </message>
        <message id="common-ok">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="common-oldest">
            <source>Oldest</source>
            <translation>Oldest</translation>
        </message>
        <message id="common-photos">
            <source>Photos</source>
            <translation>Photos</translation>
        </message>
        <message id="common-posts">
            <source>Posts</source>
            <translation>Posts</translation>
        </message>
        <message id="common-posts-they-follow">
            <source>Posts they follow</source>
            <translation>Posts they follow</translation>
        </message>
        <message id="common-refresh">
            <source>Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message id="common-refresh-failed">
            <source>Refresh failed, please try again</source>
            <translation>Refresh failed, please try again</translation>
        </message>
        <message id="common-reply">
            <source>Reply</source>
            <translation>Reply</translation>
        </message>
        <message id="common-repost">
            <source>Repost</source>
            <translation>Repost</translation>
        </message>
        <message id="common-retry">
            <source>Retry</source>
            <translation>Retry</translation>
        </message>
        <message id="common-save-failed">
            <source>Save failed</source>
            <translation>Save failed</translation>
        </message>
        <message id="common-saved-to-downloads">
            <source>Saved to Downloads</source>
            <translation>Saved to Downloads</translation>
        </message>
        <message id="common-search">
            <source>Search</source>
            <translation>Search</translation>
        </message>
        <message id="common-sending">
            <source>Sending…</source>
            <translation>Sending…</translation>
        </message>
        <message id="common-settings">
            <source>Settings</source>
            <translation>Settings</translation>
        </message>
        <message id="common-unfavorite">
            <source>Remove from favorites</source>
            <translation>Remove from favorites</translation>
        </message>
        <message id="common-wrong-passcode">
            <source>Wrong passcode!</source>
            <translation>Wrong passcode!</translation>
        </message>
        <message id="compose-account-changed">
            <source>Account changed</source>
            <translation>Account changed</translation>
        </message>
        <message id="compose-account-changed-message">
            <source>The account linked to this draft was removed; it's now set to your current account.</source>
            <translation>The account linked to this draft was removed; it's now set to your current account.</translation>
        </message>
        <message id="compose-add-hashtag">
            <source>Add hashtag</source>
            <translation>Add hashtag</translation>
        </message>
        <message id="compose-add-location">
            <source>Add current location</source>
            <translation>Add current location</translation>
        </message>
        <message id="compose-add-mention">
            <source>Add mention</source>
            <translation>Add mention</translation>
        </message>
        <message id="compose-add-now-playing">
            <source>Add Now Playing</source>
            <translation>Add Now Playing</translation>
        </message>
        <message id="compose-building-long-image">
            <source>Building long image…</source>
            <translation>Building long image…</translation>
        </message>
        <message id="compose-cant-add-location">
            <source>Can't add current location</source>
            <translation>Can't add current location</translation>
        </message>
        <message id="compose-cant-add-photo">
            <source>Can't add photo</source>
            <translation>Can't add photo</translation>
        </message>
        <message id="compose-cant-add-photo-message">
            <source>Couldn't compress the photo, or its format isn't supported</source>
            <translation>Couldn't compress the photo, or its format isn't supported</translation>
        </message>
        <message id="compose-close">
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message id="compose-close-tip">
            <source>Close tip</source>
            <translation>Close tip</translation>
        </message>
        <message id="compose-compress-further">
            <source>Compress further</source>
            <translation>Compress further</translation>
        </message>
        <message id="compose-compressing">
            <source>Compressing…</source>
            <translation>Compressing…</translation>
        </message>
        <message id="compose-convert-to-gif">
            <source>Convert to GIF</source>
            <translation>Convert to GIF</translation>
        </message>
        <message id="compose-delete-photo">
            <source>Delete photo</source>
            <translation>Delete photo</translation>
        </message>
        <message id="compose-discard">
            <source>Discard</source>
            <translation>Discard</translation>
        </message>
        <message id="compose-gif">
            <source>GIF</source>
            <translation>GIF</translation>
        </message>
        <message id="compose-gif-size">
            <source>GIF size %1 MB</source>
            <translation>GIF size %1 MB</translation>
        </message>
        <message id="compose-gif-size-message">
            <source>A GIF can't be compressed further the way a photo can. It's kept within the 3 MB upload limit where possible, but that isn't guaranteed. If the upload fails, shorten the clip and remake it.</source>
            <translation>A GIF can't be compressed further the way a photo can. It's kept within the 3 MB upload limit where possible, but that isn't guaranteed. If the upload fails, shorten the clip and remake it.</translation>
        </message>
        <message id="compose-gif-slightly-over">
            <source>The GIF is slightly over the %1 MB limit — the upload may fail. Try shortening the video and retry.</source>
            <translation>The GIF is slightly over the %1 MB limit — the upload may fail. Try shortening the video and retry.</translation>
        </message>
        <message id="compose-gif-too-large">
            <source>GIF may be too large</source>
            <translation>GIF may be too large</translation>
        </message>
        <message id="compose-gif-too-large-size">
            <source>The GIF is %1 MB, over the %2 MB limit — the upload may fail. Try shortening the video and retry.</source>
            <translation>The GIF is %1 MB, over the %2 MB limit — the upload may fail. Try shortening the video and retry.</translation>
        </message>
        <message id="compose-live-photo">
            <source>Live Photo</source>
            <translation>Live Photo</translation>
        </message>
        <message id="compose-live-photo-message">
            <source>This is a Live Photo. You can also convert it to a GIF to post.</source>
            <translation>This is a Live Photo. You can also convert it to a GIF to post.</translation>
        </message>
        <message id="compose-location-denied">
            <source>Location permissions are denied</source>
            <translation>Location permissions are denied</translation>
        </message>
        <message id="compose-location-disabled">
            <source>Location services are disabled.</source>
            <translation>Location services are disabled.</translation>
        </message>
        <message id="compose-location-failed">
            <source>Couldn't get your location (%1)</source>
            <translation>Couldn't get your location (%1)</translation>
        </message>
        <message id="compose-location-timed-out">
            <source>Locating timed out. Move outdoors or near a window and try again.</source>
            <translation>Locating timed out. Move outdoors or near a window and try again.</translation>
        </message>
        <message id="compose-long-image-failed">
            <source>Couldn't build long image</source>
            <translation>Couldn't build long image</translation>
        </message>
        <message id="compose-merge-failed">
            <source>Failed to merge the photos</source>
            <translation>Failed to merge the photos</translation>
        </message>
        <message id="compose-photo-cant-be-read">
            <source>The photo can't be read</source>
            <translation>The photo can't be read</translation>
        </message>
        <message id="compose-photo-gone">
            <source>The linked photo is gone (%1)</source>
            <translation>The linked photo is gone (%1)</translation>
        </message>
        <message id="compose-photo-library">
            <source>Photo Library</source>
            <translation>Photo Library</translation>
        </message>
        <message id="compose-photo-missing">
            <source>Photo missing</source>
            <translation>Photo missing</translation>
        </message>
        <message id="compose-photo-no-longer-exists">
            <source>The photo no longer exists</source>
            <translation>The photo no longer exists</translation>
        </message>
        <message id="compose-photo-options">
            <source>Photo options</source>
            <translation>Photo options</translation>
        </message>
        <message id="compose-photo-size">
            <source>Photo size %1 MB</source>
            <translation>Photo size %1 MB</translation>
        </message>
        <message id="compose-photo-size-message">
            <source>The photo is kept within the 4 MB upload limit where possible. If the upload fails, you can compress it further.</source>
            <translation>The photo is kept within the 4 MB upload limit where possible. If the upload fails, you can compress it further.</translation>
        </message>
        <message id="compose-photo-unreadable">
            <source>The photo file is missing or can't be read</source>
            <translation>The photo file is missing or can't be read</translation>
        </message>
        <message id="compose-placeholder">
            <source>What are you doing?</source>
            <translation>What are you doing?</translation>
        </message>
        <message id="compose-save">
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message id="compose-save-changes">
            <source>Save changes</source>
            <translation>Save changes</translation>
        </message>
        <message id="compose-save-changes-question">
            <source>Save your latest changes?</source>
            <translation>Save your latest changes?</translation>
        </message>
        <message id="compose-save-to-album">
            <source>Save to album</source>
            <translation>Save to album</translation>
        </message>
        <message id="compose-saved-to-album">
            <source>Saved to album</source>
            <translation>Saved to album</translation>
        </message>
        <message id="compose-send">
            <source>Send</source>
            <translation>Send</translation>
        </message>
        <message id="compose-stitch-tip">
            <source>Tip: pick several photos to stitch into one long image</source>
            <translation>Tip: pick several photos to stitch into one long image</translation>
        </message>
        <message id="compose-use-anyway">
            <source>Use anyway</source>
            <translation>Use anyway</translation>
        </message>
        <message id="compose-use-still-photo">
            <source>Use still photo</source>
            <translation>Use still photo</translation>
        </message>
        <message id="config.account">
            <source>Account</source>
            <translation>Account</translation>
        </message>
        <message id="config.kind.search">
            <source>Saved searches</source>
            <translation>Saved searches</translation>
        </message>
        <message id="config.kind.user">
            <source>Starred users</source>
            <translation>Starred users</translation>
        </message>
        <message id="config.source">
            <source>Source</source>
            <translation>Source</translation>
        </message>
        <message id="control.compose.description">
            <source>Start a new post in Tavlo</source>
            <translation>Start a new post in Tavlo</translation>
        </message>
        <message id="control.compose.title">
            <source>New post</source>
            <translation>New post</translation>
        </message>
        <message id="drafts-choose-account">
            <source>Choose account</source>
            <translation>Choose account</translation>
        </message>
        <message id="drafts-count" numerus="yes">
            <source>%n drafts</source>
            <translation>
                <numerusform>%n draft</numerusform>
                <numerusform>%n drafts</numerusform>
            </translation>
        </message>
        <message id="drafts-delete-failed">
            <source>Couldn't delete the draft</source>
            <translation>Couldn't delete the draft</translation>
        </message>
        <message id="drafts-delete-question">
            <source>Delete this draft? Its data will be removed too, and this can't be undone.</source>
            <translation>Delete this draft? Its data will be removed too, and this can't be undone.</translation>
        </message>
        <message id="drafts-delete-title">
            <source>Delete draft</source>
            <translation>Delete draft</translation>
        </message>
        <message id="drafts-empty">
            <source>No drafts yet</source>
            <translation>No drafts yet</translation>
        </message>
        <message id="drafts-empty-account">
            <source>This account has no drafts yet</source>
            <translation>This account has no drafts yet</translation>
        </message>
        <message id="drafts-empty-footnote">
            <source>Unsent posts are saved here automatically</source>
            <translation>Unsent posts are saved here automatically</translation>
        </message>
        <message id="drafts-kind-new">
            <source>New post</source>
            <translation>New post</translation>
        </message>
        <message id="drafts-kind-reply">
            <source>Reply to %1</source>
            <translation>Reply to %1</translation>
        </message>
        <message id="drafts-kind-repost">
            <source>Repost %1</source>
            <translation>Repost %1</translation>
        </message>
        <message id="drafts-no-text">
            <source>(no text)</source>
            <translation>(no text)</translation>
        </message>
        <message id="drafts-photo-missing">
            <source>Photo missing</source>
            <translation>Photo missing</translation>
        </message>
        <message id="drafts-state-edited">
            <source>Edited on %1</source>
            <translation>Edited on %1</translation>
        </message>
        <message id="drafts-state-failed">
            <source>Failed on %1</source>
            <translation>Failed on %1</translation>
        </message>
        <message id="drafts-state-sent">
            <source>Sent!</source>
            <translation>Sent!</translation>
        </message>
        <message id="error-authentication-failed">
            <source>Authentication failed, please sign in again</source>
            <translation>Authentication failed, please sign in again</translation>
        </message>
        <message id="error-bad-certificate">
            <source>Certificate error connecting to Fanfou, please check your network</source>
            <translation>Certificate error connecting to Fanfou, please check your network</translation>
        </message>
        <message id="error-cancelled">
            <source>The request was cancelled</source>
            <translation>The request was cancelled</translation>
        </message>
        <message id="error-compress-failed">
            <source>Something went wrong compressing the photo</source>
            <translation>Something went wrong compressing the photo</translation>
        </message>
        <message id="error-compress-unsupported-format">
            <source>Something went wrong compressing the photo — its format isn't supported</source>
            <translation>Something went wrong compressing the photo — its format isn't supported</translation>
        </message>
        <message id="error-couldnt-load-content">
            <source>Couldn't load content.
If this keeps happening, please report it — or the Fanfou API may be temporarily unavailable.</source>
            <translation>Couldn't load content.
If this keeps happening, please report it — or the Fanfou API may be temporarily unavailable.</translation>
        </message>
        <message id="error-fanfou-message">
            <source>Fanfou: %1</source>
            <translation>Fanfou: %1</translation>
        </message>
        <message id="error-filter-user-without-id">
            <source>This user can't be filtered</source>
            <translation>This user can't be filtered</translation>
        </message>
        <message id="error-invalid-request">
            <source>Invalid request, please check and try again</source>
            <translation>Invalid request, please check and try again</translation>
        </message>
        <message id="error-merge-empty-selection">
            <source>Can't merge images — the selection is empty</source>
            <translation>Can't merge images — the selection is empty</translation>
        </message>
        <message id="error-network">
            <source>Network error — the Fanfou server may also be having trouble</source>
            <translation>Network error — the Fanfou server may also be having trouble</translation>
        </message>
        <message id="error-no-permission">
            <source>You don't have permission to access this</source>
            <translation>You don't have permission to access this</translation>
        </message>
        <message id="error-not-found">
            <source>Content not found — it may have been deleted, or you don't have access</source>
            <translation>Content not found — it may have been deleted, or you don't have access</translation>
        </message>
        <message id="error-photo-too-large">
            <source>The photo is too large, please check and try again</source>
            <translation>The photo is too large, please check and try again</translation>
        </message>
        <message id="error-redirect-refused">
            <source>The Fanfou server sent the request on to an address Tavlo won't follow</source>
            <translation>The Fanfou server sent the request on to an address Tavlo won't follow</translation>
        </message>
        <message id="error-request-too-large">
            <source>The Fanfou server refused the request as too large</source>
            <translation>The Fanfou server refused the request as too large</translation>
        </message>
        <message id="error-server-status">
            <source>The Fanfou server answered with an error (HTTP %1)</source>
            <translation>The Fanfou server answered with an error (HTTP %1)</translation>
        </message>
        <message id="error-something-went-wrong">
            <source>Something went wrong</source>
            <translation>Something went wrong</translation>
        </message>
        <message id="error-storage">
            <source>Couldn't read or save data on this device</source>
            <translation>Couldn't read or save data on this device</translation>
        </message>
        <message id="error-timed-out">
            <source>The request timed out, please check your connection</source>
            <translation>The request timed out, please check your connection</translation>
        </message>
        <message id="error-unknown">
            <source>An unknown error occurred</source>
            <translation>An unknown error occurred</translation>
        </message>
        <message id="filter-apply">
            <source>Apply</source>
            <translation>Apply</translation>
        </message>
        <message id="filter-delete-failed">
            <source>Couldn't delete the rule</source>
            <translation>Couldn't delete the rule</translation>
        </message>
        <message id="filter-empty-keywords">
            <source>No keywords are filtered</source>
            <translation>No keywords are filtered</translation>
        </message>
        <message id="filter-empty-posts">
            <source>No posts are filtered</source>
            <translation>No posts are filtered</translation>
        </message>
        <message id="filter-empty-users">
            <source>No users are filtered</source>
            <translation>No users are filtered</translation>
        </message>
        <message id="filter-keyword">
            <source>Filter keyword</source>
            <translation>Filter keyword</translation>
        </message>
        <message id="filter-keyword-invalid">
            <source>This keyword isn't a valid pattern</source>
            <translation>This keyword isn't a valid pattern</translation>
        </message>
        <message id="filter-keyword-matches-everything">
            <source>This keyword would hide every post</source>
            <translation>This keyword would hide every post</translation>
        </message>
        <message id="filter-keyword-needed">
            <source>Type a keyword first</source>
            <translation>Type a keyword first</translation>
        </message>
        <message id="filter-more">
            <source>More</source>
            <translation>More</translation>
        </message>
        <message id="filter-profile-failed">
            <source>Couldn't load this profile</source>
            <translation>Couldn't load this profile</translation>
        </message>
        <message id="filter-save-failed">
            <source>Couldn't save the filter</source>
            <translation>Couldn't save the filter</translation>
        </message>
        <message id="filter-scope-notice">
            <source>Content filtering applies to Home, mentions, Browse around, and search results. It doesn't apply to a user's own posts or the favorites list.</source>
            <translation>Content filtering applies to Home, mentions, Browse around, and search results. It doesn't apply to a user's own posts or the favorites list.</translation>
        </message>
        <message id="filter-status-menu">
            <source>Filter…</source>
            <translation>Filter…</translation>
        </message>
        <message id="filter-tab-keywords">
            <source>Keywords</source>
            <translation>Keywords</translation>
        </message>
        <message id="filter-tab-users">
            <source>Users</source>
            <translation>Users</translation>
        </message>
        <message id="filter-this-post">
            <source>Filter this post and its reposts</source>
            <translation>Filter this post and its reposts</translation>
        </message>
        <message id="filter-title">
            <source>Filter</source>
            <translation>Filter</translation>
        </message>
        <message id="gallery-photo-failed">
            <source>The photo could not be loaded</source>
            <translation>The photo could not be loaded</translation>
        </message>
        <message id="gallery-save">
            <source>Save to Downloads</source>
            <translation>Save to Downloads</translation>
        </message>
        <message id="import-accounts-skipped" numerus="yes">
            <source>%n accounts in the archive were skipped: their ids can't be used</source>
            <translation>
                <numerusform>%n account in the archive was skipped: its id can't be used</numerusform>
                <numerusform>%n accounts in the archive were skipped: their ids can't be used</numerusform>
            </translation>
        </message>
        <message id="import-archive-unreadable">
            <source>The archive could not be read</source>
            <translation>The archive could not be read</translation>
        </message>
        <message id="import-archive-unsafe">
            <source>The archive holds entries that cannot be imported safely</source>
            <translation>The archive holds entries that cannot be imported safely</translation>
        </message>
        <message id="import-complete">
            <source>Import complete</source>
            <translation>Import complete</translation>
        </message>
        <message id="import-draft-image-refused">
            <source>A draft's image could not be imported</source>
            <translation>A draft's image could not be imported</translation>
        </message>
        <message id="import-extracting">
            <source>Extracting…</source>
            <translation>Extracting…</translation>
        </message>
        <message id="import-failed">
            <source>Import failed</source>
            <translation>Import failed</translation>
        </message>
        <message id="import-importing">
            <source>Importing…</source>
            <translation>Importing…</translation>
        </message>
        <message id="import-partly-failed">
            <source>Some items couldn't be imported</source>
            <translation>Some items couldn't be imported</translation>
        </message>
        <message id="import-reading">
            <source>Reading…</source>
            <translation>Reading…</translation>
        </message>
        <message id="link-refused">
            <source>This link can't be opened</source>
            <translation>This link can't be opened</translation>
        </message>
        <message id="local-caches-clear-now">
            <source>Clear now</source>
            <translation>Clear now</translation>
        </message>
        <message id="local-caches-sizes">
            <source>Image cache: %1 MB · Data cache: %2 MB</source>
            <translation>Image cache: %1 MB · Data cache: %2 MB</translation>
        </message>
        <message id="lock-backspace">
            <source>Delete the last digit</source>
            <translation>Delete the last digit</translation>
        </message>
        <message id="lock-biometric">
            <source>Unlock with fingerprint</source>
            <translation>Unlock with fingerprint</translation>
        </message>
        <message id="lock-check-failed">
            <source>The passcode could not be checked</source>
            <translation>The passcode could not be checked</translation>
        </message>
        <message id="lock-create-title">
            <source>Create passcode</source>
            <translation>Create passcode</translation>
        </message>
        <message id="lock-keyring-notice">
            <source>Tavlo stays locked until the keyring can be read.</source>
            <translation>Tavlo stays locked until the keyring can be read.</translation>
        </message>
        <message id="lock-other-account">
            <source>Sign in with the account you picked to reset the passcode.</source>
            <translation>Sign in with the account you picked to reset the passcode.</translation>
        </message>
        <message id="lock-passcodes-differ">
            <source>The passcodes don't match</source>
            <translation>The passcodes don't match</translation>
        </message>
        <message id="lock-pick-account">
            <source>Pick the account to sign in with</source>
            <translation>Pick the account to sign in with</translation>
        </message>
        <message id="lock-repeat-title">
            <source>Repeat passcode</source>
            <translation>Repeat passcode</translation>
        </message>
        <message id="lock-save-failed">
            <source>The passcode could not be saved</source>
            <translation>The passcode could not be saved</translation>
        </message>
        <message id="lock-sign-in-again">
            <source>Sign in again to reset</source>
            <translation>Sign in again to reset</translation>
        </message>
        <message id="lock-unlock-title">
            <source>Unlock Tavlo</source>
            <translation>Unlock Tavlo</translation>
        </message>
        <message id="lock-verify-title">
            <source>Verify passcode</source>
            <translation>Verify passcode</translation>
        </message>
        <message id="lock-wait">
            <source>Too many wrong passcodes. Try again in %1.</source>
            <translation>Too many wrong passcodes. Try again in %1.</translation>
        </message>
        <message id="lock-wait-minutes" numerus="yes">
            <source>%n minutes</source>
            <translation>
                <numerusform>%n minute</numerusform>
                <numerusform>%n minutes</numerusform>
            </translation>
        </message>
        <message id="lock-wait-seconds" numerus="yes">
            <source>%n seconds</source>
            <translation>
                <numerusform>%n second</numerusform>
                <numerusform>%n seconds</numerusform>
            </translation>
        </message>
        <message id="log-console-filter">
            <source>Filter</source>
            <translation>Filter</translation>
        </message>
        <message id="log-console-larger">
            <source>Larger text</source>
            <translation>Larger text</translation>
        </message>
        <message id="log-console-level">
            <source>Lowest level shown</source>
            <translation>Lowest level shown</translation>
        </message>
        <message id="log-console-refresh">
            <source>Show the latest events</source>
            <translation>Show the latest events</translation>
        </message>
        <message id="log-console-smaller">
            <source>Smaller text</source>
            <translation>Smaller text</translation>
        </message>
        <message id="log-console-title">
            <source>Console</source>
            <translation>Console</translation>
        </message>
        <message id="log-console-to-end">
            <source>Scroll to the end</source>
            <translation>Scroll to the end</translation>
        </message>
        <message id="message-delete-failed">
            <source>Failed to delete — please try again</source>
            <translation>Failed to delete — please try again</translation>
        </message>
        <message id="message-deleted">
            <source>Deleted</source>
            <translation>Deleted</translation>
        </message>
        <message id="message-deleting">
            <source>Deleting…</source>
            <translation>Deleting…</translation>
        </message>
        <message id="message-send-failed">
            <source>Failed to send — tap to retry</source>
            <translation>Failed to send — tap to retry</translation>
        </message>
        <message id="message-sent">
            <source>Sent</source>
            <translation>Sent</translation>
        </message>
        <message id="messages-contact-fanfou">
            <source>Contact “FF小网管”</source>
            <translation>Contact “FF小网管”</translation>
        </message>
        <message id="messages-contact-tavlo">
            <source>Contact “Tavlo”</source>
            <translation>Contact “Tavlo”</translation>
        </message>
        <message id="messages-copied">
            <source>Message copied to clipboard</source>
            <translation>Message copied to clipboard</translation>
        </message>
        <message id="messages-copy">
            <source>Copy message</source>
            <translation>Copy message</translation>
        </message>
        <message id="messages-delete">
            <source>Delete this message</source>
            <translation>Delete this message</translation>
        </message>
        <message id="messages-delete-question">
            <source>Delete this message?</source>
            <translation>Delete this message?</translation>
        </message>
        <message id="messages-delete-title">
            <source>Delete message</source>
            <translation>Delete message</translation>
        </message>
        <message id="messages-feedback-fanfou">
            <source>For Fanfou issues or to report inappropriate content, contact “FF小网管”: %1</source>
            <translation>For Fanfou issues or to report inappropriate content, contact “FF小网管”: %1</translation>
        </message>
        <message id="messages-feedback-tavlo">
            <source>For questions or feature feedback about Tavlo, contact the official “Tavlo” account: %1</source>
            <translation>For questions or feature feedback about Tavlo, contact the official “Tavlo” account: %1</translation>
        </message>
        <message id="messages-input-hint">
            <source>Up to 140 characters</source>
            <translation>Up to 140 characters</translation>
        </message>
        <message id="messages-report">
            <source>Report</source>
            <translation>Report</translation>
        </message>
        <message id="messages-send">
            <source>Send</source>
            <translation>Send</translation>
        </message>
        <message id="messages-unread">
            <source>Unread</source>
            <translation>Unread</translation>
        </message>
        <message id="messages-view-profile">
            <source>View profile</source>
            <translation>View profile</translation>
        </message>
        <message id="page-could-not-open">
            <source>This page couldn't be opened.</source>
            <translation>This page couldn't be opened.</translation>
        </message>
        <message id="page-not-built-yet">
            <source>This page isn't available yet.</source>
            <translation>This page isn't available yet.</translation>
        </message>
        <message id="paged-page-of">
            <source>Page %1 of %2</source>
            <translation>Page %1 of %2</translation>
        </message>
        <message id="passcode-lock-biometric">
            <source>Biometric</source>
            <translation>Biometric</translation>
        </message>
        <message id="passcode-lock-biometric-off">
            <source>Passcode set · %1 recognition off</source>
            <translation>Passcode set · %1 recognition off</translation>
        </message>
        <message id="passcode-lock-biometric-on">
            <source>Passcode set · %1 recognition on</source>
            <translation>Passcode set · %1 recognition on</translation>
        </message>
        <message id="passcode-lock-biometric-unavailable">
            <source>Passcode set · %1 recognition unavailable</source>
            <translation>Passcode set · %1 recognition unavailable</translation>
        </message>
        <message id="passcode-lock-change">
            <source>Change passcode</source>
            <translation>Change passcode</translation>
        </message>
        <message id="passcode-lock-clear">
            <source>Clear passcode</source>
            <translation>Clear passcode</translation>
        </message>
        <message id="passcode-lock-face">
            <source>Face</source>
            <translation>Face</translation>
        </message>
        <message id="passcode-lock-fingerprint">
            <source>Fingerprint</source>
            <translation>Fingerprint</translation>
        </message>
        <message id="passcode-lock-none">
            <source>No passcode set — tap to create</source>
            <translation>No passcode set — tap to create</translation>
        </message>
        <message id="passcode-lock-options">
            <source>Passcode options</source>
            <translation>Passcode options</translation>
        </message>
        <message id="passcode-lock-recognition">
            <source>%1 recognition</source>
            <translation>%1 recognition</translation>
        </message>
        <message id="passcode-lock-reset">
            <source>Passcode reset</source>
            <translation>Passcode reset</translation>
        </message>
        <message id="passcode-lock-set">
            <source>Passcode set</source>
            <translation>Passcode set</translation>
        </message>
        <message id="passcode-lock-title">
            <source>Passcode lock</source>
            <translation>Passcode lock</translation>
        </message>
        <message id="passcode-lock-updated">
            <source>Passcode updated</source>
            <translation>Passcode updated</translation>
        </message>
        <message id="privacy-agree">
            <source>Agree</source>
            <translation>Agree</translation>
        </message>
        <message id="privacy-disagree">
            <source>Don't agree</source>
            <translation>Don't agree</translation>
        </message>
        <message id="privacy-message">
            <source>By continuing you confirm that you have read and agree to the Privacy Policy:
%1</source>
            <translation>By continuing you confirm that you have read and agree to the Privacy Policy:
%1</translation>
        </message>
        <message id="privacy-title">
            <source>Privacy notice</source>
            <translation>Privacy notice</translation>
        </message>
        <message id="profile-action-failed">
            <source>Action failed</source>
            <translation>Action failed</translation>
        </message>
        <message id="profile-block">
            <source>Block</source>
            <translation>Block</translation>
        </message>
        <message id="profile-block-question">
            <source>Block %1?</source>
            <translation>Block %1?</translation>
        </message>
        <message id="profile-blocked">
            <source>Blocked</source>
            <translation>Blocked</translation>
        </message>
        <message id="profile-edit">
            <source>Edit profile</source>
            <translation>Edit profile</translation>
        </message>
        <message id="profile-follow">
            <source>Follow</source>
            <translation>Follow</translation>
        </message>
        <message id="profile-follow-question">
            <source>Follow %1?</source>
            <translation>Follow %1?</translation>
        </message>
        <message id="profile-follow-request-sent">
            <source>Follow request sent</source>
            <translation>Follow request sent</translation>
        </message>
        <message id="profile-follow-request-sent-message">
            <source>A follow request was sent to %1. Please wait for confirmation.</source>
            <translation>A follow request was sent to %1. Please wait for confirmation.</translation>
        </message>
        <message id="profile-follows-you">
            <source>Follows you</source>
            <translation>Follows you</translation>
        </message>
        <message id="profile-go-to">
            <source>Go to %1</source>
            <translation>Go to %1</translation>
        </message>
        <message id="profile-got-it">
            <source>Got it</source>
            <translation>Got it</translation>
        </message>
        <message id="profile-info-copied">
            <source>Profile info copied to clipboard</source>
            <translation>Profile info copied to clipboard</translation>
        </message>
        <message id="profile-joined">
            <source>Joined %1</source>
            <translation>Joined %1</translation>
        </message>
        <message id="profile-member-for">
            <source>Member for %1</source>
            <translation>Member for %1</translation>
        </message>
        <message id="profile-mention">
            <source>Mention</source>
            <translation>Mention</translation>
        </message>
        <message id="profile-more">
            <source>More</source>
            <translation>More</translation>
        </message>
        <message id="profile-more-bio">
            <source>(more…)</source>
            <translation>(more…)</translation>
        </message>
        <message id="profile-more-options">
            <source>More options</source>
            <translation>More options</translation>
        </message>
        <message id="profile-mutual">
            <source>Mutual</source>
            <translation>Mutual</translation>
        </message>
        <message id="profile-send-dm">
            <source>Send DM</source>
            <translation>Send DM</translation>
        </message>
        <message id="profile-star-user">
            <source>Star user</source>
            <translation>Star user</translation>
        </message>
        <message id="profile-unblock">
            <source>Unblock</source>
            <translation>Unblock</translation>
        </message>
        <message id="profile-unblock-question">
            <source>Unblock %1?</source>
            <translation>Unblock %1?</translation>
        </message>
        <message id="profile-unfollow">
            <source>Unfollow</source>
            <translation>Unfollow</translation>
        </message>
        <message id="profile-unfollow-question">
            <source>Unfollow %1?</source>
            <translation>Unfollow %1?</translation>
        </message>
        <message id="profile-update-message">
            <source>Fanfou has disabled editing your profile from clients; it can only be done on the web.

After you update your profile, it may take a while to appear in Tavlo.</source>
            <translation>Fanfou has disabled editing your profile from clients; it can only be done on the web.

After you update your profile, it may take a while to appear in Tavlo.</translation>
        </message>
        <message id="profile-update-title">
            <source>Update profile</source>
            <translation>Update profile</translation>
        </message>
        <message id="search-all-posts">
            <source>All posts</source>
            <translation>All posts</translation>
        </message>
        <message id="search-browse-around">
            <source>Browse around</source>
            <translation>Browse around</translation>
        </message>
        <message id="search-clear-history">
            <source>Clear search history</source>
            <translation>Clear search history</translation>
        </message>
        <message id="search-delete-question">
            <source>Delete this search from history?</source>
            <translation>Delete this search from history?</translation>
        </message>
        <message id="search-delete-title">
            <source>Delete search</source>
            <translation>Delete search</translation>
        </message>
        <message id="search-my-posts">
            <source>My posts</source>
            <translation>My posts</translation>
        </message>
        <message id="search-save">
            <source>Save search</source>
            <translation>Save search</translation>
        </message>
        <message id="search-unsave">
            <source>Remove saved search</source>
            <translation>Remove saved search</translation>
        </message>
        <message id="search-user-posts">
            <source>Search %1's posts</source>
            <translation>Search %1's posts</translation>
        </message>
        <message id="settings-appearance">
            <source>Appearance</source>
            <translation>Appearance</translation>
        </message>
        <message id="settings-auto-refresh">
            <source>Auto refresh</source>
            <translation>Auto refresh</translation>
        </message>
        <message id="settings-export-log">
            <source>Export log</source>
            <translation>Export log</translation>
        </message>
        <message id="settings-filter-footnote">
            <source>Manage filter rules and content display</source>
            <translation>Manage filter rules and content display</translation>
        </message>
        <message id="settings-full-repost-text">
            <source>Edit full text when reposting</source>
            <translation>Edit full text when reposting</translation>
        </message>
        <message id="settings-hide-avatars">
            <source>Hide avatars in lists</source>
            <translation>Hide avatars in lists</translation>
        </message>
        <message id="settings-import-archive">
            <source>Import Tavlo 2 archive</source>
            <translation>Import Tavlo 2 archive</translation>
        </message>
        <message id="settings-import-archive-footnote">
            <source>Choose tavlo2_exported.zip</source>
            <translation>Choose tavlo2_exported.zip</translation>
        </message>
        <message id="settings-keep-position">
            <source>Keep reading position on refresh</source>
            <translation>Keep reading position on refresh</translation>
        </message>
        <message id="settings-line-height">
            <source>Line height</source>
            <translation>Line height</translation>
        </message>
        <message id="settings-line-height-auto">
            <source>Auto</source>
            <translation>Auto</translation>
        </message>
        <message id="settings-mode-dark">
            <source>Dark</source>
            <translation>Dark</translation>
        </message>
        <message id="settings-mode-light">
            <source>Light</source>
            <translation>Light</translation>
        </message>
        <message id="settings-mode-system">
            <source>System</source>
            <translation>System</translation>
        </message>
        <message id="settings-needs-reload">
            <source>Needs UI reload</source>
            <translation>Needs UI reload</translation>
        </message>
        <message id="settings-palette-engine">
            <source>Tavlo 2 theme colors</source>
            <translation>Tavlo 2 theme colors</translation>
        </message>
        <message id="settings-photo-full">
            <source>Full</source>
            <translation>Full</translation>
        </message>
        <message id="settings-photo-full-description">
            <source>Photos keep their own proportions</source>
            <translation>Photos keep their own proportions</translation>
        </message>
        <message id="settings-photo-small">
            <source>Small</source>
            <translation>Small</translation>
        </message>
        <message id="settings-photo-small-description">
            <source>A small square beside the text</source>
            <translation>A small square beside the text</translation>
        </message>
        <message id="settings-photo-style">
            <source>Photo style</source>
            <translation>Photo style</translation>
        </message>
        <message id="settings-photo-wide">
            <source>Wide</source>
            <translation>Wide</translation>
        </message>
        <message id="settings-photo-wide-description">
            <source>Every photo cropped to the same 16:9</source>
            <translation>Every photo cropped to the same 16:9</translation>
        </message>
        <message id="settings-privacy-policy">
            <source>View privacy policy</source>
            <translation>View privacy policy</translation>
        </message>
        <message id="settings-reload-now">
            <source>Reload now</source>
            <translation>Reload now</translation>
        </message>
        <message id="settings-seed-color">
            <source>Seed color</source>
            <translation>Seed color</translation>
        </message>
        <message id="settings-show-welcome">
            <source>Show the welcome page</source>
            <translation>Show the welcome page</translation>
        </message>
        <message id="settings-sort-self-posts">
            <source>Sort self posts</source>
            <translation>Sort self posts</translation>
        </message>
        <message id="settings-sound-effects">
            <source>Sound effects</source>
            <translation>Sound effects</translation>
        </message>
        <message id="settings-style-frosted">
            <source>Frosted</source>
            <translation>Frosted</translation>
        </message>
        <message id="settings-style-frosted-description">
            <source>A glass texture with a distinctive, lively feel</source>
            <translation>A glass texture with a distinctive, lively feel</translation>
        </message>
        <message id="settings-style-liquid">
            <source>Liquid</source>
            <translation>Liquid</translation>
        </message>
        <message id="settings-style-liquid-description">
            <source>The finest glass optics; uses more resources</source>
            <translation>The finest glass optics; uses more resources</translation>
        </message>
        <message id="settings-style-standard">
            <source>Standard</source>
            <translation>Standard</translation>
        </message>
        <message id="settings-style-standard-description">
            <source>Simple semi-transparent surfaces</source>
            <translation>Simple semi-transparent surfaces</translation>
        </message>
        <message id="settings-text-size">
            <source>Text size</source>
            <translation>Text size</translation>
        </message>
        <message id="settings-text-size-footnote">
            <source>Default size follows the system setting</source>
            <translation>Default size follows the system setting</translation>
        </message>
        <message id="settings-variant-content">
            <source>Content</source>
            <translation>Content</translation>
        </message>
        <message id="settings-variant-expressive">
            <source>Expressive</source>
            <translation>Expressive</translation>
        </message>
        <message id="settings-variant-fidelity">
            <source>Fidelity</source>
            <translation>Fidelity</translation>
        </message>
        <message id="settings-variant-fruit-salad">
            <source>Fruit salad</source>
            <translation>Fruit salad</translation>
        </message>
        <message id="settings-variant-monochrome">
            <source>Monochrome</source>
            <translation>Monochrome</translation>
        </message>
        <message id="settings-variant-neutral">
            <source>Neutral</source>
            <translation>Neutral</translation>
        </message>
        <message id="settings-variant-rainbow">
            <source>Rainbow</source>
            <translation>Rainbow</translation>
        </message>
        <message id="settings-variant-tonal-spot">
            <source>Tonal spot</source>
            <translation>Tonal spot</translation>
        </message>
        <message id="settings-variant-vibrant">
            <source>Vibrant</source>
            <translation>Vibrant</translation>
        </message>
        <message id="settings-visual-style">
            <source>Visual style</source>
            <translation>Visual style</translation>
        </message>
        <message id="settings-web-style">
            <source>Web-style post layout</source>
            <translation>Web-style post layout</translation>
        </message>
        <message id="shell-files-not-opened" numerus="yes">
            <source>%n files could not be opened</source>
            <translation>
                <numerusform>%n file could not be opened</numerusform>
                <numerusform>%n files could not be opened</numerusform>
            </translation>
        </message>
        <message id="sidebar-compose">
            <source>New post</source>
            <translation>New post</translation>
        </message>
        <message id="sign-in-account-id-unusable">
            <source>This account's id can't be used to keep its data.</source>
            <translation>This account's id can't be used to keep its data.</translation>
        </message>
        <message id="sign-in-authorize-on-web">
            <source>Authorize on %1</source>
            <translation>Authorize on %1</translation>
        </message>
        <message id="sign-in-browser-not-opened">
            <source>The browser could not be opened.</source>
            <translation>The browser could not be opened.</translation>
        </message>
        <message id="sign-in-cant-sign-in">
            <source>Can't sign in?</source>
            <translation>Can't sign in?</translation>
        </message>
        <message id="sign-in-cant-sign-in-message">
            <source>If the web sign-in won't load or redirect, try:
- Using your system's default browser
- Using private/incognito mode
- Disabling ad and content blockers
- Clearing the browser cache and restarting your computer

If none of that helps, you can sign in inside Tavlo instead: your password goes only to Fanfou, and Tavlo keeps just the sign-in token.</source>
            <translation>If the web sign-in won't load or redirect, try:
- Using your system's default browser
- Using private/incognito mode
- Disabling ad and content blockers
- Clearing the browser cache and restarting your computer

If none of that helps, you can sign in inside Tavlo instead: your password goes only to Fanfou, and Tavlo keeps just the sign-in token.</translation>
        </message>
        <message id="sign-in-choose-method">
            <source>Choose a sign-in method</source>
            <translation>Choose a sign-in method</translation>
        </message>
        <message id="sign-in-choose-method-message">
            <source>You can go to %1 to sign in, then follow the browser prompt to return to Tavlo and finish authorizing.

You can also sign in inside Tavlo: your username and password go only to Fanfou, in exchange for a sign-in token. Tavlo keeps the token, never the password.</source>
            <translation>You can go to %1 to sign in, then follow the browser prompt to return to Tavlo and finish authorizing.

You can also sign in inside Tavlo: your username and password go only to Fanfou, in exchange for a sign-in token. Tavlo keeps the token, never the password.</translation>
        </message>
        <message id="sign-in-failed">
            <source>Sign-in failed</source>
            <translation>Sign-in failed</translation>
        </message>
        <message id="sign-in-failed-message">
            <source>Please try again
%1</source>
            <translation>Please try again
%1</translation>
        </message>
        <message id="sign-in-finishing">
            <source>Finishing sign-in</source>
            <translation>Finishing sign-in</translation>
        </message>
        <message id="sign-in-inside-tavlo">
            <source>Sign in inside Tavlo</source>
            <translation>Sign in inside Tavlo</translation>
        </message>
        <message id="sign-in-link-not-expected">
            <source>No sign-in is waiting for this link. Please start signing in again.</source>
            <translation>No sign-in is waiting for this link. Please start signing in again.</translation>
        </message>
        <message id="sign-in-link-token-mismatch">
            <source>This sign-in link belongs to another sign-in. Please sign in again.</source>
            <translation>This sign-in link belongs to another sign-in. Please sign in again.</translation>
        </message>
        <message id="sign-in-link-without-token">
            <source>The sign-in link carries no token. Please sign in again.</source>
            <translation>The sign-in link carries no token. Please sign in again.</translation>
        </message>
        <message id="sign-in-list-unreadable">
            <source>Tavlo can't add an account while it can't read your saved accounts. Unlock the keyring or try again on the accounts page.</source>
            <translation>Tavlo can't add an account while it can't read your saved accounts. Unlock the keyring or try again on the accounts page.</translation>
        </message>
        <message id="sign-in-on-web">
            <source>Sign in on %1</source>
            <translation>Sign in on %1</translation>
        </message>
        <message id="sign-in-password">
            <source>Password</source>
            <translation>Password</translation>
        </message>
        <message id="sign-in-password-note">
            <source>Your username and password go only to Fanfou, once, to get a sign-in token for this account. Tavlo keeps the token and drops the password as soon as the sign-in ends; it is never saved or logged.</source>
            <translation>Your username and password go only to Fanfou, once, to get a sign-in token for this account. Tavlo keeps the token and drops the password as soon as the sign-in ends; it is never saved or logged.</translation>
        </message>
        <message id="sign-in-preparing">
            <source>Preparing sign-in</source>
            <translation>Preparing sign-in</translation>
        </message>
        <message id="sign-in-taking-too-long">
            <source>Taking too long?</source>
            <translation>Taking too long?</translation>
        </message>
        <message id="sign-in-timeout-message">
            <source>Check your network connection — the Fanfou API may also be having trouble. If this keeps happening, you can try signing in inside Tavlo: your password goes only to Fanfou, and Tavlo keeps just the sign-in token.</source>
            <translation>Check your network connection — the Fanfou API may also be having trouble. If this keeps happening, you can try signing in inside Tavlo: your password goes only to Fanfou, and Tavlo keeps just the sign-in token.</translation>
        </message>
        <message id="sign-in-title">
            <source>Sign in</source>
            <translation>Sign in</translation>
        </message>
        <message id="sign-in-username">
            <source>Username</source>
            <translation>Username</translation>
        </message>
        <message id="sign-in-username-hint">
            <source>Not your nickname (email or phone also work)</source>
            <translation>Not your nickname (email or phone also work)</translation>
        </message>
        <message id="sign-in-waiting-for-browser">
            <source>Waiting for the browser</source>
            <translation>Waiting for the browser</translation>
        </message>
        <message id="status-detail-copy-link">
            <source>Copy link</source>
            <translation>Copy link</translation>
        </message>
        <message id="status-detail-copy-text">
            <source>Copy text</source>
            <translation>Copy text</translation>
        </message>
        <message id="status-detail-filter">
            <source>Filter this post</source>
            <translation>Filter this post</translation>
        </message>
        <message id="status-detail-filtered">
            <source>Filtered</source>
            <translation>Filtered</translation>
        </message>
        <message id="status-detail-in-thread" numerus="yes">
            <source>%n in thread</source>
            <translation>
                <numerusform>%n in thread</numerusform>
                <numerusform>%n in thread</numerusform>
            </translation>
        </message>
        <message id="status-detail-link-copied">
            <source>Post link copied to clipboard</source>
            <translation>Post link copied to clipboard</translation>
        </message>
        <message id="status-detail-more">
            <source>More</source>
            <translation>More</translation>
        </message>
        <message id="status-detail-original">
            <source>Original post</source>
            <translation>Original post</translation>
        </message>
        <message id="status-detail-replies" numerus="yes">
            <source>%n replies</source>
            <translation>
                <numerusform>%n reply</numerusform>
                <numerusform>%n replies</numerusform>
            </translation>
        </message>
        <message id="status-detail-save-screenshot">
            <source>Save screenshot</source>
            <translation>Save screenshot</translation>
        </message>
        <message id="status-detail-text-copied">
            <source>Post text copied to clipboard</source>
            <translation>Post text copied to clipboard</translation>
        </message>
        <message id="status-detail-title">
            <source>Post details</source>
            <translation>Post details</translation>
        </message>
        <message id="status-detail-view-location">
            <source>View location</source>
            <translation>View location</translation>
        </message>
        <message id="status-via-prefix">
            <source>via </source>
            <translation>via </translation>
        </message>
        <message id="status.hasPhoto">
            <source>Has a photo</source>
            <translation>Has a photo</translation>
        </message>
        <message id="storage-damaged-message">
            <source>Tavlo kept everything it could still read, and set a copy of the damaged file aside.</source>
            <translation>Tavlo kept everything it could still read, and set a copy of the damaged file aside.</translation>
        </message>
        <message id="storage-damaged-title">
            <source>Saved data was damaged</source>
            <translation>Saved data was damaged</translation>
        </message>
        <message id="tab-home">
            <source>Home</source>
            <translation>Home</translation>
        </message>
        <message id="tab-mentions">
            <source>Mentions</source>
            <translation>Mentions</translation>
        </message>
        <message id="tab-messages">
            <source>Messages</source>
            <translation>Messages</translation>
        </message>
        <message id="tab-my-space">
            <source>My space</source>
            <translation>My space</translation>
        </message>
        <message id="tab-search">
            <source>Search</source>
            <translation>Search</translation>
        </message>
        <message id="time.days" numerus="yes">
            <source>%n days ago</source>
            <translation>
                <numerusform>%n day ago</numerusform>
                <numerusform>%n days ago</numerusform>
            </translation>
        </message>
        <message id="time.hours" numerus="yes">
            <source>%n hours ago</source>
            <translation>
                <numerusform>%n hour ago</numerusform>
                <numerusform>%n hours ago</numerusform>
            </translation>
        </message>
        <message id="time.justNow">
            <source>Just now</source>
            <translation>Just now</translation>
        </message>
        <message id="time.minutes" numerus="yes">
            <source>%n minutes ago</source>
            <translation>
                <numerusform>%n minute ago</numerusform>
                <numerusform>%n minutes ago</numerusform>
            </translation>
        </message>
        <message id="timeline-at-mentions">
            <source>@Mentions</source>
            <translation>@Mentions</translation>
        </message>
        <message id="timeline-gap-failed">
            <source>Couldn't load the missing posts: %1</source>
            <translation>Couldn't load the missing posts: %1</translation>
        </message>
        <message id="timeline-post-contains-filtered-keyword">
            <source>This post contains a filtered keyword</source>
            <translation>This post contains a filtered keyword</translation>
        </message>
        <message id="timeline-post-filtered">
            <source>This post is filtered</source>
            <translation>This post is filtered</translation>
        </message>
        <message id="timeline-post-mentions-filtered-user">
            <source>This post mentions a filtered user</source>
            <translation>This post mentions a filtered user</translation>
        </message>
        <message id="timeline-show-more">
            <source>Show more</source>
            <translation>Show more</translation>
        </message>
        <message id="tray-quit">
            <source>Quit</source>
            <translation>Quit</translation>
        </message>
        <message id="tray-show">
            <source>Show</source>
            <translation>Show</translation>
        </message>
        <message id="trimmer-create-gif">
            <source>Create GIF</source>
            <translation>Create GIF</translation>
        </message>
        <message id="trimmer-create-gif-message">
            <source>Sharper image or smoother motion</source>
            <translation>Sharper image or smoother motion</translation>
        </message>
        <message id="trimmer-creating-gif">
            <source>Creating GIF…</source>
            <translation>Creating GIF…</translation>
        </message>
        <message id="trimmer-gif-failed">
            <source>Couldn't create GIF</source>
            <translation>Couldn't create GIF</translation>
        </message>
        <message id="trimmer-gif-failed-hdr">
            <source>This device can't decode this video (it may be HDR). Try again on the device that recorded it.</source>
            <translation>This device can't decode this video (it may be HDR). Try again on the device that recorded it.</translation>
        </message>
        <message id="trimmer-gif-failed-message">
            <source>Something went wrong creating the GIF. Please try again.</source>
            <translation>Something went wrong creating the GIF. Please try again.</translation>
        </message>
        <message id="trimmer-pause">
            <source>Pause</source>
            <translation>Pause</translation>
        </message>
        <message id="trimmer-play">
            <source>Play</source>
            <translation>Play</translation>
        </message>
        <message id="trimmer-sharper">
            <source>Sharper</source>
            <translation>Sharper</translation>
        </message>
        <message id="trimmer-smoother">
            <source>Smoother</source>
            <translation>Smoother</translation>
        </message>
        <message id="trimmer-title">
            <source>Pick a clip up to 10 seconds</source>
            <translation>Pick a clip up to 10 seconds</translation>
        </message>
        <message id="unit-days">
            <source>%1d</source>
            <translation>%1d</translation>
        </message>
        <message id="unit-months">
            <source>%1mo</source>
            <translation>%1mo</translation>
        </message>
        <message id="unit-years">
            <source>%1y</source>
            <translation>%1y</translation>
        </message>
        <message id="update-action">
            <source>Update</source>
            <translation>Update</translation>
        </message>
        <message id="update-available">
            <source>Update available</source>
            <translation>Update available</translation>
        </message>
        <message id="update-available-version">
            <source>Tavlo %1 is now available</source>
            <translation>Tavlo %1 is now available</translation>
        </message>
        <message id="userlist-accept-request">
            <source>Accept request</source>
            <translation>Accept request</translation>
        </message>
        <message id="userlist-counts">
            <source>%1 Following · %2 Followers · %3 Posts</source>
            <translation>%1 Following · %2 Followers · %3 Posts</translation>
        </message>
        <message id="userlist-handle-request">
            <source>Handle request</source>
            <translation>Handle request</translation>
        </message>
        <message id="userlist-ignore-request">
            <source>Ignore request</source>
            <translation>Ignore request</translation>
        </message>
        <message id="welcome-add-account">
            <source>Add an account</source>
            <translation>Add an account</translation>
        </message>
        <message id="welcome-import">
            <source>Import Tavlo 2 archive</source>
            <translation>Import Tavlo 2 archive</translation>
        </message>
        <message id="welcome-import-file-type">
            <source>Tavlo 2 archive (*.zip)</source>
            <translation>Tavlo 2 archive (*.zip)</translation>
        </message>
        <message id="welcome-import-subtitle">
            <source>Choose tavlo2_exported.zip</source>
            <translation>Choose tavlo2_exported.zip</translation>
        </message>
        <message id="welcome-title">
            <source>Long time no see</source>
            <translation>Long time no see</translation>
        </message>
        <message id="widget.empty">
            <source>Nothing here yet</source>
            <translation>Nothing here yet</translation>
        </message>
        <message id="widget.host.edit.noAccount">
            <source>Sign in to Tavlo to choose what this widget shows.</source>
            <translation>Sign in to Tavlo to choose what this widget shows.</translation>
        </message>
        <message id="widget.host.edit.title">
            <source>Edit widget</source>
            <translation>Edit widget</translation>
        </message>
        <message id="widget.host.family.extraLarge">
            <source>Extra large</source>
            <translation>Extra large</translation>
        </message>
        <message id="widget.host.family.extraLargePortrait">
            <source>Extra large portrait</source>
            <translation>Extra large portrait</translation>
        </message>
        <message id="widget.host.family.large">
            <source>Large</source>
            <translation>Large</translation>
        </message>
        <message id="widget.host.family.medium">
            <source>Medium</source>
            <translation>Medium</translation>
        </message>
        <message id="widget.host.family.small">
            <source>Small</source>
            <translation>Small</translation>
        </message>
        <message id="widget.host.gallery.title">
            <source>Add widget</source>
            <translation>Add widget</translation>
        </message>
        <message id="widget.host.menu.add">
            <source>Add widget...</source>
            <translation>Add widget...</translation>
        </message>
        <message id="widget.host.menu.edit">
            <source>Edit widget...</source>
            <translation>Edit widget...</translation>
        </message>
        <message id="widget.host.menu.remove">
            <source>Remove</source>
            <translation>Remove</translation>
        </message>
        <message id="widget.host.menu.size">
            <source>Size</source>
            <translation>Size</translation>
        </message>
        <message id="widget.title">
            <source>Browse around</source>
            <translation>Browse around</translation>
        </message>
    </context>
</TS>
