// The resource-script compiler. Scripts are read whole, tokenised with the preprocessor lines handled
// on the way (#include, #define, #ifdef/#ifndef/#else/#endif, #pragma), then parsed statement by
// statement. Every error carries the file and line of the token where it was found; parsing goes on
// with the next statement so one run reports as much as it can.
#include "platform/res/RcCompiler.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/res/Styles.h"

namespace res {
namespace {

namespace fs = std::filesystem;

// Scan gives each token it emits one of the first four kinds. End is the default of an unfilled
// Token, which Peek hands out when there are no tokens at all.
enum class Tok { Ident, Number, String, Punct, End };

// One lexical unit with the place it came from. The file is kept per token because included files
// are spliced into the same list, and both error messages and relative image paths depend on it.
struct Token {
    Tok kind = Tok::End;
    std::string text;     // identifier, string contents or punctuation
    // Not negative for ordinary numbers: a minus sign is a separate Punct token that
    // Parser::Primary applies.
    long long value = 0;  // number
    std::string file;
    int line = 0;
};

// Thrown by the Parser's Fail methods and caught in Run, which turns it into one "file:line: text"
// entry. The Lexer does not throw it; it appends to the error list and carries on.
struct Error {
    std::string where;
    std::string what;
};

// The cast to unsigned char matters: toupper is undefined for negative values, which plain char
// can have for bytes above 127.
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Turns a script and its includes into one flat token list and fills the table of #define bodies.
// Names are not replaced here; the Parser looks them up when it needs a value, so a body may refer
// to a name defined further down.
class Lexer {
public:
    // All four pointers are borrowed and must outlive the lexer. The lexer made for a #define body
    // shares the last three but gets its own output list.
    Lexer(std::vector<Token>* out, std::vector<std::string>* errors,
          std::map<std::string, std::vector<Token>>* defines, std::vector<std::string>* deps)
        : m_out(out), m_errors(errors), m_defines(defines), m_deps(deps) {}

    // Appends the tokens of one file at the current end of the output, so an #include lands
    // exactly where its directive stood. The script itself has depth 0; the limit also ends a file
    // that includes itself.
    void File(const std::string& path, int depth) {
        if (depth > 16) {
            m_errors->push_back(path + ":1: includes nested too deeply");
            return;
        }
        // Binary mode leaves line ends as they are; the '\r' of a "\r\n" pair is later skipped as
        // white space by Scan.
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            m_errors->push_back(path + ":1: cannot read the file");
            return;
        }
        // Recorded only once the file has opened, and again each time it is included, so the list
        // can hold the same path twice.
        m_deps->push_back(path);
        std::stringstream ss;
        ss << in.rdbuf();
        std::string src = ss.str();
        // Drops a UTF-8 byte order mark, whose bytes Scan would otherwise report as unexpected
        // characters.
        if (src.size() >= 3 && static_cast<unsigned char>(src[0]) == 0xEF &&
            static_cast<unsigned char>(src[1]) == 0xBB && static_cast<unsigned char>(src[2]) == 0xBF)
            src.erase(0, 3);
        Scan(path, src, depth);
    }

private:
    void Err(const std::string& file, int line, const std::string& what) {
        m_errors->push_back(file + ":" + std::to_string(line) + ": " + what);
    }

    // Every enclosing condition has to hold, so an #else inside a skipped block cannot switch text
    // back on. With no open condition, all_of on the empty list gives true.
    bool Active() const {
        return std::all_of(m_cond.begin(), m_cond.end(), [](const Cond& c) { return c.active; });
    }

    // Tokens of one piece of text (a line of a #define, or a whole file).
    void Scan(const std::string& file, const std::string& s, int depth) {
        std::size_t i = 0;
        int line = 1;
        // True until a real character is met on the line. White space and comments leave it set,
        // so an indented directive is still recognised, while a '#' after other text is an
        // unexpected character.
        bool lineStart = true;
        // Conditions open when this text starts; whatever is above this level at the end was
        // opened here and not closed.
        const std::size_t condDepth = m_cond.size();
        while (i < s.size()) {
            char c = s[i];
            if (c == '\n') {
                ++line;
                ++i;
                lineStart = true;
                continue;
            }
            if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
                ++i;
                continue;
            }
            if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
                while (i < s.size() && s[i] != '\n') ++i;
                continue;
            }
            if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
                // Remembered because line moves on while the comment is read, and an unterminated
                // comment is reported where it begins.
                const int startLine = line;
                i += 2;
                while (i + 1 < s.size() && !(s[i] == '*' && s[i + 1] == '/')) {
                    if (s[i] == '\n') ++line;
                    ++i;
                }
                if (i + 1 >= s.size()) {
                    Err(file, startLine, "unterminated comment");
                    return;
                }
                i += 2;
                continue;
            }
            // Directives are taken before the Active() test below, since a skipped block must
            // still see its own nested #ifdef, #else and #endif.
            if (c == '#' && lineStart) {
                std::size_t e = i;
                std::string text;
                // a directive ends at the line end, unless continued with a backslash
                while (e < s.size() && s[e] != '\n') {
                    // Drops the backslash and the line break, joining both lines into one text.
                    // The line count moves on here, so a continued directive carries the number of
                    // its last line.
                    if (s[e] == '\\' && e + 1 < s.size() && s[e + 1] == '\n') {
                        e += 2;
                        ++line;
                        continue;
                    }
                    text += s[e++];
                }
                Directive(file, line, text, depth);
                // Leaves i on the line break, so the main loop counts that line and sets lineStart
                // again.
                i = e;
                continue;
            }
            lineStart = false;
            // Skipped text is passed one character at a time and is not checked as tokens; line
            // breaks, comments and directives above are still handled, which keeps the line count
            // right.
            if (!Active()) {
                ++i;
                continue;
            }
            Token t;
            t.file = file;
            t.line = line;
            // An L or u directly before the quote is accepted and dropped, so L"OK" and "OK" give
            // the same token.
            if (c == '"' || ((c == 'L' || c == 'u') && i + 1 < s.size() && s[i + 1] == '"')) {
                if (c != '"') ++i;
                ++i;
                std::string v;
                bool closed = false;
                while (i < s.size()) {
                    char d = s[i];
                    // A string cannot run over a line end. Stopping here leaves the break to the
                    // main loop and limits a missing quote to its own line.
                    if (d == '\n') break;
                    if (d == '"') {
                        // A doubled quote stands for one quote inside the string: "a""b" yields
                        // a"b. This has to be tested before the quote is taken as the closing one.
                        if (i + 1 < s.size() && s[i + 1] == '"') {
                            v += '"';
                            i += 2;
                            continue;
                        }
                        closed = true;
                        ++i;
                        break;
                    }
                    if (d == '\\' && i + 1 < s.size()) {
                        char e = s[i + 1];
                        i += 2;
                        switch (e) {
                            case 'n':
                                v += '\n';
                                break;
                            case 'r':
                                v += '\r';
                                break;
                            case 't':
                                v += '\t';
                                break;
                            case '\\':
                                v += '\\';
                                break;
                            case '"':
                                v += '"';
                                break;
                            case '0':
                                v += '\0';
                                break;
                            default:
                                // Reported, yet the character itself is kept, so the token stays
                                // usable and parsing can find further errors.
                                Err(file, line, std::string("unknown escape \\") + e);
                                v += e;
                        }
                        continue;
                    }
                    v += d;
                    ++i;
                }
                // The String token is emitted even so, which spares the parser a second,
                // misleading complaint about a missing string.
                if (!closed) Err(file, line, "unterminated string");
                t.kind = Tok::String;
                t.text = std::move(v);
            } else if (std::isdigit(static_cast<unsigned char>(c))) {
                std::size_t e = i;
                while (e < s.size() && std::isalnum(static_cast<unsigned char>(s[e]))) ++e;
                // Takes the whole run of letters and digits first, so that 12ab is one bad number
                // rather than a number followed by a name. Suffixes L and U are then removed:
                // 0x10L becomes 0x10, value 16.
                std::string num = s.substr(i, e - i);
                i = e;
                while (!num.empty() &&
                       (num.back() == 'L' || num.back() == 'l' || num.back() == 'U' || num.back() == 'u'))
                    num.pop_back();
                try {
                    std::size_t used = 0;
                    // Only 0x selects base 16. A leading zero does not mean octal: 010 is read as
                    // ten.
                    const bool hex = num.size() > 2 && num[0] == '0' && (num[1] == 'x' || num[1] == 'X');
                    t.value = static_cast<long long>(std::stoull(num, &used, hex ? 16 : 10));
                    // stoull stops quietly at the first character it cannot use, so a shorter used
                    // count means trailing rubbish. The throw goes to the handler just below, and
                    // the token is still emitted.
                    if (used != num.size()) throw std::invalid_argument(num);
                } catch (const std::exception&) {
                    Err(file, line, "bad number " + num);
                }
                t.kind = Tok::Number;
            } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
                std::size_t e = i;
                while (e < s.size() && (std::isalnum(static_cast<unsigned char>(s[e])) || s[e] == '_')) ++e;
                t.kind = Tok::Ident;
                t.text = s.substr(i, e - i);
                i = e;
            } else if (std::string_view(",|+-(){}~").find(c) != std::string_view::npos) {
                // Braces are punctuation here because the parser accepts them in place of BEGIN
                // and END.
                t.kind = Tok::Punct;
                t.text = std::string(1, c);
                ++i;
            } else {
                Err(file, line, std::string("unexpected character '") + c + "'");
                ++i;
                continue;
            }
            m_out->push_back(std::move(t));
        }
        // Reports once however many conditions are left open and drops them, so that an included
        // file cannot leave the text of its includer switched off.
        if (m_cond.size() > condDepth) {
            Err(file, line, "#if without #endif");
            m_cond.resize(condDepth);
        }
    }

    // Carries out one directive, given as joined text that starts with '#'. The conditionals come
    // first, before the Active() test; everything after that test has an effect only in text that
    // is switched on.
    void Directive(const std::string& file, int line, const std::string& text, int depth) {
        std::istringstream in(text.substr(1));
        std::string name;
        in >> name;
        if (name == "ifdef" || name == "ifndef") {
            std::string sym;
            in >> sym;
            const bool defined = m_defines->count(sym) != 0;
            // Pushed even inside a skipped block, so that its #endif has an entry to remove. The
            // second value records that no #else has been seen yet.
            m_cond.push_back({name == "ifdef" ? defined : !defined, false});
            return;
        }
        if (name == "else") {
            if (m_cond.empty()) return Err(file, line, "#else without #if");
            if (m_cond.back().sawElse) return Err(file, line, "second #else");
            // Flips this level only; Active() still takes the outer levels into account.
            m_cond.back().active = !m_cond.back().active;
            m_cond.back().sawElse = true;
            return;
        }
        if (name == "endif") {
            if (m_cond.empty()) return Err(file, line, "#endif without #if");
            m_cond.pop_back();
            return;
        }
        if (!Active()) return;
        if (name == "pragma") return;
        if (name == "include") {
            std::string rest;
            std::getline(in, rest);
            // Quotes and angle brackets are treated alike: both forms are looked up next to the
            // file that holds the directive, and no other search path is tried.
            const auto a = rest.find_first_of("\"<");
            const auto b = rest.find_last_of("\">");
            if (a == std::string::npos || b == std::string::npos || b <= a)
                return Err(file, line, "bad #include");
            const std::string inc = rest.substr(a + 1, b - a - 1);
            fs::path p = fs::path(file).parent_path() / inc;
            if (!fs::exists(p)) return Err(file, line, "include file not found: " + inc);
            // Lexes the include at once, before the rest of the current file, so its #define names
            // are known to the conditionals that follow.
            File(p.lexically_normal().string(), depth + 1);
            return;
        }
        if (name == "define") {
            std::string sym;
            in >> sym;
            // The name must begin with a letter or underscore. A '(' glued to it means a macro
            // with parameters, which is refused, while "#define A (1)" passes because the space
            // ends the name.
            if (sym.empty() || !(std::isalpha(static_cast<unsigned char>(sym[0])) || sym[0] == '_') ||
                sym.find('(') != std::string::npos)
                return Err(file, line, "bad #define");
            std::string rest;
            std::getline(in, rest);
            std::vector<Token> body;
            // A separate lexer collects the body, so its tokens do not land in the script's
            // output. An empty body is stored as well: #ifdef then sees the name, though using it
            // as a value is an error.
            Lexer sub(&body, m_errors, m_defines, m_deps);
            sub.ScanLine(file, line, rest);
            (*m_defines)[sym] = std::move(body);
            return;
        }
        if (name == "undef") {
            std::string sym;
            in >> sym;
            m_defines->erase(sym);
            return;
        }
        Err(file, line, "unsupported directive #" + name);
    }

    // Lexes the rest of a #define line. Scan counts lines from 1 within the text it is given, so
    // the tokens are afterwards stamped with the line of the directive.
    void ScanLine(const std::string& file, int line, const std::string& text) {
        std::vector<Token>* out = m_out;
        std::size_t before = out->size();
        Scan(file, text, 0);
        for (std::size_t k = before; k < out->size(); ++k) (*out)[k].line = line;
    }

    struct Cond {
        bool active;
        bool sawElse;
    };
    std::vector<Token>* m_out;
    std::vector<std::string>* m_errors;
    std::map<std::string, std::vector<Token>>* m_defines;
    std::vector<std::string>* m_deps;
    std::vector<Cond> m_cond;
};

// Window classes a CONTROL statement may name. They are matched without regard to case, and the
// spelling given here is the one stored in the dialog item.
const char* const kClasses[] = {
    "Button",         "Static", "Edit", "ComboBox", "ListBox", "msctls_updown32", "msctls_progress32",
    "SysTabControl32"};

// Recursive-descent parser over the finished token list. Run calls Statement until the tokens are
// used up; the helpers below read at m_i and move it on, and a failure leaves them all by throwing
// Error back to Run. Short-lived Parsers over a #define body evaluate names.
class Parser {
public:
    Parser(const std::vector<Token>& toks, const std::map<std::string, std::vector<Token>>& defines,
           ResPack* pack, std::vector<std::string>* errors, std::vector<std::string>* deps)
        : m_t(toks), m_defines(defines), m_pack(pack), m_errors(errors), m_deps(deps) {
        // The table ends at the entry with a null name. Lookups in this map are case-sensitive,
        // unlike the statement keywords.
        for (const StyleName* s = StyleNames(); s->name; ++s) m_styles[s->name] = s->value;
    }

    void Run() {
        while (!AtEnd()) {
            // Kept so that recovery knows the line on which the failed statement began and can
            // tell whether any token was used.
            const std::size_t start = m_i;
            try {
                Statement();
            } catch (const Error& e) {
                m_errors->push_back(e.where + ": " + e.what);
                // m_depth tells the two recoveries apart: inside a block the rest up to its
                // matching END is dropped, while outside one only the remainder of the statement's
                // first line is.
                if (m_depth > 0) {
                    // inside a BEGIN ... END block: go on after its END
                    while (!AtEnd() && m_depth > 0) {
                        if (IsBegin())
                            ++m_depth;
                        else if (IsEndWord())
                            --m_depth;
                        ++m_i;
                    }
                    m_depth = 0;
                    continue;
                }
                // skip to the next line that starts a statement
                const int line = m_t[start].line;
                const std::string file = m_t[start].file;
                // Guarantees progress: without it a statement that fails on its first token would
                // be tried again forever.
                if (m_i == start) ++m_i;
                while (!AtEnd() && m_t[m_i].file == file && m_t[m_i].line == line) ++m_i;
                SkipBlockIfAny();
            }
        }
    }

private:
    bool AtEnd() const { return m_i >= m_t.size(); }
    // Past the end this returns the last token, not an End token, so callers test AtEnd() before
    // trusting the kind. The references stay valid after m_i moves, because the token list is not
    // changed during parsing.
    const Token& Peek(std::size_t k = 0) const {
        static const Token end;
        return m_i + k < m_t.size() ? m_t[m_i + k] : (m_t.empty() ? end : m_t.back());
    }
    [[noreturn]] void Fail(const Token& t, const std::string& what) const {
        throw Error{t.file + ":" + std::to_string(t.line), what};
    }
    // Reports at the current token, or at the last one when the input has run out, since there is
    // no later line to name.
    [[noreturn]] void FailHere(const std::string& what) const {
        if (AtEnd()) {
            if (m_t.empty()) throw Error{"<input>:0", what};
            Fail(m_t.back(), what + " at the end of the file");
        }
        Fail(Peek(), what);
    }
    bool IsPunct(const char* p) const { return !AtEnd() && Peek().kind == Tok::Punct && Peek().text == p; }
    // w has to be given in capitals, as only the token is converted. The token must be a bare
    // word: "BEGIN" in quotes does not match.
    bool IsWord(const char* w) const {
        return !AtEnd() && Peek().kind == Tok::Ident && Upper(Peek().text) == w;
    }
    bool IsBegin() const { return IsWord("BEGIN") || IsPunct("{"); }
    bool IsEndWord() const { return IsWord("END") || IsPunct("}"); }
    void Expect(const char* p) {
        if (!IsPunct(p)) FailHere(std::string("expected '") + p + "'");
        ++m_i;
    }
    bool Accept(const char* p) {
        if (!IsPunct(p)) return false;
        ++m_i;
        return true;
    }
    void SkipBlockIfAny() {
        // after a broken header line, a BEGIN ... END block that belongs to it is skipped as well
        if (!IsBegin()) return;
        // Counts nested BEGIN words so that the skip stops after the END matching the first one.
        int depth = 0;
        while (!AtEnd()) {
            if (IsBegin())
                ++depth;
            else if (IsEndWord() && --depth == 0) {
                ++m_i;
                return;
            }
            ++m_i;
        }
    }

    // Takes exactly one string token; two strings side by side are not joined.
    std::string String() {
        if (AtEnd() || Peek().kind != Tok::String) FailHere("expected a string");
        return m_t[m_i++].text;
    }

    // expressions ------------------------------------------------------------
    long long Primary(int depth) {
        // Counts parentheses, signs and #define lookups together. This also ends a name defined in
        // terms of itself, which would otherwise recurse without limit.
        if (depth > 32) FailHere("expression nested too deeply");
        if (AtEnd()) FailHere("expected a value");
        const Token& t = Peek();
        if (t.kind == Tok::Number) {
            ++m_i;
            return t.value;
        }
        if (IsPunct("(")) {
            ++m_i;
            long long v = Expr(depth + 1);
            Expect(")");
            return v;
        }
        if (IsPunct("-")) {
            ++m_i;
            // The sign applies to the next primary only, so -1 + 2 is 1, not -3.
            return -Primary(depth + 1);
        }
        if (IsPunct("~")) {
            ++m_i;
            // Cut to 32 bits, so that ~1 is 0xFFFFFFFE instead of a negative 64-bit number that
            // Int would handle differently.
            return ~Primary(depth + 1) & 0xFFFFFFFFLL;
        }
        if (t.kind == Tok::Ident) {
            ++m_i;
            return Name(t, depth);
        }
        Fail(t, "expected a value, found '" + t.text + "'");
    }

    // Looks in the script's own #define names first, then in the style table, so a script can
    // redefine a style name for itself.
    long long Name(const Token& t, int depth) {
        auto d = m_defines.find(t.text);
        if (d != m_defines.end()) {
            if (d->second.empty()) Fail(t, t.text + " has no value");
            // Evaluates the body as an expression of its own, not as pasted text: with #define A
            // 1+2, -A is -3, as if the body stood in parentheses. An error inside the body is
            // reported at the line of the #define.
            Parser sub(d->second, m_defines, m_pack, m_errors, m_deps);
            long long v = sub.Expr(depth + 1);
            // Leftover tokens mean that the body is not a single value, as in "#define A 1 2".
            if (!sub.AtEnd()) Fail(t, "the value of " + t.text + " is not an expression");
            return v;
        }
        auto s = m_styles.find(t.text);
        if (s != m_styles.end())
            return static_cast<long long>(static_cast<std::int32_t>(s->second)) & 0xFFFFFFFFLL;
        if (t.text == "IDC_STATIC") return -1;
        Fail(t, "unknown name " + t.text);
    }

    // The three operators have equal rank and are applied from left to right: 1 | 1 + 1 is (1 | 1)
    // + 1 = 2, where C++ would give 3.
    long long Expr(int depth = 0) {
        long long v = Primary(depth);
        while (IsPunct("|") || IsPunct("+") || IsPunct("-")) {
            const char op = Peek().text[0];
            ++m_i;
            long long r = Primary(depth);
            v = op == '|' ? (v | r) : op == '+' ? v + r : v - r;
        }
        return v;
    }

    // Accepts what fits either a signed or an unsigned 32-bit value and keeps the bit pattern, so
    // 0xFFFFFFFF comes back as -1 and -1 stays -1.
    int Int() {
        const Token& t = Peek();
        long long v = Expr();
        if (v < -0x80000000LL || v > 0xFFFFFFFFLL) Fail(t, "value out of range");
        return static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(v & 0xFFFFFFFF)));
    }

    int Id() {
        const Token& t = Peek();
        int v = Int();
        // -1 is let through for IDC_STATIC. 0xFFFF is a different id, 65535, since Int works on 32
        // bits.
        if (v < -1 || v > 0xFFFF) Fail(t, "id " + std::to_string(v) + " out of range (0 to 65535)");
        return v;
    }

    // rc semantics: the given terms are added to the defaults, NOT terms removed from them.
    std::uint32_t Style(std::uint32_t value) {
        // Reads single primaries instead of Expr, because Expr would swallow the "|" signs and
        // then stop at a NOT. Terms act in order: a push button starts as 0x50010000, and "NOT
        // WS_TABSTOP" leaves 0x50000000.
        for (;;) {
            if (IsWord("NOT")) {
                ++m_i;
                value &= ~static_cast<std::uint32_t>(Primary(0));
            } else {
                value |= static_cast<std::uint32_t>(Primary(0));
            }
            if (!(Accept("|") || Accept("+"))) break;
        }
        return value;
    }

    // statements -------------------------------------------------------------
    void Statement() {
        if (IsWord("STRINGTABLE")) return StringTable();
        if (IsWord("LANGUAGE")) {
            // LANGUAGE has no effect on the pack; its operands are skipped by staying on the line
            // of the keyword.
            const Token t = Peek();
            ++m_i;
            while (!AtEnd() && Peek().line == t.line && Peek().file == t.file) ++m_i;
            return;
        }
        // Everything else begins with a numeric id. The token is kept so that a duplicate dialog
        // id is reported at the id, not at the end of the dialog.
        const Token& first = Peek();
        const int id = Id();
        // A STRINGTABLE may follow an id as well; that id is checked by Id() but not used.
        if (IsWord("STRINGTABLE")) return StringTable();
        if (AtEnd() || Peek().kind != Tok::Ident) FailHere("expected a resource type after the id");
        const std::string type = Upper(Peek().text);
        const Token typeTok = Peek();
        ++m_i;
        if (type == "DIALOGEX" || type == "DIALOG") return Dialog(id, first);
        if (type == "BITMAP" || type == "PNG") return Image(id, type, typeTok);
        Fail(typeTok, "unknown resource type " + typeTok.text);
    }

    void StringTable() {
        ++m_i;
        while (!AtEnd() && !IsBegin()) ++m_i;  // options such as DISCARDABLE
        if (!IsBegin()) FailHere("expected BEGIN");
        ++m_i;
        // From here on Run recovers by skipping to END. Entries added before a bad one stay in the
        // pack, and those after it in the block are not read.
        ++m_depth;
        while (!IsEndWord()) {
            // Needed inside the loop because IsEndWord() is false at the end of the input.
            if (AtEnd()) FailHere("STRINGTABLE without END");
            const Token& t = Peek();
            const int id = Id();
            // The comma between id and text is optional.
            Accept(",");
            std::string text = String();
            if (!m_pack->AddString(id, std::move(text))) Fail(t, "duplicate string id " + std::to_string(id));
        }
        ++m_i;
        --m_depth;
    }

    void Image(int id, const std::string& type, const Token& at) {
        const Token& ft = Peek();
        const std::string name = String();
        // Resolved against the file in which the name is written, which may be an include in
        // another directory than the script.
        fs::path p = fs::path(ft.file).parent_path() / name;
        std::ifstream in(p, std::ios::binary);
        if (!in) Fail(ft, "cannot read image file " + name);
        m_deps->push_back(p.lexically_normal().string());
        std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
        if (data.empty()) Fail(ft, "empty image file " + name);
        // The bytes are stored as read, tagged with the type word in capitals; no check is made
        // that they match the type.
        ResPack::Image img{type, std::move(data)};
        if (!m_pack->AddImage(id, std::move(img)))
            Fail(at, "duplicate " + type + " id " + std::to_string(id));
    }

    // Parses header, options and controls into a local template and adds it to the pack only after
    // END. An error in any control therefore leaves the whole dialog out, unlike a STRINGTABLE.
    void Dialog(int id, const Token& at) {
        DialogTemplate d;
        d.id = id;
        d.x = Coord(false);
        Expect(",");
        d.y = Coord(false);
        Expect(",");
        d.cx = Coord(true);
        Expect(",");
        d.cy = Coord(true);
        if (Accept(",")) Int();  // help id
        // 0x80880000, used when the script has no STYLE line. A STYLE line replaces it completely,
        // as Style then starts from 0.
        d.style = WS_POPUP | WS_BORDER | WS_SYSMENU;
        while (!AtEnd() && !IsBegin()) {
            const Token& t = Peek();
            const std::string w = t.kind == Tok::Ident ? Upper(t.text) : std::string();
            ++m_i;
            if (w == "STYLE") {
                d.style = Style(0);
            } else if (w == "EXSTYLE") {
                d.exStyle = Style(0);
            } else if (w == "CAPTION") {
                d.caption = String();
            } else if (w == "FONT") {
                d.fontPointSize = Int();
                Expect(",");
                d.fontName = String();
                if (Accept(",")) {
                    d.fontWeight = Int();
                    if (Accept(",")) {
                        // The two values after the weight are parsed and then dropped.
                        Int();
                        if (Accept(",")) Int();
                    }
                }
            } else if (w == "MENU" || w == "CLASS") {
                // The single operand is stepped over, whatever its kind.
                ++m_i;
            } else {
                Fail(t, "unknown dialog statement " + t.text);
            }
        }
        if (!IsBegin()) FailHere("expected BEGIN");
        ++m_i;
        ++m_depth;
        std::set<int> ids;
        while (!IsEndWord()) {
            if (AtEnd()) FailHere("DIALOGEX without END");
            const Token& t = Peek();
            DialogItem item = Control();
            // Ids of 0 and -1 may repeat; a positive one must be unique in its dialog. For these,
            // insert returns false in second when the id is already there.
            if (item.id > 0 && !ids.insert(item.id).second)
                Fail(t, "duplicate control id " + std::to_string(item.id));
            d.items.push_back(std::move(item));
        }
        ++m_i;
        // Has to come before AddDialog: if that fails with the depth still at 1, Run would search
        // for another END and swallow the statements that follow. The message uses id because d
        // has been moved from.
        --m_depth;
        if (!m_pack->AddDialog(std::move(d))) Fail(at, "duplicate dialog id " + std::to_string(id));
    }

    // A number in place of a text becomes "#" and its decimal form, so 101 is stored as "#101".
    std::string TextOrNumber() {
        if (!AtEnd() && Peek().kind == Tok::String) return String();
        return "#" + std::to_string(Int());
    }

    // coordinates and sizes in dialog units, 16-bit as in every template
    int Coord(bool size) {
        const Token& t = Peek();
        const int v = Int();
        // Sizes run from 0 to 32767, positions from -32768. The check follows Int, so a position
        // written as 0xFFFFFFFF is taken as -1.
        if (v < (size ? 0 : -32768) || v > 32767)
            Fail(t, "coordinate " + std::to_string(v) + " out of range");
        return v;
    }

    void Rect(DialogItem& it) {
        it.x = Coord(false);
        Expect(",");
        it.y = Coord(false);
        Expect(",");
        it.cx = Coord(true);
        Expect(",");
        it.cy = Coord(true);
    }

    // Parses one control line, picking the operand order by its keyword. The two tables cover the
    // short forms with default styles; ICON and CONTROL have orders of their own and are handled
    // after them.
    DialogItem Control() {
        const Token& t = Peek();
        if (t.kind != Tok::Ident) Fail(t, "expected a control statement");
        const std::string w = Upper(t.text);
        ++m_i;
        constexpr std::uint32_t base = WS_CHILD | WS_VISIBLE;
        // Short forms whose operands are text, id and rectangle, then an optional style and
        // extended style. The table's style is or-ed with base before the script's terms are
        // applied.
        struct TextCtl {
            const char* word;
            const char* cls;
            std::uint32_t style;
        };
        static const TextCtl textCtls[] = {
            {"LTEXT", "Static", SS_LEFT | WS_GROUP},
            {"CTEXT", "Static", SS_CENTER | WS_GROUP},
            {"RTEXT", "Static", SS_RIGHT | WS_GROUP},
            {"PUSHBUTTON", "Button", BS_PUSHBUTTON | WS_TABSTOP},
            {"DEFPUSHBUTTON", "Button", BS_DEFPUSHBUTTON | WS_TABSTOP},
            {"GROUPBOX", "Button", BS_GROUPBOX},
            {"CHECKBOX", "Button", BS_CHECKBOX | WS_TABSTOP},
            {"AUTOCHECKBOX", "Button", BS_AUTOCHECKBOX | WS_TABSTOP},
            {"STATE3", "Button", BS_3STATE | WS_TABSTOP},
            {"AUTO3STATE", "Button", BS_AUTO3STATE | WS_TABSTOP},
            {"RADIOBUTTON", "Button", BS_RADIOBUTTON},
            {"AUTORADIOBUTTON", "Button", BS_AUTORADIOBUTTON},
        };
        // Same layout as the forms above but without the leading text operand.
        struct IdCtl {
            const char* word;
            const char* cls;
            std::uint32_t style;
        };
        static const IdCtl idCtls[] = {
            {"EDITTEXT", "Edit", ES_LEFT | WS_BORDER | WS_TABSTOP},
            {"COMBOBOX", "ComboBox", CBS_SIMPLE | WS_TABSTOP},
            {"LISTBOX", "ListBox", LBS_NOTIFY | WS_BORDER},
        };
        DialogItem it;
        for (const TextCtl& c : textCtls) {
            if (w != c.word) continue;
            it.className = c.cls;
            it.text = TextOrNumber();
            Expect(",");
            it.id = Id();
            Expect(",");
            Rect(it);
            it.style = base | c.style;
            if (Accept(",")) {
                it.style = Style(it.style);
                if (Accept(",")) it.exStyle = Style(0);
            }
            return it;
        }
        for (const IdCtl& c : idCtls) {
            if (w != c.word) continue;
            it.className = c.cls;
            it.id = Id();
            Expect(",");
            Rect(it);
            it.style = base | c.style;
            if (Accept(",")) {
                it.style = Style(it.style);
                if (Accept(",")) it.exStyle = Style(0);
            }
            return it;
        }
        if (w == "ICON") {
            it.className = "Static";
            it.text = TextOrNumber();
            Expect(",");
            it.id = Id();
            Expect(",");
            it.x = Int();
            Expect(",");
            it.y = Int();
            it.style = base | SS_ICON;
            if (Accept(",")) {
                // The size may be left out, and a style can be given only after it.
                it.cx = Int();
                Expect(",");
                it.cy = Int();
                if (Accept(",")) it.style = Style(it.style);
            }
            return it;
        }
        if (w == "CONTROL") {
            it.text = TextOrNumber();
            Expect(",");
            it.id = Id();
            Expect(",");
            const Token& ct = Peek();
            const std::string cls = String();
            const std::string key = Upper(cls);
            for (const char* k : kClasses)
                if (Upper(k) == key) it.className = k;
            if (it.className.empty()) Fail(ct, "unknown window class \"" + cls + "\"");
            Expect(",");
            // Starts from WS_CHILD | WS_VISIBLE alone, so class type and tab stop must be spelled
            // out. Here the style is required and stands before the rectangle, not after it as in
            // the short forms.
            it.style = Style(base);
            Expect(",");
            Rect(it);
            if (Accept(",")) it.exStyle = Style(0);
            return it;
        }
        Fail(t, "unknown control statement " + t.text);
    }

    // References, not copies: the token list and the #define table must outlive the parser. A
    // parser for a #define body points straight into the table's entry.
    const std::vector<Token>& m_t;
    const std::map<std::string, std::vector<Token>>& m_defines;
    ResPack* m_pack;
    std::vector<std::string>* m_errors;
    std::vector<std::string>* m_deps;
    std::map<std::string, std::uint32_t> m_styles;
    std::size_t m_i = 0;
    int m_depth = 0;  // BEGIN ... END blocks entered by the statement being parsed
};

}  // namespace

// Runs each script through the lexer to its end and then through the parser. Parsing goes ahead
// despite lexer errors, so both kinds are reported, the lexer's first. When it returns false, the
// pack may already hold what was parsed without error.
bool RcCompiler::Compile(const std::vector<std::string>& scripts, ResPack* pack,
                         std::vector<std::string>* errors) {
    m_dependencies.clear();
    // The caller's list may already hold entries from elsewhere; only those added by this call
    // count as failure.
    const std::size_t before = errors->size();
    for (const std::string& script : scripts) {
        // each script starts with its own #define names, as separate compilations would
        std::vector<Token> tokens;
        std::map<std::string, std::vector<Token>> defines;
        Lexer lex(&tokens, errors, &defines, &m_dependencies);
        lex.File(script, 0);
        Parser parser(tokens, defines, pack, errors, &m_dependencies);
        parser.Run();
    }
    return errors->size() == before;
}

}  // namespace res
