#include "support/text.h"

#include <sstream>

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::istringstream input(text);
    for (std::string part; std::getline(input, part, separator);) {
        if (!part.empty())
            parts.push_back(part);
    }
    return parts;
}

std::string Repeat(std::string_view text, int count)
{
    std::string repeated;
    for (int i = 0; i < count; ++i)
        repeated += text;
    return repeated;
}

std::string FindComment(const std::string& line, const std::string& keyword)
{
    const std::string opening = "// " + keyword + ": ";
    const size_t at = line.find(opening);
    return at == line.npos ? "" : line.substr(at + opening.size());
}
