// Sends through GmailApi.
#include "mail/Gmail.h"

#include "mail/GmailApi.h"

// Passes the stored strings on; any final status but 200 gives false.
bool Gmail::SendMail() { return GmailApi::SendMessage(m_strTo, m_strSubject, m_strBody).nStatus == 200; }
