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
// holds blanks runs on to the quote that closes it, past any quote that a backslash escapes.
std::string_view TakeName(std::string_view text)
{
    const std::string_view word = text.substr(0, text.find_first_of(kWhiteSpace));
    if (!word.starts_with('"') || (word.size() > 1 && word.ends_with('"')))
        return word;
    for (size_t next = word.size(); next < text.size(); ++next) {
        if (text[next] == '"')
            return text.substr(0, next + 1);
        next += text[next] == '\\';
    }
    return word;
}

std::string Unquote(std::string_view name)
{
    if (name.ends_with('"'))
        name.remove_suffix(1);
    Take(name, "\"");

    std::string plain(name);
    const auto areBackslashes = [](char first, char second) { return first == '\\' && second == '\\'; };
    plain.erase(std::unique(plain.begin(), plain.end(), areBackslashes), plain.end());
    return plain;
}

} // namespace

bool StartsAtRoot(std::string_view name)
{
    return Platform::IsAbsolutePath(name) && !name.starts_with('\\');
}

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

    return Platform::GetFullPath(StartsAtRoot(path) ? path : Platform::JoinPath(baseDirectory, path));
}
