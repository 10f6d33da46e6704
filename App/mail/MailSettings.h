// Names of the settings the mail code reads beside the NotifyMail values of the settings dialog: where
// the provider's servers are (configuration of the installation, never built in) and a CA file that
// is trusted besides the system store.
#pragma once

inline constexpr const wchar_t* kMailCaFileSetting = L"NotifyMailCaFile";
// The provider's SMTP submission server of transport 1; the port defaults to 587 when unset.
inline constexpr const wchar_t* kProviderSmtpServerSetting = L"NotifyMailGmailSmtpServer";
inline constexpr const wchar_t* kProviderSmtpPortSetting = L"NotifyMailGmailSmtpPort";
// Base addresses ("https://host[:port]") of the provider's authorisation and API hosts.
inline constexpr const wchar_t* kApiAuthBaseSetting = L"GmailApiAuthBase";
inline constexpr const wchar_t* kApiBaseSetting = L"GmailApiBase";
inline constexpr const wchar_t* kClientIdSetting = L"GmailApiClientId";
inline constexpr const wchar_t* kClientSecretSetting = L"GmailApiClientSecret";  // protected
inline constexpr int kProviderSmtpDefaultPort = 587;
