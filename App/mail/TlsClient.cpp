// TLS over the SMTP connection: handshake tokens, records out and in, close notification.
#include "mail/TlsClient.h"

#include <algorithm>
#include <cstring>

#include "core/OrvnApp.h"
#include "platform/sys/CodePage.h"

namespace {
// Moves bytes between the SMTP client and one server, in clear text until a handshake succeeds and
// as TLS records afterwards; m_bTls selects the path in Send and Receive. The engine turns bytes
// into records and back, while this code carries them through m_socket. The order is Create,
// Connect, then StartTls at the moment the protocol allows it. Close returns the channel to its
// unconnected state.
constexpr const char* kHandshake = "TlsClient::ClientHandshake";
}

TlsClient::TlsClient() : m_Receive(kBufferSize), m_Handshake(kBufferSize) {}

TlsClient::~TlsClient() { Close(); }

// The closing notice needs both the engine's session and an open socket, so it goes first. A
// repeated call finds the flags at 0 and sends no notice.
void TlsClient::Close() {
    if (m_bConnected && m_bTls) Shutdown();
    m_engine.Reset();
    m_bTls = 0;
    m_bConnected = 0;
    m_nReceiveCount = 0;
    m_socket.Close();
}

bool TlsClient::Connect(const std::wstring& strHost, int nPort) {
    if (m_bConnected) {
        // Close gave up the old socket, so a new one is made here; for a first connection the
        // owner has already called Create.
        Close();
        if (!m_socket.Create()) return false;
    }
    m_strHost = strHost;
    m_nPort = nPort;
    if (!m_socket.Connect(ToUtf8(strHost), nPort, m_nConnectTimeoutMs)) return false;
    m_bConnected = 1;
    m_nReceiveCount = 0;
    return true;
}

// Repeats until everything is out. 1000 bytes taken as 600 and 400 return 1000; a 0 after the
// first 600 returns 600, so callers compare the result with the length.
int TlsClient::SendRaw(const void* pData, size_t nLen) {
    const auto* p = static_cast<const uint8_t*>(pData);
    size_t sent = 0;
    while (sent < nLen) {
        const int n = m_socket.Send(p + sent, nLen - sent);
        if (n < 0) return -1;
        if (n == 0) break;
        sent += static_cast<size_t>(n);
    }
    return static_cast<int>(sent);
}

// Does nothing when TLS is already active. After a failure m_bTls is still 0 and Send would write
// clear text, so the caller has to give the connection up.
bool TlsClient::StartTls() {
    if (m_bTls) return true;
    if (!m_bConnected) return false;
    if (!m_engine.Init(ToUtf8(m_strHost), m_strExtraCaFile)) {
        theApp.m_TraceLog.Add(kHandshake, 719, 0);
        return false;
    }
    std::string hello;
    // Called without input, the engine produces the client's opening message; any status but
    // ContinueNeeded means there is nothing to continue with.
    if (m_engine.Handshake(nullptr, 0, hello) != CTlsEngine::ContinueNeeded) return false;
    if (SendRaw(hello.data(), hello.size()) != static_cast<int>(hello.size())) {
        m_engine.Reset();
        return false;
    }
    return ClientHandshake();
}

bool TlsClient::ClientHandshake() {
    theApp.m_TraceLog.Add(kHandshake, 0, 0);
    m_nHandshakeCount = 0;
    for (;;) {
        const int n = m_socket.Receive(m_Handshake.data() + m_nHandshakeCount,
                                       kBufferSize - m_nHandshakeCount, m_nReceiveTimeoutMs);
        if (n <= 0) {
            theApp.m_TraceLog.Add(kHandshake, 636, 0);
            theApp.m_TraceLog.Add(kHandshake, -1, n);
            return false;
        }
        std::string out;
        // The engine takes every byte it is given and keeps what belongs to the next message itself.
        const CTlsEngine::Status st = m_engine.Handshake(m_Handshake.data(), static_cast<size_t>(n), out);
        m_nHandshakeCount = 0;
        // Sent before the status is looked at, since the engine may hand out a last message
        // together with Ok, and the server needs it to finish.
        if (!out.empty()) SendRaw(out.data(), out.size());
        switch (st) {
            case CTlsEngine::Ok:
                m_bTls = 1;
                return true;
            case CTlsEngine::ContinueNeeded:
            case CTlsEngine::IncompleteMessage:
                continue;
            // There is no client certificate to offer here, so a server that asks for one cannot
            // be used.
            case CTlsEngine::ClientCertRequested:
                theApp.m_TraceLog.Add(kHandshake, 686, 0);
                return false;
            default:
                // A refused certificate (wrong name, expired, untrusted) ends here too.
                theApp.m_TraceLog.Add(kHandshake, 719, 0);
                theApp.m_TraceLog.Add(kHandshake, -1, static_cast<int>(st));
                return false;
        }
    }
}

// Returns nLen or -1 once TLS is active, never a part: a record cut short would leave the server
// unable to read what follows.
int TlsClient::Send(const void* pData, int nLen) {
    if (nLen < 0) return -1;
    if (!m_bTls) return SendRaw(pData, static_cast<size_t>(nLen));
    if (nLen == 0) return 0;
    const auto* p = static_cast<const uint8_t*>(pData);
    size_t done = 0;
    std::string record;
    while (done < static_cast<size_t>(nLen)) {
        // One record per chunk. Were MaxMessage 16384, a send of 40000 bytes would go out as
        // 16384, 16384 and 7232.
        const size_t chunk = std::min(static_cast<size_t>(nLen) - done, m_engine.MaxMessage());
        record.clear();
        if (!m_engine.Encrypt(p + done, chunk, record)) return -1;
        if (SendRaw(record.data(), record.size()) != static_cast<int>(record.size())) return -1;
        done += chunk;
    }
    return nLen;
}

int TlsClient::Receive(char* pBuffer) {
    if (!m_bTls) return m_socket.Receive(pBuffer, kMaxRead, m_nReceiveTimeoutMs);
    auto* out = reinterpret_cast<uint8_t*>(pBuffer);
    size_t got = 0;
    // First what the engine already holds, then from the socket until some plain data is ready.
    CTlsEngine::Status st = m_engine.Decrypt(nullptr, 0, out, kMaxRead, got);
    for (;;) {
        // A record with 5000 plain bytes reaches the caller as 2047, 2047 and 906; the later parts
        // come from the engine without touching the socket.
        if (st == CTlsEngine::Ok) return static_cast<int>(got);
        if (st == CTlsEngine::Closed) return 0;
        if (st != CTlsEngine::IncompleteMessage) return -1;
        const int n = m_socket.Receive(m_Receive.data(), kBufferSize, m_nReceiveTimeoutMs);
        if (n <= 0) return n;
        m_nReceiveCount = static_cast<uint32_t>(n);
        st = m_engine.Decrypt(m_Receive.data(), m_nReceiveCount, out, kMaxRead, got);
        m_nReceiveCount = 0;
    }
}

// A courtesy to the server: the result of the send is ignored because the connection is being
// closed anyway.
void TlsClient::Shutdown() {
    std::string notify;
    if (m_engine.Shutdown(notify) && !notify.empty()) SendRaw(notify.data(), notify.size());
}
