// GLN ink, media and heater sections.
#include "mail/RemoteMessageGLN.h"

#include "core/OrvnApp.h"
#include "res/mail_ids.h"

// Supplies the GLN record offsets and labels to the shared formatters of RemoteMessage, which read
// the record and lay out the lines.
std::wstring RemoteMessageGLN::GetInkSection() const {
    InkList list = {{L"Y", 0}, {L"M", 1}, {L"C", 2}, {L"K", 3}, {L"Lm", 4}, {L"Lc", 5}};
    // Only the labels change; slots 4 and 5 keep their bytes.
    if (theApp.m_nColorVariant == 2) list[4].first = L"Np", list[5].first = L"Ny";
    return Text(IDS_MAIL_INK_TITLE) + m_strTitleSep + FormatInkList(44, list);
}

std::wstring RemoteMessageGLN::GetMediaSection() const {
    return Text(IDS_MAIL_MEDIA_TITLE) + m_strTitleSep + FormatMediaLine(6, -1);
}

std::wstring RemoteMessageGLN::GetHeaterSection() const { return FormatHeaterSection(30, 36, {}); }
