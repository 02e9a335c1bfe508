#include "WidgetFonts.h"

#include <QFont>
#include <QGuiApplication>

namespace tavlo {

void pinWidgetFonts(AppLanguage language)
{
    // Han characters are drawn differently in each of these; the language's
    // own face comes first among them.
    QString cjk = QStringLiteral("Noto Sans CJK SC");
    if (language == AppLanguage::Japanese)
        cjk = QStringLiteral("Noto Sans CJK JP");
    else if (language == AppLanguage::TraditionalChinese)
        cjk = QStringLiteral("Noto Sans CJK TC");
    QFont font = QGuiApplication::font();
    font.setFamilies({QStringLiteral("DejaVu Sans"), cjk});
    font.setHintingPreference(QFont::PreferNoHinting);
    QGuiApplication::setFont(font);
}

} // namespace tavlo
