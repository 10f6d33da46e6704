#pragma once
// The TLS state of one client connection, driven with bytes the caller moves itself (as the system's
// secure-channel package is): handshake tokens in and out, records encrypted and decrypted. The server
// certificate is always verified: a chain to a trusted root (the system store plus an optional extra CA
// file), valid now, for server use, and its names matching the host.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class CTlsEngine {
public:
    enum Status {
        Ok,                   // handshake done / data delivered
        ContinueNeeded,       // handshake goes on: send `out`, then feed the server's answer
        IncompleteMessage,    // more bytes from the server are needed
        ClientCertRequested,  // the server wants a client certificate, which this client has not
        Closed,               // the server ended the TLS session
        Failure,
    };

    CTlsEngine();
    ~CTlsEngine();
    CTlsEngine(const CTlsEngine&) = delete;
    CTlsEngine& operator=(const CTlsEngine&) = delete;

    // Prepares a fresh session towards `host` (name or address). `extraCaFile` may be empty.
    bool Init(const std::string& host, const std::string& extraCaFile);
    // Feeds `n` received bytes (all are taken) and appends what must be sent to `out`.
    Status Handshake(const uint8_t* in, size_t n, std::string& out);
    // One record of at most MaxMessage() plain bytes, appended to `out`.
    bool Encrypt(const uint8_t* data, size_t n, std::string& out);
    size_t MaxMessage() const { return 16384; }
    // Feeds `n` received bytes (may be 0) and delivers up to `cap` plain bytes into `plain`.
    Status Decrypt(const uint8_t* in, size_t n, uint8_t* plain, size_t cap, size_t& got);
    // The close notification to send.
    bool Shutdown(std::string& out);
    // Why the last step failed (the verification result when the certificate was refused).
    const std::string& GetError() const { return m_strError; }
    void Reset();

    struct Impl;

private:
    std::unique_ptr<Impl> m_p;
    std::string m_strError;
};
