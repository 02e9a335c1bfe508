<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans" sourcelanguage="en">
    <context>
        <name />
        <message id="accounts-add-new">
            <source>Add a new account</source>
            <translation>添加新账号</translation>
        </message>
        <message id="accounts-add-or-manage">
            <source>Add / manage accounts</source>
            <translation>添加/管理账号</translation>
        </message>
        <message id="accounts-delete-failed">
            <source>Couldn't delete the account</source>
            <translation>无法删除账号</translation>
        </message>
        <message id="accounts-delete-question">
            <source>Delete "%1"?

Associated drafts and other data will be removed too. This can't be undone.</source>
            <translation>删除“%1”？

相关的草稿和其他数据也会一并删除，且无法撤销。</translation>
        </message>
        <message id="accounts-delete-title">
            <source>Delete account</source>
            <translation>删除账号</translation>
        </message>
        <message id="accounts-deleted">
            <source>Account "%1" and its drafts were deleted</source>
            <translation>账号“%1”及其草稿已删除</translation>
        </message>
        <message id="accounts-keyring-locked">
            <source>The keyring is locked</source>
            <translation>钥匙环已锁定</translation>
        </message>
        <message id="accounts-keyring-locked-hint">
            <source>Tavlo keeps your accounts in the desktop's keyring. Unlock it to see them.</source>
            <translation>Tavlo 将你的账号保存在桌面的钥匙环中。解锁后即可看到它们。</translation>
        </message>
        <message id="accounts-keyring-unlock">
            <source>Unlock</source>
            <translation>解锁</translation>
        </message>
        <message id="accounts-list-unreadable">
            <source>Tavlo couldn't read your saved accounts. They were left as they are.</source>
            <translation>无法读取已保存的账号。这些账号保持原样。</translation>
        </message>
        <message id="accounts-list-unreadable-title">
            <source>Can't read your accounts</source>
            <translation>无法读取你的账号</translation>
        </message>
        <message id="accounts-title">
            <source>Accounts</source>
            <translation>账号</translation>
        </message>
        <message id="activity-delete-failed">
            <source>Couldn't delete the message, please try again</source>
            <translation>消息删除失败,请重试</translation>
        </message>
        <message id="activity-deleted">
            <source>Message deleted</source>
            <translation>消息已删除</translation>
        </message>
        <message id="activity-deleting">
            <source>Deleting message…</source>
            <translation>正在删除消息…</translation>
        </message>
        <message id="activity-draft-saved">
            <source>Draft saved</source>
            <translation>草稿已保存</translation>
        </message>
        <message id="activity-post-failed">
            <source>Couldn't send — saved as a draft</source>
            <translation>发送失败 — 已存为草稿</translation>
        </message>
        <message id="activity-posted">
            <source>Message sent — it will post after review</source>
            <translation>消息已发送 — 审核后发布</translation>
        </message>
        <message id="browser-address-refused">
            <source>Tavlo opens only web addresses here, not “%1”.</source>
            <translation>Tavlo 在这里只能打开网址，无法打开“%1”。</translation>
        </message>
        <message id="browser-back">
            <source>Back</source>
            <translation>后退</translation>
        </message>
        <message id="browser-clear-data">
            <source>Clear cache and site data</source>
            <translation>清除缓存和网站数据</translation>
        </message>
        <message id="browser-copy-link">
            <source>Copy link</source>
            <translation>复制链接</translation>
        </message>
        <message id="browser-data-cleared">
            <source>Cache and site data cleared</source>
            <translation>已清除缓存和网站数据</translation>
        </message>
        <message id="browser-external-question">
            <source>%1 opens “%2:” links.
%3</source>
            <translation>%1 将打开“%2:”链接。
%3</translation>
        </message>
        <message id="browser-external-title">
            <source>Open in another application?</source>
            <translation>在其他应用中打开？</translation>
        </message>
        <message id="browser-forward">
            <source>Forward</source>
            <translation>前进</translation>
        </message>
        <message id="browser-link-copied">
            <source>Link copied to clipboard</source>
            <translation>链接已复制到剪贴板</translation>
        </message>
        <message id="browser-no-application">
            <source>No application opens “%1:” links.</source>
            <translation>没有可以打开“%1:”链接的应用。</translation>
        </message>
        <message id="browser-open">
            <source>Open</source>
            <translation>打开</translation>
        </message>
        <message id="browser-open-in-browser">
            <source>Open in the default browser</source>
            <translation>在默认浏览器中打开</translation>
        </message>
        <message id="browser-open-outside">
            <source>Open outside</source>
            <translation>在外部打开</translation>
        </message>
        <message id="browser-reload">
            <source>Reload</source>
            <translation>重新加载</translation>
        </message>
        <message id="browser-share">
            <source>Share</source>
            <translation>分享</translation>
        </message>
        <message id="common-all-content-shown">
            <source>All content shown, per the user's settings</source>
            <translation>依据饭友设置，已展示所有内容</translation>
        </message>
        <message id="common-back">
            <source>Back</source>
            <translation>返回</translation>
        </message>
        <message id="common-block-list">
            <source>Block list</source>
            <translation>黑名单</translation>
        </message>
        <message id="common-browse-by-page">
            <source>Browse by page</source>
            <translation>按页浏览</translation>
        </message>
        <message id="common-cancel">
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message id="common-close">
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message id="common-content-filter">
            <source>Content filter</source>
            <translation>内容过滤</translation>
        </message>
        <message id="common-count-items" numerus="yes">
            <source>%n items</source>
            <translation>
                <numerusform>%n 条内容</numerusform>
            </translation>
        </message>
        <message id="common-delete">
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message id="common-delete-post">
            <source>Delete post</source>
            <translation>删除消息</translation>
        </message>
        <message id="common-delete-post-question">
            <source>Delete this post?</source>
            <translation>删除这条消息？</translation>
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
            <translation>无法更改收藏</translation>
        </message>
        <message id="common-favorites">
            <source>Favorites</source>
            <translation>收藏</translation>
        </message>
        <message id="common-feedback-and-reports">
            <source>Feedback &amp; reports</source>
            <translation>反馈与举报</translation>
        </message>
        <message id="common-filter-user">
            <source>Filter user</source>
            <translation>过滤用户</translation>
        </message>
        <message id="common-follow-requests">
            <source>Follow requests</source>
            <translation>关注请求</translation>
        </message>
        <message id="common-followers">
            <source>Followers</source>
            <translation>粉丝</translation>
        </message>
        <message id="common-following">
            <source>Following</source>
            <translation>关注</translation>
        </message>
        <message id="common-hide-filtered-content">
            <source>Hide filtered content</source>
            <translation>隐藏被过滤的内容</translation>
        </message>
        <message id="common-just-now">
            <source>just now</source>
            <translation>刚刚</translation>
        </message>
        <message id="common-keyword-hint">
            <source>Separate keywords with "|"</source>
            <translation>多个关键词可用"|"分隔</translation>
        </message>
        <message id="common-loading">
            <source>Loading…</source>
            <translation>正在加载...</translation>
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
            <translation>照片</translation>
        </message>
        <message id="common-posts">
            <source>Posts</source>
            <translation>消息</translation>
        </message>
        <message id="common-posts-they-follow">
            <source>Posts they follow</source>
            <translation>TA 关注的消息</translation>
        </message>
        <message id="common-refresh">
            <source>Refresh</source>
            <translation>刷新</translation>
        </message>
        <message id="common-refresh-failed">
            <source>Refresh failed, please try again</source>
            <translation>刷新失败，请再试一次</translation>
        </message>
        <message id="common-reply">
            <source>Reply</source>
            <translation>回复</translation>
        </message>
        <message id="common-repost">
            <source>Repost</source>
            <translation>转发</translation>
        </message>
        <message id="common-retry">
            <source>Retry</source>
            <translation>重试</translation>
        </message>
        <message id="common-save-failed">
            <source>Save failed</source>
            <translation>保存失败</translation>
        </message>
        <message id="common-saved-to-downloads">
            <source>Saved to Downloads</source>
            <translation>已保存到下载文件夹</translation>
        </message>
        <message id="common-search">
            <source>Search</source>
            <translation>搜索</translation>
        </message>
        <message id="common-sending">
            <source>Sending…</source>
            <translation>发送中</translation>
        </message>
        <message id="common-settings">
            <source>Settings</source>
            <translation>设置</translation>
        </message>
        <message id="common-unfavorite">
            <source>Remove from favorites</source>
            <translation>取消收藏</translation>
        </message>
        <message id="common-wrong-passcode">
            <source>Wrong passcode!</source>
            <translation>密码错误！</translation>
        </message>
        <message id="compose-account-changed">
            <source>Account changed</source>
            <translation>账号已更改</translation>
        </message>
        <message id="compose-account-changed-message">
            <source>The account linked to this draft was removed; it's now set to your current account.</source>
            <translation>此草稿关联的账号已被移除，已改为当前账号。</translation>
        </message>
        <message id="compose-add-hashtag">
            <source>Add hashtag</source>
            <translation>添加话题</translation>
        </message>
        <message id="compose-add-location">
            <source>Add current location</source>
            <translation>添加当前位置</translation>
        </message>
        <message id="compose-add-mention">
            <source>Add mention</source>
            <translation>添加提及</translation>
        </message>
        <message id="compose-add-now-playing">
            <source>Add Now Playing</source>
            <translation>添加正在播放</translation>
        </message>
        <message id="compose-building-long-image">
            <source>Building long image…</source>
            <translation>正在生成长图…</translation>
        </message>
        <message id="compose-cant-add-location">
            <source>Can't add current location</source>
            <translation>无法添加当前位置</translation>
        </message>
        <message id="compose-cant-add-photo">
            <source>Can't add photo</source>
            <translation>无法添加照片</translation>
        </message>
        <message id="compose-cant-add-photo-message">
            <source>Couldn't compress the photo, or its format isn't supported</source>
            <translation>无法压缩照片，或不支持其格式</translation>
        </message>
        <message id="compose-close">
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message id="compose-close-tip">
            <source>Close tip</source>
            <translation>关闭提示</translation>
        </message>
        <message id="compose-compress-further">
            <source>Compress further</source>
            <translation>进一步压缩</translation>
        </message>
        <message id="compose-compressing">
            <source>Compressing…</source>
            <translation>正在压缩…</translation>
        </message>
        <message id="compose-convert-to-gif">
            <source>Convert to GIF</source>
            <translation>转换为 GIF</translation>
        </message>
        <message id="compose-delete-photo">
            <source>Delete photo</source>
            <translation>删除照片</translation>
        </message>
        <message id="compose-discard">
            <source>Discard</source>
            <translation>放弃</translation>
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
            <translation>GIF 无法像照片那样进一步压缩。它会尽量保持在 3 MB 的上传限制内，但无法保证。如果上传失败，请缩短片段后重新制作。</translation>
        </message>
        <message id="compose-gif-slightly-over">
            <source>The GIF is slightly over the %1 MB limit — the upload may fail. Try shortening the video and retry.</source>
            <translation>GIF 略微超过了 %1 MB 的限制，上传可能会失败。请尝试缩短视频后重试。</translation>
        </message>
        <message id="compose-gif-too-large">
            <source>GIF may be too large</source>
            <translation>GIF 可能过大</translation>
        </message>
        <message id="compose-gif-too-large-size">
            <source>The GIF is %1 MB, over the %2 MB limit — the upload may fail. Try shortening the video and retry.</source>
            <translation>GIF 为 %1 MB，超过了 %2 MB 的限制，上传可能会失败。请尝试缩短视频后重试。</translation>
        </message>
        <message id="compose-live-photo">
            <source>Live Photo</source>
            <translation>实况照片</translation>
        </message>
        <message id="compose-live-photo-message">
            <source>This is a Live Photo. You can also convert it to a GIF to post.</source>
            <translation>这是一张实况照片，也可以转换为 GIF 发布。</translation>
        </message>
        <message id="compose-location-denied">
            <source>Location permissions are denied</source>
            <translation>定位权限被拒绝</translation>
        </message>
        <message id="compose-location-disabled">
            <source>Location services are disabled.</source>
            <translation>定位服务已关闭。</translation>
        </message>
        <message id="compose-location-failed">
            <source>Couldn't get your location (%1)</source>
            <translation>无法获取你的位置（%1）</translation>
        </message>
        <message id="compose-location-timed-out">
            <source>Locating timed out. Move outdoors or near a window and try again.</source>
            <translation>定位超时。请移到户外或靠近窗户后重试。</translation>
        </message>
        <message id="compose-long-image-failed">
            <source>Couldn't build long image</source>
            <translation>无法生成长图</translation>
        </message>
        <message id="compose-merge-failed">
            <source>Failed to merge the photos</source>
            <translation>照片合并失败</translation>
        </message>
        <message id="compose-photo-cant-be-read">
            <source>The photo can't be read</source>
            <translation>无法读取照片</translation>
        </message>
        <message id="compose-photo-gone">
            <source>The linked photo is gone (%1)</source>
            <translation>关联的照片已不存在（%1）</translation>
        </message>
        <message id="compose-photo-library">
            <source>Photo Library</source>
            <translation>照片图库</translation>
        </message>
        <message id="compose-photo-missing">
            <source>Photo missing</source>
            <translation>照片丢失</translation>
        </message>
        <message id="compose-photo-no-longer-exists">
            <source>The photo no longer exists</source>
            <translation>照片已不存在</translation>
        </message>
        <message id="compose-photo-options">
            <source>Photo options</source>
            <translation>照片选项</translation>
        </message>
        <message id="compose-photo-size">
            <source>Photo size %1 MB</source>
            <translation>照片大小 %1 MB</translation>
        </message>
        <message id="compose-photo-size-message">
            <source>The photo is kept within the 4 MB upload limit where possible. If the upload fails, you can compress it further.</source>
            <translation>照片会尽量保持在 4 MB 的上传限制内。如果上传失败，可以进一步压缩。</translation>
        </message>
        <message id="compose-photo-unreadable">
            <source>The photo file is missing or can't be read</source>
            <translation>照片文件不存在或无法读取</translation>
        </message>
        <message id="compose-placeholder">
            <source>What are you doing?</source>
            <translation>你在做什么？</translation>
        </message>
        <message id="compose-save">
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message id="compose-save-changes">
            <source>Save changes</source>
            <translation>保存更改</translation>
        </message>
        <message id="compose-save-changes-question">
            <source>Save your latest changes?</source>
            <translation>保存最新的更改吗？</translation>
        </message>
        <message id="compose-save-to-album">
            <source>Save to album</source>
            <translation>保存到相册</translation>
        </message>
        <message id="compose-saved-to-album">
            <source>Saved to album</source>
            <translation>已保存到相册</translation>
        </message>
        <message id="compose-send">
            <source>Send</source>
            <translation>发送</translation>
        </message>
        <message id="compose-stitch-tip">
            <source>Tip: pick several photos to stitch into one long image</source>
            <translation>提示：选择多张照片可拼接成一张长图</translation>
        </message>
        <message id="compose-use-anyway">
            <source>Use anyway</source>
            <translation>仍然使用</translation>
        </message>
        <message id="compose-use-still-photo">
            <source>Use still photo</source>
            <translation>使用静态照片</translation>
        </message>
        <message id="config.account">
            <source>Account</source>
            <translation>账号</translation>
        </message>
        <message id="config.kind.search">
            <source>Saved searches</source>
            <translation>保存的搜索</translation>
        </message>
        <message id="config.kind.user">
            <source>Starred users</source>
            <translation>星标用户</translation>
        </message>
        <message id="config.source">
            <source>Source</source>
            <translation>内容来源</translation>
        </message>
        <message id="control.compose.description">
            <source>Start a new post in Tavlo</source>
            <translation>在 Tavlo 中发一条新消息</translation>
        </message>
        <message id="control.compose.title">
            <source>New post</source>
            <translation>发新消息</translation>
        </message>
        <message id="drafts-choose-account">
            <source>Choose account</source>
            <translation>选择账号</translation>
        </message>
        <message id="drafts-count" numerus="yes">
            <source>%n drafts</source>
            <translation>
                <numerusform>%n 条草稿</numerusform>
            </translation>
        </message>
        <message id="drafts-delete-failed">
            <source>Couldn't delete the draft</source>
            <translation>无法删除草稿</translation>
        </message>
        <message id="drafts-delete-question">
            <source>Delete this draft? Its data will be removed too, and this can't be undone.</source>
            <translation>删除这条草稿？相关数据也会被删除，且无法撤销。</translation>
        </message>
        <message id="drafts-delete-title">
            <source>Delete draft</source>
            <translation>删除草稿</translation>
        </message>
        <message id="drafts-empty">
            <source>No drafts yet</source>
            <translation>还没有草稿</translation>
        </message>
        <message id="drafts-empty-account">
            <source>This account has no drafts yet</source>
            <translation>该账号还没有草稿</translation>
        </message>
        <message id="drafts-empty-footnote">
            <source>Unsent posts are saved here automatically</source>
            <translation>未发送的消息会自动保存在这里</translation>
        </message>
        <message id="drafts-kind-new">
            <source>New post</source>
            <translation>新消息</translation>
        </message>
        <message id="drafts-kind-reply">
            <source>Reply to %1</source>
            <translation>回复 %1</translation>
        </message>
        <message id="drafts-kind-repost">
            <source>Repost %1</source>
            <translation>转发 %1</translation>
        </message>
        <message id="drafts-no-text">
            <source>(no text)</source>
            <translation>（无文字）</translation>
        </message>
        <message id="drafts-photo-missing">
            <source>Photo missing</source>
            <translation>照片丢失</translation>
        </message>
        <message id="drafts-state-edited">
            <source>Edited on %1</source>
            <translation>编辑于 %1</translation>
        </message>
        <message id="drafts-state-failed">
            <source>Failed on %1</source>
            <translation>%1 发送失败</translation>
        </message>
        <message id="drafts-state-sent">
            <source>Sent!</source>
            <translation>已发送！</translation>
        </message>
        <message id="error-authentication-failed">
            <source>Authentication failed, please sign in again</source>
            <translation>认证失败，请重新登录</translation>
        </message>
        <message id="error-bad-certificate">
            <source>Certificate error connecting to Fanfou, please check your network</source>
            <translation>连接到饭否时遇到证书错误，请检查网络状况</translation>
        </message>
        <message id="error-cancelled">
            <source>The request was cancelled</source>
            <translation>请求已被取消</translation>
        </message>
        <message id="error-compress-failed">
            <source>Something went wrong compressing the photo</source>
            <translation>压缩照片时遇到未知错误</translation>
        </message>
        <message id="error-compress-unsupported-format">
            <source>Something went wrong compressing the photo — its format isn't supported</source>
            <translation>压缩照片时遇到未知错误，照片格式不支持</translation>
        </message>
        <message id="error-couldnt-load-content">
            <source>Couldn't load content.
If this keeps happening, please report it — or the Fanfou API may be temporarily unavailable.</source>
            <translation>无法读取内容，
若持续出现请报告此问题，或是饭否 API 暂不可用</translation>
        </message>
        <message id="error-fanfou-message">
            <source>Fanfou: %1</source>
            <translation>饭否提示：%1</translation>
        </message>
        <message id="error-filter-user-without-id">
            <source>This user can't be filtered</source>
            <translation>无法过滤此用户</translation>
        </message>
        <message id="error-invalid-request">
            <source>Invalid request, please check and try again</source>
            <translation>无效请求，请检查内容后重试</translation>
        </message>
        <message id="error-merge-empty-selection">
            <source>Can't merge images — the selection is empty</source>
            <translation>无法合并图片，选择内容为空</translation>
        </message>
        <message id="error-network">
            <source>Network error — the Fanfou server may also be having trouble</source>
            <translation>网络连接异常，也可能是饭否服务器遇到故障</translation>
        </message>
        <message id="error-no-permission">
            <source>You don't have permission to access this</source>
            <translation>没有权限访问此内容</translation>
        </message>
        <message id="error-not-found">
            <source>Content not found — it may have been deleted, or you don't have access</source>
            <translation>无法找到内容，已被删除或没有权限访问</translation>
        </message>
        <message id="error-photo-too-large">
            <source>The photo is too large, please check and try again</source>
            <translation>上传照片过大，请检查后重试</translation>
        </message>
        <message id="error-redirect-refused">
            <source>The Fanfou server sent the request on to an address Tavlo won't follow</source>
            <translation>饭否服务器将请求转到了 Tavlo 不会前往的地址</translation>
        </message>
        <message id="error-request-too-large">
            <source>The Fanfou server refused the request as too large</source>
            <translation>饭否服务器拒绝了过大的请求</translation>
        </message>
        <message id="error-server-status">
            <source>The Fanfou server answered with an error (HTTP %1)</source>
            <translation>饭否服务器返回了错误（HTTP %1）</translation>
        </message>
        <message id="error-something-went-wrong">
            <source>Something went wrong</source>
            <translation>遇到了一个错误</translation>
        </message>
        <message id="error-storage">
            <source>Couldn't read or save data on this device</source>
            <translation>无法读取或保存本机数据</translation>
        </message>
        <message id="error-timed-out">
            <source>The request timed out, please check your connection</source>
            <translation>请求超时，请检查网络状况</translation>
        </message>
        <message id="error-unknown">
            <source>An unknown error occurred</source>
            <translation>遇到未知错误</translation>
        </message>
        <message id="filter-apply">
            <source>Apply</source>
            <translation>应用</translation>
        </message>
        <message id="filter-delete-failed">
            <source>Couldn't delete the rule</source>
            <translation>无法删除规则</translation>
        </message>
        <message id="filter-empty-keywords">
            <source>No keywords are filtered</source>
            <translation>没有被过滤的关键词</translation>
        </message>
        <message id="filter-empty-posts">
            <source>No posts are filtered</source>
            <translation>没有被过滤的消息</translation>
        </message>
        <message id="filter-empty-users">
            <source>No users are filtered</source>
            <translation>没有被过滤的用户</translation>
        </message>
        <message id="filter-keyword">
            <source>Filter keyword</source>
            <translation>过滤关键词</translation>
        </message>
        <message id="filter-keyword-invalid">
            <source>This keyword isn't a valid pattern</source>
            <translation>这个关键词不是有效的模式</translation>
        </message>
        <message id="filter-keyword-matches-everything">
            <source>This keyword would hide every post</source>
            <translation>这个关键词会隐藏所有消息</translation>
        </message>
        <message id="filter-keyword-needed">
            <source>Type a keyword first</source>
            <translation>请先输入关键词</translation>
        </message>
        <message id="filter-more">
            <source>More</source>
            <translation>更多</translation>
        </message>
        <message id="filter-profile-failed">
            <source>Couldn't load this profile</source>
            <translation>无法加载此用户资料</translation>
        </message>
        <message id="filter-save-failed">
            <source>Couldn't save the filter</source>
            <translation>无法保存过滤规则</translation>
        </message>
        <message id="filter-scope-notice">
            <source>Content filtering applies to Home, mentions, Browse around, and search results. It doesn't apply to a user's own posts or the favorites list.</source>
            <translation>内容过滤适用于首页、提到我的、随便看看和搜索结果，不适用于用户自己的消息和收藏列表。</translation>
        </message>
        <message id="filter-status-menu">
            <source>Filter…</source>
            <translation>过滤…</translation>
        </message>
        <message id="filter-tab-keywords">
            <source>Keywords</source>
            <translation>关键词</translation>
        </message>
        <message id="filter-tab-users">
            <source>Users</source>
            <translation>用户</translation>
        </message>
        <message id="filter-this-post">
            <source>Filter this post and its reposts</source>
            <translation>过滤这条消息及其转发</translation>
        </message>
        <message id="filter-title">
            <source>Filter</source>
            <translation>过滤</translation>
        </message>
        <message id="gallery-photo-failed">
            <source>The photo could not be loaded</source>
            <translation>照片无法加载</translation>
        </message>
        <message id="gallery-save">
            <source>Save to Downloads</source>
            <translation>保存到下载</translation>
        </message>
        <message id="import-accounts-skipped" numerus="yes">
            <source>%n accounts in the archive were skipped: their ids can't be used</source>
            <translation>
                <numerusform>归档中有 %n 个账号因 ID 无法使用而被跳过</numerusform>
            </translation>
        </message>
        <message id="import-archive-unreadable">
            <source>The archive could not be read</source>
            <translation>无法读取该压缩包</translation>
        </message>
        <message id="import-archive-unsafe">
            <source>The archive holds entries that cannot be imported safely</source>
            <translation>压缩包中含有无法安全导入的内容</translation>
        </message>
        <message id="import-complete">
            <source>Import complete</source>
            <translation>导入完成</translation>
        </message>
        <message id="import-draft-image-refused">
            <source>A draft's image could not be imported</source>
            <translation>有草稿的图片无法导入</translation>
        </message>
        <message id="import-extracting">
            <source>Extracting…</source>
            <translation>正在解压…</translation>
        </message>
        <message id="import-failed">
            <source>Import failed</source>
            <translation>导入失败</translation>
        </message>
        <message id="import-importing">
            <source>Importing…</source>
            <translation>正在导入…</translation>
        </message>
        <message id="import-partly-failed">
            <source>Some items couldn't be imported</source>
            <translation>部分项目无法导入</translation>
        </message>
        <message id="import-reading">
            <source>Reading…</source>
            <translation>正在读取…</translation>
        </message>
        <message id="link-refused">
            <source>This link can't be opened</source>
            <translation>无法打开此链接</translation>
        </message>
        <message id="local-caches-clear-now">
            <source>Clear now</source>
            <translation>立即清除</translation>
        </message>
        <message id="local-caches-sizes">
            <source>Image cache: %1 MB · Data cache: %2 MB</source>
            <translation>图片缓存：%1 MB · 数据缓存：%2 MB</translation>
        </message>
        <message id="lock-backspace">
            <source>Delete the last digit</source>
            <translation>删除最后一位</translation>
        </message>
        <message id="lock-biometric">
            <source>Unlock with fingerprint</source>
            <translation>使用指纹解锁</translation>
        </message>
        <message id="lock-check-failed">
            <source>The passcode could not be checked</source>
            <translation>无法验证密码</translation>
        </message>
        <message id="lock-create-title">
            <source>Create passcode</source>
            <translation>创建密码</translation>
        </message>
        <message id="lock-keyring-notice">
            <source>Tavlo stays locked until the keyring can be read.</source>
            <translation>在能读取密钥环之前，Tavlo 将保持锁定。</translation>
        </message>
        <message id="lock-other-account">
            <source>Sign in with the account you picked to reset the passcode.</source>
            <translation>请使用所选账号登录以重置密码。</translation>
        </message>
        <message id="lock-passcodes-differ">
            <source>The passcodes don't match</source>
            <translation>两次输入的密码不一致</translation>
        </message>
        <message id="lock-pick-account">
            <source>Pick the account to sign in with</source>
            <translation>选择要登录的账号</translation>
        </message>
        <message id="lock-repeat-title">
            <source>Repeat passcode</source>
            <translation>再次输入密码</translation>
        </message>
        <message id="lock-save-failed">
            <source>The passcode could not be saved</source>
            <translation>无法保存密码</translation>
        </message>
        <message id="lock-sign-in-again">
            <source>Sign in again to reset</source>
            <translation>重新登录以重置</translation>
        </message>
        <message id="lock-unlock-title">
            <source>Unlock Tavlo</source>
            <translation>解锁 Tavlo</translation>
        </message>
        <message id="lock-verify-title">
            <source>Verify passcode</source>
            <translation>验证密码</translation>
        </message>
        <message id="lock-wait">
            <source>Too many wrong passcodes. Try again in %1.</source>
            <translation>密码错误次数过多，请 %1后再试。</translation>
        </message>
        <message id="lock-wait-minutes" numerus="yes">
            <source>%n minutes</source>
            <translation>
                <numerusform>%n 分钟</numerusform>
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
            <translation>筛选</translation>
        </message>
        <message id="log-console-larger">
            <source>Larger text</source>
            <translation>放大文字</translation>
        </message>
        <message id="log-console-level">
            <source>Lowest level shown</source>
            <translation>显示的最低级别</translation>
        </message>
        <message id="log-console-refresh">
            <source>Show the latest events</source>
            <translation>显示最新事件</translation>
        </message>
        <message id="log-console-smaller">
            <source>Smaller text</source>
            <translation>缩小文字</translation>
        </message>
        <message id="log-console-title">
            <source>Console</source>
            <translation>控制台</translation>
        </message>
        <message id="log-console-to-end">
            <source>Scroll to the end</source>
            <translation>滚动到底部</translation>
        </message>
        <message id="message-delete-failed">
            <source>Failed to delete — please try again</source>
            <translation>删除失败，请重试</translation>
        </message>
        <message id="message-deleted">
            <source>Deleted</source>
            <translation>已删除</translation>
        </message>
        <message id="message-deleting">
            <source>Deleting…</source>
            <translation>删除中</translation>
        </message>
        <message id="message-send-failed">
            <source>Failed to send — tap to retry</source>
            <translation>发送失败，点击重试</translation>
        </message>
        <message id="message-sent">
            <source>Sent</source>
            <translation>已发送</translation>
        </message>
        <message id="messages-contact-fanfou">
            <source>Contact “FF小网管”</source>
            <translation>联系「FF小网管」</translation>
        </message>
        <message id="messages-contact-tavlo">
            <source>Contact “Tavlo”</source>
            <translation>联系「Tavlo」</translation>
        </message>
        <message id="messages-copied">
            <source>Message copied to clipboard</source>
            <translation>私信已复制到剪贴板</translation>
        </message>
        <message id="messages-copy">
            <source>Copy message</source>
            <translation>复制私信</translation>
        </message>
        <message id="messages-delete">
            <source>Delete this message</source>
            <translation>删除这条私信</translation>
        </message>
        <message id="messages-delete-question">
            <source>Delete this message?</source>
            <translation>删除这条私信？</translation>
        </message>
        <message id="messages-delete-title">
            <source>Delete message</source>
            <translation>删除私信</translation>
        </message>
        <message id="messages-feedback-fanfou">
            <source>For Fanfou issues or to report inappropriate content, contact “FF小网管”: %1</source>
            <translation>饭否的问题或举报不当内容，请联系「FF小网管」：%1</translation>
        </message>
        <message id="messages-feedback-tavlo">
            <source>For questions or feature feedback about Tavlo, contact the official “Tavlo” account: %1</source>
            <translation>关于 Tavlo 的问题或功能建议，请联系官方账号「Tavlo」：%1</translation>
        </message>
        <message id="messages-input-hint">
            <source>Up to 140 characters</source>
            <translation>最多 140 字</translation>
        </message>
        <message id="messages-report">
            <source>Report</source>
            <translation>举报</translation>
        </message>
        <message id="messages-send">
            <source>Send</source>
            <translation>发送</translation>
        </message>
        <message id="messages-unread">
            <source>Unread</source>
            <translation>未读</translation>
        </message>
        <message id="messages-view-profile">
            <source>View profile</source>
            <translation>查看资料</translation>
        </message>
        <message id="page-could-not-open">
            <source>This page couldn't be opened.</source>
            <translation>无法打开此页面。</translation>
        </message>
        <message id="page-not-built-yet">
            <source>This page isn't available yet.</source>
            <translation>此页面尚未提供。</translation>
        </message>
        <message id="paged-page-of">
            <source>Page %1 of %2</source>
            <translation>第 %1 页，共 %2 页</translation>
        </message>
        <message id="passcode-lock-biometric">
            <source>Biometric</source>
            <translation>生物</translation>
        </message>
        <message id="passcode-lock-biometric-off">
            <source>Passcode set · %1 recognition off</source>
            <translation>已设置密码 · %1识别已关闭</translation>
        </message>
        <message id="passcode-lock-biometric-on">
            <source>Passcode set · %1 recognition on</source>
            <translation>已设置密码 · %1识别已开启</translation>
        </message>
        <message id="passcode-lock-biometric-unavailable">
            <source>Passcode set · %1 recognition unavailable</source>
            <translation>已设置密码 · %1识别不可用</translation>
        </message>
        <message id="passcode-lock-change">
            <source>Change passcode</source>
            <translation>更改密码</translation>
        </message>
        <message id="passcode-lock-clear">
            <source>Clear passcode</source>
            <translation>清除密码</translation>
        </message>
        <message id="passcode-lock-face">
            <source>Face</source>
            <translation>面容</translation>
        </message>
        <message id="passcode-lock-fingerprint">
            <source>Fingerprint</source>
            <translation>指纹</translation>
        </message>
        <message id="passcode-lock-none">
            <source>No passcode set — tap to create</source>
            <translation>未设置密码 — 点按以创建</translation>
        </message>
        <message id="passcode-lock-options">
            <source>Passcode options</source>
            <translation>密码选项</translation>
        </message>
        <message id="passcode-lock-recognition">
            <source>%1 recognition</source>
            <translation>%1识别</translation>
        </message>
        <message id="passcode-lock-reset">
            <source>Passcode reset</source>
            <translation>密码已重置</translation>
        </message>
        <message id="passcode-lock-set">
            <source>Passcode set</source>
            <translation>密码已设置</translation>
        </message>
        <message id="passcode-lock-title">
            <source>Passcode lock</source>
            <translation>密码锁</translation>
        </message>
        <message id="passcode-lock-updated">
            <source>Passcode updated</source>
            <translation>密码已更新</translation>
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
            <translation>继续即表示你已阅读并同意隐私政策：
%1</translation>
        </message>
        <message id="privacy-title">
            <source>Privacy notice</source>
            <translation>隐私提示</translation>
        </message>
        <message id="profile-action-failed">
            <source>Action failed</source>
            <translation>操作失败</translation>
        </message>
        <message id="profile-block">
            <source>Block</source>
            <translation>屏蔽</translation>
        </message>
        <message id="profile-block-question">
            <source>Block %1?</source>
            <translation>屏蔽 %1？</translation>
        </message>
        <message id="profile-blocked">
            <source>Blocked</source>
            <translation>已屏蔽</translation>
        </message>
        <message id="profile-edit">
            <source>Edit profile</source>
            <translation>编辑资料</translation>
        </message>
        <message id="profile-follow">
            <source>Follow</source>
            <translation>关注</translation>
        </message>
        <message id="profile-follow-question">
            <source>Follow %1?</source>
            <translation>关注 %1？</translation>
        </message>
        <message id="profile-follow-request-sent">
            <source>Follow request sent</source>
            <translation>已发送关注请求</translation>
        </message>
        <message id="profile-follow-request-sent-message">
            <source>A follow request was sent to %1. Please wait for confirmation.</source>
            <translation>已向 %1 发送关注请求，请等待确认。</translation>
        </message>
        <message id="profile-follows-you">
            <source>Follows you</source>
            <translation>关注了你</translation>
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
            <translation>已复制用户信息到剪贴板</translation>
        </message>
        <message id="profile-joined">
            <source>Joined %1</source>
            <translation>加入于 %1</translation>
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
            <translation>更多选项</translation>
        </message>
        <message id="profile-mutual">
            <source>Mutual</source>
            <translation>互相关注</translation>
        </message>
        <message id="profile-send-dm">
            <source>Send DM</source>
            <translation>发私信</translation>
        </message>
        <message id="profile-star-user">
            <source>Star user</source>
            <translation>星标用户</translation>
        </message>
        <message id="profile-unblock">
            <source>Unblock</source>
            <translation>取消屏蔽</translation>
        </message>
        <message id="profile-unblock-question">
            <source>Unblock %1?</source>
            <translation>取消屏蔽 %1？</translation>
        </message>
        <message id="profile-unfollow">
            <source>Unfollow</source>
            <translation>取消关注</translation>
        </message>
        <message id="profile-unfollow-question">
            <source>Unfollow %1?</source>
            <translation>取消关注 %1？</translation>
        </message>
        <message id="profile-update-message">
            <source>Fanfou has disabled editing your profile from clients; it can only be done on the web.

After you update your profile, it may take a while to appear in Tavlo.</source>
            <translation>饭否已禁止在客户端编辑个人资料，只能在网页上修改。

更新资料后，可能需要一段时间才会在 Tavlo 中显示。</translation>
        </message>
        <message id="profile-update-title">
            <source>Update profile</source>
            <translation>更新资料</translation>
        </message>
        <message id="search-all-posts">
            <source>All posts</source>
            <translation>全部消息</translation>
        </message>
        <message id="search-browse-around">
            <source>Browse around</source>
            <translation>随便看看</translation>
        </message>
        <message id="search-clear-history">
            <source>Clear search history</source>
            <translation>清除搜索历史</translation>
        </message>
        <message id="search-delete-question">
            <source>Delete this search from history?</source>
            <translation>要从历史记录中删除此搜索吗？</translation>
        </message>
        <message id="search-delete-title">
            <source>Delete search</source>
            <translation>删除搜索</translation>
        </message>
        <message id="search-my-posts">
            <source>My posts</source>
            <translation>我的消息</translation>
        </message>
        <message id="search-save">
            <source>Save search</source>
            <translation>保存搜索</translation>
        </message>
        <message id="search-unsave">
            <source>Remove saved search</source>
            <translation>取消保存搜索</translation>
        </message>
        <message id="search-user-posts">
            <source>Search %1's posts</source>
            <translation>搜索 %1 的消息</translation>
        </message>
        <message id="settings-appearance">
            <source>Appearance</source>
            <translation>外观</translation>
        </message>
        <message id="settings-auto-refresh">
            <source>Auto refresh</source>
            <translation>自动刷新</translation>
        </message>
        <message id="settings-export-log">
            <source>Export log</source>
            <translation>导出日志</translation>
        </message>
        <message id="settings-filter-footnote">
            <source>Manage filter rules and content display</source>
            <translation>管理过滤规则与内容显示</translation>
        </message>
        <message id="settings-full-repost-text">
            <source>Edit full text when reposting</source>
            <translation>转发时编辑全文</translation>
        </message>
        <message id="settings-hide-avatars">
            <source>Hide avatars in lists</source>
            <translation>列表中隐藏头像</translation>
        </message>
        <message id="settings-import-archive">
            <source>Import Tavlo 2 archive</source>
            <translation>导入 Tavlo 2 归档</translation>
        </message>
        <message id="settings-import-archive-footnote">
            <source>Choose tavlo2_exported.zip</source>
            <translation>选择 tavlo2_exported.zip</translation>
        </message>
        <message id="settings-keep-position">
            <source>Keep reading position on refresh</source>
            <translation>刷新时保持阅读位置</translation>
        </message>
        <message id="settings-line-height">
            <source>Line height</source>
            <translation>行高</translation>
        </message>
        <message id="settings-line-height-auto">
            <source>Auto</source>
            <translation>自动</translation>
        </message>
        <message id="settings-mode-dark">
            <source>Dark</source>
            <translation>深色</translation>
        </message>
        <message id="settings-mode-light">
            <source>Light</source>
            <translation>浅色</translation>
        </message>
        <message id="settings-mode-system">
            <source>System</source>
            <translation>跟随系统</translation>
        </message>
        <message id="settings-needs-reload">
            <source>Needs UI reload</source>
            <translation>需要重新加载界面</translation>
        </message>
        <message id="settings-palette-engine">
            <source>Tavlo 2 theme colors</source>
            <translation>Tavlo 2 主题配色</translation>
        </message>
        <message id="settings-photo-full">
            <source>Full</source>
            <translation>完整</translation>
        </message>
        <message id="settings-photo-full-description">
            <source>Photos keep their own proportions</source>
            <translation>图片保持原有比例</translation>
        </message>
        <message id="settings-photo-small">
            <source>Small</source>
            <translation>小图</translation>
        </message>
        <message id="settings-photo-small-description">
            <source>A small square beside the text</source>
            <translation>文字旁的小方图</translation>
        </message>
        <message id="settings-photo-style">
            <source>Photo style</source>
            <translation>图片样式</translation>
        </message>
        <message id="settings-photo-wide">
            <source>Wide</source>
            <translation>宽幅</translation>
        </message>
        <message id="settings-photo-wide-description">
            <source>Every photo cropped to the same 16:9</source>
            <translation>所有图片统一裁切为 16:9</translation>
        </message>
        <message id="settings-privacy-policy">
            <source>View privacy policy</source>
            <translation>查看隐私政策</translation>
        </message>
        <message id="settings-reload-now">
            <source>Reload now</source>
            <translation>立即重新加载</translation>
        </message>
        <message id="settings-seed-color">
            <source>Seed color</source>
            <translation>种子颜色</translation>
        </message>
        <message id="settings-show-welcome">
            <source>Show the welcome page</source>
            <translation>显示欢迎页</translation>
        </message>
        <message id="settings-sort-self-posts">
            <source>Sort self posts</source>
            <translation>排序自己的消息</translation>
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
            <translation>独特而灵动的玻璃质感</translation>
        </message>
        <message id="settings-style-liquid">
            <source>Liquid</source>
            <translation>液态</translation>
        </message>
        <message id="settings-style-liquid-description">
            <source>The finest glass optics; uses more resources</source>
            <translation>最精致的玻璃光学效果，占用更多资源</translation>
        </message>
        <message id="settings-style-standard">
            <source>Standard</source>
            <translation>标准</translation>
        </message>
        <message id="settings-style-standard-description">
            <source>Simple semi-transparent surfaces</source>
            <translation>简洁的半透明表面</translation>
        </message>
        <message id="settings-text-size">
            <source>Text size</source>
            <translation>文字大小</translation>
        </message>
        <message id="settings-text-size-footnote">
            <source>Default size follows the system setting</source>
            <translation>默认大小跟随系统设置</translation>
        </message>
        <message id="settings-variant-content">
            <source>Content</source>
            <translation>内容</translation>
        </message>
        <message id="settings-variant-expressive">
            <source>Expressive</source>
            <translation>表现力</translation>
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
            <translation>单色</translation>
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
            <translation>色调点缀</translation>
        </message>
        <message id="settings-variant-vibrant">
            <source>Vibrant</source>
            <translation>鲜艳</translation>
        </message>
        <message id="settings-visual-style">
            <source>Visual style</source>
            <translation>视觉风格</translation>
        </message>
        <message id="settings-web-style">
            <source>Web-style post layout</source>
            <translation>网页版消息布局</translation>
        </message>
        <message id="shell-files-not-opened" numerus="yes">
            <source>%n files could not be opened</source>
            <translation>
                <numerusform>%n 个文件无法打开</numerusform>
            </translation>
        </message>
        <message id="sidebar-compose">
            <source>New post</source>
            <translation>发新消息</translation>
        </message>
        <message id="sign-in-account-id-unusable">
            <source>This account's id can't be used to keep its data.</source>
            <translation>此账号的 ID 无法用于保存其数据。</translation>
        </message>
        <message id="sign-in-authorize-on-web">
            <source>Authorize on %1</source>
            <translation>在 %1 授权</translation>
        </message>
        <message id="sign-in-browser-not-opened">
            <source>The browser could not be opened.</source>
            <translation>无法打开浏览器。</translation>
        </message>
        <message id="sign-in-cant-sign-in">
            <source>Can't sign in?</source>
            <translation>无法登录？</translation>
        </message>
        <message id="sign-in-cant-sign-in-message">
            <source>If the web sign-in won't load or redirect, try:
- Using your system's default browser
- Using private/incognito mode
- Disabling ad and content blockers
- Clearing the browser cache and restarting your computer

If none of that helps, you can sign in inside Tavlo instead: your password goes only to Fanfou, and Tavlo keeps just the sign-in token.</source>
            <translation>如果网页登录无法加载或跳转，请尝试：
- 使用系统默认浏览器
- 使用隐私/无痕模式
- 停用广告和内容拦截器
- 清除浏览器缓存并重启电脑

如果仍然不行，可以改为在 Tavlo 内登录：密码只发送给饭否，Tavlo 只保存登录令牌。</translation>
        </message>
        <message id="sign-in-choose-method">
            <source>Choose a sign-in method</source>
            <translation>选择登录方式</translation>
        </message>
        <message id="sign-in-choose-method-message">
            <source>You can go to %1 to sign in, then follow the browser prompt to return to Tavlo and finish authorizing.

You can also sign in inside Tavlo: your username and password go only to Fanfou, in exchange for a sign-in token. Tavlo keeps the token, never the password.</source>
            <translation>你可以前往 %1 登录，然后按浏览器提示返回 Tavlo 完成授权。

你也可以直接在 Tavlo 内登录：用户名和密码只发送给饭否，用来换取登录令牌。Tavlo 只保存令牌，从不保存密码。</translation>
        </message>
        <message id="sign-in-failed">
            <source>Sign-in failed</source>
            <translation>登录失败</translation>
        </message>
        <message id="sign-in-failed-message">
            <source>Please try again
%1</source>
            <translation>请重试
%1</translation>
        </message>
        <message id="sign-in-finishing">
            <source>Finishing sign-in</source>
            <translation>正在完成登录</translation>
        </message>
        <message id="sign-in-inside-tavlo">
            <source>Sign in inside Tavlo</source>
            <translation>在 Tavlo 内登录</translation>
        </message>
        <message id="sign-in-link-not-expected">
            <source>No sign-in is waiting for this link. Please start signing in again.</source>
            <translation>没有正在等待此链接的登录，请重新开始登录。</translation>
        </message>
        <message id="sign-in-link-token-mismatch">
            <source>This sign-in link belongs to another sign-in. Please sign in again.</source>
            <translation>此登录链接属于另一次登录，请重新登录。</translation>
        </message>
        <message id="sign-in-link-without-token">
            <source>The sign-in link carries no token. Please sign in again.</source>
            <translation>登录链接中没有令牌，请重新登录。</translation>
        </message>
        <message id="sign-in-list-unreadable">
            <source>Tavlo can't add an account while it can't read your saved accounts. Unlock the keyring or try again on the accounts page.</source>
            <translation>Tavlo 无法读取已保存的账号，因此暂时不能添加账号。请解锁钥匙环，或在账号页面重试。</translation>
        </message>
        <message id="sign-in-on-web">
            <source>Sign in on %1</source>
            <translation>在 %1 登录</translation>
        </message>
        <message id="sign-in-password">
            <source>Password</source>
            <translation>密码</translation>
        </message>
        <message id="sign-in-password-note">
            <source>Your username and password go only to Fanfou, once, to get a sign-in token for this account. Tavlo keeps the token and drops the password as soon as the sign-in ends; it is never saved or logged.</source>
            <translation>用户名和密码只会发送给饭否一次，用来为这个账号换取登录令牌。Tavlo 只保存令牌，登录结束后立即丢弃密码，从不保存，也不写入日志。</translation>
        </message>
        <message id="sign-in-preparing">
            <source>Preparing sign-in</source>
            <translation>正在准备登录</translation>
        </message>
        <message id="sign-in-taking-too-long">
            <source>Taking too long?</source>
            <translation>等待太久？</translation>
        </message>
        <message id="sign-in-timeout-message">
            <source>Check your network connection — the Fanfou API may also be having trouble. If this keeps happening, you can try signing in inside Tavlo: your password goes only to Fanfou, and Tavlo keeps just the sign-in token.</source>
            <translation>请检查网络连接——饭否 API 也可能出了问题。如果问题一再出现，可以试试在 Tavlo 内登录：密码只发送给饭否，Tavlo 只保存登录令牌。</translation>
        </message>
        <message id="sign-in-title">
            <source>Sign in</source>
            <translation>登录</translation>
        </message>
        <message id="sign-in-username">
            <source>Username</source>
            <translation>用户名</translation>
        </message>
        <message id="sign-in-username-hint">
            <source>Not your nickname (email or phone also work)</source>
            <translation>不是昵称（也可以用邮箱或手机号）</translation>
        </message>
        <message id="sign-in-waiting-for-browser">
            <source>Waiting for the browser</source>
            <translation>正在等待浏览器</translation>
        </message>
        <message id="status-detail-copy-link">
            <source>Copy link</source>
            <translation>复制链接</translation>
        </message>
        <message id="status-detail-copy-text">
            <source>Copy text</source>
            <translation>复制文字</translation>
        </message>
        <message id="status-detail-filter">
            <source>Filter this post</source>
            <translation>过滤此消息</translation>
        </message>
        <message id="status-detail-filtered">
            <source>Filtered</source>
            <translation>已过滤</translation>
        </message>
        <message id="status-detail-in-thread" numerus="yes">
            <source>%n in thread</source>
            <translation>
                <numerusform>对话中 %n 条</numerusform>
            </translation>
        </message>
        <message id="status-detail-link-copied">
            <source>Post link copied to clipboard</source>
            <translation>消息链接已复制到剪贴板</translation>
        </message>
        <message id="status-detail-more">
            <source>More</source>
            <translation>更多</translation>
        </message>
        <message id="status-detail-original">
            <source>Original post</source>
            <translation>原消息</translation>
        </message>
        <message id="status-detail-replies" numerus="yes">
            <source>%n replies</source>
            <translation>
                <numerusform>%n 条回复</numerusform>
            </translation>
        </message>
        <message id="status-detail-save-screenshot">
            <source>Save screenshot</source>
            <translation>保存截图</translation>
        </message>
        <message id="status-detail-text-copied">
            <source>Post text copied to clipboard</source>
            <translation>消息文字已复制到剪贴板</translation>
        </message>
        <message id="status-detail-title">
            <source>Post details</source>
            <translation>消息详情</translation>
        </message>
        <message id="status-detail-view-location">
            <source>View location</source>
            <translation>查看位置</translation>
        </message>
        <message id="status-via-prefix">
            <source>via </source>
            <translation>通过</translation>
        </message>
        <message id="status.hasPhoto">
            <source>Has a photo</source>
            <translation>含图片</translation>
        </message>
        <message id="storage-damaged-message">
            <source>Tavlo kept everything it could still read, and set a copy of the damaged file aside.</source>
            <translation>Tavlo 保留了所有仍可读取的数据，并另存了一份损坏文件的副本。</translation>
        </message>
        <message id="storage-damaged-title">
            <source>Saved data was damaged</source>
            <translation>已保存的数据已损坏</translation>
        </message>
        <message id="tab-home">
            <source>Home</source>
            <translation>首页</translation>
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
            <translation>我的空间</translation>
        </message>
        <message id="tab-search">
            <source>Search</source>
            <translation>搜索</translation>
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
                <numerusform>%n 小时前</numerusform>
            </translation>
        </message>
        <message id="time.justNow">
            <source>Just now</source>
            <translation>刚刚</translation>
        </message>
        <message id="time.minutes" numerus="yes">
            <source>%n minutes ago</source>
            <translation>
                <numerusform>%n 分钟前</numerusform>
            </translation>
        </message>
        <message id="timeline-at-mentions">
            <source>@Mentions</source>
            <translation>@提到我的</translation>
        </message>
        <message id="timeline-gap-failed">
            <source>Couldn't load the missing posts: %1</source>
            <translation>无法加载缺失的消息：%1</translation>
        </message>
        <message id="timeline-post-contains-filtered-keyword">
            <source>This post contains a filtered keyword</source>
            <translation>此消息包含被过滤的关键词</translation>
        </message>
        <message id="timeline-post-filtered">
            <source>This post is filtered</source>
            <translation>此消息已被过滤</translation>
        </message>
        <message id="timeline-post-mentions-filtered-user">
            <source>This post mentions a filtered user</source>
            <translation>此消息提到了被过滤的用户</translation>
        </message>
        <message id="timeline-show-more">
            <source>Show more</source>
            <translation>显示更多</translation>
        </message>
        <message id="tray-quit">
            <source>Quit</source>
            <translation>退出</translation>
        </message>
        <message id="tray-show">
            <source>Show</source>
            <translation>显示</translation>
        </message>
        <message id="trimmer-create-gif">
            <source>Create GIF</source>
            <translation>制作 GIF</translation>
        </message>
        <message id="trimmer-create-gif-message">
            <source>Sharper image or smoother motion</source>
            <translation>更清晰的画面还是更流畅的动作</translation>
        </message>
        <message id="trimmer-creating-gif">
            <source>Creating GIF…</source>
            <translation>正在制作 GIF…</translation>
        </message>
        <message id="trimmer-gif-failed">
            <source>Couldn't create GIF</source>
            <translation>无法制作 GIF</translation>
        </message>
        <message id="trimmer-gif-failed-hdr">
            <source>This device can't decode this video (it may be HDR). Try again on the device that recorded it.</source>
            <translation>此设备无法解码该视频（可能是 HDR 视频）。请在拍摄该视频的设备上重试。</translation>
        </message>
        <message id="trimmer-gif-failed-message">
            <source>Something went wrong creating the GIF. Please try again.</source>
            <translation>制作 GIF 时出错，请重试。</translation>
        </message>
        <message id="trimmer-pause">
            <source>Pause</source>
            <translation>暂停</translation>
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
            <translation>更流畅</translation>
        </message>
        <message id="trimmer-title">
            <source>Pick a clip up to 10 seconds</source>
            <translation>选择不超过 10 秒的片段</translation>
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
            <translation>Tavlo %1 现已推出</translation>
        </message>
        <message id="userlist-accept-request">
            <source>Accept request</source>
            <translation>接受请求</translation>
        </message>
        <message id="userlist-counts">
            <source>%1 Following · %2 Followers · %3 Posts</source>
            <translation>关注 %1 · 粉丝 %2 · 消息 %3</translation>
        </message>
        <message id="userlist-handle-request">
            <source>Handle request</source>
            <translation>处理请求</translation>
        </message>
        <message id="userlist-ignore-request">
            <source>Ignore request</source>
            <translation>忽略请求</translation>
        </message>
        <message id="welcome-add-account">
            <source>Add an account</source>
            <translation>添加账号</translation>
        </message>
        <message id="welcome-import">
            <source>Import Tavlo 2 archive</source>
            <translation>导入 Tavlo 2 存档</translation>
        </message>
        <message id="welcome-import-file-type">
            <source>Tavlo 2 archive (*.zip)</source>
            <translation>Tavlo 2 存档 (*.zip)</translation>
        </message>
        <message id="welcome-import-subtitle">
            <source>Choose tavlo2_exported.zip</source>
            <translation>选择 tavlo2_exported.zip</translation>
        </message>
        <message id="welcome-title">
            <source>Long time no see</source>
            <translation>好久不见</translation>
        </message>
        <message id="widget.empty">
            <source>Nothing here yet</source>
            <translation>这里还什么都没有</translation>
        </message>
        <message id="widget.host.edit.noAccount">
            <source>Sign in to Tavlo to choose what this widget shows.</source>
            <translation>登录 Tavlo 后即可选择此小组件显示的内容。</translation>
        </message>
        <message id="widget.host.edit.title">
            <source>Edit widget</source>
            <translation>编辑小组件</translation>
        </message>
        <message id="widget.host.family.extraLarge">
            <source>Extra large</source>
            <translation>特大</translation>
        </message>
        <message id="widget.host.family.extraLargePortrait">
            <source>Extra large portrait</source>
            <translation>特大（竖版）</translation>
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
            <translation>添加小组件</translation>
        </message>
        <message id="widget.host.menu.add">
            <source>Add widget...</source>
            <translation>添加小组件...</translation>
        </message>
        <message id="widget.host.menu.edit">
            <source>Edit widget...</source>
            <translation>编辑小组件...</translation>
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
            <translation>随便看看</translation>
        </message>
    </context>
</TS>
