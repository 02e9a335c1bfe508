/*
 * Tests the app's localization: how lists of preferred locale strings resolve to one of four
 * supported languages, the locale name each language reports, the text each message id gives in
 * every language, plural counts, and whether the translation files and the source tree agree.
 * Several tests switch the process-wide AppLocalizations object, and cleanup puts it back to
 * English after each one. The file checks parse the .ts XML files under TAVLO_I18N_DIR and scan
 * the sources under TAVLO_SOURCE_DIR. Both are macros supplied by the build.
 */
#include "common/LocaleResolution.h"
#include "core/l10n/AppLocalizations.h"
#include "core/l10n/AppTexts.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include <map>

using namespace tavlo;

namespace {

// Suffixes of the translation files read as tavlo_<suffix>.ts. "en" is listed too, so the English
// file goes through the same completeness checks as the others.
const QStringList translationLanguages {"en", "ja", "zh_Hans", "zh_Hant"};
// Same order as the four text columns in givesTextsInFourLanguages_data: index i pairs a language
// with texts.at(i).
const std::array<AppLanguage, 4> languages {AppLanguage::English, AppLanguage::Japanese,
    AppLanguage::SimplifiedChinese, AppLanguage::TraditionalChinese};

// What one <message> element of a .ts file contributes after parsing.
struct Message {
    // Set from numerus="yes". When true, the forms come from the numerusform children and not from
    // the translation element's own text.
    bool plural = false;
    QStringList translations;
    // True when the translation element has any non-empty type attribute.
    bool unfinished = false;
};

// Returns the messages keyed by their id attribute, or an empty map if the file can't be opened.
// The callers catch the empty map, either through the non-empty check on English or through the
// size comparison against English.
std::map<QString, Message> readTranslationFile(const QString& language)
{
    QFile file(QStringLiteral(TAVLO_I18N_DIR "/tavlo_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::map<QString, Message> messages;
    QXmlStreamReader xml(&file);
    QString id;
    // readNextStartElement returns false at each end element, so the atEnd test keeps the loop
    // walking until the document ends. The isStartElement check then skips whatever else the
    // reader stopped on.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"message") {
            // The id is remembered, so the translation and numerusform elements that follow are
            // filed under this message.
            id = xml.attributes().value("id").toString();
            // operator[] creates the entry, so a message without any translation still counts
            // toward the map's size.
            messages[id].plural = xml.attributes().value("numerus") == u"yes";
        } else if (xml.name() == u"translation") {
            messages[id].unfinished = !xml.attributes().value("type").isEmpty();
            // For plural messages, readElementText is not called on the translation element. This
            // leaves its numerusform children for the reader to reach next.
            if (!messages[id].plural)
                messages[id].translations.append(xml.readElementText());
        } else if (xml.name() == u"numerusform") {
            // Each numerusform appends one form, in document order.
            messages[id].translations.append(xml.readElementText());
        }
    }
    return messages;
}

} // namespace

// Lets AppLanguage be used as a QTest column type and with QFETCH.
Q_DECLARE_METATYPE(AppLanguage)
Q_DECLARE_METATYPE(std::optional<AppLanguage>)

class TestL10n : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function. It resets the global language so that a row which switched
    // languages does not affect the next test.
    void cleanup() { AppLocalizations::global().setLanguage(AppLanguage::English); }

    // Each row gives a preferred list and the language expected from it. The rows show that the
    // first supported entry wins, that Hong Kong, Taiwan and Macau mean Traditional, that an
    // explicit Chinese script beats the region, that other scripts fall back to the region, that
    // underscores and POSIX codesets are accepted, and that English is the fallback.
    void resolvesLocales_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<AppLanguage>("expected");
        const auto row = [](const char* name, const QStringList& preferred, AppLanguage expected) {
            QTest::newRow(name) << preferred << expected;
        };
        // "fr" is skipped as unsupported, so the second entry decides.
        row("French first, then Traditional by script", {"fr", "zh-Hant-TW"},
            AppLanguage::TraditionalChinese);
        row("Hong Kong without script", {"zh-HK"}, AppLanguage::TraditionalChinese);
        row("Taiwan with underscore", {"zh_TW"}, AppLanguage::TraditionalChinese);
        row("Macau", {"zh-MO"}, AppLanguage::TraditionalChinese);
        row("mainland", {"zh-CN"}, AppLanguage::SimplifiedChinese);
        row("bare zh", {"zh"}, AppLanguage::SimplifiedChinese);
        // The explicit Hans script outranks the Hong Kong region, which alone would give
        // Traditional.
        row("explicit Simplified in Hong Kong stays Simplified", {"zh-Hans-HK"},
            AppLanguage::SimplifiedChinese);
        row("Traditional script without region", {"zh-Hant"}, AppLanguage::TraditionalChinese);
        row("Traditional script on the mainland", {"zh-Hant-CN"}, AppLanguage::TraditionalChinese);
        row("other script in Taiwan follows the region", {"zh-Latn-TW"}, AppLanguage::TraditionalChinese);
        row("other script on the mainland follows the region", {"zh-Latn-CN"},
            AppLanguage::SimplifiedChinese);
        row("Japanese with region", {"ja-JP"}, AppLanguage::Japanese);
        row("British English", {"en-GB"}, AppLanguage::English);
        // The ".UTF-8" codeset after the region does not stop the match.
        row("POSIX form with codeset", {"ja_JP.UTF-8"}, AppLanguage::Japanese);
        // Neither "de" nor "C" is supported, so the result falls back to English.
        row("unsupported only", {"de", "C"}, AppLanguage::English);
        // An empty preference list also gives English.
        row("nothing", {}, AppLanguage::English);
    }

    void resolvesLocales()
    {
        QFETCH(QStringList, preferred);
        QFETCH(AppLanguage, expected);
        QCOMPARE(resolvePreferredLanguage(preferred), expected);
    }

    // resolveSupportedLocale gives a false-testing result both for a locale outside the four
    // languages and for empty input.
    void unsupportedLocaleResolvesToNothing()
    {
        QVERIFY(!resolveSupportedLocale("fr-FR"));
        QVERIFY(!resolveSupportedLocale(""));
    }

    // Simplified Chinese reports plain "zh", while Traditional reports "zh_Hant".
    void namesLocales_data()
    {
        QTest::addColumn<AppLanguage>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("English") << AppLanguage::English << "en";
        QTest::newRow("Japanese") << AppLanguage::Japanese << "ja";
        QTest::newRow("Simplified") << AppLanguage::SimplifiedChinese << "zh";
        QTest::newRow("Traditional") << AppLanguage::TraditionalChinese << "zh_Hant";
    }

    void namesLocales()
    {
        QFETCH(AppLanguage, language);
        QFETCH(QString, name);
        AppLocalizations::global().setLanguage(language);
        // localeName follows the language most recently passed to setLanguage.
        QCOMPARE(AppLocalizations::global().localeName(), name);
    }

    // Each row holds a message id and its four expected texts, in the order of `languages`.
    // Placeholders such as %1 stay unfilled because qtTrId returns the raw text.
    void givesTextsInFourLanguages_data()
    {
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<QStringList>("texts");
        // The literals are non-ASCII, so each one is converted with fromUtf8 before it is
        // compared.
        const auto addText
            = [](const char* id, const char* en, const char* ja, const char* zhHans, const char* zhHant) {
                  QTest::newRow(id) << QByteArray(id)
                                    << QStringList {QString::fromUtf8(en), QString::fromUtf8(ja),
                                           QString::fromUtf8(zhHans), QString::fromUtf8(zhHant)};
              };
        addText("common-cancel", "Cancel", "キャンセル", "取消", "取消");
        addText("common-delete", "Delete", "削除", "删除", "刪除");
        // The same text in two languages is still checked in both.
        addText("common-ok", "OK", "OK", "好", "好");
        addText("common-loading", "Loading…", "読み込み中…", "正在加载...", "正在載入...");
        addText("common-save-failed", "Save failed", "保存に失敗しました", "保存失败", "儲存失敗");
        addText("common-saved-to-downloads", "Saved to Downloads", "ダウンロードに保存しました",
            "已保存到下载文件夹", "已儲存到下載資料夾");
        addText("common-sending", "Sending…", "送信中…", "发送中", "傳送中");
        addText("common-following", "Following", "フォロー", "关注", "關注");
        addText("common-followers", "Followers", "フォロワー", "粉丝", "粉絲");
        addText("common-posts", "Posts", "投稿", "消息", "訊息");
        addText("common-favorites", "Favorites", "お気に入り", "收藏", "收藏");
        addText("common-search", "Search", "検索", "搜索", "搜尋");
        addText("common-settings", "Settings", "設定", "设置", "設定");
        addText("common-follow-requests", "Follow requests", "フォローリクエスト", "关注请求", "關注請求");
        addText("common-block-list", "Block list", "ブロックリスト", "黑名单", "黑名單");
        addText("common-posts-they-follow", "Posts they follow", "彼らがフォローしている投稿",
            "TA 关注的消息", "TA 關注的訊息");
        addText("common-delete-post", "Delete post", "投稿を削除する", "删除消息", "刪除訊息");
        addText("common-delete-post-question", "Delete this post?", "この投稿を削除しますか?",
            "删除这条消息？", "刪除這條訊息？");
        addText("common-newest", "Newest", "最新の", "最新", "最新");
        addText("common-oldest", "Oldest", "最古の", "最早", "最早");
        addText("common-browse-by-page", "Browse by page", "ページで表示", "按页浏览", "按頁瀏覽");
        addText("common-content-filter", "Content filter", "コンテンツフィルター", "内容过滤", "內容過濾");
        addText("common-hide-filtered-content", "Hide filtered content",
            "フィルタリングされたコンテンツを非表示にする", "隐藏被过滤的内容", "隱藏被過濾的內容");
        addText(
            "common-filter-user", "Filter user", "ユーザーをフィルタリングする", "过滤用户", "過濾使用者");
        addText("common-wrong-passcode", "Wrong passcode!", "パスコードが間違っています!", "密码错误！",
            "密碼錯誤！");
        addText("common-refresh-failed", "Refresh failed, please try again",
            "更新に失敗しました。もう一度お試しください", "刷新失败，请再试一次", "重新整理失敗，請再試一次");
        addText("common-feedback-and-reports", "Feedback & reports", "フィードバックとレポート", "反馈与举报",
            "反饋與舉報");
        addText("common-just-now", "just now", "たった今", "刚刚", "剛剛");
        addText("common-all-content-shown", "All content shown, per the user's settings",
            "ユーザーの設定に従って、すべてのコンテンツが表示されます", "依据饭友设置，已展示所有内容",
            "依據飯友設定，已展示所有內容");
        addText("common-keyword-hint", "Separate keywords with \"|\"", "キーワードは「|」で区切ります。",
            "多个关键词可用\"|\"分隔", "多個關鍵詞可用\"|\"分隔");
        addText("unit-days", "%1d", "%1日", "%1天", "%1天");
        addText("unit-years", "%1y", "%1年", "%1年", "%1年");
        addText("unit-months", "%1mo", "%1か月", "%1月", "%1月");
        addText("error-fanfou-message", "Fanfou: %1", "ファンフー: %1", "饭否提示：%1", "飯否提示：%1");
        addText("error-something-went-wrong", "Something went wrong", "何か問題が発生しました",
            "遇到了一个错误", "遇到了一個錯誤");
        addText("error-couldnt-load-content",
            "Couldn't load content.\nIf this keeps happening, please report it — or the Fanfou API may be "
            "temporarily unavailable.",
            "コンテンツを読み込めませんでした。\n問題が続く場合は報告してください。Fanfou API "
            "が一時的に利用できない可能性もあります。",
            "无法读取内容，\n若持续出现请报告此问题，或是饭否 API 暂不可用",
            "無法讀取內容，\n若持續出現請報告此問題，或是飯否 API 暫不可用");
        addText("error-timed-out", "The request timed out, please check your connection",
            "リクエストがタイムアウトしました。接続を確認してください", "请求超时，请检查网络状况",
            "請求超時，請檢查網路狀況");
        addText("error-bad-certificate", "Certificate error connecting to Fanfou, please check your network",
            "Fanfou への接続中に証明書エラーが発生しました。ネットワークを確認してください。",
            "连接到饭否时遇到证书错误，请检查网络状况", "連線到飯否時遇到憑證錯誤，請檢查網路狀況");
        addText("error-invalid-request", "Invalid request, please check and try again",
            "リクエストが無効です。確認してもう一度お試しください。", "无效请求，请检查内容后重试",
            "無效請求，請檢查內容後重試");
        addText("error-authentication-failed", "Authentication failed, please sign in again",
            "認証に失敗しました。もう一度サインインしてください", "认证失败，请重新登录",
            "認證失敗，請重新登入");
        addText("error-no-permission", "You don't have permission to access this",
            "これにアクセスする権限がありません", "没有权限访问此内容", "沒有權限存取此內容");
        addText("error-not-found", "Content not found — it may have been deleted, or you don't have access",
            "コンテンツが見つかりません — 削除されたか、アクセス権がありません",
            "无法找到内容，已被删除或没有权限访问", "無法找到內容，可能已被刪除或沒有權限存取");
        addText("error-photo-too-large", "The photo is too large, please check and try again",
            "写真が大きすぎます。確認してもう一度お試しください。", "上传照片过大，请检查后重试",
            "上傳照片過大，請檢查後重試");
        addText("error-cancelled", "The request was cancelled", "リクエストはキャンセルされました",
            "请求已被取消", "請求已被取消");
        addText("error-network", "Network error — the Fanfou server may also be having trouble",
            "ネットワークエラー — Fanfou サーバーにも問題が起きている可能性があります",
            "网络连接异常，也可能是饭否服务器遇到故障", "網路連線異常，也可能是飯否伺服器遇到故障");
        addText("error-unknown", "An unknown error occurred", "不明なエラーが発生しました", "遇到未知错误",
            "遇到未知錯誤");
        addText("error-compress-unsupported-format",
            "Something went wrong compressing the photo — its format isn't supported",
            "写真の圧縮中に問題が発生しました — この形式はサポートされていません",
            "压缩照片时遇到未知错误，照片格式不支持", "壓縮照片時遇到未知錯誤，照片格式不支援");
        addText("error-compress-failed", "Something went wrong compressing the photo",
            "写真の圧縮中に問題が発生しました", "压缩照片时遇到未知错误", "壓縮照片時遇到未知錯誤");
        addText("error-merge-empty-selection", "Can't merge images — the selection is empty",
            "画像を結合できません — 選択範囲が空です", "无法合并图片，选择内容为空",
            "無法合併圖片，選擇內容為空");
        addText("message-sent", "Sent", "送信済み", "已发送", "已傳送");
        addText("message-send-failed", "Failed to send — tap to retry",
            "送信に失敗しました — タップして再試行", "发送失败，点击重试", "傳送失敗，點選重試");
        addText("message-deleting", "Deleting…", "削除中…", "删除中", "刪除中");
        addText("message-deleted", "Deleted", "削除されました", "已删除", "已刪除");
        addText("message-delete-failed", "Failed to delete — please try again",
            "削除できませんでした — もう一度お試しください", "删除失败，请重试", "刪除失敗，請重試");
        addText("compose-photo-unreadable", "The photo file is missing or can't be read",
            "写真ファイルが見つからないか、読み取れません", "照片文件不存在或无法读取",
            "照片檔案不存在或無法讀取");
        // The trailing space in the English and Japanese prefixes is part of the expected text.
        addText("status-via-prefix", "via ", "経由 ", "通过", "透過");
    }

    void givesTextsInFourLanguages()
    {
        QFETCH(QByteArray, id);
        QFETCH(QStringList, texts);
        // languages has four entries and every row has four texts, so each language is switched to
        // and checked in turn.
        for (std::size_t i = 0; i < languages.size(); ++i) {
            AppLocalizations::global().setLanguage(languages[i]);
            // qtTrId only returns the translated text if setLanguage has changed the translation
            // it uses.
            QCOMPARE(qtTrId(id.constData()), texts.at(qsizetype(i)));
        }
    }

    // English covers 0, 1 and 2, so it shows the singular only for 1 ("1 item") and the plural for
    // 0 and 2. The other rows check one count per language.
    void countsUseEachLanguagesPluralForms_data()
    {
        QTest::addColumn<AppLanguage>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("English 0") << AppLanguage::English << 0 << "0 items";
        QTest::newRow("English 1") << AppLanguage::English << 1 << "1 item";
        QTest::newRow("English 2") << AppLanguage::English << 2 << "2 items";
        QTest::newRow("Japanese 1") << AppLanguage::Japanese << 1 << "1 件";
        QTest::newRow("Simplified 2") << AppLanguage::SimplifiedChinese << 2 << "2 条内容";
        QTest::newRow("Traditional 1") << AppLanguage::TraditionalChinese << 1 << "1 條內容";
    }

    void countsUseEachLanguagesPluralForms()
    {
        QFETCH(AppLanguage, language);
        QFETCH(int, count);
        QFETCH(QString, expected);
        AppLocalizations::global().setLanguage(language);
        // commonCountItems picks the plural form from the count it is given.
        QCOMPARE(AppTexts::commonCountItems(count), expected);
    }

    // Every translation file, English included, must have the same ids as English, no unfinished
    // marks, the right number of forms and no empty text.
    void translationFilesAreComplete()
    {
        const auto english = readTranslationFile("en");
        QVERIFY(!english.empty());
        for (const QString& language : translationLanguages) {
            const auto messages = readTranslationFile(language);
            // Map keys are unique. Equal sizes plus every id being known in English therefore
            // means both files have exactly the same set of ids.
            QCOMPARE(messages.size(), english.size());
            for (const auto& [id, message] : messages) {
                QVERIFY2(english.count(id), qPrintable(language + ": unknown id " + id));
                QVERIFY2(!message.unfinished, qPrintable(language + ": unfinished " + id));
                // English plural messages carry two numerusforms. Every other message, and every
                // plural in the other three languages, carries one text.
                const qsizetype forms = message.plural && language == "en" ? 2 : 1;
                QVERIFY2(message.translations.size() == forms, qPrintable(language + ": forms of " + id));
                for (const QString& text : message.translations)
                    QVERIFY2(!text.isEmpty(), qPrintable(language + ": empty " + id));
            }
        }
    }

    // A mistyped id would show the id itself to the user.
    void everyIdUsedInTheSourcesExists()
    {
        // Matches qTrId, qsTrId and qtTrId calls whose first argument is a string literal,
        // capturing the id. Ids passed through variables are not seen.
        static const QRegularExpression use(QStringLiteral("q[st]?TrId\\(\\s*\"([^\"]+)\""));
        const auto english = readTranslationFile("en");
        // The widget program carries the same texts.
        for (const char* folder : {"app", "common", "widget"}) {
            // Walks each of the three folders recursively, reading C++, header, QML and JavaScript
            // files.
            QDirIterator files(QStringLiteral(TAVLO_SOURCE_DIR "/") + folder,
                {"*.cpp", "*.h", "*.qml", "*.js"}, QDir::Files, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                QFile file(files.next());
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QString text = QString::fromUtf8(file.readAll());
                // Every id found must exist in the English file. The failure message names the
                // file and the id.
                for (const auto& match : use.globalMatch(text))
                    QVERIFY2(english.count(match.captured(1)),
                        qPrintable(file.fileName() + ": " + match.captured(1)));
            }
        }
    }
};

// Creates a QCoreApplication without a GUI and runs every private slot as a test.
QTEST_GUILESS_MAIN(TestL10n)
#include "tst_l10n.moc"
