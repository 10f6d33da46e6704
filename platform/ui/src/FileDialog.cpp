#include "platform/ui/FileDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "Widgets.h"
#include "WndImpl.h"

namespace {
std::function<std::string(const CFileDialog&)> g_hook;
}

CFileDialog::CFileDialog(BOOL bOpenFileDialog, const std::string& defExt, const std::string& fileName,
                         DWORD flags, const std::string& filter, CWnd* pParent)
    : m_bOpen(bOpenFileDialog),
      m_defExt(defExt),
      m_path(fileName),
      m_flags(flags),
      m_filter(filter),
      m_pParent(pParent) {}

std::string CFileDialog::ConvertFilter(const std::string& windowsFilter) {
    const QStringList parts = Q(windowsFilter).split(QChar('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString desc = parts[i].trimmed();
        const QString patterns = parts[i + 1].trimmed();
        if (desc.isEmpty() && patterns.isEmpty()) break;
        const int paren = desc.lastIndexOf(QChar('('));
        if (paren > 0 && desc.endsWith(QChar(')'))) desc = desc.left(paren).trimmed();
        QString p = patterns;
        p.replace(QChar(';'), QChar(' '));
        out << QString("%1 (%2)").arg(desc, p);
    }
    return S(out.join(QStringLiteral(";;")));
}

void CFileDialog::SetTestHook(std::function<std::string(const CFileDialog&)> hook) {
    g_hook = std::move(hook);
}

INT_PTR CFileDialog::DoModal() {
    std::string chosen;
    if (g_hook) {
        chosen = g_hook(*this);
    } else {
        WndImpl* o = m_pParent ? WndFramework::Get(m_pParent->GetSafeHwnd()) : nullptr;
        QWidget* parent = o && o->widget ? o->widget->window() : nullptr;
        const QString filter = Q(ConvertFilter(m_filter));
        QString start = Q(m_path);
        if (!m_strInitialDir.empty()) start = QFileInfo(Q(m_strInitialDir), Q(m_path)).filePath();
        UseFrameworkLanguage();
        QFileDialog dialog(parent, Q(m_strTitle), start, filter);
        PrepareFileDialog(dialog);
        dialog.setAcceptMode(m_bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        dialog.setFileMode(m_bOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        if (!(m_flags & OFN_OVERWRITEPROMPT)) dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = S(dialog.selectedFiles().constFirst());
    }
    if (chosen.empty()) return IDCANCEL;
    if (!m_bOpen && !m_defExt.empty() && QFileInfo(Q(chosen)).suffix().isEmpty()) chosen += "." + m_defExt;
    m_path = chosen;
    return IDOK;
}

std::string CFileDialog::GetFileName() const { return S(QFileInfo(Q(m_path)).fileName()); }
std::string CFileDialog::GetFileExt() const { return S(QFileInfo(Q(m_path)).suffix()); }
