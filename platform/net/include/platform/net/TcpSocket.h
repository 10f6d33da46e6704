#pragma once
// A blocking TCP stream socket whose connect and every read are bounded in time, so a silent server
// cannot hold a thread (or a lock that thread holds) for ever.

#include <cstddef>
#include <string>

#include "platform/net/NetAbort.h"

class CTcpSocket {
public:
    CTcpSocket() = default;
    ~CTcpSocket();
    CTcpSocket(const CTcpSocket&) = delete;
    CTcpSocket& operator=(const CTcpSocket&) = delete;

    // Makes a fresh unconnected IPv4 stream socket (closing one still open). False when the system
    // refuses.
    bool Create();
    // `host` is a name or an address; tries every address it resolves to, each bounded by `timeoutMs`.
    bool Connect(const std::string& host, int port, int timeoutMs);
    // Bytes written (all or part of `len`), or -1.
    int Send(const void* data, size_t len);
    // Bytes read (1 .. len), 0 when the peer closed, -1 on failure, abort or when nothing came in
    // `timeoutMs`.
    int Receive(void* data, size_t len, int timeoutMs);
    void Close();
    bool IsCreated() const { return m_fd >= 0; }
    // Connect, every send and every read also end when `abort` is over (null: only their own bounds).
    void SetAbort(const CNetAbort* abort) { m_pAbort = abort; }

private:
    int m_fd = -1;
    const CNetAbort* m_pAbort = nullptr;
};
