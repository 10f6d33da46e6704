// The byte channel of the SMTP client: one TCP connection over which TLS can start at any moment (at
// once for implicit TLS, after STARTTLS otherwise). Reads deliver at most 2047 plain bytes, what the
// reply reader expects; a longer record is delivered over several reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/TcpSocket.h"
#include "platform/net/TlsEngine.h"

class TlsClient {
public:
    static constexpr size_t kBufferSize = 20000;
    static constexpr int kMaxRead = 2047;

    TlsClient();
    ~TlsClient();
    TlsClient(const TlsClient&) = delete;
    TlsClient& operator=(const TlsClient&) = delete;

    // The stream socket, made by the owner before Connect.
    bool Create() { return m_socket.Create(); }
    bool Connect(const std::wstring& strHost, int nPort);
    bool StartTls();
    // Bytes sent, or -1.
    int Send(const void* pData, int nLen);
    // 1..2047 plain bytes into `pBuffer` (at least 2048 bytes), 0 when the server closed, -1 on failure.
    int Receive(char* pBuffer);
    void Shutdown();
    // Shuts TLS down when active and closes the socket.
    void Close();
    bool IsConnected() const { return m_bConnected != 0; }
    bool IsTls() const { return m_bTls != 0; }
    // Every wait of the channel also ends when `abort` is over.
    void SetAbort(const CNetAbort* abort) { m_socket.SetAbort(abort); }

    // Trusted besides the system store; set by the owner before StartTls.
    std::string m_strExtraCaFile;
    int m_nConnectTimeoutMs = 15000;
    int m_nReceiveTimeoutMs = 30000;

private:
    bool ClientHandshake();
    int SendRaw(const void* pData, size_t nLen);

    std::vector<uint8_t> m_Receive;
    std::vector<uint8_t> m_Handshake;
    uint32_t m_nReceiveCount = 0;
    uint32_t m_nHandshakeCount = 0;
    uint32_t m_bConnected = 0;
    uint32_t m_bTls = 0;
    std::wstring m_strHost;
    int m_nPort = 0;
    CTcpSocket m_socket;
    CTlsEngine m_engine;
};
