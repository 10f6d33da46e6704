// TLS on OpenSSL with memory BIOs: the caller owns the socket, OpenSSL only sees bytes.
#include "platform/net/TlsEngine.h"

#include <arpa/inet.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

// Runs a TLS client session between two memory buffers: received bytes go into rbio through Feed,
// and what OpenSSL wants to send is taken from wbio through Drain. Init comes first, then
// Handshake is repeated with the server's bytes until it returns Ok, after which Encrypt and
// Decrypt carry the data. Impl holds the whole session, so replacing or resetting it ends the old
// one and frees the buffers with it.
struct CTlsEngine::Impl {
    SSL_CTX* ctx = nullptr;
    SSL* ssl = nullptr;
    BIO* rbio = nullptr;  // owned by ssl
    BIO* wbio = nullptr;  // owned by ssl
    bool certRequested = false;

    ~Impl() {
        if (ssl) SSL_free(ssl);
        if (ctx) SSL_CTX_free(ctx);
    }
    void Drain(std::string& out) {
        char buf[4096];
        int n;
        while ((n = BIO_read(wbio, buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
    }
    bool Feed(const uint8_t* in, size_t n) {
        return n == 0 || BIO_write(rbio, in, static_cast<int>(n)) == static_cast<int>(n);
    }
};

namespace {
// Returning 0 goes on without a certificate, and a server that merely offers the choice may still
// accept. The flag lets Handshake tell the caller why the server might refuse.
int NoClientCert(SSL* ssl, X509**, EVP_PKEY**) {
    auto* impl = static_cast<CTlsEngine::Impl*>(SSL_get_app_data(ssl));
    if (impl) impl->certRequested = true;
    return 0;
}

std::string LastSslError() {
    // Takes the oldest queued error, nearest the cause, and drops the rest so they don't show up
    // in a later step.
    unsigned long e = ERR_get_error();
    ERR_clear_error();
    if (e == 0) return std::string();
    char buf[256];
    ERR_error_string_n(e, buf, sizeof buf);
    return buf;
}
}  // namespace

CTlsEngine::CTlsEngine() = default;
CTlsEngine::~CTlsEngine() = default;

// The error text is kept, so GetError still answers afterwards.
void CTlsEngine::Reset() { m_p.reset(); }

bool CTlsEngine::Init(const std::string& host, const std::string& extraCaFile) {
    m_p = std::make_unique<Impl>();
    m_strError.clear();
    m_p->ctx = SSL_CTX_new(TLS_client_method());
    if (!m_p->ctx) return m_strError = LastSslError(), false;
    SSL_CTX_set_min_proto_version(m_p->ctx, TLS1_2_VERSION);
    SSL_CTX_set_verify(m_p->ctx, SSL_VERIFY_PEER, nullptr);
    SSL_CTX_set_default_verify_paths(m_p->ctx);
    if (!extraCaFile.empty() && SSL_CTX_load_verify_locations(m_p->ctx, extraCaFile.c_str(), nullptr) != 1) {
        m_strError = "cannot read CA file " + extraCaFile;
        return false;
    }
    SSL_CTX_set_client_cert_cb(m_p->ctx, NoClientCert);
    m_p->ssl = SSL_new(m_p->ctx);
    if (!m_p->ssl) return m_strError = LastSslError(), false;
    SSL_set_app_data(m_p->ssl, m_p.get());
    m_p->rbio = BIO_new(BIO_s_mem());
    m_p->wbio = BIO_new(BIO_s_mem());
    SSL_set_bio(m_p->ssl, m_p->rbio, m_p->wbio);
    SSL_set_connect_state(m_p->ssl);
    X509_VERIFY_PARAM* param = SSL_get0_param(m_p->ssl);
    X509_VERIFY_PARAM_set_purpose(param, X509_PURPOSE_SSL_SERVER);
    in6_addr a6;
    in_addr a4;
    const bool isAddress =
        inet_pton(AF_INET, host.c_str(), &a4) == 1 || inet_pton(AF_INET6, host.c_str(), &a6) == 1;
    if (isAddress) {
        if (X509_VERIFY_PARAM_set1_ip_asc(param, host.c_str()) != 1) return m_strError = "bad address", false;
    } else {
        // An empty name has to be refused here, as OpenSSL would take it as a request for no name
        // check.
        if (host.empty() || SSL_set1_host(m_p->ssl, host.c_str()) != 1) return m_strError = "bad host", false;
        SSL_set_tlsext_host_name(m_p->ssl, host.c_str());
    }
    return true;
}

CTlsEngine::Status CTlsEngine::Handshake(const uint8_t* in, size_t n, std::string& out) {
    if (!m_p || !m_p->ssl || !m_p->Feed(in, n)) return Failure;
    const int rc = SSL_do_handshake(m_p->ssl);
    // Drained before the result is looked at: a finished handshake may leave a last message to
    // send, and a failed one an alert.
    m_p->Drain(out);
    if (rc == 1) return Ok;
    const int err = SSL_get_error(m_p->ssl, rc);
    if (err == SSL_ERROR_WANT_READ) {
        if (m_p->certRequested) return ClientCertRequested;
        // The first call, with n = 0, puts the client's hello into `out` and returns
        // ContinueNeeded. Callers should pass `out` empty, since bytes already in it count as
        // something to send.
        return out.empty() ? IncompleteMessage : ContinueNeeded;
    }
    const long verify = SSL_get_verify_result(m_p->ssl);
    // A refused certificate has its own reason, more telling than the general handshake error in
    // the queue.
    m_strError = verify != X509_V_OK ? X509_verify_cert_error_string(verify) : LastSslError();
    return m_p->certRequested ? ClientCertRequested : Failure;
}

bool CTlsEngine::Encrypt(const uint8_t* data, size_t n, std::string& out) {
    if (!m_p || !m_p->ssl || n == 0 || n > MaxMessage()) return false;
    if (SSL_write(m_p->ssl, data, static_cast<int>(n)) != static_cast<int>(n)) return false;
    m_p->Drain(out);
    return true;
}

CTlsEngine::Status CTlsEngine::Decrypt(const uint8_t* in, size_t n, uint8_t* plain, size_t cap, size_t& got) {
    got = 0;
    if (!m_p || !m_p->ssl || !m_p->Feed(in, n) || cap == 0) return Failure;
    // A record larger than `cap` comes out in parts: with 16384 bytes and a cap of 1000, later
    // calls with n = 0 give the rest. Call until IncompleteMessage before waiting on the socket,
    // or data already held here stays unread.
    const int rc = SSL_read(m_p->ssl, plain, static_cast<int>(cap));
    if (rc > 0) {
        got = static_cast<size_t>(rc);
        return Ok;
    }
    switch (SSL_get_error(m_p->ssl, rc)) {
        case SSL_ERROR_WANT_READ:
            return IncompleteMessage;
        case SSL_ERROR_ZERO_RETURN:
            return Closed;
        default:
            m_strError = LastSslError();
            return Failure;
    }
}

bool CTlsEngine::Shutdown(std::string& out) {
    if (!m_p || !m_p->ssl) return false;
    // Zero is a success too: the close notice is written and the peer's has not come yet.
    if (SSL_shutdown(m_p->ssl) < 0) return false;
    m_p->Drain(out);
    return true;
}
