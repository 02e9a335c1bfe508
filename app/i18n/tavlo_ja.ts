<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
    <context>
        <name />
        <message id="accounts-add-new">
            <source>Add a new account</source>
            <translation>新しいアカウントを追加</translation>
        </message>
        <message id="accounts-add-or-manage">
            <source>Add / manage accounts</source>
            <translation>アカウントの追加・管理</translation>
        </message>
        <message id="accounts-delete-failed">
            <source>Couldn't delete the account</source>
            <translation>アカウントを削除できませんでした</translation>
        </message>
        <message id="accounts-delete-question">
            <source>Delete "%1"?

Associated drafts and other data will be removed too. This can't be undone.</source>
            <translation>「%1」を削除しますか？

関連する下書きなどのデータも削除されます。元に戻すことはできません。</translation>
        </message>
        <message id="accounts-delete-title">
            <source>Delete account</source>
            <translation>アカウントを削除</translation>
        </message>
        <message id="accounts-deleted">
            <source>Account "%1" and its drafts were deleted</source>
            <translation>アカウント「%1」とその下書きを削除しました</translation>
        </message>
        <message id="accounts-keyring-locked">
            <source>The keyring is locked</source>
            <translation>キーリングがロックされています</translation>
        </message>
        <message id="accounts-keyring-locked-hint">
            <source>Tavlo keeps your accounts in the desktop's keyring. Unlock it to see them.</source>
            <translation>Tavlo はアカウントをデスクトップのキーリングに保存しています。ロックを解除するとアカウントが表示されます。</translation>
        </message>
        <message id="accounts-keyring-unlock">
            <source>Unlock</source>
            <translation>ロックを解除</translation>
        </message>
        <message id="accounts-list-unreadable">
            <source>Tavlo couldn't read your saved accounts. They were left as they are.</source>
            <translation>保存されたアカウントを読み込めませんでした。アカウントはそのまま残っています。</translation>
        </message>
        <message id="accounts-list-unreadable-title">
            <source>Can't read your accounts</source>
            <translation>アカウントを読み込めません</translation>
        </message>
        <message id="accounts-title">
            <source>Accounts</source>
            <translation>アカウント</translation>
        </message>
        <message id="activity-delete-failed">
            <source>Couldn't delete the message, please try again</source>
            <translation>メッセージを削除できませんでした。もう一度お試しください</translation>
        </message>
        <message id="activity-deleted">
            <source>Message deleted</source>
            <translation>メッセージを削除しました</translation>
        </message>
        <message id="activity-deleting">
            <source>Deleting message…</source>
            <translation>メッセージを削除しています…</translation>
        </message>
        <message id="activity-draft-saved">
            <source>Draft saved</source>
            <translation>下書きを保存しました</translation>
        </message>
        <message id="activity-post-failed">
            <source>Couldn't send — saved as a draft</source>
            <translation>送信できませんでした — 下書きに保存しました</translation>
        </message>
        <message id="activity-posted">
            <source>Message sent — it will post after review</source>
            <translation>送信しました — 審査後に投稿されます</translation>
        </message>
        <message id="browser-address-refused">
            <source>Tavlo opens only web addresses here, not “%1”.</source>
            <translation>Tavlo がここで開けるのはウェブアドレスだけです（“%1” は開けません）。</translation>
        </message>
        <message id="browser-back">
            <source>Back</source>
            <translation>戻る</translation>
        </message>
        <message id="browser-clear-data">
            <source>Clear cache and site data</source>
            <translation>キャッシュとサイトデータを消去</translation>
        </message>
        <message id="browser-copy-link">
            <source>Copy link</source>
            <translation>リンクをコピー</translation>
        </message>
        <message id="browser-data-cleared">
            <source>Cache and site data cleared</source>
            <translation>キャッシュとサイトデータを消去しました</translation>
        </message>
        <message id="browser-external-question">
            <source>%1 opens “%2:” links.
%3</source>
            <translation>%1 が “%2:” リンクを開きます。
%3</translation>
        </message>
        <message id="browser-external-title">
            <source>Open in another application?</source>
            <translation>別のアプリで開きますか？</translation>
        </message>
        <message id="browser-forward">
            <source>Forward</source>
            <translation>進む</translation>
        </message>
        <message id="browser-link-copied">
            <source>Link copied to clipboard</source>
            <translation>リンクをコピーしました</translation>
        </message>
        <message id="browser-no-application">
            <source>No application opens “%1:” links.</source>
            <translation>“%1:” リンクを開けるアプリがありません。</translation>
        </message>
        <message id="browser-open">
            <source>Open</source>
            <translation>開く</translation>
        </message>
        <message id="browser-open-in-browser">
            <source>Open in the default browser</source>
            <translation>既定のブラウザで開く</translation>
        </message>
        <message id="browser-open-outside">
            <source>Open outside</source>
            <translation>外部で開く</translation>
        </message>
        <message id="browser-reload">
            <source>Reload</source>
            <translation>再読み込み</translation>
        </message>
        <message id="browser-share">
            <source>Share</source>
            <translation>共有</translation>
        </message>
        <message id="common-all-content-shown">
            <source>All content shown, per the user's settings</source>
            <translation>ユーザーの設定に従って、すべてのコンテンツが表示されます</translation>
        </message>
        <message id="common-back">
            <source>Back</source>
            <translation>戻る</translation>
        </message>
        <message id="common-block-list">
            <source>Block list</source>
            <translation>ブロックリスト</translation>
        </message>
        <message id="common-browse-by-page">
            <source>Browse by page</source>
            <translation>ページで表示</translation>
        </message>
        <message id="common-cancel">
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message id="common-close">
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
        <message id="common-content-filter">
            <source>Content filter</source>
            <translation>コンテンツフィルター</translation>
        </message>
        <message id="common-count-items" numerus="yes">
            <source>%n items</source>
            <translation>
                <numerusform>%n 件</numerusform>
            </translation>
        </message>
        <message id="common-delete">
            <source>Delete</source>
            <translation>削除</translation>
        </message>
        <message id="common-delete-post">
            <source>Delete post</source>
            <translation>投稿を削除する</translation>
        </message>
        <message id="common-delete-post-question">
            <source>Delete this post?</source>
            <translation>この投稿を削除しますか?</translation>
        </message>
        <message id="common-drafts">
            <source>Drafts</source>
            <translation>下書き</translation>
        </message>
        <message id="common-favorite">
            <source>Favorite</source>
            <translation>お気に入り</translation>
        </message>
        <message id="common-favorite-failed">
            <source>Couldn't change the favorite</source>
            <translation>お気に入りを変更できませんでした</translation>
        </message>
        <message id="common-favorites">
            <source>Favorites</source>
            <translation>お気に入り</translation>
        </message>
        <message id="common-feedback-and-reports">
            <source>Feedback &amp; reports</source>
            <translation>フィードバックとレポート</translation>
        </message>
        <message id="common-filter-user">
            <source>Filter user</source>
            <translation>ユーザーをフィルタリングする</translation>
        </message>
        <message id="common-follow-requests">
            <source>Follow requests</source>
            <translation>フォローリクエスト</translation>
        </message>
        <message id="common-followers">
            <source>Followers</source>
            <translation>フォロワー</translation>
        </message>
        <message id="common-following">
            <source>Following</source>
            <translation>フォロー</translation>
        </message>
        <message id="common-hide-filtered-content">
            <source>Hide filtered content</source>
            <translation>フィルタリングされたコンテンツを非表示にする</translation>
        </message>
        <message id="common-just-now">
            <source>just now</source>
            <translation>たった今</translation>
        </message>
        <message id="common-keyword-hint">
            <source>Separate keywords with "|"</source>
            <translation>キーワードは「|」で区切ります。</translation>
        </message>
        <message id="common-loading">
            <source>Loading…</source>
            <translation>読み込み中…</translation>
        </message>
        <message id="common-newest">
            <source>Newest</source>
            <translation>最新の</translation>
        </message>
        <message id="common-ok">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="common-oldest">
            <source>Oldest</source>
            <translation>最古の</translation>
        </message>
        <message id="common-photos">
            <source>Photos</source>
            <translation>写真</translation>
        </message>
        <message id="common-posts">
            <source>Posts</source>
            <translation>投稿</translation>
        </message>
        <message id="common-posts-they-follow">
            <source>Posts they follow</source>
            <translation>彼らがフォローしている投稿</translation>
        </message>
        <message id="common-refresh">
            <source>Refresh</source>
            <translation>更新</translation>
        </message>
        <message id="common-refresh-failed">
            <source>Refresh failed, please try again</source>
            <translation>更新に失敗しました。もう一度お試しください</translation>
        </message>
        <message id="common-reply">
            <source>Reply</source>
            <translation>返信</translation>
        </message>
        <message id="common-repost">
            <source>Repost</source>
            <translation>リポスト</translation>
        </message>
        <message id="common-retry">
            <source>Retry</source>
            <translation>再試行</translation>
        </message>
        <message id="common-save-failed">
            <source>Save failed</source>
            <translation>保存に失敗しました</translation>
        </message>
        <message id="common-saved-to-downloads">
            <source>Saved to Downloads</source>
            <translation>ダウンロードに保存しました</translation>
        </message>
        <message id="common-search">
            <source>Search</source>
            <translation>検索</translation>
        </message>
        <message id="common-sending">
            <source>Sending…</source>
            <translation>送信中…</translation>
        </message>
        <message id="common-settings">
            <source>Settings</source>
            <translation>設定</translation>
        </message>
        <message id="common-unfavorite">
            <source>Remove from favorites</source>
            <translation>お気に入りから削除</translation>
        </message>
        <message id="common-wrong-passcode">
            <source>Wrong passcode!</source>
            <translation>パスコードが間違っています!</translation>
        </message>
        <message id="compose-account-changed">
            <source>Account changed</source>
            <translation>アカウントが変更されました</translation>
        </message>
        <message id="compose-account-changed-message">
            <source>The account linked to this draft was removed; it's now set to your current account.</source>
            <translation>この下書きに紐づくアカウントは削除されたため、現在のアカウントに設定しました。</translation>
        </message>
        <message id="compose-add-hashtag">
            <source>Add hashtag</source>
            <translation>ハッシュタグを追加</translation>
        </message>
        <message id="compose-add-location">
            <source>Add current location</source>
            <translation>現在地を追加</translation>
        </message>
        <message id="compose-add-mention">
            <source>Add mention</source>
            <translation>メンションを追加</translation>
        </message>
        <message id="compose-add-now-playing">
            <source>Add Now Playing</source>
            <translation>再生中の曲を追加</translation>
        </message>
        <message id="compose-building-long-image">
            <source>Building long image…</source>
            <translation>長い画像を作成中…</translation>
        </message>
        <message id="compose-cant-add-location">
            <source>Can't add current location</source>
            <translation>現在地を追加できません</translation>
        </message>
        <message id="compose-cant-add-photo">
            <source>Can't add photo</source>
            <translation>写真を追加できません</translation>
        </message>
        <message id="compose-cant-add-photo-message">
            <source>Couldn't compress the photo, or its format isn't supported</source>
            <translation>写真を圧縮できないか、形式に対応していません</translation>
        </message>
        <message id="compose-close">
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
        <message id="compose-close-tip">
            <source>Close tip</source>
            <translation>ヒントを閉じる</translation>
        </message>
        <message id="compose-compress-further">
            <source>Compress further</source>
            <translation>さらに圧縮</translation>
        </message>
        <message id="compose-compressing">
            <source>Compressing…</source>
            <translation>圧縮中…</translation>
        </message>
        <message id="compose-convert-to-gif">
            <source>Convert to GIF</source>
            <translation>GIFに変換</translation>
        </message>
        <message id="compose-delete-photo">
            <source>Delete photo</source>
            <translation>写真を削除</translation>
        </message>
        <message id="compose-discard">
            <source>Discard</source>
            <translation>破棄</translation>
        </message>
        <message id="compose-gif">
            <source>GIF</source>
            <translation>GIF</translation>
        </message>
        <message id="compose-gif-size">
            <source>GIF size %1 MB</source>
            <translation>GIFのサイズ %1 MB</translation>
        </message>
        <message id="compose-gif-size-message">
            <source>A GIF can't be compressed further the way a photo can. It's kept within the 3 MB upload limit where possible, but that isn't guaranteed. If the upload fails, shorten the clip and remake it.</source>
            <translation>GIFは写真のようにさらに圧縮することはできません。できる限り3 MBのアップロード上限内に収めていますが、保証はできません。アップロードに失敗した場合は、クリップを短くして作り直してください。</translation>
        </message>
        <message id="compose-gif-slightly-over">
            <source>The GIF is slightly over the %1 MB limit — the upload may fail. Try shortening the video and retry.</source>
            <translation>GIFは%1 MBの上限をわずかに超えています。アップロードに失敗する可能性があります。動画を短くしてもう一度お試しください。</translation>
        </message>
        <message id="compose-gif-too-large">
            <source>GIF may be too large</source>
            <translation>GIFが大きすぎる可能性があります</translation>
        </message>
        <message id="compose-gif-too-large-size">
            <source>The GIF is %1 MB, over the %2 MB limit — the upload may fail. Try shortening the video and retry.</source>
            <translation>GIFは%1 MBで、%2 MBの上限を超えています。アップロードに失敗する可能性があります。動画を短くしてもう一度お試しください。</translation>
        </message>
        <message id="compose-live-photo">
            <source>Live Photo</source>
            <translation>Live Photo</translation>
        </message>
        <message id="compose-live-photo-message">
            <source>This is a Live Photo. You can also convert it to a GIF to post.</source>
            <translation>これはLive Photoです。GIFに変換して投稿することもできます。</translation>
        </message>
        <message id="compose-location-denied">
            <source>Location permissions are denied</source>
            <translation>位置情報の権限が拒否されました</translation>
        </message>
        <message id="compose-location-disabled">
            <source>Location services are disabled.</source>
            <translation>位置情報サービスが無効です。</translation>
        </message>
        <message id="compose-location-failed">
            <source>Couldn't get your location (%1)</source>
            <translation>現在地を取得できませんでした（%1）</translation>
        </message>
        <message id="compose-location-timed-out">
            <source>Locating timed out. Move outdoors or near a window and try again.</source>
            <translation>位置情報の取得がタイムアウトしました。屋外や窓の近くに移動してもう一度お試しください。</translation>
        </message>
        <message id="compose-long-image-failed">
            <source>Couldn't build long image</source>
            <translation>長い画像を作成できませんでした</translation>
        </message>
        <message id="compose-merge-failed">
            <source>Failed to merge the photos</source>
            <translation>写真を結合できませんでした</translation>
        </message>
        <message id="compose-photo-cant-be-read">
            <source>The photo can't be read</source>
            <translation>写真を読み取れません</translation>
        </message>
        <message id="compose-photo-gone">
            <source>The linked photo is gone (%1)</source>
            <translation>添付の写真がありません（%1）</translation>
        </message>
        <message id="compose-photo-library">
            <source>Photo Library</source>
            <translation>写真ライブラリ</translation>
        </message>
        <message id="compose-photo-missing">
            <source>Photo missing</source>
            <translation>写真が見つかりません</translation>
        </message>
        <message id="compose-photo-no-longer-exists">
            <source>The photo no longer exists</source>
            <translation>写真はもう存在しません</translation>
        </message>
        <message id="compose-photo-options">
            <source>Photo options</source>
            <translation>写真のオプション</translation>
        </message>
        <message id="compose-photo-size">
            <source>Photo size %1 MB</source>
            <translation>写真のサイズ %1 MB</translation>
        </message>
        <message id="compose-photo-size-message">
            <source>The photo is kept within the 4 MB upload limit where possible. If the upload fails, you can compress it further.</source>
            <translation>写真はできる限り4 MBのアップロード上限内に収めています。アップロードに失敗した場合は、さらに圧縮できます。</translation>
        </message>
        <message id="compose-photo-unreadable">
            <source>The photo file is missing or can't be read</source>
            <translation>写真ファイルが見つからないか、読み取れません</translation>
        </message>
        <message id="compose-placeholder">
            <source>What are you doing?</source>
            <translation>いま何してる？</translation>
        </message>
        <message id="compose-save">
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message id="compose-save-changes">
            <source>Save changes</source>
            <translation>変更を保存</translation>
        </message>
        <message id="compose-save-changes-question">
            <source>Save your latest changes?</source>
            <translation>最新の変更を保存しますか？</translation>
        </message>
        <message id="compose-save-to-album">
            <source>Save to album</source>
            <translation>アルバムに保存</translation>
        </message>
        <message id="compose-saved-to-album">
            <source>Saved to album</source>
            <translation>アルバムに保存しました</translation>
        </message>
        <message id="compose-send">
            <source>Send</source>
            <translation>送信</translation>
        </message>
        <message id="compose-stitch-tip">
            <source>Tip: pick several photos to stitch into one long image</source>
            <translation>ヒント：複数の写真を選ぶと1枚の長い画像に結合できます</translation>
        </message>
        <message id="compose-use-anyway">
            <source>Use anyway</source>
            <translation>このまま使う</translation>
        </message>
        <message id="compose-use-still-photo">
            <source>Use still photo</source>
            <translation>静止画を使う</translation>
        </message>
        <message id="config.account">
            <source>Account</source>
            <translation>アカウント</translation>
        </message>
        <message id="config.kind.search">
            <source>Saved searches</source>
            <translation>保存した検索</translation>
        </message>
        <message id="config.kind.user">
            <source>Starred users</source>
            <translation>スター付きユーザー</translation>
        </message>
        <message id="config.source">
            <source>Source</source>
            <translation>表示する内容</translation>
        </message>
        <message id="control.compose.description">
            <source>Start a new post in Tavlo</source>
            <translation>Tavlo で新しい投稿を始めます</translation>
        </message>
        <message id="control.compose.title">
            <source>New post</source>
            <translation>新規投稿</translation>
        </message>
        <message id="drafts-choose-account">
            <source>Choose account</source>
            <translation>アカウントを選択</translation>
        </message>
        <message id="drafts-count" numerus="yes">
            <source>%n drafts</source>
            <translation>
                <numerusform>%n 件の下書き</numerusform>
            </translation>
        </message>
        <message id="drafts-delete-failed">
            <source>Couldn't delete the draft</source>
            <translation>下書きを削除できませんでした</translation>
        </message>
        <message id="drafts-delete-question">
            <source>Delete this draft? Its data will be removed too, and this can't be undone.</source>
            <translation>この下書きを削除しますか？データも削除され、元に戻せません。</translation>
        </message>
        <message id="drafts-delete-title">
            <source>Delete draft</source>
            <translation>下書きを削除</translation>
        </message>
        <message id="drafts-empty">
            <source>No drafts yet</source>
            <translation>下書きはまだありません</translation>
        </message>
        <message id="drafts-empty-account">
            <source>This account has no drafts yet</source>
            <translation>このアカウントにはまだ下書きがありません</translation>
        </message>
        <message id="drafts-empty-footnote">
            <source>Unsent posts are saved here automatically</source>
            <translation>送信されなかった投稿はここに自動で保存されます</translation>
        </message>
        <message id="drafts-kind-new">
            <source>New post</source>
            <translation>新しい投稿</translation>
        </message>
        <message id="drafts-kind-reply">
            <source>Reply to %1</source>
            <translation>%1 への返信</translation>
        </message>
        <message id="drafts-kind-repost">
            <source>Repost %1</source>
            <translation>%1 をリポスト</translation>
        </message>
        <message id="drafts-no-text">
            <source>(no text)</source>
            <translation>(テキストなし)</translation>
        </message>
        <message id="drafts-photo-missing">
            <source>Photo missing</source>
            <translation>写真がありません</translation>
        </message>
        <message id="drafts-state-edited">
            <source>Edited on %1</source>
            <translation>%1 に編集</translation>
        </message>
        <message id="drafts-state-failed">
            <source>Failed on %1</source>
            <translation>%1 に送信失敗</translation>
        </message>
        <message id="drafts-state-sent">
            <source>Sent!</source>
            <translation>送信しました!</translation>
        </message>
        <message id="error-authentication-failed">
            <source>Authentication failed, please sign in again</source>
            <translation>認証に失敗しました。もう一度サインインしてください</translation>
        </message>
        <message id="error-bad-certificate">
            <source>Certificate error connecting to Fanfou, please check your network</source>
            <translation>Fanfou への接続中に証明書エラーが発生しました。ネットワークを確認してください。</translation>
        </message>
        <message id="error-cancelled">
            <source>The request was cancelled</source>
            <translation>リクエストはキャンセルされました</translation>
        </message>
        <message id="error-compress-failed">
            <source>Something went wrong compressing the photo</source>
            <translation>写真の圧縮中に問題が発生しました</translation>
        </message>
        <message id="error-compress-unsupported-format">
            <source>Something went wrong compressing the photo — its format isn't supported</source>
            <translation>写真の圧縮中に問題が発生しました — この形式はサポートされていません</translation>
        </message>
        <message id="error-couldnt-load-content">
            <source>Couldn't load content.
If this keeps happening, please report it — or the Fanfou API may be temporarily unavailable.</source>
            <translation>コンテンツを読み込めませんでした。
問題が続く場合は報告してください。Fanfou API が一時的に利用できない可能性もあります。</translation>
        </message>
        <message id="error-fanfou-message">
            <source>Fanfou: %1</source>
            <translation>ファンフー: %1</translation>
        </message>
        <message id="error-filter-user-without-id">
            <source>This user can't be filtered</source>
            <translation>このユーザーはフィルタリングできません</translation>
        </message>
        <message id="error-invalid-request">
            <source>Invalid request, please check and try again</source>
            <translation>リクエストが無効です。確認してもう一度お試しください。</translation>
        </message>
        <message id="error-merge-empty-selection">
            <source>Can't merge images — the selection is empty</source>
            <translation>画像を結合できません — 選択範囲が空です</translation>
        </message>
        <message id="error-network">
            <source>Network error — the Fanfou server may also be having trouble</source>
            <translation>ネットワークエラー — Fanfou サーバーにも問題が起きている可能性があります</translation>
        </message>
        <message id="error-no-permission">
            <source>You don't have permission to access this</source>
            <translation>これにアクセスする権限がありません</translation>
        </message>
        <message id="error-not-found">
            <source>Content not found — it may have been deleted, or you don't have access</source>
            <translation>コンテンツが見つかりません — 削除されたか、アクセス権がありません</translation>
        </message>
        <message id="error-photo-too-large">
            <source>The photo is too large, please check and try again</source>
            <translation>写真が大きすぎます。確認してもう一度お試しください。</translation>
        </message>
        <message id="error-redirect-refused">
            <source>The Fanfou server sent the request on to an address Tavlo won't follow</source>
            <translation>Fanfou サーバーがリクエストを Tavlo が従わない転送先へ送ろうとしました</translation>
        </message>
        <message id="error-request-too-large">
            <source>The Fanfou server refused the request as too large</source>
            <translation>Fanfou サーバーが大きすぎるリクエストを拒否しました</translation>
        </message>
        <message id="error-server-status">
            <source>The Fanfou server answered with an error (HTTP %1)</source>
            <translation>Fanfou サーバーがエラーを返しました（HTTP %1）</translation>
        </message>
        <message id="error-something-went-wrong">
            <source>Something went wrong</source>
            <translation>何か問題が発生しました</translation>
        </message>
        <message id="error-storage">
            <source>Couldn't read or save data on this device</source>
            <translation>このデバイスのデータを読み書きできませんでした</translation>
        </message>
        <message id="error-timed-out">
            <source>The request timed out, please check your connection</source>
            <translation>リクエストがタイムアウトしました。接続を確認してください</translation>
        </message>
        <message id="error-unknown">
            <source>An unknown error occurred</source>
            <translation>不明なエラーが発生しました</translation>
        </message>
        <message id="filter-apply">
            <source>Apply</source>
            <translation>適用</translation>
        </message>
        <message id="filter-delete-failed">
            <source>Couldn't delete the rule</source>
            <translation>ルールを削除できませんでした</translation>
        </message>
        <message id="filter-empty-keywords">
            <source>No keywords are filtered</source>
            <translation>フィルタリングされたキーワードはありません</translation>
        </message>
        <message id="filter-empty-posts">
            <source>No posts are filtered</source>
            <translation>フィルタリングされた投稿はありません</translation>
        </message>
        <message id="filter-empty-users">
            <source>No users are filtered</source>
            <translation>フィルタリングされたユーザーはいません</translation>
        </message>
        <message id="filter-keyword">
            <source>Filter keyword</source>
            <translation>キーワードをフィルタリングする</translation>
        </message>
        <message id="filter-keyword-invalid">
            <source>This keyword isn't a valid pattern</source>
            <translation>このキーワードは有効なパターンではありません</translation>
        </message>
        <message id="filter-keyword-matches-everything">
            <source>This keyword would hide every post</source>
            <translation>このキーワードはすべての投稿を非表示にします</translation>
        </message>
        <message id="filter-keyword-needed">
            <source>Type a keyword first</source>
            <translation>キーワードを入力してください</translation>
        </message>
        <message id="filter-more">
            <source>More</source>
            <translation>その他</translation>
        </message>
        <message id="filter-profile-failed">
            <source>Couldn't load this profile</source>
            <translation>プロフィールを読み込めませんでした</translation>
        </message>
        <message id="filter-save-failed">
            <source>Couldn't save the filter</source>
            <translation>フィルターを保存できませんでした</translation>
        </message>
        <message id="filter-scope-notice">
            <source>Content filtering applies to Home, mentions, Browse around, and search results. It doesn't apply to a user's own posts or the favorites list.</source>
            <translation>コンテンツフィルターはホーム、メンション、ブラウズ、検索結果に適用されます。ユーザー自身の投稿やお気に入りリストには適用されません。</translation>
        </message>
        <message id="filter-status-menu">
            <source>Filter…</source>
            <translation>フィルター…</translation>
        </message>
        <message id="filter-tab-keywords">
            <source>Keywords</source>
            <translation>キーワード</translation>
        </message>
        <message id="filter-tab-users">
            <source>Users</source>
            <translation>ユーザー</translation>
        </message>
        <message id="filter-this-post">
            <source>Filter this post and its reposts</source>
            <translation>この投稿とその転送をフィルタリングする</translation>
        </message>
        <message id="filter-title">
            <source>Filter</source>
            <translation>フィルター</translation>
        </message>
        <message id="gallery-photo-failed">
            <source>The photo could not be loaded</source>
            <translation>写真を読み込めませんでした</translation>
        </message>
        <message id="gallery-save">
            <source>Save to Downloads</source>
            <translation>ダウンロードに保存</translation>
        </message>
        <message id="import-accounts-skipped" numerus="yes">
            <source>%n accounts in the archive were skipped: their ids can't be used</source>
            <translation>
                <numerusform>アーカイブ内の %n 件のアカウントは ID が使えないためスキップされました</numerusform>
            </translation>
        </message>
        <message id="import-archive-unreadable">
            <source>The archive could not be read</source>
            <translation>アーカイブを読み込めませんでした</translation>
        </message>
        <message id="import-archive-unsafe">
            <source>The archive holds entries that cannot be imported safely</source>
            <translation>安全に読み込めない項目がアーカイブに含まれています</translation>
        </message>
        <message id="import-complete">
            <source>Import complete</source>
            <translation>インポートが完了しました</translation>
        </message>
        <message id="import-draft-image-refused">
            <source>A draft's image could not be imported</source>
            <translation>下書きの画像を読み込めませんでした</translation>
        </message>
        <message id="import-extracting">
            <source>Extracting…</source>
            <translation>展開しています…</translation>
        </message>
        <message id="import-failed">
            <source>Import failed</source>
            <translation>インポートに失敗しました</translation>
        </message>
        <message id="import-importing">
            <source>Importing…</source>
            <translation>インポートしています…</translation>
        </message>
        <message id="import-partly-failed">
            <source>Some items couldn't be imported</source>
            <translation>一部の項目をインポートできませんでした</translation>
        </message>
        <message id="import-reading">
            <source>Reading…</source>
            <translation>読み込んでいます…</translation>
        </message>
        <message id="link-refused">
            <source>This link can't be opened</source>
            <translation>このリンクは開けません</translation>
        </message>
        <message id="local-caches-clear-now">
            <source>Clear now</source>
            <translation>今すぐ消去</translation>
        </message>
        <message id="local-caches-sizes">
            <source>Image cache: %1 MB · Data cache: %2 MB</source>
            <translation>画像キャッシュ: %1 MB · データキャッシュ: %2 MB</translation>
        </message>
        <message id="lock-backspace">
            <source>Delete the last digit</source>
            <translation>最後の数字を削除</translation>
        </message>
        <message id="lock-biometric">
            <source>Unlock with fingerprint</source>
            <translation>指紋でロックを解除</translation>
        </message>
        <message id="lock-check-failed">
            <source>The passcode could not be checked</source>
            <translation>パスコードを確認できませんでした</translation>
        </message>
        <message id="lock-create-title">
            <source>Create passcode</source>
            <translation>パスコードを作成</translation>
        </message>
        <message id="lock-keyring-notice">
            <source>Tavlo stays locked until the keyring can be read.</source>
            <translation>キーリングを読み取れるまで Tavlo はロックされたままです。</translation>
        </message>
        <message id="lock-other-account">
            <source>Sign in with the account you picked to reset the passcode.</source>
            <translation>パスコードをリセットするには、選択したアカウントでサインインしてください。</translation>
        </message>
        <message id="lock-passcodes-differ">
            <source>The passcodes don't match</source>
            <translation>パスコードが一致しません</translation>
        </message>
        <message id="lock-pick-account">
            <source>Pick the account to sign in with</source>
            <translation>サインインするアカウントを選択</translation>
        </message>
        <message id="lock-repeat-title">
            <source>Repeat passcode</source>
            <translation>パスコードをもう一度入力</translation>
        </message>
        <message id="lock-save-failed">
            <source>The passcode could not be saved</source>
            <translation>パスコードを保存できませんでした</translation>
        </message>
        <message id="lock-sign-in-again">
            <source>Sign in again to reset</source>
            <translation>再サインインしてリセット</translation>
        </message>
        <message id="lock-unlock-title">
            <source>Unlock Tavlo</source>
            <translation>Tavlo のロックを解除</translation>
        </message>
        <message id="lock-verify-title">
            <source>Verify passcode</source>
            <translation>パスコードを確認</translation>
        </message>
        <message id="lock-wait">
            <source>Too many wrong passcodes. Try again in %1.</source>
            <translation>間違いが多すぎます。%1後にもう一度お試しください。</translation>
        </message>
        <message id="lock-wait-minutes" numerus="yes">
            <source>%n minutes</source>
            <translation>
                <numerusform>%n 分</numerusform>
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
            <translation>フィルター</translation>
        </message>
        <message id="log-console-larger">
            <source>Larger text</source>
            <translation>文字を大きく</translation>
        </message>
        <message id="log-console-level">
            <source>Lowest level shown</source>
            <translation>表示する最低レベル</translation>
        </message>
        <message id="log-console-refresh">
            <source>Show the latest events</source>
            <translation>最新のイベントを表示</translation>
        </message>
        <message id="log-console-smaller">
            <source>Smaller text</source>
            <translation>文字を小さく</translation>
        </message>
        <message id="log-console-title">
            <source>Console</source>
            <translation>コンソール</translation>
        </message>
        <message id="log-console-to-end">
            <source>Scroll to the end</source>
            <translation>末尾へ移動</translation>
        </message>
        <message id="message-delete-failed">
            <source>Failed to delete — please try again</source>
            <translation>削除できませんでした — もう一度お試しください</translation>
        </message>
        <message id="message-deleted">
            <source>Deleted</source>
            <translation>削除されました</translation>
        </message>
        <message id="message-deleting">
            <source>Deleting…</source>
            <translation>削除中…</translation>
        </message>
        <message id="message-send-failed">
            <source>Failed to send — tap to retry</source>
            <translation>送信に失敗しました — タップして再試行</translation>
        </message>
        <message id="message-sent">
            <source>Sent</source>
            <translation>送信済み</translation>
        </message>
        <message id="messages-contact-fanfou">
            <source>Contact “FF小网管”</source>
            <translation>「FF小网管」に連絡</translation>
        </message>
        <message id="messages-contact-tavlo">
            <source>Contact “Tavlo”</source>
            <translation>「Tavlo」に連絡</translation>
        </message>
        <message id="messages-copied">
            <source>Message copied to clipboard</source>
            <translation>メッセージをクリップボードにコピーしました</translation>
        </message>
        <message id="messages-copy">
            <source>Copy message</source>
            <translation>メッセージをコピー</translation>
        </message>
        <message id="messages-delete">
            <source>Delete this message</source>
            <translation>このメッセージを削除</translation>
        </message>
        <message id="messages-delete-question">
            <source>Delete this message?</source>
            <translation>このメッセージを削除しますか?</translation>
        </message>
        <message id="messages-delete-title">
            <source>Delete message</source>
            <translation>メッセージを削除</translation>
        </message>
        <message id="messages-feedback-fanfou">
            <source>For Fanfou issues or to report inappropriate content, contact “FF小网管”: %1</source>
            <translation>Fanfou の問題や不適切なコンテンツの報告は「FF小网管」までご連絡ください: %1</translation>
        </message>
        <message id="messages-feedback-tavlo">
            <source>For questions or feature feedback about Tavlo, contact the official “Tavlo” account: %1</source>
            <translation>Tavlo についての質問や機能のご意見は、公式アカウント「Tavlo」までご連絡ください: %1</translation>
        </message>
        <message id="messages-input-hint">
            <source>Up to 140 characters</source>
            <translation>最大 140 文字</translation>
        </message>
        <message id="messages-report">
            <source>Report</source>
            <translation>報告</translation>
        </message>
        <message id="messages-send">
            <source>Send</source>
            <translation>送信</translation>
        </message>
        <message id="messages-unread">
            <source>Unread</source>
            <translation>未読</translation>
        </message>
        <message id="messages-view-profile">
            <source>View profile</source>
            <translation>プロフィールを見る</translation>
        </message>
        <message id="page-could-not-open">
            <source>This page couldn't be opened.</source>
            <translation>このページを開けませんでした。</translation>
        </message>
        <message id="page-not-built-yet">
            <source>This page isn't available yet.</source>
            <translation>このページはまだ使えません。</translation>
        </message>
        <message id="paged-page-of">
            <source>Page %1 of %2</source>
            <translation>%1 / %2 ページ</translation>
        </message>
        <message id="passcode-lock-biometric">
            <source>Biometric</source>
            <translation>生体</translation>
        </message>
        <message id="passcode-lock-biometric-off">
            <source>Passcode set · %1 recognition off</source>
            <translation>パスコード設定済み · %1認証オフ</translation>
        </message>
        <message id="passcode-lock-biometric-on">
            <source>Passcode set · %1 recognition on</source>
            <translation>パスコード設定済み · %1認証オン</translation>
        </message>
        <message id="passcode-lock-biometric-unavailable">
            <source>Passcode set · %1 recognition unavailable</source>
            <translation>パスコード設定済み · %1認証は利用できません</translation>
        </message>
        <message id="passcode-lock-change">
            <source>Change passcode</source>
            <translation>パスコードを変更</translation>
        </message>
        <message id="passcode-lock-clear">
            <source>Clear passcode</source>
            <translation>パスコードを解除</translation>
        </message>
        <message id="passcode-lock-face">
            <source>Face</source>
            <translation>顔</translation>
        </message>
        <message id="passcode-lock-fingerprint">
            <source>Fingerprint</source>
            <translation>指紋</translation>
        </message>
        <message id="passcode-lock-none">
            <source>No passcode set — tap to create</source>
            <translation>パスコード未設定 — タップして作成</translation>
        </message>
        <message id="passcode-lock-options">
            <source>Passcode options</source>
            <translation>パスコードのオプション</translation>
        </message>
        <message id="passcode-lock-recognition">
            <source>%1 recognition</source>
            <translation>%1認証</translation>
        </message>
        <message id="passcode-lock-reset">
            <source>Passcode reset</source>
            <translation>パスコードをリセットしました</translation>
        </message>
        <message id="passcode-lock-set">
            <source>Passcode set</source>
            <translation>パスコードを設定しました</translation>
        </message>
        <message id="passcode-lock-title">
            <source>Passcode lock</source>
            <translation>パスコードロック</translation>
        </message>
        <message id="passcode-lock-updated">
            <source>Passcode updated</source>
            <translation>パスコードを更新しました</translation>
        </message>
        <message id="privacy-agree">
            <source>Agree</source>
            <translation>同意する</translation>
        </message>
        <message id="privacy-disagree">
            <source>Don't agree</source>
            <translation>同意しない</translation>
        </message>
        <message id="privacy-message">
            <source>By continuing you confirm that you have read and agree to the Privacy Policy:
%1</source>
            <translation>続行すると、プライバシーポリシーを読み、同意したことになります：
%1</translation>
        </message>
        <message id="privacy-title">
            <source>Privacy notice</source>
            <translation>プライバシーに関するお知らせ</translation>
        </message>
        <message id="profile-action-failed">
            <source>Action failed</source>
            <translation>操作に失敗しました</translation>
        </message>
        <message id="profile-block">
            <source>Block</source>
            <translation>ブロック</translation>
        </message>
        <message id="profile-block-question">
            <source>Block %1?</source>
            <translation>%1 をブロックしますか？</translation>
        </message>
        <message id="profile-blocked">
            <source>Blocked</source>
            <translation>ブロック中</translation>
        </message>
        <message id="profile-edit">
            <source>Edit profile</source>
            <translation>プロフィールを編集</translation>
        </message>
        <message id="profile-follow">
            <source>Follow</source>
            <translation>フォロー</translation>
        </message>
        <message id="profile-follow-question">
            <source>Follow %1?</source>
            <translation>%1 をフォローしますか？</translation>
        </message>
        <message id="profile-follow-request-sent">
            <source>Follow request sent</source>
            <translation>フォローリクエストを送信しました</translation>
        </message>
        <message id="profile-follow-request-sent-message">
            <source>A follow request was sent to %1. Please wait for confirmation.</source>
            <translation>%1 にフォローリクエストを送信しました。承認をお待ちください。</translation>
        </message>
        <message id="profile-follows-you">
            <source>Follows you</source>
            <translation>フォローされています</translation>
        </message>
        <message id="profile-go-to">
            <source>Go to %1</source>
            <translation>%1 へ移動</translation>
        </message>
        <message id="profile-got-it">
            <source>Got it</source>
            <translation>了解</translation>
        </message>
        <message id="profile-info-copied">
            <source>Profile info copied to clipboard</source>
            <translation>プロフィール情報をクリップボードにコピーしました</translation>
        </message>
        <message id="profile-joined">
            <source>Joined %1</source>
            <translation>%1 に登録</translation>
        </message>
        <message id="profile-member-for">
            <source>Member for %1</source>
            <translation>登録から %1</translation>
        </message>
        <message id="profile-mention">
            <source>Mention</source>
            <translation>メンション</translation>
        </message>
        <message id="profile-more">
            <source>More</source>
            <translation>その他</translation>
        </message>
        <message id="profile-more-bio">
            <source>(more…)</source>
            <translation>（続き…）</translation>
        </message>
        <message id="profile-more-options">
            <source>More options</source>
            <translation>その他のオプション</translation>
        </message>
        <message id="profile-mutual">
            <source>Mutual</source>
            <translation>相互フォロー</translation>
        </message>
        <message id="profile-send-dm">
            <source>Send DM</source>
            <translation>DMを送る</translation>
        </message>
        <message id="profile-star-user">
            <source>Star user</source>
            <translation>ユーザーにスター</translation>
        </message>
        <message id="profile-unblock">
            <source>Unblock</source>
            <translation>ブロック解除</translation>
        </message>
        <message id="profile-unblock-question">
            <source>Unblock %1?</source>
            <translation>%1 のブロックを解除しますか？</translation>
        </message>
        <message id="profile-unfollow">
            <source>Unfollow</source>
            <translation>フォロー解除</translation>
        </message>
        <message id="profile-unfollow-question">
            <source>Unfollow %1?</source>
            <translation>%1 のフォローを解除しますか？</translation>
        </message>
        <message id="profile-update-message">
            <source>Fanfou has disabled editing your profile from clients; it can only be done on the web.

After you update your profile, it may take a while to appear in Tavlo.</source>
            <translation>饭否はクライアントからのプロフィール編集を無効にしています。編集はウェブでのみ行えます。

プロフィールを更新してから Tavlo に反映されるまで、しばらくかかることがあります。</translation>
        </message>
        <message id="profile-update-title">
            <source>Update profile</source>
            <translation>プロフィールの更新</translation>
        </message>
        <message id="search-all-posts">
            <source>All posts</source>
            <translation>すべての投稿</translation>
        </message>
        <message id="search-browse-around">
            <source>Browse around</source>
            <translation>ぶらぶら見る</translation>
        </message>
        <message id="search-clear-history">
            <source>Clear search history</source>
            <translation>検索履歴を消去</translation>
        </message>
        <message id="search-delete-question">
            <source>Delete this search from history?</source>
            <translation>この検索を履歴から削除しますか？</translation>
        </message>
        <message id="search-delete-title">
            <source>Delete search</source>
            <translation>検索を削除</translation>
        </message>
        <message id="search-my-posts">
            <source>My posts</source>
            <translation>自分の投稿</translation>
        </message>
        <message id="search-save">
            <source>Save search</source>
            <translation>検索を保存</translation>
        </message>
        <message id="search-unsave">
            <source>Remove saved search</source>
            <translation>保存した検索を削除</translation>
        </message>
        <message id="search-user-posts">
            <source>Search %1's posts</source>
            <translation>%1 の投稿を検索</translation>
        </message>
        <message id="settings-appearance">
            <source>Appearance</source>
            <translation>外観</translation>
        </message>
        <message id="settings-auto-refresh">
            <source>Auto refresh</source>
            <translation>自動更新</translation>
        </message>
        <message id="settings-export-log">
            <source>Export log</source>
            <translation>ログを書き出す</translation>
        </message>
        <message id="settings-filter-footnote">
            <source>Manage filter rules and content display</source>
            <translation>フィルタールールとコンテンツの表示を管理</translation>
        </message>
        <message id="settings-full-repost-text">
            <source>Edit full text when reposting</source>
            <translation>リポスト時に全文を編集する</translation>
        </message>
        <message id="settings-hide-avatars">
            <source>Hide avatars in lists</source>
            <translation>リストでアイコンを隠す</translation>
        </message>
        <message id="settings-import-archive">
            <source>Import Tavlo 2 archive</source>
            <translation>Tavlo 2 のアーカイブを読み込む</translation>
        </message>
        <message id="settings-import-archive-footnote">
            <source>Choose tavlo2_exported.zip</source>
            <translation>tavlo2_exported.zip を選んでください</translation>
        </message>
        <message id="settings-keep-position">
            <source>Keep reading position on refresh</source>
            <translation>更新時に読んでいた位置を保つ</translation>
        </message>
        <message id="settings-line-height">
            <source>Line height</source>
            <translation>行の高さ</translation>
        </message>
        <message id="settings-line-height-auto">
            <source>Auto</source>
            <translation>自動</translation>
        </message>
        <message id="settings-mode-dark">
            <source>Dark</source>
            <translation>ダーク</translation>
        </message>
        <message id="settings-mode-light">
            <source>Light</source>
            <translation>ライト</translation>
        </message>
        <message id="settings-mode-system">
            <source>System</source>
            <translation>システム</translation>
        </message>
        <message id="settings-needs-reload">
            <source>Needs UI reload</source>
            <translation>UI の再読み込みが必要です</translation>
        </message>
        <message id="settings-palette-engine">
            <source>Tavlo 2 theme colors</source>
            <translation>Tavlo 2 テーマカラー</translation>
        </message>
        <message id="settings-photo-full">
            <source>Full</source>
            <translation>フル</translation>
        </message>
        <message id="settings-photo-full-description">
            <source>Photos keep their own proportions</source>
            <translation>写真は元の比率のまま表示されます</translation>
        </message>
        <message id="settings-photo-small">
            <source>Small</source>
            <translation>スモール</translation>
        </message>
        <message id="settings-photo-small-description">
            <source>A small square beside the text</source>
            <translation>テキストの横に小さな正方形</translation>
        </message>
        <message id="settings-photo-style">
            <source>Photo style</source>
            <translation>写真のスタイル</translation>
        </message>
        <message id="settings-photo-wide">
            <source>Wide</source>
            <translation>ワイド</translation>
        </message>
        <message id="settings-photo-wide-description">
            <source>Every photo cropped to the same 16:9</source>
            <translation>すべての写真を同じ 16:9 に切り抜きます</translation>
        </message>
        <message id="settings-privacy-policy">
            <source>View privacy policy</source>
            <translation>プライバシーポリシーを見る</translation>
        </message>
        <message id="settings-reload-now">
            <source>Reload now</source>
            <translation>今すぐ再読み込み</translation>
        </message>
        <message id="settings-seed-color">
            <source>Seed color</source>
            <translation>シードカラー</translation>
        </message>
        <message id="settings-show-welcome">
            <source>Show the welcome page</source>
            <translation>ようこそページを表示</translation>
        </message>
        <message id="settings-sort-self-posts">
            <source>Sort self posts</source>
            <translation>自分の投稿を並べ替える</translation>
        </message>
        <message id="settings-sound-effects">
            <source>Sound effects</source>
            <translation>効果音</translation>
        </message>
        <message id="settings-style-frosted">
            <source>Frosted</source>
            <translation>すりガラス</translation>
        </message>
        <message id="settings-style-frosted-description">
            <source>A glass texture with a distinctive, lively feel</source>
            <translation>個性的で生き生きとしたガラスの質感</translation>
        </message>
        <message id="settings-style-liquid">
            <source>Liquid</source>
            <translation>リキッド</translation>
        </message>
        <message id="settings-style-liquid-description">
            <source>The finest glass optics; uses more resources</source>
            <translation>最高のガラス表現。より多くのリソースを使います</translation>
        </message>
        <message id="settings-style-standard">
            <source>Standard</source>
            <translation>スタンダード</translation>
        </message>
        <message id="settings-style-standard-description">
            <source>Simple semi-transparent surfaces</source>
            <translation>シンプルな半透明の面</translation>
        </message>
        <message id="settings-text-size">
            <source>Text size</source>
            <translation>文字サイズ</translation>
        </message>
        <message id="settings-text-size-footnote">
            <source>Default size follows the system setting</source>
            <translation>デフォルトのサイズはシステム設定に従います</translation>
        </message>
        <message id="settings-variant-content">
            <source>Content</source>
            <translation>コンテンツ</translation>
        </message>
        <message id="settings-variant-expressive">
            <source>Expressive</source>
            <translation>エクスプレッシブ</translation>
        </message>
        <message id="settings-variant-fidelity">
            <source>Fidelity</source>
            <translation>フィデリティ</translation>
        </message>
        <message id="settings-variant-fruit-salad">
            <source>Fruit salad</source>
            <translation>フルーツサラダ</translation>
        </message>
        <message id="settings-variant-monochrome">
            <source>Monochrome</source>
            <translation>モノクローム</translation>
        </message>
        <message id="settings-variant-neutral">
            <source>Neutral</source>
            <translation>ニュートラル</translation>
        </message>
        <message id="settings-variant-rainbow">
            <source>Rainbow</source>
            <translation>レインボー</translation>
        </message>
        <message id="settings-variant-tonal-spot">
            <source>Tonal spot</source>
            <translation>トーナルスポット</translation>
        </message>
        <message id="settings-variant-vibrant">
            <source>Vibrant</source>
            <translation>ビビッド</translation>
        </message>
        <message id="settings-visual-style">
            <source>Visual style</source>
            <translation>ビジュアルスタイル</translation>
        </message>
        <message id="settings-web-style">
            <source>Web-style post layout</source>
            <translation>Web 風の投稿レイアウト</translation>
        </message>
        <message id="shell-files-not-opened" numerus="yes">
            <source>%n files could not be opened</source>
            <translation>
                <numerusform>%n 件のファイルを開けませんでした</numerusform>
            </translation>
        </message>
        <message id="sidebar-compose">
            <source>New post</source>
            <translation>新規投稿</translation>
        </message>
        <message id="sign-in-account-id-unusable">
            <source>This account's id can't be used to keep its data.</source>
            <translation>このアカウントの ID ではデータを保存できません。</translation>
        </message>
        <message id="sign-in-authorize-on-web">
            <source>Authorize on %1</source>
            <translation>%1 で認証</translation>
        </message>
        <message id="sign-in-browser-not-opened">
            <source>The browser could not be opened.</source>
            <translation>ブラウザを開けませんでした。</translation>
        </message>
        <message id="sign-in-cant-sign-in">
            <source>Can't sign in?</source>
            <translation>サインインできませんか？</translation>
        </message>
        <message id="sign-in-cant-sign-in-message">
            <source>If the web sign-in won't load or redirect, try:
- Using your system's default browser
- Using private/incognito mode
- Disabling ad and content blockers
- Clearing the browser cache and restarting your computer

If none of that helps, you can sign in inside Tavlo instead: your password goes only to Fanfou, and Tavlo keeps just the sign-in token.</source>
            <translation>ウェブでのサインインが読み込まれない、または Tavlo に戻らない場合は、次をお試しください:
- システムの既定のブラウザを使う
- プライベート/シークレットモードを使う
- 広告・コンテンツブロッカーを無効にする
- ブラウザのキャッシュを消去してコンピューターを再起動する

それでも解決しない場合は、Tavlo 内でサインインできます。パスワードは Fanfou にだけ送られ、Tavlo が保存するのはサインイン用トークンだけです。</translation>
        </message>
        <message id="sign-in-choose-method">
            <source>Choose a sign-in method</source>
            <translation>サインイン方法を選択</translation>
        </message>
        <message id="sign-in-choose-method-message">
            <source>You can go to %1 to sign in, then follow the browser prompt to return to Tavlo and finish authorizing.

You can also sign in inside Tavlo: your username and password go only to Fanfou, in exchange for a sign-in token. Tavlo keeps the token, never the password.</source>
            <translation>%1 でサインインし、ブラウザの案内に従って Tavlo に戻ると認証が完了します。

Tavlo 内でサインインすることもできます。ユーザー名とパスワードはサインイン用トークンと引き換えに Fanfou にだけ送られます。Tavlo が保存するのはトークンだけで、パスワードは保存しません。</translation>
        </message>
        <message id="sign-in-failed">
            <source>Sign-in failed</source>
            <translation>サインインに失敗しました</translation>
        </message>
        <message id="sign-in-failed-message">
            <source>Please try again
%1</source>
            <translation>もう一度お試しください
%1</translation>
        </message>
        <message id="sign-in-finishing">
            <source>Finishing sign-in</source>
            <translation>サインインを完了しています</translation>
        </message>
        <message id="sign-in-inside-tavlo">
            <source>Sign in inside Tavlo</source>
            <translation>Tavlo 内でサインイン</translation>
        </message>
        <message id="sign-in-link-not-expected">
            <source>No sign-in is waiting for this link. Please start signing in again.</source>
            <translation>このリンクを待っているサインインはありません。もう一度サインインを始めてください。</translation>
        </message>
        <message id="sign-in-link-token-mismatch">
            <source>This sign-in link belongs to another sign-in. Please sign in again.</source>
            <translation>このサインインのリンクは別のサインインのものです。もう一度サインインしてください。</translation>
        </message>
        <message id="sign-in-link-without-token">
            <source>The sign-in link carries no token. Please sign in again.</source>
            <translation>サインインのリンクにトークンがありません。もう一度サインインしてください。</translation>
        </message>
        <message id="sign-in-list-unreadable">
            <source>Tavlo can't add an account while it can't read your saved accounts. Unlock the keyring or try again on the accounts page.</source>
            <translation>保存済みのアカウントを読み込めないため、アカウントを追加できません。キーリングのロックを解除するか、アカウント画面でもう一度お試しください。</translation>
        </message>
        <message id="sign-in-on-web">
            <source>Sign in on %1</source>
            <translation>%1 でサインイン</translation>
        </message>
        <message id="sign-in-password">
            <source>Password</source>
            <translation>パスワード</translation>
        </message>
        <message id="sign-in-password-note">
            <source>Your username and password go only to Fanfou, once, to get a sign-in token for this account. Tavlo keeps the token and drops the password as soon as the sign-in ends; it is never saved or logged.</source>
            <translation>ユーザー名とパスワードは、このアカウントのサインイン用トークンを得るために一度だけ Fanfou に送られます。Tavlo はトークンだけを保存し、パスワードはサインインが終わるとすぐに破棄します。保存やログへの記録は一切しません。</translation>
        </message>
        <message id="sign-in-preparing">
            <source>Preparing sign-in</source>
            <translation>サインインの準備中</translation>
        </message>
        <message id="sign-in-taking-too-long">
            <source>Taking too long?</source>
            <translation>時間がかかりすぎていますか？</translation>
        </message>
        <message id="sign-in-timeout-message">
            <source>Check your network connection — the Fanfou API may also be having trouble. If this keeps happening, you can try signing in inside Tavlo: your password goes only to Fanfou, and Tavlo keeps just the sign-in token.</source>
            <translation>ネットワーク接続を確認してください。Fanfou API に問題が起きている可能性もあります。繰り返し起きる場合は、Tavlo 内でのサインインをお試しください。パスワードは Fanfou にだけ送られ、Tavlo が保存するのはサインイン用トークンだけです。</translation>
        </message>
        <message id="sign-in-title">
            <source>Sign in</source>
            <translation>サインイン</translation>
        </message>
        <message id="sign-in-username">
            <source>Username</source>
            <translation>ユーザー名</translation>
        </message>
        <message id="sign-in-username-hint">
            <source>Not your nickname (email or phone also work)</source>
            <translation>ニックネームではありません（メールアドレスや電話番号も使えます）</translation>
        </message>
        <message id="sign-in-waiting-for-browser">
            <source>Waiting for the browser</source>
            <translation>ブラウザを待っています</translation>
        </message>
        <message id="status-detail-copy-link">
            <source>Copy link</source>
            <translation>リンクをコピー</translation>
        </message>
        <message id="status-detail-copy-text">
            <source>Copy text</source>
            <translation>テキストをコピー</translation>
        </message>
        <message id="status-detail-filter">
            <source>Filter this post</source>
            <translation>この投稿をフィルター</translation>
        </message>
        <message id="status-detail-filtered">
            <source>Filtered</source>
            <translation>フィルター済み</translation>
        </message>
        <message id="status-detail-in-thread" numerus="yes">
            <source>%n in thread</source>
            <translation>
                <numerusform>スレッド内 %n 件</numerusform>
            </translation>
        </message>
        <message id="status-detail-link-copied">
            <source>Post link copied to clipboard</source>
            <translation>投稿のリンクをコピーしました</translation>
        </message>
        <message id="status-detail-more">
            <source>More</source>
            <translation>その他</translation>
        </message>
        <message id="status-detail-original">
            <source>Original post</source>
            <translation>元の投稿</translation>
        </message>
        <message id="status-detail-replies" numerus="yes">
            <source>%n replies</source>
            <translation>
                <numerusform>%n 件の返信</numerusform>
            </translation>
        </message>
        <message id="status-detail-save-screenshot">
            <source>Save screenshot</source>
            <translation>スクリーンショットを保存</translation>
        </message>
        <message id="status-detail-text-copied">
            <source>Post text copied to clipboard</source>
            <translation>投稿のテキストをコピーしました</translation>
        </message>
        <message id="status-detail-title">
            <source>Post details</source>
            <translation>投稿の詳細</translation>
        </message>
        <message id="status-detail-view-location">
            <source>View location</source>
            <translation>位置を表示</translation>
        </message>
        <message id="status-via-prefix">
            <source>via </source>
            <translation>経由 </translation>
        </message>
        <message id="status.hasPhoto">
            <source>Has a photo</source>
            <translation>写真あり</translation>
        </message>
        <message id="storage-damaged-message">
            <source>Tavlo kept everything it could still read, and set a copy of the damaged file aside.</source>
            <translation>Tavlo は読み取れたデータをすべて残し、破損したファイルの写しを別に保存しました。</translation>
        </message>
        <message id="storage-damaged-title">
            <source>Saved data was damaged</source>
            <translation>保存データが破損していました</translation>
        </message>
        <message id="tab-home">
            <source>Home</source>
            <translation>ホーム</translation>
        </message>
        <message id="tab-mentions">
            <source>Mentions</source>
            <translation>メンション</translation>
        </message>
        <message id="tab-messages">
            <source>Messages</source>
            <translation>メッセージ</translation>
        </message>
        <message id="tab-my-space">
            <source>My space</source>
            <translation>マイページ</translation>
        </message>
        <message id="tab-search">
            <source>Search</source>
            <translation>検索</translation>
        </message>
        <message id="time.days" numerus="yes">
            <source>%n days ago</source>
            <translation>
                <numerusform>%n日前</numerusform>
            </translation>
        </message>
        <message id="time.hours" numerus="yes">
            <source>%n hours ago</source>
            <translation>
                <numerusform>%n時間前</numerusform>
            </translation>
        </message>
        <message id="time.justNow">
            <source>Just now</source>
            <translation>たった今</translation>
        </message>
        <message id="time.minutes" numerus="yes">
            <source>%n minutes ago</source>
            <translation>
                <numerusform>%n分前</numerusform>
            </translation>
        </message>
        <message id="timeline-at-mentions">
            <source>@Mentions</source>
            <translation>@メンション</translation>
        </message>
        <message id="timeline-gap-failed">
            <source>Couldn't load the missing posts: %1</source>
            <translation>抜けている投稿を読み込めませんでした：%1</translation>
        </message>
        <message id="timeline-post-contains-filtered-keyword">
            <source>This post contains a filtered keyword</source>
            <translation>この投稿にはフィルタ中のキーワードが含まれています</translation>
        </message>
        <message id="timeline-post-filtered">
            <source>This post is filtered</source>
            <translation>この投稿はフィルタされています</translation>
        </message>
        <message id="timeline-post-mentions-filtered-user">
            <source>This post mentions a filtered user</source>
            <translation>この投稿はフィルタ中のユーザーに言及しています</translation>
        </message>
        <message id="timeline-show-more">
            <source>Show more</source>
            <translation>もっと見る</translation>
        </message>
        <message id="tray-quit">
            <source>Quit</source>
            <translation>終了</translation>
        </message>
        <message id="tray-show">
            <source>Show</source>
            <translation>表示</translation>
        </message>
        <message id="trimmer-create-gif">
            <source>Create GIF</source>
            <translation>GIFを作成</translation>
        </message>
        <message id="trimmer-create-gif-message">
            <source>Sharper image or smoother motion</source>
            <translation>鮮明な画像か、なめらかな動きか</translation>
        </message>
        <message id="trimmer-creating-gif">
            <source>Creating GIF…</source>
            <translation>GIFを作成中…</translation>
        </message>
        <message id="trimmer-gif-failed">
            <source>Couldn't create GIF</source>
            <translation>GIFを作成できませんでした</translation>
        </message>
        <message id="trimmer-gif-failed-hdr">
            <source>This device can't decode this video (it may be HDR). Try again on the device that recorded it.</source>
            <translation>このデバイスではこの動画をデコードできません（HDRの可能性があります）。撮影したデバイスでもう一度お試しください。</translation>
        </message>
        <message id="trimmer-gif-failed-message">
            <source>Something went wrong creating the GIF. Please try again.</source>
            <translation>GIFの作成中に問題が発生しました。もう一度お試しください。</translation>
        </message>
        <message id="trimmer-pause">
            <source>Pause</source>
            <translation>一時停止</translation>
        </message>
        <message id="trimmer-play">
            <source>Play</source>
            <translation>再生</translation>
        </message>
        <message id="trimmer-sharper">
            <source>Sharper</source>
            <translation>鮮明</translation>
        </message>
        <message id="trimmer-smoother">
            <source>Smoother</source>
            <translation>なめらか</translation>
        </message>
        <message id="trimmer-title">
            <source>Pick a clip up to 10 seconds</source>
            <translation>10秒以内のクリップを選んでください</translation>
        </message>
        <message id="unit-days">
            <source>%1d</source>
            <translation>%1日</translation>
        </message>
        <message id="unit-months">
            <source>%1mo</source>
            <translation>%1か月</translation>
        </message>
        <message id="unit-years">
            <source>%1y</source>
            <translation>%1年</translation>
        </message>
        <message id="update-action">
            <source>Update</source>
            <translation>アップデート</translation>
        </message>
        <message id="update-available">
            <source>Update available</source>
            <translation>アップデートがあります</translation>
        </message>
        <message id="update-available-version">
            <source>Tavlo %1 is now available</source>
            <translation>Tavlo %1 が利用可能になりました</translation>
        </message>
        <message id="userlist-accept-request">
            <source>Accept request</source>
            <translation>リクエストを承認</translation>
        </message>
        <message id="userlist-counts">
            <source>%1 Following · %2 Followers · %3 Posts</source>
            <translation>フォロー %1 · フォロワー %2 · 投稿 %3</translation>
        </message>
        <message id="userlist-handle-request">
            <source>Handle request</source>
            <translation>リクエストを処理</translation>
        </message>
        <message id="userlist-ignore-request">
            <source>Ignore request</source>
            <translation>リクエストを無視</translation>
        </message>
        <message id="welcome-add-account">
            <source>Add an account</source>
            <translation>アカウントを追加</translation>
        </message>
        <message id="welcome-import">
            <source>Import Tavlo 2 archive</source>
            <translation>Tavlo 2 のアーカイブを読み込む</translation>
        </message>
        <message id="welcome-import-file-type">
            <source>Tavlo 2 archive (*.zip)</source>
            <translation>Tavlo 2 のアーカイブ (*.zip)</translation>
        </message>
        <message id="welcome-import-subtitle">
            <source>Choose tavlo2_exported.zip</source>
            <translation>tavlo2_exported.zip を選択</translation>
        </message>
        <message id="welcome-title">
            <source>Long time no see</source>
            <translation>お久しぶりです</translation>
        </message>
        <message id="widget.empty">
            <source>Nothing here yet</source>
            <translation>まだ何もありません</translation>
        </message>
        <message id="widget.host.edit.noAccount">
            <source>Sign in to Tavlo to choose what this widget shows.</source>
            <translation>ウィジェットに表示する内容を選ぶには、Tavlo でサインインしてください。</translation>
        </message>
        <message id="widget.host.edit.title">
            <source>Edit widget</source>
            <translation>ウィジェットを編集</translation>
        </message>
        <message id="widget.host.family.extraLarge">
            <source>Extra large</source>
            <translation>特大</translation>
        </message>
        <message id="widget.host.family.extraLargePortrait">
            <source>Extra large portrait</source>
            <translation>特大（縦長）</translation>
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
            <translation>ウィジェットを追加</translation>
        </message>
        <message id="widget.host.menu.add">
            <source>Add widget...</source>
            <translation>ウィジェットを追加...</translation>
        </message>
        <message id="widget.host.menu.edit">
            <source>Edit widget...</source>
            <translation>ウィジェットを編集...</translation>
        </message>
        <message id="widget.host.menu.remove">
            <source>Remove</source>
            <translation>削除</translation>
        </message>
        <message id="widget.host.menu.size">
            <source>Size</source>
            <translation>サイズ</translation>
        </message>
        <message id="widget.title">
            <source>Browse around</source>
            <translation>ぶらぶら見る</translation>
        </message>
    </context>
</TS>
