// XQ ink, media and heater sections.
#include "mail/RemoteMessageXQ.h"

#include "core/OrvnApp.h"
#include "res/mail_ids.h"

// Supplies the XQ record offsets and ink labels to the shared formatters of RemoteMessage.
std::wstring RemoteMessageXQ::GetInkSection() const {
    // The slots run downwards: LG comes first and reads byte 46 + 7 = 53, Y comes last and reads
    // byte 46.
    static const InkList eight = {{L"LG", 7}, {L"M", 6}, {L"Lc", 5}, {L"K", 4},
                                  {L"Gy", 3}, {L"C", 2}, {L"Lm", 1}, {L"Y", 0}};
    static const InkList numbered = {{L"Y8", 7}, {L"M7", 6}, {L"C6", 5}, {L"K5", 4},
                                     {L"K4", 3}, {L"C3", 2}, {L"M2", 1}, {L"Y1", 0}};
    // Any count but 8 takes the numbered labels.
    return Text(IDS_MAIL_INK_TITLE) + m_strTitleSep +
           FormatInkList(46, theApp.m_nInkColors == 8 ? eight : numbered);
}

std::wstring RemoteMessageXQ::GetMediaSection() const {
    return Text(IDS_MAIL_MEDIA_TITLE) + m_strTitleSep + FormatMediaLine(8, -1);
}

std::wstring RemoteMessageXQ::GetHeaterSection() const { return FormatHeaterSection(32, 38, {}); }
