#pragma once
// The program's resources: the built-in pack (Japanese, the program's own language) and at most one
// language pack loaded from "DLL/Orvant_XXX.DLL". Templates, strings and button bitmaps come from the
// language pack first and then from the built-in pack; pictures (LoadPicture) only from the built-in
// pack. Used on the UI thread; string lookups are also safe from other threads after start-up.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/res/DialogTemplate.h"
#include "platform/res/Picture.h"
#include "platform/res/ResPack.h"

namespace res {

class Resources {
public:
    // Called by the code that orvant_resources() generates, before main(); several built-in packs
    // (for example the program's and a test's) are searched in the order of registration.
    static void RegisterBuiltinPack(const std::uint8_t* data, std::size_t size);

    // Loads a language pack by path and makes it current. Returns false, and keeps the current one,
    // when the file is missing or is not a valid pack; *error then holds the reason.
    static bool LoadLanguagePack(const std::string& path, std::string* error = nullptr);
    // Drops the language pack: the built-in resources are used again.
    static void UnloadLanguagePack();
    static bool HasLanguagePack();
    // The language the program speaks now: the language pack's tag ("en"), else the built-in one's ("ja").
    static std::string LanguageTag();

    // String by number; nullopt when neither pack has it.
    static std::optional<std::string> FindString(int id);
    // String by number, empty when missing (as a load of a missing string gives an empty text).
    static std::string LoadString(int id);
    // A format string by number, checked against the conversions the caller will pass ("%s%u").
    // The current pack's text is used when its conversions are the same as the reference's; else the
    // built-in text when it matches; else nullopt. So a translation with other specifiers never
    // reaches a printf-style call.
    static std::optional<std::string> LoadFormatString(int id, std::string_view reference);

    static const DialogTemplate* FindDialog(int id);

    // Picture from the built-in pack, decoded with alpha; type "PNG" or "BITMAP".
    static std::optional<Picture> LoadPicture(int id, std::string_view type);
    // Bitmap from the current pack first (button faces may be translated), then the built-in one.
    static std::optional<Picture> LoadBitmap(int id);

    // Decodes an image file's bytes (PNG or BMP) into a picture; nullopt when they do not decode.
    static std::optional<Picture> Decode(const std::uint8_t* data, std::size_t size);
};

// The printf conversions of a format string in order, e.g. "%s%u" for "%s: %5u%%"; "%%" is not a
// conversion. Flags and widths are kept out, length modifiers and the conversion letter kept in.
std::string FormatConversions(std::string_view format);

// True when the format's conversions are exactly those of the reference.
bool FormatMatches(std::string_view format, std::string_view reference);

}  // namespace res
