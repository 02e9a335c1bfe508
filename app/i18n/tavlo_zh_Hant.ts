<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant" sourcelanguage="en">
    <context>
        <name />
        <message id="accounts-add-new">
            <source>Add a new account</source>
            <translation>新增帳號</translation>
        </message>
        <message id="accounts-add-or-manage">
            <source>Add / manage accounts</source>
            <translation>新增/管理帳號</translation>
        </message>
        <message id="accounts-delete-failed">
            <source>Couldn't delete the account</source>
            <translation>無法刪除帳號</translation>
        </message>
        <message id="accounts-delete-question">
            <source>Delete "%1"?

Associated drafts and other data will be removed too. This can't be undone.</source>
            <translation>刪除「%1」？

相關的草稿和其他資料也會一併刪除，且無法復原。</translation>
        </message>
        <message id="accounts-delete-title">
            <source>Delete account</source>
            <translation>刪除帳號</translation>
        </message>
        <message id="accounts-deleted">
            <source>Account "%1" and its drafts were deleted</source>
            <translation>帳號「%1」及其草稿已刪除</translation>
        </message>
        <message id="accounts-keyring-locked">
            <source>The keyring is locked</source>
            <translation>鑰匙圈已鎖定</translation>
        </message>
        <message id="accounts-keyring-locked-hint">
            <source>Tavlo keeps your accounts in the desktop's keyring. Unlock it to see them.</source>
            <translation>Tavlo 將你的帳號儲存在桌面的鑰匙圈中。解鎖後即可看到它們。</translation>
        </message>
        <message id="accounts-keyring-unlock">
            <source>Unlock</source>
            <translation>解鎖</translation>
        </message>
        <message id="accounts-list-unreadable">
            <source>Tavlo couldn't read your saved accounts. They were left as they are.</source>
            <translation>無法讀取已儲存的帳號。這些帳號保持原樣。</translation>
        </message>
        <message id="accounts-list-unreadable-title">
            <source>Can't read your accounts</source>
            <translation>無法讀取你的帳號</translation>
        </message>
        <message id="accounts-title">
            <source>Accounts</source>
            <translation>帳號</translation>
        </message>
        <message id="activity-delete-failed">
            <source>Couldn't delete the message, please try again</source>
            <translation>訊息刪除失敗,請重試</translation>
        </message>
        <message id="activity-deleted">
            <source>Message deleted</source>
            <translation>訊息已刪除</translation>
        </message>
        <message id="activity-deleting">
            <source>Deleting message…</source>
            <translation>正在刪除訊息…</translation>
        </message>
        <message id="activity-draft-saved">
            <source>Draft saved</source>
            <translation>草稿已儲存</translation>
        </message>
        <message id="activity-post-failed">
            <source>Couldn't send — saved as a draft</source>
            <translation>傳送失敗 — 已存為草稿</translation>
        </message>
        <message id="activity-posted">
            <source>Message sent — it will post after review</source>
            <translation>訊息已送出 — 審核後發佈</translation>
        </message>
        <message id="browser-address-refused">
            <source>Tavlo opens only web addresses here, not “%1”.</source>
            <translation>Tavlo 在這裡只能開啟網址，無法開啟「%1」。</translation>
        </message>
        <message id="browser-back">
            <source>Back</source>
            <translation>上一頁</translation>
        </message>
        <message id="browser-clear-data">
            <source>Clear cache and site data</source>
            <translation>清除快取和網站資料</translation>
        </message>
        <message id="browser-copy-link">
            <source>Copy link</source>
            <translation>複製連結</translation>
        </message>
        <message id="browser-data-cleared">
            <source>Cache and site data cleared</source>
            <translation>已清除快取和網站資料</translation>
        </message>
        <message id="browser-external-question">
            <source>%1 opens “%2:” links.
%3</source>
            <translation>%1 將開啟「%2:」連結。
%3</translation>
        </message>
        <message id="browser-external-title">
            <source>Open in another application?</source>
            <translation>在其他應用程式中開啟？</translation>
        </message>
        <message id="browser-forward">
            <source>Forward</source>
            <translation>下一頁</translation>
        </message>
        <message id="browser-link-copied">
            <source>Link copied to clipboard</source>
            <translation>連結已複製到剪貼簿</translation>
        </message>
        <message id="browser-no-application">
            <source>No application opens “%1:” links.</source>
            <translation>沒有可以開啟「%1:」連結的應用程式。</translation>
        </message>
        <message id="browser-open">
            <source>Open</source>
            <translation>開啟</translation>
        </message>
        <message id="browser-open-in-browser">
            <source>Open in the default browser</source>
            <translation>在預設瀏覽器中開啟</translation>
        </message>
        <message id="browser-open-outside">
            <source>Open outside</source>
            <translation>在外部開啟</translation>
        </message>
        <message id="browser-reload">
            <source>Reload</source>
            <translation>重新載入</translation>
        </message>
        <message id="browser-share">
            <source>Share</source>
            <translation>分享</translation>
        </message>
        <message id="common-all-content-shown">
            <source>All content shown, per the user's settings</source>
            <translation>依據飯友設定，已展示所有內容</translation>
        </message>
        <message id="common-back">
            <source>Back</source>
            <translation>返回</translation>
        </message>
        <message id="common-block-list">
            <source>Block list</source>
            <translation>黑名單</translation>
        </message>
        <message id="common-browse-by-page">
            <source>Browse by page</source>
            <translation>按頁瀏覽</translation>
        </message>
        <message id="common-cancel">
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message id="common-close">
            <source>Close</source>
            <translation>關閉</translation>
        </message>
        <message id="common-content-filter">
            <source>Content filter</source>
            <translation>內容過濾</translation>
        </message>
        <message id="common-count-items" numerus="yes">
            <source>%n items</source>
            <translation>
                <numerusform>%n 條內容</numerusform>
            </translation>
        </message>
        <message id="common-delete">
            <source>Delete</source>
            <translation>刪除</translation>
        </message>
        <message id="common-delete-post">
            <source>Delete post</source>
            <translation>刪除訊息</translation>
        </message>
        <message id="common-delete-post-question">
            <source>Delete this post?</source>
            <translation>刪除這條訊息？</translation>
        </message>
        <message id="common-drafts">
            <source>Drafts</source>
            <translation>草稿</translation>
        </message>
        <message id="common-favorite">
            <source>Favorite</source>
            <translation>收藏</translation>
        </message>
        <message id="common-favorite-failed">
            <source>Couldn't change the favorite</source>
            <translation>無法變更收藏</translation>
        </message>
        <message id="common-favorites">
            <source>Favorites</source>
            <translation>收藏</translation>
        </message>
        <message id="common-feedback-and-reports">
            <source>Feedback &amp; reports</source>
            <translation>反饋與舉報</translation>
        </message>
        <message id="common-filter-user">
            <source>Filter user</source>
            <translation>過濾使用者</translation>
        </message>
        <message id="common-follow-requests">
            <source>Follow requests</source>
            <translation>關注請求</translation>
        </message>
        <message id="common-followers">
            <source>Followers</source>
            <translation>粉絲</translation>
        </message>
        <message id="common-following">
            <source>Following</source>
            <translation>關注</translation>
        </message>
        <message id="common-hide-filtered-content">
            <source>Hide filtered content</source>
            <translation>隱藏被過濾的內容</translation>
        </message>
        <message id="common-just-now">
            <source>just now</source>
            <translation>剛剛</translation>
        </message>
        <message id="common-keyword-hint">
            <source>Separate keywords with "|"</source>
            <translation>多個關鍵詞可用"|"分隔</translation>
        </message>
        <message id="common-loading">
            <source>Loading…</source>
            <translation>正在載入...</translation>
        </message>
        <message id="common-newest">
            <source>Newest</source>
            <translation>最新</translation>
        </message>
        <message id="common-ok">
            <source>OK</source>
            <translation>好</translation>
        </message>
        <message id="common-oldest">
            <source>Oldest</source>
            <translation>最早</translation>
        </message>
        <message id="common-photos">
            <source>Photos</source>
            <translation>相片</translation>
        </message>
        <message id="common-posts">
            <source>Posts</source>
            <translation>訊息</translation>
        </message>
        <message id="common-posts-they-follow">
            <source>Posts they follow</source>
            <translation>TA 關注的訊息</translation>
        </message>
        <message id="common-refresh">
            <source>Refresh</source>
            <translation>重新整理</translation>
        </message>
        <message id="common-refresh-failed">
            <source>Refresh failed, please try again</source>
            <translation>重新整理失敗，請再試一次</translation>
        </message>
        <message id="common-reply">
            <source>Reply</source>
            <translation>回覆</translation>
        </message>
        <message id="common-repost">
            <source>Repost</source>
            <translation>轉發</translation>
        </message>
        <message id="common-retry">
            <source>Retry</source>
            <translation>重試</translation>
        </message>
        <message id="common-save-failed">
            <source>Save failed</source>
            <translation>儲存失敗</translation>
        </message>
        <message id="common-saved-to-downloads">
            <source>Saved to Downloads</source>
            <translation>已儲存到下載資料夾</translation>
        </message>
        <message id="common-search">
            <source>Search</source>
            <translation>搜尋</translation>
        </message>
        <message id="common-sending">
            <source>Sending…</source>
            <translation>傳送中</translation>
        </message>
        <message id="common-settings">
            <source>Settings</source>
            <translation>設定</translation>
        </message>
        <message id="common-unfavorite">
            <source>Remove from favorites</source>
            <translation>取消收藏</translation>
        </message>
        <message id="common-wrong-passcode">
            <source>Wrong passcode!</source>
            <translation>密碼錯誤！</translation>
        </message>
        <message id="compose-account-changed">
            <source>Account changed</source>
            <translation>帳號已更改</translation>
        </message>
        <message id="compose-account-changed-message">
            <source>The account linked to this draft was removed; it's now set to your current account.</source>
            <translation>此草稿關聯的帳號已被移除，已改為目前帳號。</translation>
        </message>
        <message id="compose-add-hashtag">
            <source>Add hashtag</source>
            <translation>新增話題</translation>
        </message>
        <message id="compose-add-location">
            <source>Add current location</source>
            <translation>新增目前位置</translation>
        </message>
        <message id="compose-add-mention">
            <source>Add mention</source>
            <translation>新增提及</translation>
        </message>
        <message id="compose-add-now-playing">
            <source>Add Now Playing</source>
            <translation>新增正在播放</translation>
        </message>
        <message id="compose-building-long-image">
            <source>Building long image…</source>
            <translation>正在產生長圖…</translation>
        </message>
        <message id="compose-cant-add-location">
            <source>Can't add current location</source>
            <translation>無法新增目前位置</translation>
        </message>
        <message id="compose-cant-add-photo">
            <source>Can't add photo</source>
            <translation>無法新增照片</translation>
        </message>
        <message id="compose-cant-add-photo-message">
            <source>Couldn't compress the photo, or its format isn't supported</source>
            <translation>無法壓縮照片，或不支援其格式</translation>
        </message>
        <message id="compose-close">
            <source>Close</source>
            <translation>關閉</translation>
        </message>
        <message id="compose-close-tip">
            <source>Close tip</source>
            <translation>關閉提示</translation>
        </message>
        <message id="compose-compress-further">
            <source>Compress further</source>
            <translation>進一步壓縮</translation>
        </message>
        <message id="compose-compressing">
            <source>Compressing…</source>
            <translation>正在壓縮…</translation>
        </message>
        <message id="compose-convert-to-gif">
            <source>Convert to GIF</source>
            <translation>轉換為 GIF</translation>
        </message>
        <message id="compose-delete-photo">
            <source>Delete photo</source>
            <translation>刪除照片</translation>
        </message>
        <message id="compose-discard">
            <source>Discard</source>
            <translation>捨棄</translation>
        </message>
        <message id="compose-gif">
            <source>GIF</source>
            <translation>GIF</translation>
        </message>
        <message id="compose-gif-size">
            <source>GIF size %1 MB</source>
            <translation>GIF 大小 %1 MB</translation>
        </message>
        <message id="compose-gif-size-message">
            <source>A GIF can't be compressed further the way a photo can. It's kept within the 3 MB upload limit where possible, but that isn't guaranteed. If the upload fails, shorten the clip and remake it.</source>
            <translation>GIF 無法像照片那樣進一步壓縮。它會盡量保持在 3 MB 的上傳限制內，但無法保證。如果上傳失敗，請縮短片段後重新製作。</translation>
        </message>
        <message id="compose-gif-slightly-over">
            <source>The GIF is slightly over the %1 MB limit — the upload may fail. Try shortening the video and retry.</source>
            <translation>GIF 略微超過了 %1 MB 的限制，上傳可能會失敗。請嘗試縮短影片後重試。</translation>
        </message>
        <message id="compose-gif-too-large">
            <source>GIF may be too large</source>
            <translation>GIF 可能過大</translation>
        </message>
        <message id="compose-gif-too-large-size">
            <source>The GIF is %1 MB, over the %2 MB limit — the upload may fail. Try shortening the video and retry.</source>
            <translation>GIF 為 %1 MB，超過了 %2 MB 的限制，上傳可能會失敗。請嘗試縮短影片後重試。</translation>
        </message>
        <message id="compose-live-photo">
            <source>Live Photo</source>
            <translation>原況照片</translation>
        </message>
        <message id="compose-live-photo-message">
            <source>This is a Live Photo. You can also convert it to a GIF to post.</source>
            <translation>這是一張原況照片，也可以轉換為 GIF 發佈。</translation>
        </message>
        <message id="compose-location-denied">
            <source>Location permissions are denied</source>
            <translation>定位權限被拒絕</translation>
        </message>
        <message id="compose-location-disabled">
            <source>Location services are disabled.</source>
            <translation>定位服務已關閉。</translation>
        </message>
        <message id="compose-location-failed">
            <source>Couldn't get your location (%1)</source>
            <translation>無法取得你的位置（%1）</translation>
        </message>
        <message id="compose-location-timed-out">
            <source>Locating timed out. Move outdoors or near a window and try again.</source>
            <translation>定位逾時。請移到戶外或靠近窗戶後重試。</translation>
        </message>
        <message id="compose-long-image-failed">
            <source>Couldn't build long image</source>
            <translation>無法產生長圖</translation>
        </message>
        <message id="compose-merge-failed">
            <source>Failed to merge the photos</source>
            <translation>照片合併失敗</translation>
        </message>
        <message id="compose-photo-cant-be-read">
            <source>The photo can't be read</source>
            <translation>無法讀取照片</translation>
        </message>
        <message id="compose-photo-gone">
            <source>The linked photo is gone (%1)</source>
            <translation>關聯的照片已不存在（%1）</translation>
        </message>
        <message id="compose-photo-library">
            <source>Photo Library</source>
            <translation>照片圖庫</translation>
        </message>
        <message id="compose-photo-missing">
            <source>Photo missing</source>
            <translation>照片遺失</translation>
        </message>
        <message id="compose-photo-no-longer-exists">
            <source>The photo no longer exists</source>
            <translation>照片已不存在</translation>
        </message>
        <message id="compose-photo-options">
            <source>Photo options</source>
            <translation>照片選項</translation>
        </message>
        <message id="compose-photo-size">
            <source>Photo size %1 MB</source>
            <translation>照片大小 %1 MB</translation>
        </message>
        <message id="compose-photo-size-message">
            <source>The photo is kept within the 4 MB upload limit where possible. If the upload fails, you can compress it further.</source>
            <translation>照片會盡量保持在 4 MB 的上傳限制內。如果上傳失敗，可以進一步壓縮。</translation>
        </message>
        <message id="compose-photo-unreadable">
            <source>The photo file is missing or can't be read</source>
            <translation>照片檔案不存在或無法讀取</translation>
        </message>
        <message id="compose-placeholder">
            <source>What are you doing?</source>
            <translation>你在做什麼？</translation>
        </message>
        <message id="compose-save">
            <source>Save</source>
            <translation>儲存</translation>
        </message>
        <message id="compose-save-changes">
            <source>Save changes</source>
            <translation>儲存變更</translation>
        </message>
        <message id="compose-save-changes-question">
            <source>Save your latest changes?</source>
            <translation>儲存最新的變更嗎？</translation>
        </message>
        <message id="compose-save-to-album">
            <source>Save to album</source>
            <translation>儲存到相簿</translation>
        </message>
        <message id="compose-saved-to-album">
            <source>Saved to album</source>
            <translation>已儲存到相簿</translation>
        </message>
        <message id="compose-send">
            <source>Send</source>
            <translation>傳送</translation>
        </message>
        <message id="compose-stitch-tip">
            <source>Tip: pick several photos to stitch into one long image</source>
            <translation>提示：選擇多張照片可拼接成一張長圖</translation>
        </message>
        <message id="compose-use-anyway">
            <source>Use anyway</source>
            <translation>仍然使用</translation>
        </message>
        <message id="compose-use-still-photo">
            <source>Use still photo</source>
            <translation>使用靜態照片</translation>
        </message>
        <message id="config.account">
            <source>Account</source>
            <translation>帳號</translation>
        </message>
        <message id="config.kind.search">
            <source>Saved searches</source>
            <translation>儲存的搜尋</translation>
        </message>
        <message id="config.kind.user">
            <source>Starred users</source>
            <translation>星標使用者</translation>
        </message>
        <message id="config.source">
            <source>Source</source>
            <translation>內容來源</translation>
        </message>
        <message id="control.compose.description">
            <source>Start a new post in Tavlo</source>
            <translation>在 Tavlo 中發一則新訊息</translation>
        </message>
        <message id="control.compose.title">
            <source>New post</source>
            <translation>發新訊息</translation>
        </message>
        <message id="drafts-choose-account">
            <source>Choose account</source>
            <translation>選擇帳號</translation>
        </message>
        <message id="drafts-count" numerus="yes">
            <source>%n drafts</source>
            <translation>
                <numerusform>%n 條草稿</numerusform>
            </translation>
        </message>
        <message id="drafts-delete-failed">
            <source>Couldn't delete the draft</source>
            <translation>無法刪除草稿</translation>
        </message>
        <message id="drafts-delete-question">
            <source>Delete this draft? Its data will be removed too, and this can't be undone.</source>
            <translation>刪除這條草稿？相關資料也會被刪除，且無法復原。</translation>
        </message>
        <message id="drafts-delete-title">
            <source>Delete draft</source>
            <translation>刪除草稿</translation>
        </message>
        <message id="drafts-empty">
            <source>No drafts yet</source>
            <translation>還沒有草稿</translation>
        </message>
        <message id="drafts-empty-account">
            <source>This account has no drafts yet</source>
            <translation>該帳號還沒有草稿</translation>
        </message>
        <message id="drafts-empty-footnote">
            <source>Unsent posts are saved here automatically</source>
            <translation>未傳送的訊息會自動儲存在這裡</translation>
        </message>
        <message id="drafts-kind-new">
            <source>New post</source>
            <translation>新訊息</translation>
        </message>
        <message id="drafts-kind-reply">
            <source>Reply to %1</source>
            <translation>回覆 %1</translation>
        </message>
        <message id="drafts-kind-repost">
            <source>Repost %1</source>
            <translation>轉發 %1</translation>
        </message>
        <message id="drafts-no-text">
            <source>(no text)</source>
            <translation>（無文字）</translation>
        </message>
        <message id="drafts-photo-missing">
            <source>Photo missing</source>
            <translation>照片遺失</translation>
        </message>
        <message id="drafts-state-edited">
            <source>Edited on %1</source>
            <translation>編輯於 %1</translation>
        </message>
        <message id="drafts-state-failed">
            <source>Failed on %1</source>
            <translation>%1 傳送失敗</translation>
        </message>
        <message id="drafts-state-sent">
            <source>Sent!</source>
            <translation>已傳送！</translation>
        </message>
        <message id="error-authentication-failed">
            <source>Authentication failed, please sign in again</source>
            <translation>認證失敗，請重新登入</translation>
        </message>
        <message id="error-bad-certificate">
            <source>Certificate error connecting to Fanfou, please check your network</source>
            <translation>連線到飯否時遇到憑證錯誤，請檢查網路狀況</translation>
        </message>
        <message id="error-cancelled">
            <source>The request was cancelled</source>
            <translation>請求已被取消</translation>
        </message>
        <message id="error-compress-failed">
            <source>Something went wrong compressing the photo</source>
            <translation>壓縮照片時遇到未知錯誤</translation>
        </message>
        <message id="error-compress-unsupported-format">
            <source>Something went wrong compressing the photo — its format isn't supported</source>
            <translation>壓縮照片時遇到未知錯誤，照片格式不支援</translation>
        </message>
        <message id="error-couldnt-load-content">
            <source>Couldn't load content.
If this keeps happening, please report it — or the Fanfou API may be temporarily unavailable.</source>
            <translation>無法讀取內容，
若持續出現請報告此問題，或是飯否 API 暫不可用</translation>
        </message>
        <message id="error-fanfou-message">
            <source>Fanfou: %1</source>
            <translation>飯否提示：%1</translation>
        </message>
        <message id="error-filter-user-without-id">
            <source>This user can't be filtered</source>
            <translation>無法過濾此使用者</translation>
        </message>
        <message id="error-invalid-request">
            <source>Invalid request, please check and try again</source>
            <translation>無效請求，請檢查內容後重試</translation>
        </message>
        <message id="error-merge-empty-selection">
            <source>Can't merge images — the selection is empty</source>
            <translation>無法合併圖片，選擇內容為空</translation>
        </message>
        <message id="error-network">
            <source>Network error — the Fanfou server may also be having trouble</source>
            <translation>網路連線異常，也可能是飯否伺服器遇到故障</translation>
        </message>
        <message id="error-no-permission">
            <source>You don't have permission to access this</source>
            <translation>沒有權限存取此內容</translation>
        </message>
        <message id="error-not-found">
            <source>Content not found — it may have been deleted, or you don't have access</source>
            <translation>無法找到內容，可能已被刪除或沒有權限存取</translation>
        </message>
        <message id="error-photo-too-large">
            <source>The photo is too large, please check and try again</source>
            <translation>上傳照片過大，請檢查後重試</translation>
        </message>
        <message id="error-redirect-refused">
            <source>The Fanfou server sent the request on to an address Tavlo won't follow</source>
            <translation>飯否伺服器將請求轉到了 Tavlo 不會前往的位址</translation>
        </message>
        <message id="error-request-too-large">
            <source>The Fanfou server refused the request as too large</source>
            <translation>飯否伺服器拒絕了過大的請求</translation>
        </message>
        <message id="error-server-status">
            <source>The Fanfou server answered with an error (HTTP %1)</source>
            <translation>飯否伺服器回傳了錯誤（HTTP %1）</translation>
        </message>
        <message id="error-something-went-wrong">
            <source>Something went wrong</source>
            <translation>遇到了一個錯誤</translation>
        </message>
        <message id="error-storage">
            <source>Couldn't read or save data on this device</source>
            <translation>無法讀取或儲存本機資料</translation>
        </message>
        <message id="error-timed-out">
            <source>The request timed out, please check your connection</source>
            <translation>請求超時，請檢查網路狀況</translation>
        </message>
        <message id="error-unknown">
            <source>An unknown error occurred</source>
            <translation>遇到未知錯誤</translation>
        </message>
        <message id="filter-apply">
            <source>Apply</source>
            <translation>套用</translation>
        </message>
        <message id="filter-delete-failed">
            <source>Couldn't delete the rule</source>
            <translation>無法刪除規則</translation>
        </message>
        <message id="filter-empty-keywords">
            <source>No keywords are filtered</source>
            <translation>沒有被過濾的關鍵詞</translation>
        </message>
        <message id="filter-empty-posts">
            <source>No posts are filtered</source>
            <translation>沒有被過濾的訊息</translation>
        </message>
        <message id="filter-empty-users">
            <source>No users are filtered</source>
            <translation>沒有被過濾的使用者</translation>
        </message>
        <message id="filter-keyword">
            <source>Filter keyword</source>
            <translation>過濾關鍵詞</translation>
        </message>
        <message id="filter-keyword-invalid">
            <source>This keyword isn't a valid pattern</source>
            <translation>這個關鍵詞不是有效的模式</translation>
        </message>
        <message id="filter-keyword-matches-everything">
            <source>This keyword would hide every post</source>
            <translation>這個關鍵詞會隱藏所有訊息</translation>
        </message>
        <message id="filter-keyword-needed">
            <source>Type a keyword first</source>
            <translation>請先輸入關鍵詞</translation>
        </message>
        <message id="filter-more">
            <source>More</source>
            <translation>更多</translation>
        </message>
        <message id="filter-profile-failed">
            <source>Couldn't load this profile</source>
            <translation>無法載入此使用者資料</translation>
        </message>
        <message id="filter-save-failed">
            <source>Couldn't save the filter</source>
            <translation>無法儲存過濾規則</translation>
        </message>
        <message id="filter-scope-notice">
            <source>Content filtering applies to Home, mentions, Browse around, and search results. It doesn't apply to a user's own posts or the favorites list.</source>
            <translation>內容過濾適用於首頁、提到我的、隨便看看和搜尋結果，不適用於使用者自己的訊息和收藏列表。</translation>
        </message>
        <message id="filter-status-menu">
            <source>Filter…</source>
            <translation>過濾…</translation>
        </message>
        <message id="filter-tab-keywords">
            <source>Keywords</source>
            <translation>關鍵詞</translation>
        </message>
        <message id="filter-tab-users">
            <source>Users</source>
            <translation>使用者</translation>
        </message>
        <message id="filter-this-post">
            <source>Filter this post and its reposts</source>
            <translation>過濾這條訊息及其轉發</translation>
        </message>
        <message id="filter-title">
            <source>Filter</source>
            <translation>過濾</translation>
        </message>
        <message id="gallery-photo-failed">
            <source>The photo could not be loaded</source>
            <translation>照片無法載入</translation>
        </message>
        <message id="gallery-save">
            <source>Save to Downloads</source>
            <translation>儲存到下載項目</translation>
        </message>
        <message id="import-accounts-skipped" numerus="yes">
            <source>%n accounts in the archive were skipped: their ids can't be used</source>
            <translation>
                <numerusform>封存檔中有 %n 個帳號因 ID 無法使用而被略過</numerusform>
            </translation>
        </message>
        <message id="import-archive-unreadable">
            <source>The archive could not be read</source>
            <translation>無法讀取該壓縮檔</translation>
        </message>
        <message id="import-archive-unsafe">
            <source>The archive holds entries that cannot be imported safely</source>
            <translation>壓縮檔中含有無法安全匯入的內容</translation>
        </message>
        <message id="import-complete">
            <source>Import complete</source>
            <translation>匯入完成</translation>
        </message>
        <message id="import-draft-image-refused">
            <source>A draft's image could not be imported</source>
            <translation>有草稿的圖片無法匯入</translation>
        </message>
        <message id="import-extracting">
            <source>Extracting…</source>
            <translation>正在解壓縮…</translation>
        </message>
        <message id="import-failed">
            <source>Import failed</source>
            <translation>匯入失敗</translation>
        </message>
        <message id="import-importing">
            <source>Importing…</source>
            <translation>正在匯入…</translation>
        </message>
        <message id="import-partly-failed">
            <source>Some items couldn't be imported</source>
            <translation>部分項目無法匯入</translation>
        </message>
        <message id="import-reading">
            <source>Reading…</source>
            <translation>正在讀取…</translation>
        </message>
        <message id="link-refused">
            <source>This link can't be opened</source>
            <translation>無法開啟此連結</translation>
        </message>
        <message id="local-caches-clear-now">
            <source>Clear now</source>
            <translation>立即清除</translation>
        </message>
        <message id="local-caches-sizes">
            <source>Image cache: %1 MB · Data cache: %2 MB</source>
            <translation>圖片快取：%1 MB · 資料快取：%2 MB</translation>
        </message>
        <message id="lock-backspace">
            <source>Delete the last digit</source>
            <translation>刪除最後一位</translation>
        </message>
        <message id="lock-biometric">
            <source>Unlock with fingerprint</source>
            <translation>使用指紋解鎖</translation>
        </message>
        <message id="lock-check-failed">
            <source>The passcode could not be checked</source>
            <translation>無法驗證密碼</translation>
        </message>
        <message id="lock-create-title">
            <source>Create passcode</source>
            <translation>建立密碼</translation>
        </message>
        <message id="lock-keyring-notice">
            <source>Tavlo stays locked until the keyring can be read.</source>
            <translation>在能讀取金鑰圈之前，Tavlo 將保持鎖定。</translation>
        </message>
        <message id="lock-other-account">
            <source>Sign in with the account you picked to reset the passcode.</source>
            <translation>請使用所選帳號登入以重設密碼。</translation>
        </message>
        <message id="lock-passcodes-differ">
            <source>The passcodes don't match</source>
            <translation>兩次輸入的密碼不一致</translation>
        </message>
        <message id="lock-pick-account">
            <source>Pick the account to sign in with</source>
            <translation>選擇要登入的帳號</translation>
        </message>
        <message id="lock-repeat-title">
            <source>Repeat passcode</source>
            <translation>再次輸入密碼</translation>
        </message>
        <message id="lock-save-failed">
            <source>The passcode could not be saved</source>
            <translation>無法儲存密碼</translation>
        </message>
        <message id="lock-sign-in-again">
            <source>Sign in again to reset</source>
            <translation>重新登入以重設</translation>
        </message>
        <message id="lock-unlock-title">
            <source>Unlock Tavlo</source>
            <translation>解鎖 Tavlo</translation>
        </message>
        <message id="lock-verify-title">
            <source>Verify passcode</source>
            <translation>驗證密碼</translation>
        </message>
        <message id="lock-wait">
            <source>Too many wrong passcodes. Try again in %1.</source>
            <translation>密碼錯誤次數過多，請 %1後再試。</translation>
        </message>
        <message id="lock-wait-minutes" numerus="yes">
            <source>%n minutes</source>
            <translation>
                <numerusform>%n 分鐘</numerusform>
            </translation>
        </message>
        <message id="lock-wait-seconds" numerus="yes">
            <source>%n seconds</source>
            <translation>
                <numerusform>%n 秒</numerusform>
            </translation>
        </message>
        <message id="log-console-filter">
            <source>Filter</source>
            <translation>篩選</translation>
        </message>
        <message id="log-console-larger">
            <source>Larger text</source>
            <translation>放大文字</translation>
        </message>
        <message id="log-console-level">
            <source>Lowest level shown</source>
            <translation>顯示的最低級別</translation>
        </message>
        <message id="log-console-refresh">
            <source>Show the latest events</source>
            <translation>顯示最新事件</translation>
        </message>
        <message id="log-console-smaller">
            <source>Smaller text</source>
            <translation>縮小文字</translation>
        </message>
        <message id="log-console-title">
            <source>Console</source>
            <translation>主控台</translation>
        </message>
        <message id="log-console-to-end">
            <source>Scroll to the end</source>
            <translation>捲動到底部</translation>
        </message>
        <message id="message-delete-failed">
            <source>Failed to delete — please try again</source>
            <translation>刪除失敗，請重試</translation>
        </message>
        <message id="message-deleted">
            <source>Deleted</source>
            <translation>已刪除</translation>
        </message>
        <message id="message-deleting">
            <source>Deleting…</source>
            <translation>刪除中</translation>
        </message>
        <message id="message-send-failed">
            <source>Failed to send — tap to retry</source>
            <translation>傳送失敗，點選重試</translation>
        </message>
        <message id="message-sent">
            <source>Sent</source>
            <translation>已傳送</translation>
        </message>
        <message id="messages-contact-fanfou">
            <source>Contact “FF小网管”</source>
            <translation>聯絡「FF小网管」</translation>
        </message>
        <message id="messages-contact-tavlo">
            <source>Contact “Tavlo”</source>
            <translation>聯絡「Tavlo」</translation>
        </message>
        <message id="messages-copied">
            <source>Message copied to clipboard</source>
            <translation>私信已複製到剪貼簿</translation>
        </message>
        <message id="messages-copy">
            <source>Copy message</source>
            <translation>複製私信</translation>
        </message>
        <message id="messages-delete">
            <source>Delete this message</source>
            <translation>刪除這條私信</translation>
        </message>
        <message id="messages-delete-question">
            <source>Delete this message?</source>
            <translation>刪除這條私信？</translation>
        </message>
        <message id="messages-delete-title">
            <source>Delete message</source>
            <translation>刪除私信</translation>
        </message>
        <message id="messages-feedback-fanfou">
            <source>For Fanfou issues or to report inappropriate content, contact “FF小网管”: %1</source>
            <translation>飯否的問題或舉報不當內容，請聯絡「FF小网管」：%1</translation>
        </message>
        <message id="messages-feedback-tavlo">
            <source>For questions or feature feedback about Tavlo, contact the official “Tavlo” account: %1</source>
            <translation>關於 Tavlo 的問題或功能建議，請聯絡官方帳號「Tavlo」：%1</translation>
        </message>
        <message id="messages-input-hint">
            <source>Up to 140 characters</source>
            <translation>最多 140 字</translation>
        </message>
        <message id="messages-report">
            <source>Report</source>
            <translation>舉報</translation>
        </message>
        <message id="messages-send">
            <source>Send</source>
            <translation>傳送</translation>
        </message>
        <message id="messages-unread">
            <source>Unread</source>
            <translation>未讀</translation>
        </message>
        <message id="messages-view-profile">
            <source>View profile</source>
            <translation>查看資料</translation>
        </message>
        <message id="page-could-not-open">
            <source>This page couldn't be opened.</source>
            <translation>無法開啟此頁面。</translation>
        </message>
        <message id="page-not-built-yet">
            <source>This page isn't available yet.</source>
            <translation>此頁面尚未提供。</translation>
        </message>
        <message id="paged-page-of">
            <source>Page %1 of %2</source>
            <translation>第 %1 頁，共 %2 頁</translation>
        </message>
        <message id="passcode-lock-biometric">
            <source>Biometric</source>
            <translation>生物</translation>
        </message>
        <message id="passcode-lock-biometric-off">
            <source>Passcode set · %1 recognition off</source>
            <translation>已設定密碼 · %1辨識已關閉</translation>
        </message>
        <message id="passcode-lock-biometric-on">
            <source>Passcode set · %1 recognition on</source>
            <translation>已設定密碼 · %1辨識已開啟</translation>
        </message>
        <message id="passcode-lock-biometric-unavailable">
            <source>Passcode set · %1 recognition unavailable</source>
            <translation>已設定密碼 · %1辨識無法使用</translation>
        </message>
        <message id="passcode-lock-change">
            <source>Change passcode</source>
            <translation>更改密碼</translation>
        </message>
        <message id="passcode-lock-clear">
            <source>Clear passcode</source>
            <translation>清除密碼</translation>
        </message>
        <message id="passcode-lock-face">
            <source>Face</source>
            <translation>面容</translation>
        </message>
        <message id="passcode-lock-fingerprint">
            <source>Fingerprint</source>
            <translation>指紋</translation>
        </message>
        <message id="passcode-lock-none">
            <source>No passcode set — tap to create</source>
            <translation>未設定密碼 — 點按以建立</translation>
        </message>
        <message id="passcode-lock-options">
            <source>Passcode options</source>
            <translation>密碼選項</translation>
        </message>
        <message id="passcode-lock-recognition">
            <source>%1 recognition</source>
            <translation>%1辨識</translation>
        </message>
        <message id="passcode-lock-reset">
            <source>Passcode reset</source>
            <translation>密碼已重設</translation>
        </message>
        <message id="passcode-lock-set">
            <source>Passcode set</source>
            <translation>密碼已設定</translation>
        </message>
        <message id="passcode-lock-title">
            <source>Passcode lock</source>
            <translation>密碼鎖</translation>
        </message>
        <message id="passcode-lock-updated">
            <source>Passcode updated</source>
            <translation>密碼已更新</translation>
        </message>
        <message id="privacy-agree">
            <source>Agree</source>
            <translation>同意</translation>
        </message>
        <message id="privacy-disagree">
            <source>Don't agree</source>
            <translation>不同意</translation>
        </message>
        <message id="privacy-message">
            <source>By continuing you confirm that you have read and agree to the Privacy Policy:
%1</source>
            <translation>繼續即表示你已閱讀並同意隱私權政策：
%1</translation>
        </message>
        <message id="privacy-title">
            <source>Privacy notice</source>
            <translation>隱私權提示</translation>
        </message>
        <message id="profile-action-failed">
            <source>Action failed</source>
            <translation>操作失敗</translation>
        </message>
        <message id="profile-block">
            <source>Block</source>
            <translation>封鎖</translation>
        </message>
        <message id="profile-block-question">
            <source>Block %1?</source>
            <translation>封鎖 %1？</translation>
        </message>
        <message id="profile-blocked">
            <source>Blocked</source>
            <translation>已封鎖</translation>
        </message>
        <message id="profile-edit">
            <source>Edit profile</source>
            <translation>編輯資料</translation>
        </message>
        <message id="profile-follow">
            <source>Follow</source>
            <translation>關注</translation>
        </message>
        <message id="profile-follow-question">
            <source>Follow %1?</source>
            <translation>關注 %1？</translation>
        </message>
        <message id="profile-follow-request-sent">
            <source>Follow request sent</source>
            <translation>已傳送關注請求</translation>
        </message>
        <message id="profile-follow-request-sent-message">
            <source>A follow request was sent to %1. Please wait for confirmation.</source>
            <translation>已向 %1 傳送關注請求，請等待確認。</translation>
        </message>
        <message id="profile-follows-you">
            <source>Follows you</source>
            <translation>關注了你</translation>
        </message>
        <message id="profile-go-to">
            <source>Go to %1</source>
            <translation>前往 %1</translation>
        </message>
        <message id="profile-got-it">
            <source>Got it</source>
            <translation>知道了</translation>
        </message>
        <message id="profile-info-copied">
            <source>Profile info copied to clipboard</source>
            <translation>已複製用戶資訊到剪貼簿</translation>
        </message>
        <message id="profile-joined">
            <source>Joined %1</source>
            <translation>加入於 %1</translation>
        </message>
        <message id="profile-member-for">
            <source>Member for %1</source>
            <translation>已加入 %1</translation>
        </message>
        <message id="profile-mention">
            <source>Mention</source>
            <translation>提及</translation>
        </message>
        <message id="profile-more">
            <source>More</source>
            <translation>更多</translation>
        </message>
        <message id="profile-more-bio">
            <source>(more…)</source>
            <translation>（更多…）</translation>
        </message>
        <message id="profile-more-options">
            <source>More options</source>
            <translation>更多選項</translation>
        </message>
        <message id="profile-mutual">
            <source>Mutual</source>
            <translation>互相關注</translation>
        </message>
        <message id="profile-send-dm">
            <source>Send DM</source>
            <translation>發私信</translation>
        </message>
        <message id="profile-star-user">
            <source>Star user</source>
            <translation>星標用戶</translation>
        </message>
        <message id="profile-unblock">
            <source>Unblock</source>
            <translation>取消封鎖</translation>
        </message>
        <message id="profile-unblock-question">
            <source>Unblock %1?</source>
            <translation>取消封鎖 %1？</translation>
        </message>
        <message id="profile-unfollow">
            <source>Unfollow</source>
            <translation>取消關注</translation>
        </message>
        <message id="profile-unfollow-question">
            <source>Unfollow %1?</source>
            <translation>取消關注 %1？</translation>
        </message>
        <message id="profile-update-message">
            <source>Fanfou has disabled editing your profile from clients; it can only be done on the web.

After you update your profile, it may take a while to appear in Tavlo.</source>
            <translation>飯否已禁止在用戶端編輯個人資料，只能在網頁上修改。

更新資料後，可能需要一段時間才會在 Tavlo 中顯示。</translation>
        </message>
        <message id="profile-update-title">
            <source>Update profile</source>
            <translation>更新資料</translation>
        </message>
        <message id="search-all-posts">
            <source>All posts</source>
            <translation>全部訊息</translation>
        </message>
        <message id="search-browse-around">
            <source>Browse around</source>
            <translation>隨便看看</translation>
        </message>
        <message id="search-clear-history">
            <source>Clear search history</source>
            <translation>清除搜尋歷史</translation>
        </message>
        <message id="search-delete-question">
            <source>Delete this search from history?</source>
            <translation>要從歷史記錄中刪除此搜尋嗎？</translation>
        </message>
        <message id="search-delete-title">
            <source>Delete search</source>
            <translation>刪除搜尋</translation>
        </message>
        <message id="search-my-posts">
            <source>My posts</source>
            <translation>我的訊息</translation>
        </message>
        <message id="search-save">
            <source>Save search</source>
            <translation>儲存搜尋</translation>
        </message>
        <message id="search-unsave">
            <source>Remove saved search</source>
            <translation>取消儲存搜尋</translation>
        </message>
        <message id="search-user-posts">
            <source>Search %1's posts</source>
            <translation>搜尋 %1 的訊息</translation>
        </message>
        <message id="settings-appearance">
            <source>Appearance</source>
            <translation>外觀</translation>
        </message>
        <message id="settings-auto-refresh">
            <source>Auto refresh</source>
            <translation>自動重新整理</translation>
        </message>
        <message id="settings-export-log">
            <source>Export log</source>
            <translation>匯出日誌</translation>
        </message>
        <message id="settings-filter-footnote">
            <source>Manage filter rules and content display</source>
            <translation>管理過濾規則與內容顯示</translation>
        </message>
        <message id="settings-full-repost-text">
            <source>Edit full text when reposting</source>
            <translation>轉發時編輯全文</translation>
        </message>
        <message id="settings-hide-avatars">
            <source>Hide avatars in lists</source>
            <translation>列表中隱藏頭像</translation>
        </message>
        <message id="settings-import-archive">
            <source>Import Tavlo 2 archive</source>
            <translation>匯入 Tavlo 2 封存</translation>
        </message>
        <message id="settings-import-archive-footnote">
            <source>Choose tavlo2_exported.zip</source>
            <translation>選擇 tavlo2_exported.zip</translation>
        </message>
        <message id="settings-keep-position">
            <source>Keep reading position on refresh</source>
            <translation>重新整理時保持閱讀位置</translation>
        </message>
        <message id="settings-line-height">
            <source>Line height</source>
            <translation>行高</translation>
        </message>
        <message id="settings-line-height-auto">
            <source>Auto</source>
            <translation>自動</translation>
        </message>
        <message id="settings-mode-dark">
            <source>Dark</source>
            <translation>深色</translation>
        </message>
        <message id="settings-mode-light">
            <source>Light</source>
            <translation>淺色</translation>
        </message>
        <message id="settings-mode-system">
            <source>System</source>
            <translation>跟隨系統</translation>
        </message>
        <message id="settings-needs-reload">
            <source>Needs UI reload</source>
            <translation>需要重新載入介面</translation>
        </message>
        <message id="settings-palette-engine">
            <source>Tavlo 2 theme colors</source>
            <translation>Tavlo 2 主題配色</translation>
        </message>
        <message id="settings-photo-full">
            <source>Full</source>
            <translation>完整</translation>
        </message>
        <message id="settings-photo-full-description">
            <source>Photos keep their own proportions</source>
            <translation>圖片保持原有比例</translation>
        </message>
        <message id="settings-photo-small">
            <source>Small</source>
            <translation>小圖</translation>
        </message>
        <message id="settings-photo-small-description">
            <source>A small square beside the text</source>
            <translation>文字旁的小方圖</translation>
        </message>
        <message id="settings-photo-style">
            <source>Photo style</source>
            <translation>圖片樣式</translation>
        </message>
        <message id="settings-photo-wide">
            <source>Wide</source>
            <translation>寬幅</translation>
        </message>
        <message id="settings-photo-wide-description">
            <source>Every photo cropped to the same 16:9</source>
            <translation>所有圖片統一裁切為 16:9</translation>
        </message>
        <message id="settings-privacy-policy">
            <source>View privacy policy</source>
            <translation>查看隱私權政策</translation>
        </message>
        <message id="settings-reload-now">
            <source>Reload now</source>
            <translation>立即重新載入</translation>
        </message>
        <message id="settings-seed-color">
            <source>Seed color</source>
            <translation>種子顏色</translation>
        </message>
        <message id="settings-show-welcome">
            <source>Show the welcome page</source>
            <translation>顯示歡迎頁</translation>
        </message>
        <message id="settings-sort-self-posts">
            <source>Sort self posts</source>
            <translation>排序自己的訊息</translation>
        </message>
        <message id="settings-sound-effects">
            <source>Sound effects</source>
            <translation>音效</translation>
        </message>
        <message id="settings-style-frosted">
            <source>Frosted</source>
            <translation>磨砂</translation>
        </message>
        <message id="settings-style-frosted-description">
            <source>A glass texture with a distinctive, lively feel</source>
            <translation>獨特而靈動的玻璃質感</translation>
        </message>
        <message id="settings-style-liquid">
            <source>Liquid</source>
            <translation>液態</translation>
        </message>
        <message id="settings-style-liquid-description">
            <source>The finest glass optics; uses more resources</source>
            <translation>最精緻的玻璃光學效果，佔用更多資源</translation>
        </message>
        <message id="settings-style-standard">
            <source>Standard</source>
            <translation>標準</translation>
        </message>
        <message id="settings-style-standard-description">
            <source>Simple semi-transparent surfaces</source>
            <translation>簡潔的半透明表面</translation>
        </message>
        <message id="settings-text-size">
            <source>Text size</source>
            <translation>文字大小</translation>
        </message>
        <message id="settings-text-size-footnote">
            <source>Default size follows the system setting</source>
            <translation>預設大小跟隨系統設定</translation>
        </message>
        <message id="settings-variant-content">
            <source>Content</source>
            <translation>內容</translation>
        </message>
        <message id="settings-variant-expressive">
            <source>Expressive</source>
            <translation>表現力</translation>
        </message>
        <message id="settings-variant-fidelity">
            <source>Fidelity</source>
            <translation>保真</translation>
        </message>
        <message id="settings-variant-fruit-salad">
            <source>Fruit salad</source>
            <translation>水果沙拉</translation>
        </message>
        <message id="settings-variant-monochrome">
            <source>Monochrome</source>
            <translation>單色</translation>
        </message>
        <message id="settings-variant-neutral">
            <source>Neutral</source>
            <translation>中性</translation>
        </message>
        <message id="settings-variant-rainbow">
            <source>Rainbow</source>
            <translation>彩虹</translation>
        </message>
        <message id="settings-variant-tonal-spot">
            <source>Tonal spot</source>
            <translation>色調點綴</translation>
        </message>
        <message id="settings-variant-vibrant">
            <source>Vibrant</source>
            <translation>鮮豔</translation>
        </message>
        <message id="settings-visual-style">
            <source>Visual style</source>
            <translation>視覺風格</translation>
        </message>
        <message id="settings-web-style">
            <source>Web-style post layout</source>
            <translation>網頁版訊息佈局</translation>
        </message>
        <message id="shell-files-not-opened" numerus="yes">
            <source>%n files could not be opened</source>
            <translation>
                <numerusform>%n 個檔案無法開啟</numerusform>
            </translation>
        </message>
        <message id="sidebar-compose">
            <source>New post</source>
            <translation>發新訊息</translation>
        </message>
        <message id="sign-in-account-id-unusable">
            <source>This account's id can't be used to keep its data.</source>
            <translation>此帳號的 ID 無法用於保存其資料。</translation>
        </message>
        <message id="sign-in-authorize-on-web">
            <source>Authorize on %1</source>
            <translation>在 %1 授權</translation>
        </message>
        <message id="sign-in-browser-not-opened">
            <source>The browser could not be opened.</source>
            <translation>無法打開瀏覽器。</translation>
        </message>
        <message id="sign-in-cant-sign-in">
            <source>Can't sign in?</source>
            <translation>無法登入？</translation>
        </message>
        <message id="sign-in-cant-sign-in-message">
            <source>If the web sign-in won't load or redirect, try:
- Using your system's default browser
- Using private/incognito mode
- Disabling ad and content blockers
- Clearing the browser cache and restarting your computer

If none of that helps, you can sign in inside Tavlo instead: your password goes only to Fanfou, and Tavlo keeps just the sign-in token.</source>
            <translation>如果網頁登入無法載入或跳轉，請嘗試：
- 使用系統預設瀏覽器
- 使用隱私/無痕模式
- 停用廣告和內容攔截器
- 清除瀏覽器快取並重新啟動電腦

如果仍然不行，可以改為在 Tavlo 內登入：密碼只會傳送給飯否，Tavlo 只保存登入權杖。</translation>
        </message>
        <message id="sign-in-choose-method">
            <source>Choose a sign-in method</source>
            <translation>選擇登入方式</translation>
        </message>
        <message id="sign-in-choose-method-message">
            <source>You can go to %1 to sign in, then follow the browser prompt to return to Tavlo and finish authorizing.

You can also sign in inside Tavlo: your username and password go only to Fanfou, in exchange for a sign-in token. Tavlo keeps the token, never the password.</source>
            <translation>你可以前往 %1 登入，然後依照瀏覽器提示返回 Tavlo 完成授權。

你也可以直接在 Tavlo 內登入：使用者名稱和密碼只會傳送給飯否，用來換取登入權杖。Tavlo 只保存權杖，從不保存密碼。</translation>
        </message>
        <message id="sign-in-failed">
            <source>Sign-in failed</source>
            <translation>登入失敗</translation>
        </message>
        <message id="sign-in-failed-message">
            <source>Please try again
%1</source>
            <translation>請重試
%1</translation>
        </message>
        <message id="sign-in-finishing">
            <source>Finishing sign-in</source>
            <translation>正在完成登入</translation>
        </message>
        <message id="sign-in-inside-tavlo">
            <source>Sign in inside Tavlo</source>
            <translation>在 Tavlo 內登入</translation>
        </message>
        <message id="sign-in-link-not-expected">
            <source>No sign-in is waiting for this link. Please start signing in again.</source>
            <translation>沒有正在等待此連結的登入，請重新開始登入。</translation>
        </message>
        <message id="sign-in-link-token-mismatch">
            <source>This sign-in link belongs to another sign-in. Please sign in again.</source>
            <translation>此登入連結屬於另一次登入，請重新登入。</translation>
        </message>
        <message id="sign-in-link-without-token">
            <source>The sign-in link carries no token. Please sign in again.</source>
            <translation>登入連結中沒有權杖，請重新登入。</translation>
        </message>
        <message id="sign-in-list-unreadable">
            <source>Tavlo can't add an account while it can't read your saved accounts. Unlock the keyring or try again on the accounts page.</source>
            <translation>Tavlo 無法讀取已儲存的帳號，因此暫時不能新增帳號。請解鎖鑰匙圈，或在帳號頁面重試。</translation>
        </message>
        <message id="sign-in-on-web">
            <source>Sign in on %1</source>
            <translation>在 %1 登入</translation>
        </message>
        <message id="sign-in-password">
            <source>Password</source>
            <translation>密碼</translation>
        </message>
        <message id="sign-in-password-note">
            <source>Your username and password go only to Fanfou, once, to get a sign-in token for this account. Tavlo keeps the token and drops the password as soon as the sign-in ends; it is never saved or logged.</source>
            <translation>使用者名稱和密碼只會傳送給飯否一次，用來為這個帳號換取登入權杖。Tavlo 只保存權杖，登入結束後立即丟棄密碼，從不保存，也不寫入日誌。</translation>
        </message>
        <message id="sign-in-preparing">
            <source>Preparing sign-in</source>
            <translation>正在準備登入</translation>
        </message>
        <message id="sign-in-taking-too-long">
            <source>Taking too long?</source>
            <translation>等待太久？</translation>
        </message>
        <message id="sign-in-timeout-message">
            <source>Check your network connection — the Fanfou API may also be having trouble. If this keeps happening, you can try signing in inside Tavlo: your password goes only to Fanfou, and Tavlo keeps just the sign-in token.</source>
            <translation>請檢查網路連線——飯否 API 也可能出了問題。如果問題一再出現，可以試試在 Tavlo 內登入：密碼只會傳送給飯否，Tavlo 只保存登入權杖。</translation>
        </message>
        <message id="sign-in-title">
            <source>Sign in</source>
            <translation>登入</translation>
        </message>
        <message id="sign-in-username">
            <source>Username</source>
            <translation>使用者名稱</translation>
        </message>
        <message id="sign-in-username-hint">
            <source>Not your nickname (email or phone also work)</source>
            <translation>不是暱稱（也可以用電子郵件或手機號碼）</translation>
        </message>
        <message id="sign-in-waiting-for-browser">
            <source>Waiting for the browser</source>
            <translation>正在等待瀏覽器</translation>
        </message>
        <message id="status-detail-copy-link">
            <source>Copy link</source>
            <translation>複製連結</translation>
        </message>
        <message id="status-detail-copy-text">
            <source>Copy text</source>
            <translation>複製文字</translation>
        </message>
        <message id="status-detail-filter">
            <source>Filter this post</source>
            <translation>過濾此訊息</translation>
        </message>
        <message id="status-detail-filtered">
            <source>Filtered</source>
            <translation>已過濾</translation>
        </message>
        <message id="status-detail-in-thread" numerus="yes">
            <source>%n in thread</source>
            <translation>
                <numerusform>對話中 %n 則</numerusform>
            </translation>
        </message>
        <message id="status-detail-link-copied">
            <source>Post link copied to clipboard</source>
            <translation>訊息連結已複製到剪貼簿</translation>
        </message>
        <message id="status-detail-more">
            <source>More</source>
            <translation>更多</translation>
        </message>
        <message id="status-detail-original">
            <source>Original post</source>
            <translation>原訊息</translation>
        </message>
        <message id="status-detail-replies" numerus="yes">
            <source>%n replies</source>
            <translation>
                <numerusform>%n 則回覆</numerusform>
            </translation>
        </message>
        <message id="status-detail-save-screenshot">
            <source>Save screenshot</source>
            <translation>儲存截圖</translation>
        </message>
        <message id="status-detail-text-copied">
            <source>Post text copied to clipboard</source>
            <translation>訊息文字已複製到剪貼簿</translation>
        </message>
        <message id="status-detail-title">
            <source>Post details</source>
            <translation>訊息詳情</translation>
        </message>
        <message id="status-detail-view-location">
            <source>View location</source>
            <translation>查看位置</translation>
        </message>
        <message id="status-via-prefix">
            <source>via </source>
            <translation>透過</translation>
        </message>
        <message id="status.hasPhoto">
            <source>Has a photo</source>
            <translation>含圖片</translation>
        </message>
        <message id="storage-damaged-message">
            <source>Tavlo kept everything it could still read, and set a copy of the damaged file aside.</source>
            <translation>Tavlo 保留了所有仍可讀取的資料，並另存了一份損毀檔案的副本。</translation>
        </message>
        <message id="storage-damaged-title">
            <source>Saved data was damaged</source>
            <translation>已儲存的資料已損毀</translation>
        </message>
        <message id="tab-home">
            <source>Home</source>
            <translation>首頁</translation>
        </message>
        <message id="tab-mentions">
            <source>Mentions</source>
            <translation>提到我的</translation>
        </message>
        <message id="tab-messages">
            <source>Messages</source>
            <translation>私信</translation>
        </message>
        <message id="tab-my-space">
            <source>My space</source>
            <translation>我的空間</translation>
        </message>
        <message id="tab-search">
            <source>Search</source>
            <translation>搜尋</translation>
        </message>
        <message id="time.days" numerus="yes">
            <source>%n days ago</source>
            <translation>
                <numerusform>%n 天前</numerusform>
            </translation>
        </message>
        <message id="time.hours" numerus="yes">
            <source>%n hours ago</source>
            <translation>
                <numerusform>%n 小時前</numerusform>
            </translation>
        </message>
        <message id="time.justNow">
            <source>Just now</source>
            <translation>剛剛</translation>
        </message>
        <message id="time.minutes" numerus="yes">
            <source>%n minutes ago</source>
            <translation>
                <numerusform>%n 分鐘前</numerusform>
            </translation>
        </message>
        <message id="timeline-at-mentions">
            <source>@Mentions</source>
            <translation>@提到我的</translation>
        </message>
        <message id="timeline-gap-failed">
            <source>Couldn't load the missing posts: %1</source>
            <translation>無法載入缺少的訊息：%1</translation>
        </message>
        <message id="timeline-post-contains-filtered-keyword">
            <source>This post contains a filtered keyword</source>
            <translation>此訊息包含被過濾的關鍵字</translation>
        </message>
        <message id="timeline-post-filtered">
            <source>This post is filtered</source>
            <translation>此訊息已被過濾</translation>
        </message>
        <message id="timeline-post-mentions-filtered-user">
            <source>This post mentions a filtered user</source>
            <translation>此訊息提到了被過濾的使用者</translation>
        </message>
        <message id="timeline-show-more">
            <source>Show more</source>
            <translation>顯示更多</translation>
        </message>
        <message id="tray-quit">
            <source>Quit</source>
            <translation>結束</translation>
        </message>
        <message id="tray-show">
            <source>Show</source>
            <translation>顯示</translation>
        </message>
        <message id="trimmer-create-gif">
            <source>Create GIF</source>
            <translation>製作 GIF</translation>
        </message>
        <message id="trimmer-create-gif-message">
            <source>Sharper image or smoother motion</source>
            <translation>更清晰的畫面還是更流暢的動作</translation>
        </message>
        <message id="trimmer-creating-gif">
            <source>Creating GIF…</source>
            <translation>正在製作 GIF…</translation>
        </message>
        <message id="trimmer-gif-failed">
            <source>Couldn't create GIF</source>
            <translation>無法製作 GIF</translation>
        </message>
        <message id="trimmer-gif-failed-hdr">
            <source>This device can't decode this video (it may be HDR). Try again on the device that recorded it.</source>
            <translation>此裝置無法解碼該影片（可能是 HDR 影片）。請在拍攝該影片的裝置上重試。</translation>
        </message>
        <message id="trimmer-gif-failed-message">
            <source>Something went wrong creating the GIF. Please try again.</source>
            <translation>製作 GIF 時出錯，請重試。</translation>
        </message>
        <message id="trimmer-pause">
            <source>Pause</source>
            <translation>暫停</translation>
        </message>
        <message id="trimmer-play">
            <source>Play</source>
            <translation>播放</translation>
        </message>
        <message id="trimmer-sharper">
            <source>Sharper</source>
            <translation>更清晰</translation>
        </message>
        <message id="trimmer-smoother">
            <source>Smoother</source>
            <translation>更流暢</translation>
        </message>
        <message id="trimmer-title">
            <source>Pick a clip up to 10 seconds</source>
            <translation>選擇不超過 10 秒的片段</translation>
        </message>
        <message id="unit-days">
            <source>%1d</source>
            <translation>%1天</translation>
        </message>
        <message id="unit-months">
            <source>%1mo</source>
            <translation>%1月</translation>
        </message>
        <message id="unit-years">
            <source>%1y</source>
            <translation>%1年</translation>
        </message>
        <message id="update-action">
            <source>Update</source>
            <translation>更新</translation>
        </message>
        <message id="update-available">
            <source>Update available</source>
            <translation>有可用更新</translation>
        </message>
        <message id="update-available-version">
            <source>Tavlo %1 is now available</source>
            <translation>Tavlo %1 現已推出</translation>
        </message>
        <message id="userlist-accept-request">
            <source>Accept request</source>
            <translation>接受請求</translation>
        </message>
        <message id="userlist-counts">
            <source>%1 Following · %2 Followers · %3 Posts</source>
            <translation>關注 %1 · 粉絲 %2 · 訊息 %3</translation>
        </message>
        <message id="userlist-handle-request">
            <source>Handle request</source>
            <translation>處理請求</translation>
        </message>
        <message id="userlist-ignore-request">
            <source>Ignore request</source>
            <translation>忽略請求</translation>
        </message>
        <message id="welcome-add-account">
            <source>Add an account</source>
            <translation>新增帳號</translation>
        </message>
        <message id="welcome-import">
            <source>Import Tavlo 2 archive</source>
            <translation>匯入 Tavlo 2 封存檔</translation>
        </message>
        <message id="welcome-import-file-type">
            <source>Tavlo 2 archive (*.zip)</source>
            <translation>Tavlo 2 封存檔 (*.zip)</translation>
        </message>
        <message id="welcome-import-subtitle">
            <source>Choose tavlo2_exported.zip</source>
            <translation>選擇 tavlo2_exported.zip</translation>
        </message>
        <message id="welcome-title">
            <source>Long time no see</source>
            <translation>好久不見</translation>
        </message>
        <message id="widget.empty">
            <source>Nothing here yet</source>
            <translation>這裡還什麼都沒有</translation>
        </message>
        <message id="widget.host.edit.noAccount">
            <source>Sign in to Tavlo to choose what this widget shows.</source>
            <translation>登入 Tavlo 後即可選擇此小工具顯示的內容。</translation>
        </message>
        <message id="widget.host.edit.title">
            <source>Edit widget</source>
            <translation>編輯小工具</translation>
        </message>
        <message id="widget.host.family.extraLarge">
            <source>Extra large</source>
            <translation>特大</translation>
        </message>
        <message id="widget.host.family.extraLargePortrait">
            <source>Extra large portrait</source>
            <translation>特大（直式）</translation>
        </message>
        <message id="widget.host.family.large">
            <source>Large</source>
            <translation>大</translation>
        </message>
        <message id="widget.host.family.medium">
            <source>Medium</source>
            <translation>中</translation>
        </message>
        <message id="widget.host.family.small">
            <source>Small</source>
            <translation>小</translation>
        </message>
        <message id="widget.host.gallery.title">
            <source>Add widget</source>
            <translation>新增小工具</translation>
        </message>
        <message id="widget.host.menu.add">
            <source>Add widget...</source>
            <translation>新增小工具...</translation>
        </message>
        <message id="widget.host.menu.edit">
            <source>Edit widget...</source>
            <translation>編輯小工具...</translation>
        </message>
        <message id="widget.host.menu.remove">
            <source>Remove</source>
            <translation>移除</translation>
        </message>
        <message id="widget.host.menu.size">
            <source>Size</source>
            <translation>尺寸</translation>
        </message>
        <message id="widget.title">
            <source>Browse around</source>
            <translation>隨便看看</translation>
        </message>
    </context>
</TS>
