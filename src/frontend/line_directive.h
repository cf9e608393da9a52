#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What a preprocessor leaves in its output, so that messages point into the file that the author wrote.
struct CLineDirective {
    uint32_t m_nLine = 0;
    // As written: up to the first white space, or in quotes that close after it, where a quote that a
    // backslash escapes closes nothing; empty when there is none.
    std::string_view m_strName{};
};

// Reads "#line NUMBER" or "#line NUMBER NAME", and gives nothing for any other text.
std::optional<CLineDirective> ParseLineDirective(std::string_view text);

// The full path that a directive's name stands for: from the root where the name starts with a separator or a
// drive, as a path of the command line does, and otherwise from the base directory. The name may be in
// quotes, with its backslashes doubled and a quote in it written as \".
std::string ResolveLineName(std::string_view name, std::string_view baseDirectory);
