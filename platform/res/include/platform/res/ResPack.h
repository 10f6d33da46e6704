#pragma once
// One resource pack: the string table, dialog templates and images of one language, as the resource
// compiler wrote them. A pack is data only; reading one never runs code from it.
//
// File layout (all integers little-endian):
//   "ORVNPACK" (8 bytes), format version u32 (1), language tag (u32 length + UTF-8),
//   string count u32, then per string: id u32, length u32, UTF-8 bytes;
//   dialog count u32, then per dialog its serialised DialogTemplate (see ResPack.cpp);
//   image count u32, then per image: id u32, type (u32 length + text: "BITMAP" or "PNG"),
//   length u32, the image file's bytes as given to the compiler.
// A reader rejects a truncated file, a wrong magic or version and an id that occurs twice.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/res/DialogTemplate.h"
#include "platform/res/Picture.h"

namespace res {

class ResPack {
public:
    struct Image {
        std::string type;  // "BITMAP" or "PNG"
        std::vector<std::uint8_t> data;
    };

    ResPack() = default;

    // Parses a pack image; on failure returns null and puts the reason into *error.
    static std::unique_ptr<ResPack> FromBytes(const std::uint8_t* data, std::size_t size, std::string* error);
    // Reads a pack file whole; a missing, unreadable or malformed file returns null with the reason.
    static std::unique_ptr<ResPack> FromFile(const std::string& path, std::string* error);

    // Serialises the pack (used by the resource compiler).
    std::vector<std::uint8_t> ToBytes() const;

    const std::string& Language() const { return m_language; }
    void SetLanguage(std::string language) { m_language = std::move(language); }

    const std::string* FindString(int id) const;
    const DialogTemplate* FindDialog(int id) const;
    // type "PNG" finds only PNG entries; any other type finds BITMAP entries.
    const Image* FindImage(int id, const std::string& type) const;

    // Adding returns false when the id is already used by an entry of the same kind.
    bool AddString(int id, std::string text);
    bool AddDialog(DialogTemplate dialog);
    bool AddImage(int id, Image image);

    const std::map<int, std::string>& Strings() const { return m_strings; }
    const std::map<int, DialogTemplate>& Dialogs() const { return m_dialogs; }

private:
    std::string m_language;
    std::map<int, std::string> m_strings;
    std::map<int, DialogTemplate> m_dialogs;
    std::map<std::pair<int, bool>, Image> m_images;  // (id, is PNG)
};

}  // namespace res
