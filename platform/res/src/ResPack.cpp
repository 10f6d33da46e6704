// Reading and writing resource packs. The reader trusts nothing in the file: every length is checked
// against what is left, so a truncated or damaged pack is refused instead of read past its end.
#include "platform/res/ResPack.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace res {
namespace {

// Turns a ResPack into one flat byte block and back. ToBytes sends strings, dialogs and images
// through a Writer, and FromBytes takes them from a Reader in exactly the same order, since the
// format has no field tags or offsets to resynchronise on. Each read step returns false on
// failure, and FromBytes then gives up the half-built pack and hands back the reason. Entries read
// from a pack go through the same Add methods that callers use, so duplicate ids are refused in
// one place.
constexpr char kMagic[8] = {'O', 'R', 'V', 'N', 'P', 'A', 'C', 'K'};
// The reader accepts this value alone, so a change of layout needs a new number or packs in the
// old layout would be misread.
constexpr std::uint32_t kVersion = 1;
// No entry of a real pack comes near this; it keeps a damaged count from allocating without end.
constexpr std::uint32_t kMaxCount = 1u << 20;

class Writer {
public:
    // Low byte first whatever the machine's byte order: 0x01020304 is stored as 04 03 02 01.
    void U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) m_out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    // Negative values travel as their two's complement bits, so -2 is stored as 0xFFFFFFFE and
    // Reader::I32 turns it back.
    void I32(int v) { U32(static_cast<std::uint32_t>(v)); }
    // Length in bytes, then the bytes with no terminator, so embedded zeros survive.
    void Str(const std::string& s) {
        U32(static_cast<std::uint32_t>(s.size()));
        m_out.insert(m_out.end(), s.begin(), s.end());
    }
    void Bytes(const std::vector<std::uint8_t>& b) {
        U32(static_cast<std::uint32_t>(b.size()));
        m_out.insert(m_out.end(), b.begin(), b.end());
    }
    void Raw(const char* p, std::size_t n) { m_out.insert(m_out.end(), p, p + n); }
    // Empties the writer, so it has to be the last call.
    std::vector<std::uint8_t> Take() { return std::move(m_out); }

private:
    std::vector<std::uint8_t> m_out;
};

// A cursor over memory it does not own; the bytes must outlive it. m_pos moves only after a length
// check has passed, which keeps it at or below m_n.
class Reader {
public:
    Reader(const std::uint8_t* p, std::size_t n) : m_p(p), m_n(n) {}
    bool U32(std::uint32_t* v) {
        // Compares against what is left rather than testing m_pos + 4 > m_n: the subtraction
        // cannot wrap because m_pos never exceeds m_n, while a sum with a huge length could.
        if (m_n - m_pos < 4) return Fail("truncated");
        *v = 0;
        for (int i = 0; i < 4; ++i) *v |= static_cast<std::uint32_t>(m_p[m_pos + i]) << (8 * i);
        m_pos += 4;
        return true;
    }
    bool I32(int* v) {
        std::uint32_t u = 0;
        if (!U32(&u)) return false;
        *v = static_cast<int>(u);
        return true;
    }
    bool Str(std::string* s) {
        std::uint32_t len = 0;
        if (!U32(&len)) return false;
        // With 10 bytes left, a stored length of 11 fails here before anything is allocated or
        // copied.
        if (m_n - m_pos < len) return Fail("truncated string");
        s->assign(reinterpret_cast<const char*>(m_p + m_pos), len);
        m_pos += len;
        return true;
    }
    bool Bytes(std::vector<std::uint8_t>* b) {
        std::uint32_t len = 0;
        if (!U32(&len)) return false;
        if (m_n - m_pos < len) return Fail("truncated data");
        b->assign(m_p + m_pos, m_p + m_pos + len);
        m_pos += len;
        return true;
    }
    bool Raw(char* out, std::size_t n) {
        if (m_n - m_pos < n) return Fail("truncated");
        std::memcpy(out, m_p + m_pos, n);
        m_pos += n;
        return true;
    }
    // For counts that drive a loop or a resize; the limit itself, 1048576, still passes.
    bool Count(std::uint32_t* c) {
        if (!U32(c)) return false;
        if (*c > kMaxCount) return Fail("implausible entry count");
        return true;
    }
    bool AtEnd() const { return m_pos == m_n; }
    // Keeps the first reason, the one closest to the damage. Returning false lets callers write
    // return Fail(...) in one step.
    bool Fail(const std::string& why) {
        if (m_error.empty()) m_error = why;
        return false;
    }
    const std::string& Error() const { return m_error; }

private:
    const std::uint8_t* m_p;
    std::size_t m_n;
    std::size_t m_pos = 0;
    std::string m_error;
};

// The field order here is the format: ReadDialog must change in step with it, and kVersion with
// both.
void WriteDialog(Writer& w, const DialogTemplate& d) {
    w.I32(d.id);
    w.I32(d.x);
    w.I32(d.y);
    w.I32(d.cx);
    w.I32(d.cy);
    w.U32(d.style);
    w.U32(d.exStyle);
    w.Str(d.caption);
    w.Str(d.fontName);
    w.I32(d.fontPointSize);
    w.I32(d.fontWeight);
    w.U32(static_cast<std::uint32_t>(d.items.size()));
    for (const DialogItem& it : d.items) {
        w.Str(it.className);
        w.Str(it.text);
        w.I32(it.id);
        w.I32(it.x);
        w.I32(it.y);
        w.I32(it.cx);
        w.I32(it.cy);
        w.U32(it.style);
        w.U32(it.exStyle);
    }
}

// Template coordinates are 16-bit in every pack the compiler writes; anything else is damage.
bool Short(int v) { return v >= -32768 && v <= 32767; }

// On false, d may be partly filled and must be dropped. The && chain stops at the first failed
// read, so later fields are not read from a wrong position.
bool ReadDialog(Reader& r, DialogTemplate* d) {
    std::uint32_t n = 0;
    if (!(r.I32(&d->id) && r.I32(&d->x) && r.I32(&d->y) && r.I32(&d->cx) && r.I32(&d->cy) &&
          r.U32(&d->style) && r.U32(&d->exStyle) && r.Str(&d->caption) && r.Str(&d->fontName) &&
          r.I32(&d->fontPointSize) && r.I32(&d->fontWeight) && r.Count(&n)))
        return false;
    // Zero width or height passes, and x and y may be negative; only sizes below zero or values
    // outside 16 bits are refused.
    if (!Short(d->x) || !Short(d->y) || !Short(d->cx) || !Short(d->cy) || d->cx < 0 || d->cy < 0)
        return r.Fail("dialog " + std::to_string(d->id) + " has an impossible size");
    // Count has already bounded n, so a damaged value cannot ask for billions of items here.
    d->items.resize(n);
    for (DialogItem& it : d->items) {
        if (!(r.Str(&it.className) && r.Str(&it.text) && r.I32(&it.id) && r.I32(&it.x) && r.I32(&it.y) &&
              r.I32(&it.cx) && r.I32(&it.cy) && r.U32(&it.style) && r.U32(&it.exStyle)))
            return false;
        if (!Short(it.x) || !Short(it.y) || !Short(it.cx) || !Short(it.cy) || it.cx < 0 || it.cy < 0)
            return r.Fail("dialog " + std::to_string(d->id) + " has a control of impossible size");
    }
    return true;
}

}  // namespace

// Each section is a count followed by its entries, and an empty section still writes its zero
// count because the reader expects it.
std::vector<std::uint8_t> ResPack::ToBytes() const {
    Writer w;
    w.Raw(kMagic, sizeof kMagic);
    w.U32(kVersion);
    w.Str(m_language);
    w.U32(static_cast<std::uint32_t>(m_strings.size()));
    for (const auto& [id, text] : m_strings) {
        w.I32(id);
        w.Str(text);
    }
    w.U32(static_cast<std::uint32_t>(m_dialogs.size()));
    for (const auto& [id, d] : m_dialogs) WriteDialog(w, d);
    w.U32(static_cast<std::uint32_t>(m_images.size()));
    for (const auto& [key, img] : m_images) {
        // Only the id half of the key is written; AddImage derives the PNG half again from the
        // type string.
        w.I32(key.first);
        w.Str(img.type);
        w.Bytes(img.data);
    }
    return w.Take();
}

// Returns the pack only when the whole input was consumed without error, otherwise null. The error
// pointer may be null and is left untouched on success.
std::unique_ptr<ResPack> ResPack::FromBytes(const std::uint8_t* data, std::size_t size, std::string* error) {
    auto fail = [&](const std::string& why) -> std::unique_ptr<ResPack> {
        if (error) *error = why;
        return nullptr;
    };
    if (data == nullptr) return fail("no data");
    Reader r(data, size);
    char magic[sizeof kMagic];
    // Input too short to hold the magic gets the same message as a wrong magic; the || keeps
    // memcmp away from an unfilled buffer.
    if (!r.Raw(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0)
        return fail("not a resource pack");
    std::uint32_t version = 0;
    if (!r.U32(&version)) return fail(r.Error());
    if (version != kVersion) return fail("unsupported pack version " + std::to_string(version));
    auto pack = std::make_unique<ResPack>();
    std::uint32_t n = 0;
    if (!r.Str(&pack->m_language) || !r.Count(&n)) return fail(r.Error());
    for (std::uint32_t i = 0; i < n; ++i) {
        int id = 0;
        std::string text;
        if (!r.I32(&id) || !r.Str(&text)) return fail(r.Error());
        if (!pack->AddString(id, std::move(text))) return fail("string " + std::to_string(id) + " twice");
    }
    if (!r.Count(&n)) return fail(r.Error());
    for (std::uint32_t i = 0; i < n; ++i) {
        DialogTemplate d;
        if (!ReadDialog(r, &d)) return fail(r.Error());
        // Copied first because d is moved from by the time the message needs the id.
        const int id = d.id;
        if (!pack->AddDialog(std::move(d))) return fail("dialog " + std::to_string(id) + " twice");
    }
    if (!r.Count(&n)) return fail(r.Error());
    for (std::uint32_t i = 0; i < n; ++i) {
        int id = 0;
        Image img;
        if (!r.I32(&id) || !r.Str(&img.type) || !r.Bytes(&img.data)) return fail(r.Error());
        // The image key stores just PNG or not, so a third type would be filed as a bitmap; it is
        // refused here.
        if (img.type != "PNG" && img.type != "BITMAP") return fail("unknown image type " + img.type);
        if (!pack->AddImage(id, std::move(img))) return fail("image " + std::to_string(id) + " twice");
    }
    // Leftover bytes mean the counts and the contents disagree, so the pack is refused even though
    // every entry was readable.
    if (!r.AtEnd()) return fail("trailing bytes after the last entry");
    return pack;
}

std::unique_ptr<ResPack> ResPack::FromFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + path;
        return nullptr;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        if (error) *error = "cannot read " + path;
        return nullptr;
    }
    std::string why;
    // The reason is collected locally so that the path can be put in front of it.
    auto pack = FromBytes(bytes.data(), bytes.size(), &why);
    if (!pack && error) *error = path + ": " + why;
    return pack;
}

// The pointer leads into the pack's own entry, so it must not be used after the pack is gone.
const std::string* ResPack::FindString(int id) const {
    auto it = m_strings.find(id);
    return it == m_strings.end() ? nullptr : &it->second;
}

const DialogTemplate* ResPack::FindDialog(int id) const {
    auto it = m_dialogs.find(id);
    return it == m_dialogs.end() ? nullptr : &it->second;
}

// Any type other than PNG looks up the bitmap entry, matching how AddImage builds the key.
const ResPack::Image* ResPack::FindImage(int id, const std::string& type) const {
    auto it = m_images.find({id, type == "PNG"});
    return it == m_images.end() ? nullptr : &it->second;
}

// An id already present keeps its first text and the call returns false.
bool ResPack::AddString(int id, std::string text) { return m_strings.emplace(id, std::move(text)).second; }

bool ResPack::AddDialog(DialogTemplate dialog) {
    const int id = dialog.id;
    return m_dialogs.emplace(id, std::move(dialog)).second;
}

// One id can hold both a PNG and a bitmap: 5 gives the keys (5, true) and (5, false). The flag is
// worked out before image is moved.
bool ResPack::AddImage(int id, Image image) {
    const bool png = image.type == "PNG";
    return m_images.emplace(std::make_pair(id, png), std::move(image)).second;
}

}  // namespace res
