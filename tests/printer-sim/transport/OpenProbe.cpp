// A second process for the one-handle tests: opens the simulated printer through libktxusb.so,
// prints the slot (or -1), and with "hold" keeps it open until its standard input ends.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ktxusb.h"

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    setenv("ORVANT_USB_SIM", argv[1], 1);
    setenv("ORVANT_USB_BACKEND", "sim", 1);
    const int32_t slot = Ktxusb_Open_mask(KTXUSB_MATCH_VENDOR, 0, 0, 0x2A5B, 0, 0);
    std::printf("%d\n", slot);
    std::fflush(stdout);
    if (argc > 2 && std::strcmp(argv[2], "hold") == 0) {
        char c;
        while (read(0, &c, 1) > 0) {
        }
    }
    Ktxusb_Close(slot);
    return 0;
}
