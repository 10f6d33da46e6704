// orvant-regtool: the installation step for the settings store. It creates the program's key and sets or
// shows values, as an installer and the registry editor would.

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/registry/RegKey.h"
#include "platform/sys/CodePage.h"

namespace {

// Picks a command from argv[1] together with an exact argument count, runs it against the settings
// store and turns the result into an exit code. where and provision run before the program key is
// opened; all other commands need that key, so provision has to come first on a new store. get and
// list share Print for output, while set checks or converts its text before it writes. A store or
// value failure ends with 1 through Fail, a command line that fits no form with 2 through this
// function.
int Usage() {
    std::cerr
        << "usage: orvant-regtool provision\n"
           "       orvant-regtool get KEY NAME\n"
           "       orvant-regtool set KEY NAME dword|string|binary VALUE\n"
           "       orvant-regtool delete KEY NAME\n"
           "       orvant-regtool list [KEY]\n"
           "       orvant-regtool where\n"
           "KEY is a subkey of the program key (\"Setting\", \"Current\"), or \".\" for the key itself.\n"
           "A binary VALUE is written in hexadecimal (\"0a0b0c\").\n";
    return 2;
}

// "Setting" becomes kOrvantKey followed by "\Setting", while "." gives kOrvantKey with no trailing
// separator.
std::string KeyPath(const std::string& key) {
    return key == "." ? std::string(kOrvantKey) : std::string(kOrvantKey) + "\\" + key;
}

// Always returns 1, so main can return the call itself. The store's own error text is added only
// when there is one.
int Fail(const std::string& what) {
    std::cerr << "orvant-regtool: " << what;
    if (!CRegKey::GetLastErrorText().empty()) std::cerr << ": " << CRegKey::GetLastErrorText();
    std::cerr << "\n";
    return 1;
}

// Appends to out without clearing it, and on false out may already hold the bytes before the bad
// digit. Empty text succeeds with no bytes.
bool ParseHex(const std::string& text, std::vector<uint8_t>& out) {
    if (text.size() % 2) return false;
    for (size_t i = 0; i < text.size(); i += 2) {
        // The digit test comes first because std::stoi throws on a non-digit; the cast is needed
        // because isxdigit is undefined for negative char values.
        const int hi = std::isxdigit(static_cast<unsigned char>(text[i]))
                           ? std::stoi(text.substr(i, 1), nullptr, 16)
                           : -1;
        const int lo = std::isxdigit(static_cast<unsigned char>(text[i + 1]))
                           ? std::stoi(text.substr(i + 1, 1), nullptr, 16)
                           : -1;
        if (hi < 0 || lo < 0) return false;
        // "0a" gives 0 * 16 + 10 = 10, and the largest pair, "ff", gives 255, so the cast loses
        // nothing.
        out.push_back(static_cast<uint8_t>(hi * 16 + lo));
    }
    return true;
}

bool ParseDword(const std::string& text, uint32_t& v) {
    // strtoll would turn empty text into 0 with end at the terminator, which would pass the check
    // below.
    if (text.empty()) return false;
    char* end = nullptr;
    // strtoll sets errno on overflow but does not reset it, so an older error would reject a good
    // number.
    errno = 0;
    // Base 0 reads the prefix: "0x10" is 16, "010" is octal 8.
    const long long n = std::strtoll(text.c_str(), &end, 0);
    // The range joins signed and unsigned 32-bit numbers, so "-1" is accepted and stored as
    // 4294967295.
    if (errno || *end != '\0' || n < -2147483648LL || n > 0xFFFFFFFFLL) return false;
    v = static_cast<uint32_t>(n);
    return true;
}

void Print(const CRegKey& key, const std::string& name) {
    uint32_t type;
    std::vector<uint8_t> data;
    if (!key.QueryValue(name, type, data)) return;
    std::cout << name << "\t";
    uint32_t dw;
    std::wstring text;
    // The typed queries choose the form; data that neither accepts is dumped as hex.
    if (key.QueryDWORDValue(name, dw)) {
        std::cout << "dword\t" << dw << "\n";
    } else if (key.QueryStringValue(name, text)) {
        std::cout << "string\t" << ToUtf8(text) << "\n";
    } else {
        static const char* hex = "0123456789abcdef";
        std::cout << (type == REG_BINARY ? "binary" : "type" + std::to_string(type)) << "\t";
        // High digit first, so byte 10 prints as "0a", the form ParseHex reads back.
        for (uint8_t b : data) std::cout << hex[b >> 4] << hex[b & 15];
        std::cout << "\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string cmd = argv[1];

    if (cmd == "where" && argc == 2) {
        std::cout << CRegKey::GetDatabasePath().string() << "\n";
        return 0;
    }
    if (cmd == "provision" && argc == 2) {
        CRegKey program, sub;
        if (!program.Create(kOrvantKey)) return Fail("cannot create the program key");
        // Stops at the first failure; keys created before it are not removed here.
        for (const char* name : {"Setting", "Current"})
            if (!sub.Create(program, name)) return Fail(std::string("cannot create the subkey ") + name);
        std::cout << "provisioned " << kOrvantKey << " in " << CRegKey::GetDatabasePath().string() << "\n";
        return 0;
    }

    CRegKey program;
    if (!program.Open(kOrvantKey)) {
        // a store that cannot be read is not a store without the key
        if (!CRegKey::GetLastErrorText().empty()) return Fail(CRegKey::GetLastErrorText());
        return Fail("the program key is missing; run \"orvant-regtool provision\" first");
    }

    if (cmd == "list" && (argc == 2 || argc == 3)) {
        CRegKey key;
        if (!key.Open(KeyPath(argc == 3 ? argv[2] : "."))) return Fail("no such key");
        // The trailing backslash tells subkeys from values; deeper levels are not visited.
        for (const auto& sub : key.EnumSubKeyNames()) std::cout << sub << "\\\n";
        for (const auto& name : key.EnumValueNames()) Print(key, name);
        return 0;
    }
    if (cmd == "get" && argc == 4) {
        CRegKey key;
        uint32_t type;
        std::vector<uint8_t> data;
        // This query only proves that the value exists, since Print stays silent about a missing
        // one.
        if (!key.Open(KeyPath(argv[2])) || !key.QueryValue(argv[3], type, data)) return Fail("no such value");
        Print(key, argv[3]);
        return 0;
    }
    if (cmd == "delete" && argc == 4) {
        CRegKey key;
        if (!key.Open(KeyPath(argv[2])) || !key.DeleteValue(argv[3])) return Fail("no such value");
        return 0;
    }
    if (cmd == "set" && argc == 6) {
        CRegKey key;
        const std::string keyName = argv[2];
        // A subkey goes through Create, so set can name one that does not exist yet; "." is
        // already known to exist.
        const bool ok = keyName == "." ? key.Open(kOrvantKey) : key.Create(program, keyName);
        if (!ok) return Fail("cannot open the key");
        const std::string type = argv[4], value = argv[5];
        bool written = false;
        if (type == "dword") {
            uint32_t v;
            if (!ParseDword(value, v)) return Fail("not a 32-bit number: " + value);
            written = key.SetDWORDValue(argv[3], v);
        } else if (type == "string") {
            std::wstring text;
            // Converted to wide text for the store; Print turns it back with ToUtf8.
            if (!MultiByteToWideChar(CP_UTF8, value, text)) return Fail("the text is not UTF-8");
            written = key.SetStringValue(argv[3], text);
        } else if (type == "binary") {
            std::vector<uint8_t> bytes;
            if (!ParseHex(value, bytes)) return Fail("not hexadecimal: " + value);
            written = key.SetBinaryValue(argv[3], bytes);
        } else {
            return Usage();
        }
        return written ? 0 : Fail("cannot write the value");
    }
    // Reached by an unknown command or a wrong argument count, such as get without NAME, once the
    // program key has opened.
    return Usage();
}
