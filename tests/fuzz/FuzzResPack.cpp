// The resource-pack reader on any bytes: a damaged pack is refused with a reason, never read past.
#include <cstdint>
#include <string>

#include "platform/res/ResPack.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto pack = res::ResPack::FromBytes(data, size, &error);
    if (!pack) return 0;
    size_t total = 0;
    for (const auto& [id, text] : pack->Strings()) total += text.size();
    for (const auto& [id, dialog] : pack->Dialogs()) total += static_cast<size_t>(dialog.id);
    (void)total;
    for (int id : {1, 100, 11000, 11001, 16012, 16031, 65535}) {
        (void)pack->FindString(id);
        (void)pack->FindDialog(id);
        (void)pack->FindImage(id, "PNG");
        (void)pack->FindImage(id, "BITMAP");
    }
    return 0;
}
