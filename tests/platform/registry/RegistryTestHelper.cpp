// A second instance writing the settings store: "write PREFIX COUNT" sets COUNT values of its own and
// rewrites one shared value each time, then says "done".

#include <iostream>
#include <string>

#include "platform/registry/RegKey.h"

int main(int argc, char** argv) {
    if (argc != 4 || std::string(argv[1]) != "write") return 2;
    const std::string prefix = argv[2];
    const int count = std::stoi(argv[3]);
    CRegKey program, setting;
    if (!program.Open(kOrvantKey) || !setting.Create(program, "Setting")) return 3;
    for (int i = 0; i < count; ++i) {
        if (!setting.SetDWORDValue(prefix + std::to_string(i), static_cast<uint32_t>(i))) {
            std::cerr << "write failed: " << CRegKey::GetLastErrorText() << "\n";
            return 4;
        }
        if (!setting.SetStringValue("LastWriter", std::wstring(prefix.begin(), prefix.end()))) return 5;
    }
    std::cout << "done\n";
    return 0;
}
