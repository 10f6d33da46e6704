// The framework's own texts (the buttons of message boxes and file dialogs) in the language of the
// resources in use: Qt's translation of that language is installed before such a box is shown, so a
// Japanese program never offers "Cancel" beside "はい".
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "Widgets.h"
#include "platform/res/Resources.h"

void UseFrameworkLanguage() {
    static std::string s_installed = "en";  // Qt's texts are English without a translation
    static std::unique_ptr<QTranslator> s_translator;
    const std::string tag = res::Resources::LanguageTag();
    if (tag == s_installed || !QCoreApplication::instance()) return;
    if (s_translator) {
        QCoreApplication::removeTranslator(s_translator.get());
        s_translator.reset();
    }
    s_installed = tag;
    if (tag == "en") return;
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral("qtbase_") + QString::fromStdString(tag),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator.get());
        s_translator = std::move(translator);
    }
}
