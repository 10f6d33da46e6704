#pragma once
// Protection of stored secrets for this machine (the data-protection functions with machine scope).
// A blob is sealed with XChaCha20-Poly1305 under the machine key; the entropy is authenticated with it
// and must be given again to unprotect. The machine key is a random file created on first use with
// owner-only rights ($ORVANT_PROTECT_KEY, else $XDG_DATA_HOME/Orvant/machine.key, else
// ~/.local/share/Orvant/machine.key), bound to /etc/machine-id: a blob copied from another machine, one
// tampered with, or one read with another entropy does not unprotect.

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

// False (and `blob` empty) when the machine key cannot be read or created.
bool CryptProtectData(std::span<const uint8_t> data, std::span<const uint8_t> entropy,
                      std::vector<uint8_t>& blob);
// False (and `data` empty) for a foreign, damaged or truncated blob, another entropy or no machine key.
// Never creates a key.
bool CryptUnprotectData(std::span<const uint8_t> blob, std::span<const uint8_t> entropy,
                        std::vector<uint8_t>& data);

// Where the machine key lives for this process.
std::filesystem::path GetMachineKeyPath();
