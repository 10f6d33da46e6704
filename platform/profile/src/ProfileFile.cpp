#include "platform/profile/ProfileFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <cwctype>
#include <mutex>
#include <utility>

#include "platform/sys/AtomicFile.h"
#include "platform/sys/CodePage.h"
#include "platform/sys/Mutex.h"
#include "platform/sys/SingleLock.h"

namespace {

// Writes of one process follow each other, so two threads updating one file lose nothing.
std::mutex g_writeMutex;

// Instances updating the same file at once take turns too: a named mutex per file (by a hash of its
// absolute path), so no lock file ever lands beside the user's INI files.
std::string FileMutexName(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path abs = std::filesystem::weakly_canonical(std::filesystem::absolute(file, ec), ec);
    if (ec) abs = file;
    uint64_t h = 1469598103934665603ULL;  // FNV-1a
    for (unsigned char c : abs.string()) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    char name[32];
    std::snprintf(name, sizeof name, "ini-%016llx", static_cast<unsigned long long>(h));
    return name;
}

enum class ReadResult { Ok, Missing, Unreadable };

constexpr off_t kMaxFileBytes = 16 * 1024 * 1024;

ReadResult ReadBytes(const std::filesystem::path& file, std::string& bytes, std::string& why) {
    bytes.clear();
    why.clear();
    // Opened without waiting, so a FIFO or a device in the file's place never blocks the reader.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        why = std::string("cannot be opened: ") + std::strerror(errno);
        return ReadResult::Unreadable;
    }
    struct stat st {};
    // Only a regular file of sensible size is a profile; anything else is reported, never replaced.
    ReadResult result = ReadResult::Ok;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = "is not a regular file";
        result = ReadResult::Unreadable;
    } else if (st.st_size > kMaxFileBytes) {
        why = "is larger than 16 MB";
        result = ReadResult::Unreadable;
    }
    char buf[65536];
    while (result == ReadResult::Ok) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno != EINTR && errno != EAGAIN) {
                why = std::string("cannot be read: ") + std::strerror(errno);
                result = ReadResult::Unreadable;
            }
            continue;
        }
        bytes.append(buf, static_cast<size_t>(n));
        if (bytes.size() > static_cast<size_t>(kMaxFileBytes)) {
            why = "is larger than 16 MB";
            result = ReadResult::Unreadable;
        }
    }
    ::close(fd);
    return result;
}

// The text of a file as Windows may have written it. `exact` is false when some bytes could only be
// read approximately; such a file is read but never rewritten.
std::wstring DecodeBytes(const std::string& bytes, bool& exact) {
    exact = true;
    std::wstring text;
    auto starts = [&](std::string_view bom) { return bytes.compare(0, bom.size(), bom) == 0; };
    if (starts("\xFF\xFE")) {
        if (MultiByteToWideChar(CP_UTF16LE, std::string_view(bytes).substr(2), text)) return text;
        exact = false;
        std::string even = bytes.substr(2, (bytes.size() - 2) & ~size_t{1});
        std::wstring lenient;
        // Unpaired halves become U+FFFD, one unit at a time.
        for (size_t i = 0; i + 1 < even.size(); i += 2) {
            std::wstring one;
            lenient +=
                MultiByteToWideChar(CP_UTF16LE, even.substr(i, 2), one) ? one : std::wstring(1, L'\uFFFD');
        }
        return lenient;
    }
    if (starts("\xFE\xFF")) {
        std::string swapped;
        for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
            swapped += bytes[i + 1];
            swapped += bytes[i];
        }
        if (bytes.size() % 2 == 0 && MultiByteToWideChar(CP_UTF16LE, swapped, text)) return text;
        exact = false;
        return FromUtf8(swapped);
    }
    const std::string_view body =
        starts("\xEF\xBB\xBF") ? std::string_view(bytes).substr(3) : std::string_view(bytes);
    if (MultiByteToWideChar(CP_UTF8, body, text)) return text;
    if (MultiByteToWideChar(CP_932, body, text)) return text;
    exact = false;
    return FromUtf8(body);
}

// A byte-order mark repeated after the first would be part of the first line, and written back (as
// UTF-8) it would read as a mark again: the line would change its meaning. It goes as the first does.
std::wstring Decode(const std::string& bytes, bool& exact) {
    std::wstring text = DecodeBytes(bytes, exact);
    size_t marks = 0;
    while (marks < text.size() && text[marks] == L'\uFEFF') ++marks;
    text.erase(0, marks);
    return text;
}

CProfileFile::Text Parse(const std::wstring& content);

// The file as a profile. Text with NUL characters (UTF-16 without its byte-order mark, a binary file)
// or with lines ended by CR alone is none: its keys would be read wrongly or not at all.
ReadResult ReadText(const std::filesystem::path& file, CProfileFile::Text& text, bool& exact,
                    std::string& why) {
    text = CProfileFile::Text{};
    exact = true;
    std::string bytes;
    const ReadResult load = ReadBytes(file, bytes, why);
    if (load != ReadResult::Ok) return load;
    const std::wstring content = Decode(bytes, exact);
    if (content.find(L'\0') != std::wstring::npos) {
        why = "is not a text file (it holds NUL characters)";
        return ReadResult::Unreadable;
    }
    if (content.find(L'\r') != std::wstring::npos && content.find(L'\n') == std::wstring::npos) {
        why = "ends its lines with CR alone";
        return ReadResult::Unreadable;
    }
    if (!exact) why = "is not text in a known encoding";
    text = Parse(content);
    return ReadResult::Ok;
}

std::vector<std::wstring> SplitLines(const std::wstring& text) {
    std::vector<std::wstring> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos) end = text.size();
        std::wstring line = text.substr(start, end - start);
        if (!line.empty() && line.back() == L'\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\v' || c == L'\f'; }

std::wstring_view Trim(std::wstring_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

wchar_t Fold(wchar_t c) {
    if (c >= L'A' && c <= L'Z') return static_cast<wchar_t>(c + 32);
    if (c < 0x80) return c;
    return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
}

bool SameName(std::wstring_view a, std::wstring_view b) {
    a = Trim(a);
    b = Trim(b);
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Fold(a[i]) != Fold(b[i])) return false;
    return true;
}

// "[name]" -> name; false when the line is no section header.
bool SectionOf(std::wstring_view line, std::wstring_view& name) {
    line = Trim(line);
    if (line.empty() || line.front() != L'[') return false;
    const size_t close = line.find(L']');
    name = Trim(line.substr(1, close == std::wstring_view::npos ? std::wstring_view::npos : close - 1));
    return true;
}

// "key = value" -> key and the raw value text; false for comments and lines without '='.
bool EntryOf(std::wstring_view line, std::wstring_view& key, std::wstring_view& value) {
    const std::wstring_view t = Trim(line);
    if (t.empty() || t.front() == L';') return false;
    const size_t eq = t.find(L'=');
    if (eq == std::wstring_view::npos) return false;
    key = Trim(t.substr(0, eq));
    value = t.substr(eq + 1);
    return true;
}

std::wstring CleanValue(std::wstring_view v) {
    v = Trim(v);
    if (v.size() >= 2 && (v.front() == L'"' || v.front() == L'\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return std::wstring(v);
}

CProfileFile::Text Parse(const std::wstring& content) {
    CProfileFile::Text text;
    for (auto& line : SplitLines(content)) {
        std::wstring_view name;
        if (SectionOf(line, name)) {
            CProfileFile::Section section;
            section.name = std::wstring(name);
            section.header = std::move(line);
            text.sections.push_back(std::move(section));
        } else if (text.sections.empty()) {
            text.preamble.push_back(std::move(line));
        } else {
            text.sections.back().lines.push_back(std::move(line));
        }
    }
    return text;
}

std::string Serialize(const CProfileFile::Text& text) {
    std::wstring out;
    for (const auto& line : text.preamble) out += line + L"\r\n";
    for (const auto& section : text.sections) {
        out += section.header + L"\r\n";
        for (const auto& line : section.lines) out += line + L"\r\n";
    }
    return ToUtf8(out);
}

// The first section called `name`; the file may hold more, which are never looked at.
template <class T>
auto FindSection(T& text, std::wstring_view name) -> decltype(&text.sections.front()) {
    for (auto& section : text.sections)
        if (SameName(section.name, name)) return &section;
    return nullptr;
}

// Index of the first entry called `key` in the section, or -1.
std::ptrdiff_t FindKey(const CProfileFile::Section& section, std::wstring_view key,
                       std::wstring* value = nullptr) {
    for (size_t i = 0; i < section.lines.size(); ++i) {
        std::wstring_view k, v;
        if (EntryOf(section.lines[i], k, v) && SameName(k, key)) {
            if (value) *value = CleanValue(v);
            return static_cast<std::ptrdiff_t>(i);
        }
    }
    return -1;
}

bool Lookup(const CProfileFile::Text& text, std::wstring_view section, std::wstring_view key,
            std::wstring& value) {
    const CProfileFile::Section* found = FindSection(text, section);
    return found && FindKey(*found, key, &value) >= 0;
}

// Applies one write; false when it changes nothing.
bool Apply(CProfileFile::Text& text, const CProfileFile::Edit& edit) {
    CProfileFile::Section* section = FindSection(text, edit.section);
    if (!edit.key) {
        if (!section) return false;
        text.sections.erase(text.sections.begin() + (section - text.sections.data()));
        return true;
    }
    const std::ptrdiff_t at = section ? FindKey(*section, *edit.key) : -1;
    if (!edit.value) {
        if (at < 0) return false;
        section->lines.erase(section->lines.begin() + at);
        return true;
    }
    std::wstring entry = std::wstring(Trim(*edit.key)) + L"=" + *edit.value;
    if (!section) {
        CProfileFile::Section added;
        added.name = std::wstring(Trim(edit.section));
        added.header = L"[" + added.name + L"]";
        added.lines.push_back(std::move(entry));
        text.sections.push_back(std::move(added));
    } else if (at >= 0) {
        section->lines[static_cast<size_t>(at)] = std::move(entry);
    } else {
        // After the section's last entry, before the blank lines that part it from the next one.
        size_t pos = section->lines.size();
        while (pos > 0 && Trim(section->lines[pos - 1]).empty()) --pos;
        section->lines.insert(section->lines.begin() + static_cast<std::ptrdiff_t>(pos), std::move(entry));
    }
    return true;
}

bool HasLineBreak(std::wstring_view s) {
    return s.find_first_of(std::wstring_view(L"\r\n\0", 3)) != std::wstring_view::npos;
}

}  // namespace

CProfileFile::CProfileFile(std::filesystem::path file) : m_file(std::move(file)) {}

bool CProfileFile::Load() {
    m_text = Text{};
    m_edits.clear();
    return ReadText(m_file, m_text, m_exact, m_error) != ReadResult::Unreadable;
}

bool CProfileFile::HasSection(std::wstring_view section) const {
    return FindSection(m_text, section) != nullptr;
}

uint32_t CProfileFile::GetString(std::wstring_view section, std::wstring_view key, std::wstring_view def,
                                 std::wstring& returned, uint32_t nSize) const {
    std::wstring value;
    if (!Lookup(m_text, section, key, value)) value = std::wstring(Trim(def));
    if (nSize == 0) {
        returned.clear();
        return 0;
    }
    if (value.size() > nSize - 1) value.resize(nSize - 1);
    returned = std::move(value);
    return static_cast<uint32_t>(returned.size());
}

int CProfileFile::GetInt(std::wstring_view section, std::wstring_view key, int nDefault) const {
    std::wstring value;
    if (!Lookup(m_text, section, key, value)) return nDefault;
    size_t i = 0;
    while (i < value.size() && IsBlank(value[i])) ++i;
    bool negative = false;
    if (i < value.size() && (value[i] == L'-' || value[i] == L'+')) negative = value[i++] == L'-';
    long long n = 0;
    for (; i < value.size() && value[i] >= L'0' && value[i] <= L'9'; ++i) {
        n = n * 10 + (value[i] - L'0');
        if (n > 0xFFFFFFFFLL)
            n = 0xFFFFFFFFLL;  // keeps going without overflow; wraps like the 32-bit original
    }
    const auto bits = static_cast<uint32_t>(negative ? -n : n);
    return static_cast<int>(bits);
}

bool CProfileFile::WriteString(std::wstring_view section, std::optional<std::wstring_view> key,
                               std::optional<std::wstring_view> value) {
    // A line break or a stray bracket or '=' in a name would write lines the caller never meant.
    if (Trim(section).empty() || HasLineBreak(section) || section.find(L']') != std::wstring_view::npos)
        return false;
    if (key && (Trim(*key).empty() || HasLineBreak(*key) || key->find(L'=') != std::wstring_view::npos ||
                Trim(*key).front() == L'[' || Trim(*key).front() == L';'))
        return false;
    if (value && HasLineBreak(*value)) return false;

    Edit edit{std::wstring(section), key ? std::optional<std::wstring>(std::wstring(*key)) : std::nullopt,
              value ? std::optional<std::wstring>(std::wstring(*value)) : std::nullopt};
    // Kept even when it changes nothing here: the file on disk may differ by the time of Save().
    Apply(m_text, edit);
    m_edits.push_back(std::move(edit));
    return true;
}

bool CProfileFile::Save(bool bFlush) {
    if (m_edits.empty()) return true;
    std::lock_guard<std::mutex> lock(g_writeMutex);
    CMutex fileMutex(false, FileMutexName(m_file));
    // Without a runtime folder the write goes ahead alone, as on a system without other instances.
    CSingleLock fileLock(&fileMutex, fileMutex.IsValid());
    // What is on disk now, so a change another writer made since Load() is kept.
    Text text;
    bool exact = true;
    std::string why;
    if (!m_bReplace && (ReadText(m_file, text, exact, why) == ReadResult::Unreadable || !exact)) return false;
    bool changed = m_bReplace;
    for (const auto& edit : m_edits) changed = Apply(text, edit) || changed;
    if (changed && !CAtomicFile::WriteWhole(m_file, Serialize(text), nullptr, bFlush)) return false;
    m_text = std::move(text);
    m_edits.clear();
    return true;
}
