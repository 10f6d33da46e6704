// What mail servers answer: SMTP replies arriving in pieces of any size and web API token answers of
// any content. A reply is whole or not, a token answer gives tokens or none, nothing reads past them.
#include <cstdint>
#include <string>

#include "mail/MailAnswers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] & 1) {
        (void)ParseTokenAnswer(text);
        return 0;
    }
    // As the SMTP reader gets them: piece by piece, asking after each whether the reply is whole.
    const size_t piece = 1 + data[0] / 2;
    std::string reply;
    for (size_t at = 0; at < text.size(); at += piece) {
        reply.append(text, at, piece);
        if (IsSmtpReplyComplete(reply)) break;
    }
    return 0;
}
