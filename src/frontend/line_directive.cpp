#include "frontend/line_directive.h"

#include "foundation/text.h"
#include "platform/paths.h"

#include <algorithm>

namespace {

constexpr std::string_view kWhiteSpace = " \t\v\f";

bool Take(std::string_view& text, std::string_view prefix)
{
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::string_view TakeWhileIn(std::string_view& text, std::string_view set)
{
    const std::string_view run = text.substr(0, text.find_first_not_of(set));
    text.remove_prefix(run.size());
    return run;
}

// Like every number of the language, this one keeps its low 32 bits.
std::optional<uint32_t> TakeNumber(std::string_view& text)
{
    const bool isNegative = !Take(text, "+") && Take(text, "-");
    const std::string_view digits = TakeWhileIn(text, "0123456789");
    if (digits.empty())
        return std::nullopt;

    uint32_t value = 0;
    for (char digit : digits)
        value = value * 10 + (digit - '0');
    return isNegative ? 0 - value : value;
}

// A name runs to the first white space, unless a quote opens it and none closes it there: a quoted name that
// holds blanks runs on to the first quote after its first word. A quote that a backslash escapes closes
// nothing, in the first word or after it.
std::string_view TakeName(std::string_view text)
{
    const std::string_view word = text.substr(0, text.find_first_of(kWhiteSpace));
    if (!word.starts_with('"'))
        return word;
    for (size_t next = 1; next < text.size(); ++next) {
        if (text[next] == '\\')
            ++next;
        else if (text[next] == '"' && next + 1 >= word.size())
            return text.substr(0, next + 1);
    }
    return word;
}

// A quoted name loses its quotes, and a backslash before a quote in it gives the quote. A backslash takes the
// character after it as TakeName does, so the two agree on which quote closes the name. Any run of
// backslashes is one.
std::string Unquote(std::string_view name)
{
    std::string plain;
    if (Take(name, "\"")) {
        for (size_t next = 0; next < name.size(); ++next) {
            if (name[next] == '\\' && next + 1 < name.size()) {
                if (name[next + 1] != '"')
                    plain += '\\';
                plain += name[++next];
            } else if (name[next] != '"' || next + 1 < name.size()) {
                plain += name[next];
            }
        }
    } else {
        plain = name.ends_with('"') ? name.substr(0, name.size() - 1) : name;
    }

    const auto areBackslashes = [](char first, char second) { return first == '\\' && second == '\\'; };
    plain.erase(std::unique(plain.begin(), plain.end(), areBackslashes), plain.end());
    return plain;
}

} // namespace

std::optional<CLineDirective> ParseLineDirective(std::string_view text)
{
    text = UpToNul(text);
    if (!Take(text, "#line"))
        return std::nullopt;

    TakeWhileIn(text, kWhiteSpace);
    const std::optional<uint32_t> line = TakeNumber(text);
    if (!line)
        return std::nullopt;

    TakeWhileIn(text, kWhiteSpace);
    return CLineDirective{*line, TakeName(text)};
}

std::string ResolveLineName(std::string_view name, std::string_view baseDirectory)
{
    const std::string path = Unquote(name);
    if (path.empty())
        return path;

    return Platform::GetFullPath(Platform::IsAbsolutePath(path) ? path
                                                                : Platform::JoinPath(baseDirectory, path));
}
