#include "series/LegCleaning.h"

#include "common/Text.h"
#include "common/TextViews.h"
#include "page/PageEscapes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace tk {

namespace {

struct AllowedTag {
    std::string_view name;
    std::array<std::string_view, 3> attributes;
};

// The markup the program's own tournament and series pages write.
constexpr std::array<AllowedTag, 10> kAllowed{{
    {"p", {"align"}},
    {"u", {}},
    {"font", {"size"}},
    {"b", {}},
    {"i", {}},
    {"br", {}},
    {"table", {"border", "cellpadding", "cellspacing"}},
    {"tr", {}},
    {"td", {"bgcolor"}},
    {"a", {"href"}},
}};

// Elements whose content is no text of the page: they go whole, up to their end tag.
constexpr std::array<std::string_view, 12> kDroppedWithContent{
    "script",   "style",    "object", "applet", "iframe",   "frameset",
    "noscript", "template", "svg",    "math",   "textarea", "title"};

const AllowedTag* allowedTag(std::string_view lowered) {
    for (const AllowedTag& tag : kAllowed)
        if (tag.name == lowered)
            return &tag;
    return nullptr;
}

bool dropsContent(std::string_view lowered) {
    return std::find(kDroppedWithContent.begin(), kDroppedWithContent.end(), lowered) !=
           kDroppedWithContent.end();
}

bool isNameByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == ':';
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

struct Attribute {
    std::string name; // lower-cased
    std::string value;
    bool hasValue = false;
};

struct Tag {
    bool closing = false;
    std::string name; // lower-cased
    std::vector<Attribute> attributes;
    std::size_t end = 0; // just past the ">"
};

// The tag that opens at `at` ("<" then a letter, or "</" then a letter), or nothing when no
// ">" ends it.
std::optional<Tag> readTag(std::string_view s, std::size_t at) {
    Tag tag;
    std::size_t i = at + 1;
    if (i < s.size() && s[i] == '/') {
        tag.closing = true;
        ++i;
    }
    if (i >= s.size() || !std::isalpha(static_cast<unsigned char>(s[i])))
        return std::nullopt;
    while (i < s.size() && isNameByte(s[i]))
        tag.name += static_cast<char>(foldedByte(s[i++]));
    for (;;) {
        while (i < s.size() && (isSpace(s[i]) || s[i] == '/'))
            ++i;
        if (i >= s.size())
            return std::nullopt;
        if (s[i] == '>') {
            tag.end = i + 1;
            return tag;
        }
        Attribute a;
        while (i < s.size() && !isSpace(s[i]) && s[i] != '>' && s[i] != '=' && s[i] != '/')
            a.name += static_cast<char>(foldedByte(s[i++]));
        if (a.name.empty())
            a.name += s[i++]; // a stray byte such as a quote: taken as a name of its own
        while (i < s.size() && isSpace(s[i]))
            ++i;
        if (i < s.size() && s[i] == '=') {
            a.hasValue = true;
            ++i;
            while (i < s.size() && isSpace(s[i]))
                ++i;
            if (i < s.size() && (s[i] == '"' || s[i] == '\'')) {
                const char quote = s[i++];
                const std::size_t close = s.find(quote, i);
                if (close == std::string_view::npos)
                    return std::nullopt;
                a.value = std::string(s.substr(i, close - i));
                i = close + 1;
            } else {
                while (i < s.size() && !isSpace(s[i]) && s[i] != '>')
                    a.value += s[i++];
            }
        }
        tag.attributes.push_back(std::move(a));
    }
}

class Cleaner {
  public:
    explicit Cleaner(std::string_view body) : s_(body) {}

    CleanedLegBody run() {
        std::size_t i = 0;
        while (i < s_.size()) {
            const auto lt = s_.find('<', i);
            if (lt == std::string_view::npos) {
                out_.text.append(s_.substr(i));
                break;
            }
            out_.text.append(s_.substr(i, lt - i));
            i = markup(lt);
        }
        return std::move(out_);
    }

  private:
    void note(std::string what) {
        if (std::find(out_.removed.begin(), out_.removed.end(), what) == out_.removed.end())
            out_.removed.push_back(std::move(what));
    }

    // Whatever starts at the "<" at `at`; returns where the text goes on.
    std::size_t markup(std::size_t at) {
        if (s_.substr(at, 4) == "<!--") {
            // Only a comment that a browser ends where this one ends stays: "<!-->" and
            // "<!--->" end at once, and "--!>" ends one too, so what follows them is markup.
            const auto close = s_.find("-->", at + 4);
            if (close != std::string_view::npos) {
                const std::string_view content = s_.substr(at + 4, close - at - 4);
                if (!content.starts_with('>') && !content.starts_with("->") &&
                    content.find("--!>") == std::string_view::npos) {
                    out_.text.append(s_.substr(at, close + 3 - at));
                    return close + 3;
                }
            }
        }
        const std::optional<Tag> tag = readTag(s_, at);
        if (!tag) {
            out_.text += "&lt;";
            return at + 1;
        }
        if (const AllowedTag* allowed = allowedTag(tag->name)) {
            keepTag(*tag, *allowed, s_.substr(at, tag->end - at));
            return tag->end;
        }
        note("<" + tag->name + ">");
        if (!tag->closing && dropsContent(tag->name))
            return endOfElement(tag->name, tag->end);
        return tag->end;
    }

    // Past the element's end tag, or the end of the body when it has none.
    std::size_t endOfElement(const std::string& name, std::size_t from) const {
        const std::string close = "</" + name;
        for (std::size_t at = findNoCase(s_, close, from); at != std::string_view::npos;
             at = findNoCase(s_, close, at + 1)) {
            const std::size_t after = at + close.size();
            if (after < s_.size() && isNameByte(s_[after]))
                continue;
            const auto gt = s_.find('>', after);
            return gt == std::string_view::npos ? s_.size() : gt + 1;
        }
        return s_.size();
    }

    void keepTag(const Tag& tag, const AllowedTag& allowed, std::string_view original) {
        std::vector<const Attribute*> kept;
        for (const Attribute& a : tag.attributes) {
            if (tag.closing) {
                note(a.name + "=");
                continue;
            }
            const bool named = std::find(allowed.attributes.begin(), allowed.attributes.end(),
                                         a.name) != allowed.attributes.end();
            if (!named) {
                note(a.name + "=");
                continue;
            }
            if (a.name == "href" && !isSafeLinkAddress(unescapePageText(a.value))) {
                note(schemeOf(unescapePageText(a.value)));
                continue;
            }
            kept.push_back(&a);
        }
        if (kept.size() == tag.attributes.size()) {
            out_.text.append(original);
            return;
        }
        out_.text += tag.closing ? "</" : "<";
        out_.text += original.substr(tag.closing ? 2 : 1, tag.name.size());
        for (const Attribute* a : kept) {
            out_.text += ' ';
            out_.text += a->name;
            if (a->hasValue)
                out_.text += "=\"" + replaceAll(a->value, "\"", "&quot;") + "\"";
        }
        out_.text += '>';
    }

    static std::string schemeOf(const std::string& address) {
        std::string scheme;
        for (const char c : address) {
            if (c == ':')
                return scheme + ":";
            if (static_cast<unsigned char>(c) > ' ')
                scheme += static_cast<char>(foldedByte(c));
        }
        return "href=";
    }

    std::string_view s_;
    CleanedLegBody out_;
};

} // namespace

bool isSafeLinkAddress(std::string_view address) {
    // The scheme is what stands before the first ":" that comes before any "/", "?" or "#";
    // browsers skip blanks and control characters in it.
    // An entity there could spell a ":" that the browser reads and this does not.
    std::string scheme;
    for (const char c : address) {
        if (c == '/' || c == '?' || c == '#')
            return true;
        if (c == '&')
            return false;
        if (c == ':')
            return scheme == "http" || scheme == "https";
        if (static_cast<unsigned char>(c) > ' ')
            scheme += static_cast<char>(foldedByte(c));
    }
    return true;
}

CleanedLegBody cleanLegBody(std::string_view body) {
    CleanedLegBody out = Cleaner(body).run();
    // An element dropped with its content to the body's end (a script never closed) takes the
    // last line end with it; the series page needs the kept body to end in one, or its end
    // marker would share the body's last line.
    if (body.ends_with("\r\n") && !out.text.ends_with("\r\n"))
        out.text += out.text.ends_with('\r') ? "\n" : "\r\n";
    return out;
}

std::string legCleaningNote(const std::vector<std::string>& removed) {
    std::string text = "Osakilpailun sivulta poistettiin julkaistavalle sivulle "
                       "kuulumattomat osat: ";
    for (std::size_t i = 0; i < removed.size(); ++i)
        text += (i > 0 ? ", " : "") + removed[i];
    return text + ".";
}

} // namespace tk
