// The colour-selection masks of the selection dialogs (K 0x01, C 0x02, M 0x04, Y 0x08, Lc 0x10,
// Lm 0x20, Gy 0x40, Lg 0x80) turned into the head order of the printers' cleaning requests.
#pragma once

// XQ family: heads 1..8 are Y, Lm, C, Gy, K, Lc, M, Lg (request bit n-1 = head n).
int ConvertColorMaskXQ(int nMask);
// ZW family: request bits 0..6 are Lc, Lm, C, Y, K, M, Gy; Lg has no head and is dropped.
int ConvertColorGroupMaskZW(int nMask);
