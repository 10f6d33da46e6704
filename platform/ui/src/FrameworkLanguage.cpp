// The framework's own texts (the buttons of message boxes and file dialogs) in the language of the
// resources in use: Qt's translation of that language is installed before such a box is shown, so a
// Japanese program never offers "Cancel" beside "はい"; that language is the framework's locale too,
// for the numbers and dates Qt writes.
#include <QApplication>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "Widgets.h"
#include "platform/res/Resources.h"

namespace {

// Qt's file list writes sizes and dates in the system's locale, whatever the default locale is, and
// looks up its folder type under a name its translations do not carry: the file dialogs show the
// list through this model, which writes those columns in the framework's locale.
class LocaleFileList : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        switch (index.column()) {
            case kSize:
                if (!files->isDir(source)) return QLocale().formattedDataSize(files->size(source));
                break;
            case kType:
                if (files->isDir(source)) return QCoreApplication::translate("QFileDialog", "Folder");
                break;
            case kDate:
                return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
            default:
                break;
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    // the columns of QFileSystemModel
    static constexpr int kSize = 1, kType = 2, kDate = 3;
};

}  // namespace

void UseFrameworkLanguage() {
    static std::string s_installed;  // nothing installed yet: Qt's texts are English, its locale the system's
    static std::unique_ptr<QTranslator> s_translator;
    const std::string tag = res::Resources::LanguageTag();
    if (tag == s_installed || !QCoreApplication::instance()) return;
    if (s_translator) {
        QCoreApplication::removeTranslator(s_translator.get());
        s_translator.reset();
    }
    s_installed = tag;
    QLocale::setDefault(QLocale(QString::fromStdString(tag)));
    if (tag == "en") return;
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral("qtbase_") + QString::fromStdString(tag),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator.get());
        s_translator = std::move(translator);
    }
}

void PrepareFileDialog(QFileDialog& dialog) {
    // a dialog of the desktop would speak the desktop's language, not the program's
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new LocaleFileList(&dialog));
}
