// HTTPS POST on libcurl.
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <mutex>

namespace {
// Sends one POST over HTTPS through libcurl and hands back either a completed answer or an error
// with no status and no body. HttpPost builds the header list, sets the options and runs the
// transfer; meanwhile curl passes pieces of head and body to Collect and asks Progress whether to
// go on. Both can stop the transfer by their return value, so limits and aborts come back to
// HttpPost as a curl error code. The overflow flag in Sink then tells an oversized answer from
// other failures.
struct Sink {
    std::string* text;
    size_t limit;
    bool overflow = false;
};

// A short count ends the transfer: an answer past its limit is never held whole.
size_t Collect(char* data, size_t size, size_t n, void* user) {
    // The sum is tested before appending: a body of exactly 1048576 bytes fits, one more byte
    // returns 0 and curl stops with a write error.
    auto* sink = static_cast<Sink*>(user);
    if (sink->text->size() + size * n > sink->limit) {
        sink->overflow = true;
        return 0;
    }
    sink->text->append(data, size * n);
    return size * n;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* abort = static_cast<const CNetAbort*>(user);
    return abort && abort->IsOver() ? 1 : 0;
}

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
}  // namespace

HttpResponse HttpPost(const std::string& url, const std::string& headerText, const std::string& body,
                      const HttpOptions& options) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    HttpResponse result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.strError = "no HTTP session";
        return result;
    }
    curl_slist* headers = nullptr;
    size_t pos = 0;
    // "A: 1\r\nB: 2" gives "A: 1" with pos going to 6, then "B: 2" with pos going to 12, past the
    // size of 10, which ends the loop. Empty lines, also after a trailing "\r\n", are skipped.
    while (pos <= headerText.size() && !headerText.empty()) {
        size_t end = headerText.find("\r\n", pos);
        if (end == std::string::npos) end = headerText.size();
        if (end > pos) headers = curl_slist_append(headers, headerText.substr(pos, end - pos).c_str());
        pos = end + 2;
    }
    // An empty Expect keeps curl from waiting for a 100 answer before the body.
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, options.strUserAgent.c_str());
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Declared outside the block because CURL_BLOB_NOCOPY makes curl read these bytes in place:
    // they must live unchanged until the transfer is over.
    std::string bundle;
    if (!options.strExtraCaFile.empty()) {
        // The extra CA comes on top of the system store, as for the SMTP channel: one bundle of both.
        char* systemBundle = nullptr;
        curl_easy_getinfo(curl, CURLINFO_CAINFO, &systemBundle);
        if (systemBundle) bundle = ReadWhole(systemBundle);
        bundle += "\n" + ReadWhole(options.strExtraCaFile);
        curl_blob blob{bundle.data(), bundle.size(), CURL_BLOB_NOCOPY};
        curl_easy_setopt(curl, CURLOPT_CAINFO_BLOB, &blob);
    }
    long total = options.nTotalTimeoutMs;
    if (options.pAbort) {
        // With 60000 asked and 20000 left before the deadline, 20000 is used. Zero has to return
        // here, since curl takes a timeout of 0 as no limit.
        total = options.pAbort->WaitMs(static_cast<int>(total));
        if (total == 0) {
            curl_slist_free_all(headers);
            curl_easy_cleanup(curl);
            result.strError = "aborted";
            return result;
        }
    }
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, std::min(options.nConnectTimeoutMs, total));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, total);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Progress is called only while this is off; without it a cancel would go unnoticed until the
    // time-out.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, options.pAbort);
    std::string answerHead;
    Sink answerBody{&result.strBody, kHttpMaxBody};
    Sink head{&answerHead, kHttpMaxHeaders};
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answerBody);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &head);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kHttpMaxBody));
    const CURLcode rc = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    result.nStatus = static_cast<int>(status);
    // An HTTP error such as 500 is still a completed exchange: strError stays empty and the caller
    // has to look at nStatus.
    if (rc != CURLE_OK) result.strError = curl_easy_strerror(rc);
    if (answerBody.overflow || head.overflow || rc == CURLE_FILESIZE_EXCEEDED)
        result.strError = "answer too large";
    // Only a whole answer counts: a cut or aborted one has no status, whatever arrived of it.
    if (rc != CURLE_OK) {
        result.nStatus = 0;
        result.strBody.clear();
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return result;
}
