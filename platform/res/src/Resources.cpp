// The process-wide resource lookup: built-in packs and the one language pack.
#include "platform/res/Resources.h"

#include <QImage>
#include <map>
#include <mutex>
#include <vector>

namespace res {
namespace {

struct State {
    std::mutex lock;
    std::vector<std::unique_ptr<ResPack>> builtin;
    std::vector<std::string> builtinErrors;
    std::shared_ptr<const ResPack> language;
    // Decoded pictures by the image they came from. The panels show the same lamps and faces at every
    // status poll, and rendering an SVG costs more than the poll itself. Cleared with the language
    // pack, whose images it may hold; the generation keeps a decode that raced a change out of it.
    std::map<const ResPack::Image*, std::shared_ptr<const Picture>> pictures;
    unsigned generation = 0;
};

State& S() {
    static State* s = new State;  // never destroyed: lookups may run during static destruction
    return *s;
}

std::shared_ptr<const ResPack> Language() {
    std::lock_guard<std::mutex> g(S().lock);
    return S().language;
}

}  // namespace

void Resources::RegisterBuiltinPack(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto pack = ResPack::FromBytes(data, size, &error);
    std::lock_guard<std::mutex> g(S().lock);
    if (pack)
        S().builtin.push_back(std::move(pack));
    else
        S().builtinErrors.push_back(error);
}

bool Resources::LoadLanguagePack(const std::string& path, std::string* error) {
    std::string why;
    std::shared_ptr<const ResPack> pack(ResPack::FromFile(path, &why).release());
    if (!pack) {
        if (error) *error = why;
        return false;
    }
    std::lock_guard<std::mutex> g(S().lock);
    S().language = std::move(pack);
    S().pictures.clear();
    ++S().generation;
    return true;
}

void Resources::UnloadLanguagePack() {
    std::lock_guard<std::mutex> g(S().lock);
    S().language.reset();
    S().pictures.clear();
    ++S().generation;
}

bool Resources::HasLanguagePack() { return Language() != nullptr; }

std::string Resources::LanguageTag() {
    if (auto lang = Language(); lang && !lang->Language().empty()) return lang->Language();
    std::lock_guard<std::mutex> g(S().lock);
    for (const auto& p : S().builtin)
        if (!p->Language().empty()) return p->Language();
    return "ja";
}

std::optional<std::string> Resources::FindString(int id) {
    if (auto lang = Language()) {
        if (const std::string* s = lang->FindString(id)) return *s;
    }
    std::lock_guard<std::mutex> g(S().lock);
    for (const auto& p : S().builtin) {
        if (const std::string* s = p->FindString(id)) return *s;
    }
    return std::nullopt;
}

std::string Resources::LoadString(int id) { return FindString(id).value_or(std::string()); }

std::optional<std::string> Resources::LoadFormatString(int id, std::string_view reference) {
    if (auto lang = Language()) {
        if (const std::string* s = lang->FindString(id)) {
            if (FormatMatches(*s, reference)) return *s;
        }
    }
    std::lock_guard<std::mutex> g(S().lock);
    for (const auto& p : S().builtin) {
        if (const std::string* s = p->FindString(id)) {
            if (FormatMatches(*s, reference)) return *s;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

const DialogTemplate* Resources::FindDialog(int id) {
    // Templates are only looked up on the UI thread, which is also the only one that swaps packs, so
    // the pointer stays valid while the caller builds the dialog.
    if (auto lang = Language()) {
        if (const DialogTemplate* d = lang->FindDialog(id)) return d;
    }
    std::lock_guard<std::mutex> g(S().lock);
    for (const auto& p : S().builtin) {
        if (const DialogTemplate* d = p->FindDialog(id)) return d;
    }
    return nullptr;
}

std::optional<Picture> Resources::Decode(const std::uint8_t* data, std::size_t size) {
    if (data == nullptr || size == 0 || size > 0x7FFFFFFF) return std::nullopt;
    QImage img;
    if (!img.loadFromData(data, static_cast<int>(size))) return std::nullopt;
    img = img.convertToFormat(QImage::Format_ARGB32);
    Picture p;
    p.width = img.width();
    p.height = img.height();
    p.pixels.resize(static_cast<std::size_t>(p.width) * p.height);
    for (int y = 0; y < p.height; ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(img.constScanLine(y));
        std::copy(line, line + p.width, p.pixels.begin() + static_cast<std::ptrdiff_t>(y) * p.width);
    }
    return p;
}

namespace {

// The caller keeps the pack of img alive.
std::optional<Picture> DecodeCached(const ResPack::Image* img) {
    unsigned generation = 0;
    {
        std::lock_guard<std::mutex> g(S().lock);
        auto it = S().pictures.find(img);
        if (it != S().pictures.end()) {
            if (!it->second) return std::nullopt;
            return *it->second;
        }
        generation = S().generation;
    }
    auto pic = Resources::Decode(img->data.data(), img->data.size());
    std::lock_guard<std::mutex> g(S().lock);
    if (S().generation == generation)
        S().pictures[img] = pic ? std::make_shared<const Picture>(*pic) : nullptr;
    return pic;
}

}  // namespace

std::optional<Picture> Resources::LoadPicture(int id, std::string_view type) {
    const ResPack::Image* found = nullptr;
    {
        std::lock_guard<std::mutex> g(S().lock);
        for (const auto& p : S().builtin) {
            if ((found = p->FindImage(id, std::string(type)))) break;
        }
    }
    // Built-in packs stay loaded for the life of the process.
    return found ? DecodeCached(found) : std::nullopt;
}

std::optional<Picture> Resources::LoadBitmap(int id) {
    if (auto lang = Language()) {
        if (const ResPack::Image* img = lang->FindImage(id, "BITMAP")) return DecodeCached(img);
    }
    return LoadPicture(id, "BITMAP");
}

std::string FormatConversions(std::string_view f) {
    std::string out;
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (f[i] != '%') continue;
        ++i;
        if (i < f.size() && f[i] == '%') continue;
        // flags, width, precision ('*' takes an argument of its own, so it is kept)
        while (i < f.size() && std::string_view("-+ #0'").find(f[i]) != std::string_view::npos) ++i;
        std::string stars;
        while (i < f.size() &&
               (std::isdigit(static_cast<unsigned char>(f[i])) || f[i] == '*' || f[i] == '.')) {
            if (f[i] == '*') stars += "%*";
            ++i;
        }
        out += stars;
        std::string conv = "%";
        while (i < f.size() && std::string_view("hlLqjzt").find(f[i]) != std::string_view::npos)
            conv += f[i++];
        if (i < f.size())
            conv += f[i];
        else
            conv += '?';  // a lone '%' at the end is a broken format
        out += conv;
    }
    return out;
}

bool FormatMatches(std::string_view format, std::string_view reference) {
    return FormatConversions(format) == FormatConversions(reference);
}

}  // namespace res
