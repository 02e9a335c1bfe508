<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
    <context>
        <name />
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
        <message id="common-wrong-passcode">
            <source>Wrong passcode!</source>
            <translation>パスコードが間違っています!</translation>
        </message>
        <message id="compose-photo-unreadable">
            <source>The photo file is missing or can't be read</source>
            <translation>写真ファイルが見つからないか、読み取れません</translation>
        </message>
        <message id="compose-placeholder">
            <source>What are you doing?</source>
            <translation>いま何してる？</translation>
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
        <message id="import-archive-unreadable">
            <source>The archive could not be read</source>
            <translation>アーカイブを読み込めませんでした</translation>
        </message>
        <message id="import-archive-unsafe">
            <source>The archive holds entries that cannot be imported safely</source>
            <translation>安全に読み込めない項目がアーカイブに含まれています</translation>
        </message>
        <message id="import-draft-image-refused">
            <source>A draft's image could not be imported</source>
            <translation>下書きの画像を読み込めませんでした</translation>
        </message>
        <message id="link-refused">
            <source>This link can't be opened</source>
            <translation>このリンクは開けません</translation>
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
        <message id="sign-in-account-id-unusable">
            <source>This account's id can't be used to keep its data.</source>
            <translation>このアカウントの ID ではデータを保存できません。</translation>
        </message>
        <message id="sign-in-browser-not-opened">
            <source>The browser could not be opened.</source>
            <translation>ブラウザを開けませんでした。</translation>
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
        <message id="status-via-prefix">
            <source>via </source>
            <translation>経由 </translation>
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
    </context>
</TS>
